#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvane_files_XXXXXX";
    dir = mkdtemp(tmpl);
    mkdir((dir + "/Backgrounds").c_str(), 0755);
    std::ofstream(dir + "/Backgrounds/Classic.jpg") << "x";
    std::ofstream(dir + "/Backgrounds/PREVClassic.jpg") << "x";
    std::ofstream(dir + "/Backgrounds/blank.BMP") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(FilesTest, ResolvesFoldersAndFilesWithoutRegardToCase) {
  EXPECT_EQ(plat::ResolvePath(dir + "\\BackGrounds\\classic.JPG"), dir + "/Backgrounds/Classic.jpg");
  EXPECT_TRUE(plat::FileExists(dir + "\\BACKGROUNDS\\Blank.bmp"));
  EXPECT_FALSE(plat::FileExists(dir + "\\BackGrounds\\Missing.jpg"));
  EXPECT_FALSE(plat::FileExists(dir + "\\BackGrounds"));  // a folder is not a file
}

TEST_F(FilesTest, ListsByPatternSortedWithoutCase) {
  auto jpgs = plat::ListFiles(dir + "/backgrounds", "*.jpg");
  ASSERT_EQ(jpgs.size(), 2u);
  EXPECT_EQ(jpgs[0], "Classic.jpg");
  EXPECT_EQ(jpgs[1], "PREVClassic.jpg");
  EXPECT_EQ(plat::ListFiles(dir + "/Backgrounds", "*.*").size(), 3u);
}

// Names on disk are UTF-8, the game's code page 1252: each name of the
// table lists, opens and is saved under the other form.
TEST_F(FilesTest, NamesAreCodePage1252InsideAndUtf8OnDisk) {
  struct Case {
    const char* disk;
    const char* game;  // nullptr: left out of the listing
  } cases[] = {
      {"Espa\xC3\xB1" "a.mid", "Espa\xF1" "a.mid"},
      {"Oc\xC3\xA9" "an.mid", "Oc\xE9" "an.mid"},
      {"M\xC3\xBC" "ller.mid", "M\xFC" "ller.mid"},
      {"Stra\xC3\x9F" "e.mid", "Stra\xDF" "e.mid"},
      {"\xE6\x97\xA5\xE6\x9C\xAC.mid", nullptr},
      // Written in the code page by an older build: kept as its bytes.
      {"Vieja\xF1.mid", "Vieja\xF1.mid"},
  };
  mkdir((dir + "/Musics").c_str(), 0755);
  for (const Case& c : cases) std::ofstream(dir + "/Musics/" + c.disk) << c.disk;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (c.game) expected.push_back(c.game);
  }
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return plat::ToUpperCp1252(a) < plat::ToUpperCp1252(b);
  });
  EXPECT_EQ(plat::ListFiles(dir + "\\Musics", "*.mid"), expected);
  for (const Case& c : cases) {
    if (!c.game) continue;
    std::string bytes;
    // As the game names it, in any letter case, and resolved twice.
    std::string path = dir + "\\Musics\\" + c.game;
    EXPECT_TRUE(plat::ReadFileBytes(path, bytes)) << c.disk;
    EXPECT_EQ(bytes, c.disk);
    EXPECT_TRUE(plat::FileExists(plat::ToUpperCp1252(path))) << c.disk;
    EXPECT_EQ(plat::ResolvePath(path), dir + "/Musics/" + c.disk);
    EXPECT_EQ(plat::ResolvePath(plat::ResolvePath(path)), dir + "/Musics/" + c.disk);
  }
  // A new file gets the UTF-8 name, and shows as it was typed.
  std::string typed = dir + "\\Layouts\\Dise\xF1o nuevo.lay";
  mkdir((dir + "/Layouts").c_str(), 0755);
  ASSERT_TRUE(plat::WriteFileAtomic(typed, "design"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/Layouts/Dise\xC3\xB1o nuevo.lay"));
  EXPECT_EQ(plat::ListFiles(dir + "/Layouts", "*.lay"), std::vector<std::string>{"Dise\xF1o nuevo.lay"});
  EXPECT_TRUE(plat::WriteFileAtomic(plat::ResolvePath(typed), "again"));
  EXPECT_EQ(plat::ListFiles(dir + "/Layouts", "*.lay").size(), 1u);
  EXPECT_EQ(plat::PathForDisplay(plat::ResolvePath(typed)), dir + "/Layouts/Dise\xF1o nuevo.lay");
}

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  std::string path = dir + "/data.bin";
  ASSERT_TRUE(plat::WriteFileAtomic(path, std::string("old\0old", 7)));
  ASSERT_TRUE(plat::WriteFileAtomic(path, "new"));
  std::string got;
  ASSERT_TRUE(plat::ReadFileBytes(path, got));
  EXPECT_EQ(got, "new");
  EXPECT_EQ(plat::ListFiles(dir, "*").size(), 1u);
  EXPECT_FALSE(plat::WriteFileAtomic(dir + "/no/such/folder/file", "x"));
}

