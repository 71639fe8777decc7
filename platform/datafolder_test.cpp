#include "platform/datafolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/ScopedEnv_test.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::string bytes;
  return plat::ReadFileBytes(path, bytes) ? bytes : "(unreadable)";
}

// A program folder with a settings file and a layout, and a home for the
// player's data folder beside it.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvane_data_XXXXXX";
    root = mkdtemp(tmpl);
    program = root + "/program";
    data = root + "/share/korvane";
    fs::create_directories(program + "/Layouts");
    std::ofstream(program + "/Parametres.prm") << "program settings";
    std::ofstream(program + "/Layouts/Traditional.lay") << "program layout";
    saved = plat::ProgramFolder();
    plat::SetProgramFolder(program);
  }
  void TearDown() override {
    plat::SetProgramFolder(saved);
    fs::remove_all(root);
  }
  // The program folder as the game sees a read-only install: a new file
  // cannot be made where the write test makes its file.
  void MakeProgramFolderReadOnly() { fs::create_directory(program + "/" + plat::kWriteTestName); }

  std::string root, program, data, saved;
  ScopedEnv xdg{"XDG_DATA_HOME", nullptr};
};

enum class Data { kMissing, kPresent, kUnwritable };

TEST_F(DataFolderTest, WritesGoWhereTheyCanAndReadsFindThePlayersCopyFirst) {
  struct Case {
    bool programWritable;
    Data data;
    bool toPlayer;           // the run writes to the data folder
    std::string settingsRead;  // what the settings file read holds
    bool saved;              // a save of the settings goes through
  };
  const Case cases[] = {
      {true, Data::kMissing, false, "program settings", true},
      {true, Data::kPresent, false, "program settings", true},
      {true, Data::kUnwritable, false, "program settings", true},
      {false, Data::kMissing, true, "program settings", true},
      {false, Data::kPresent, true, "player settings", true},
      {false, Data::kUnwritable, true, "program settings", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "program writable " << c.programWritable << ", data " << int(c.data));
    fs::remove_all(root + "/share");
    fs::remove_all(program + "/" + plat::kWriteTestName);
    std::ofstream(program + "/Parametres.prm") << "program settings";
    fs::create_directories(root + "/share");
    if (c.data == Data::kPresent) {
      fs::create_directories(data + "/Layouts");
      std::ofstream(data + "/Parametres.prm") << "player settings";
    }
    if (c.data == Data::kUnwritable) std::ofstream(data) << "a file where the folder would be";
    if (!c.programWritable) MakeProgramFolderReadOnly();
    ScopedEnv home{"XDG_DATA_HOME", (root + "/share").c_str()};

    plat::ChooseWriteFolder();
    EXPECT_EQ(plat::WritesToPlayerFolder(), c.toPlayer);
    EXPECT_EQ(plat::WriteFolder(), c.toPlayer ? data : program);
    EXPECT_EQ(Read(plat::StoredFilePath("\\Parametres.prm")), c.settingsRead);
    EXPECT_EQ(plat::WriteFileAtomic(plat::SaveFilePath("\\Parametres.prm"), "new settings"), c.saved);
    const std::string written = c.toPlayer ? data + "/Parametres.prm" : program + "/Parametres.prm";
    if (c.saved) {
      EXPECT_EQ(Read(written), "new settings");
      EXPECT_EQ(Read(plat::StoredFilePath("\\Parametres.prm")), "new settings");
    } else {
      EXPECT_EQ(plat::LastSaveFailure().fault, plat::SaveFault::kFolderNotWritable);
    }
    // The program's own copy is left alone whenever the player's folder is written.
    if (c.toPlayer) {
      EXPECT_EQ(Read(program + "/Parametres.prm"), "program settings");
    }
    if (c.toPlayer && c.data == Data::kMissing) {
      struct stat st;
      ASSERT_EQ(stat(data.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      EXPECT_TRUE(fs::is_directory(data + "/Layouts"));
    }
    // The write test leaves nothing behind.
    EXPECT_EQ(fs::exists(program + "/" + plat::kWriteTestName), !c.programWritable);
  }
}

// A file changed in place (the hall of fame) starts in the player's folder
// as the program's copy, so what the program's folder held is kept.
TEST_F(DataFolderTest, APlayersFirstSaveStartsFromTheProgramsCopy) {
  MakeProgramFolderReadOnly();
  ScopedEnv home{"XDG_DATA_HOME", (root + "/share").c_str()};
  plat::ChooseWriteFolder();
  ASSERT_TRUE(plat::WritesToPlayerFolder());
  EXPECT_EQ(plat::StoredFilePath("\\Layouts\\traditional.LAY"), program + "/Layouts/Traditional.lay");
  const std::string path = plat::SaveFilePath("\\Layouts\\Traditional.lay");
  EXPECT_EQ(path, data + "/Layouts/Traditional.lay");
  EXPECT_EQ(Read(path), "program layout");
  EXPECT_EQ(plat::StoredFilePath("\\Layouts\\Traditional.lay"), path);
  // A file the program's folder does not hold is not made by asking.
  EXPECT_FALSE(fs::exists(plat::SaveFilePath("\\Layouts\\Temporary.lay")));
  EXPECT_EQ(plat::SaveFilePath("\\Layouts\\Temporary.lay"), data + "/Layouts/Temporary.lay");
}

// Layouts of both folders, each name once, the player's copy read.
TEST_F(DataFolderTest, ListingsJoinBothFoldersAndThePlayersCopyIsRead) {
  std::ofstream(program + "/Layouts/Pyramid.lay") << "program pyramid";
  EXPECT_EQ(plat::ListStoredFiles("\\Layouts", "*.lay"), (std::vector<std::string>{"Pyramid.lay", "Traditional.lay"}));
  MakeProgramFolderReadOnly();
  ScopedEnv home{"XDG_DATA_HOME", (root + "/share").c_str()};
  plat::ChooseWriteFolder();
  std::ofstream(data + "/Layouts/Mine.lay") << "player layout";
  std::ofstream(data + "/Layouts/PYRAMID.lay") << "player pyramid";
  std::ofstream(data + "/Layouts/notes.txt") << "not a layout";
  EXPECT_EQ(plat::ListStoredFiles("\\Layouts", "*.lay"),
            (std::vector<std::string>{"Mine.lay", "Pyramid.lay", "Traditional.lay"}));
  EXPECT_EQ(Read(plat::StoredFilePath("\\Layouts\\Pyramid.lay")), "player pyramid");
  EXPECT_EQ(Read(plat::StoredFilePath("\\Layouts\\Mine.lay")), "player layout");
  EXPECT_EQ(Read(plat::StoredFilePath("\\Layouts\\Traditional.lay")), "program layout");
}

// A test file left by a killed start does not make the folder read-only.
TEST_F(DataFolderTest, TheWriteTestIsMadeByTryingNotByPermissionBits) {
  EXPECT_TRUE(plat::FolderTakesNewFiles(program));
  std::ofstream(program + "/" + plat::kWriteTestName) << "left by a killed start";
  EXPECT_TRUE(plat::FolderTakesNewFiles(program));
  EXPECT_FALSE(fs::exists(program + "/" + plat::kWriteTestName));
  EXPECT_FALSE(plat::FolderTakesNewFiles(root + "/no such folder"));
  MakeProgramFolderReadOnly();
  EXPECT_FALSE(plat::FolderTakesNewFiles(program));
  if (geteuid() != 0) {  // only another user is held back by the bits
    fs::remove_all(program + "/" + plat::kWriteTestName);
    chmod(program.c_str(), 0555);
    EXPECT_FALSE(plat::FolderTakesNewFiles(program));
    chmod(program.c_str(), 0755);
  }
}

// A choice made for one program folder does not follow the game to another.
TEST_F(DataFolderTest, AnotherProgramFolderIsWrittenUntilTheNextChoice) {
  MakeProgramFolderReadOnly();
  ScopedEnv home{"XDG_DATA_HOME", (root + "/share").c_str()};
  plat::ChooseWriteFolder();
  ASSERT_TRUE(plat::WritesToPlayerFolder());
  plat::SetProgramFolder(root);
  EXPECT_FALSE(plat::WritesToPlayerFolder());
  EXPECT_EQ(plat::SaveFilePath("\\Parametres.prm"), root + "/Parametres.prm");
}

TEST_F(DataFolderTest, TheDataFolderFollowsXdgDataHomeElseTheHome) {
  ScopedEnv home{"HOME", "/home/anna"};
  {
    ScopedEnv xdg{"XDG_DATA_HOME", "/srv/data"};
    EXPECT_EQ(plat::PlayerDataFolder(), "/srv/data/korvane");
  }
  {
    ScopedEnv xdg{"XDG_DATA_HOME", "relative/data"};  // not absolute: ignored, as the desktop's rule says
    EXPECT_EQ(plat::PlayerDataFolder(), "/home/anna/.local/share/korvane");
  }
  {
    ScopedEnv xdg{"XDG_DATA_HOME", ""};
    EXPECT_EQ(plat::PlayerDataFolder(), "/home/anna/.local/share/korvane");
  }
}

}  // namespace
