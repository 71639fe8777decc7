#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST_F(FilesTest, ATemporaryLeftByAKilledSaveIsNotListed) {
  std::ofstream(dir + "/Backgrounds/.Classic.jpg.tmp123_0") << "half";
  EXPECT_EQ(plat::ListFiles(dir + "/Backgrounds", "*.*").size(), 3u);
  EXPECT_EQ(plat::ListFiles(dir + "/Backgrounds", "*").size(), 3u);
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