// A name as long as the file system allows is saved, though its temporary
// carries more; a longer one is refused by the system and leaves nothing.
TEST_F(FilesTest, ASaveUnderTheLongestNameTheFolderTakesIsWritten) {
  const size_t longest = plat::MaxFileNameLength(dir);
  ASSERT_GE(longest, 20u);
  for (const std::string& name : {std::string(longest, 'n'), std::string(longest - 4, 'n') + ".lay"}) {
    const std::string path = dir + "/" + name;
    ASSERT_TRUE(plat::WriteFileAtomic(path, "board")) << name.size();
    std::string got;
    ASSERT_TRUE(plat::ReadFileBytes(path, got));
    EXPECT_EQ(got, "board");
    EXPECT_EQ(plat::ListFiles(dir, "n*").size(), 1u);
    std::filesystem::remove(path);
  }
  EXPECT_FALSE(plat::WriteFileAtomic(dir + "/" + std::string(longest + 1, 'n'), "board"));
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) entries += entry.path().filename() != "Backgrounds";
  EXPECT_EQ(entries, 0u);
}

// A link planted under every name a save could give its temporary must not
// make the save write through it: the save fails and the other file stays.
TEST_F(FilesTest, ASaveNeverWritesThroughALinkPlantedForItsTemporary) {
  const std::string target = dir + "/Parametres.prm";
  const std::string victim = dir + "/victim";
  std::ofstream(victim) << "precious";
  ASSERT_TRUE(plat::WriteFileAtomic(target, "old"));
  for (int n = 0; n < 2000; ++n) {
    std::string name = dir + "/.Parametres.prm.tmp" + std::to_string(getpid()) + "_" + std::to_string(n);
    ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0);
  }
  EXPECT_FALSE(plat::WriteFileAtomic(target, "new"));
  std::string got;
  ASSERT_TRUE(plat::ReadFileBytes(victim, got));
  EXPECT_EQ(got, "precious");
  ASSERT_TRUE(plat::ReadFileBytes(target, got));
  EXPECT_EQ(got, "old");
  // Once the links are gone the save goes through.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_symlink()) std::filesystem::remove(entry.path());
  EXPECT_TRUE(plat::WriteFileAtomic(target, "new"));
  ASSERT_TRUE(plat::ReadFileBytes(target, got));
  EXPECT_EQ(got, "new");
  ASSERT_TRUE(plat::ReadFileBytes(victim, got));
  EXPECT_EQ(got, "precious");
}

// Files the game did not write are refused beyond a sane size, not loaded whole.
TEST_F(FilesTest, ReadingRefusesAFileBeyondItsLimit) {
  const std::string path = dir + "/big.txt";
  std::ofstream(path) << "0123456789";
  std::string bytes = "stale";
  EXPECT_TRUE(plat::ReadFileBytes(path, bytes, 10));
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_FALSE(plat::ReadFileBytes(path, bytes, 9));
  // The default limit, on a sparse file just past it.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(plat::kMaxReadFileBytes)), 0);
  EXPECT_TRUE(plat::ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes.size(), plat::kMaxReadFileBytes);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(plat::kMaxReadFileBytes) + 1), 0);
  EXPECT_FALSE(plat::ReadFileBytes(path, bytes));
  EXPECT_TRUE(plat::FileExists(path));
}

TEST_F(FilesTest, ATemporaryLeftByAKilledSaveIsNotListed) {
  std::ofstream(dir + "/Backgrounds/.Classic.jpg.tmp123_0") << "half";
  EXPECT_EQ(plat::ListFiles(dir + "/Backgrounds", "*.*").size(), 3u);
  EXPECT_EQ(plat::ListFiles(dir + "/Backgrounds", "*").size(), 3u);
}

// One rule for every save, the superuser's too: a file the player made
// read-only stays, and says so; a replaced file keeps its permission bits.
TEST_F(FilesTest, ASaveKeepsAReadOnlyFileAndThePermissionsOfAReplacedOne) {
  const std::string path = dir + "/Parametres.prm";
  ASSERT_TRUE(plat::WriteFileAtomic(path, "old"));
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(plat::FileIsReadOnly(path));
  EXPECT_FALSE(plat::WriteFileAtomic(path, "new"));
  EXPECT_EQ(plat::LastSaveFailure().fault, plat::SaveFault::kFileReadOnly);
  std::string got;
  ASSERT_TRUE(plat::ReadFileBytes(path, got));
  EXPECT_EQ(got, "old");

  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_FALSE(plat::FileIsReadOnly(path));
  ASSERT_TRUE(plat::WriteFileAtomic(path, "new"));
  EXPECT_EQ(plat::LastSaveFailure().fault, plat::SaveFault::kNone);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_TRUE(plat::ReadFileBytes(path, got));
  EXPECT_EQ(got, "new");
  EXPECT_EQ(plat::ListFiles(dir, "*").size(), 1u);
}

// The cause a failed save reports comes from what the system said.
TEST_F(FilesTest, AFailedSaveTellsItsCause) {
  struct Case { int error; plat::SaveFault fault; };
  const Case cases[] = {
      {ENOSPC, plat::SaveFault::kDiskFull},          {EDQUOT, plat::SaveFault::kDiskFull},
      {EACCES, plat::SaveFault::kFolderNotWritable}, {EROFS, plat::SaveFault::kFolderNotWritable},
      {EPERM, plat::SaveFault::kFolderNotWritable},  {ENOENT, plat::SaveFault::kFolderMissing},
      {EIO, plat::SaveFault::kOther},                {EFBIG, plat::SaveFault::kOther},
      {0, plat::SaveFault::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::SaveFaultOf(c.error), c.fault) << c.error;
  EXPECT_EQ(plat::SystemErrorText(EIO), std::strerror(EIO));

  // A folder that is missing, and one that cannot be made because a file
  // stands where it would go.
  EXPECT_FALSE(plat::WriteFileAtomic(dir + "/Layouts/x.lay", "x"));
  EXPECT_EQ(plat::LastSaveFailure().fault, plat::SaveFault::kFolderMissing);
  std::ofstream(dir + "/korvane") << "a file";
  EXPECT_FALSE(plat::WriteFileAtomic(dir + "/korvane/Layouts/x.lay", "x"));
  EXPECT_EQ(plat::LastSaveFailure().fault, plat::SaveFault::kFolderNotWritable);
  // The file itself is a folder: the rename says so.
  ASSERT_EQ(mkdir((dir + "/Folder.prm").c_str(), 0755), 0);
  EXPECT_FALSE(plat::WriteFileAtomic(dir + "/Folder.prm", "x"));
  EXPECT_EQ(plat::LastSaveFailure().error, EISDIR);
  EXPECT_EQ(plat::ListFiles(dir, "*").size(), 1u);  // only "korvane"; no temporary left
}

// Temporaries of a killed save are removed at the next start; those of a
// save still running (another edition sharing the file) and every other
// hidden file stay.
TEST_F(FilesTest, TemporariesOfSavesWhoseProcessIsGoneAreRemoved) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string gone = std::to_string(child);
  const std::string alive = std::to_string(getppid());
  struct Case { std::string name; bool stays; };
  const std::vector<Case> cases = {
      {".Parametres.prm.tmp" + gone + "_0", false},
      {".HallFame.ini.tmp" + gone + "_17", false},
      {".My layout.lay.tmp" + gone + "_3", false},
      {".HallFame.ini.tmp" + alive + "_0", true},
      {".HallFame.ini.tmp" + std::to_string(getpid()) + "_0", true},
      {".HallFame.ini.tmp" + gone, true},
      {".HallFame.ini.tmp" + gone + "_x", true},
      {".tmp" + gone + "_0", true},
      {"HallFame.ini.tmp" + gone + "_0", true},
      {".korvane-write-test", true},
  };
  for (const Case& c : cases) std::ofstream(dir + "/" + c.name) << "half";
  plat::RemoveDeadSaveTemporaries(dir);
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir + "/" + c.name), c.stays) << c.name;
  EXPECT_TRUE(std::filesystem::exists(dir + "/Backgrounds/Classic.jpg"));
}

TEST(Files, SplitLinesAcceptsCrLfLfAndCr) {
  struct Case { std::string text; std::vector<std::string> lines; };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::SplitLines(c.text), c.lines) << c.text;
}

TEST(Files, PlainFileNamesStayInsideTheirFolder) {
  struct Case { const char* name; bool plain; };
  const Case cases[] = {
      {"English", true},  {"Mahjong Oskelin", true}, {"Dise\xF1o", true},
      {"", false},        {"..", false},             {".", false},
      {"../x", false},    {"a/b", false},            {"a\\b", false},
      {"C:x", false},     {"a\nb", false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(Files, WildcardsAndCaseOfTheCodePage) {
  EXPECT_TRUE(plat::WildcardMatch("*.lay", "Traditional.LAY"));
  EXPECT_FALSE(plat::WildcardMatch("*.lay", "Traditional.lay.bak"));
  EXPECT_TRUE(plat::WildcardMatch("PREV*", "PrevClassic.jpg"));
  EXPECT_TRUE(plat::EqualsNoCase("DISE\xD1O", "dise\xF1o"));
  EXPECT_EQ(plat::ToUpperCp1252("memory easy"), "MEMORY EASY");
}

}  // namespace
