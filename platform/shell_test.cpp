// The open-document service with real programs: small shell scripts in a
// folder of their own that write down where, how and with what they ran.
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ProgramLogTestFile.h"
#include "platform/files.h"

namespace {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvane_shell_XXXXXX";
    dir = mkdtemp(tmpl);
    mkdir((dir + "/Work Folder").c_str(), 0755);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // A program that appends "<working folder>|<arguments>|<session>" to
  // started.txt in its working folder, after waiting for the file "go" when
  // asked to.
  void PutProgram(const std::string& name, bool waitForGo = false, mode_t mode = 0755) {
    std::string script = "#!/bin/sh\n";
    if (waitForGo) script += "while [ ! -e go ]; do sleep 0.02; done\n";
    script += "read -r pid comm state ppid pgrp session rest < /proc/$$/stat\n";
    script += "echo \"$(pwd)|$*|$session\" >> started.txt\n";
    std::string path = dir + "/" + name;
    ASSERT_TRUE(plat::WriteFileAtomic(path, script));
    chmod(path.c_str(), mode);
  }

  std::vector<std::string> Started(const std::string& folder, size_t count) {
    return WaitForLines(folder + "/started.txt", count);
  }

  intptr_t Open(const std::string& file, const std::string& folder, const std::string& parameters = "") {
    return plat::ShellExecute(nullptr, "Open", file, parameters, folder, plat::SW_SHOWNORMAL);
  }

  std::string dir;
};

TEST_F(ShellTest, AWindowsPathToAnExeNamesOurProgramInItsFolderWhateverTheCase) {
  PutProgram("Mahjong Oskelin");
  const std::string program = dir + "/Mahjong Oskelin";
  struct Case {
    std::string asked;
    std::string file;
  };
  const Case cases[] = {
      {dir + "\\Mahjong Oskelin.exe", program},
      {dir + "\\MAHJONG OSKELIN.EXE", program},
      {dir + "\\mahjong oskelin.Exe", program},
      {dir + "/Mahjong Oskelin", program},
      {dir + "\\Mahjong Nimbrel.exe", dir + "/Mahjong Nimbrel"},  // missing: kept as written
      {dir + "\\.exe", dir + "/.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ProgramFileOf(c.asked), c.file) << c.asked;
}

// Each program notes its own name, so a start shows which file ran.
TEST_F(ShellTest, AnExactNameRunsBeforeACaseBlindOneAndTheCaseBlindChoiceIsAlwaysTheSame) {
  for (const std::string name : {"Mahjong Oskelin", "mahjong OSKELIN", "MAHJONG oskelin"}) {
    const std::string path = dir + "/" + name;
    // Written by hand: the game's own writer would find the first of them
    // again without regard to case.
    std::ofstream(path) << "#!/bin/sh\necho \"$(basename \"$0\")\" >> started.txt\n";
    chmod(path.c_str(), 0755);
  }
  struct Case {
    std::string asked;
    std::string ran;
  };
  const Case cases[] = {
      {"\\Mahjong Oskelin.exe", "Mahjong Oskelin"},
      {"\\mahjong OSKELIN.exe", "mahjong OSKELIN"},
      {"\\MAHJONG oskelin", "MAHJONG oskelin"},
      // No exact name: of the names that match without case, the first in
      // byte order, whatever order the folder lists them in.
      {"\\mahjong oskelin.exe", "MAHJONG oskelin"},
  };
  size_t started = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ProgramFileOf(dir + c.asked), dir + "/" + c.ran) << c.asked;
    EXPECT_GT(Open(dir + c.asked, dir), 32) << c.asked;
    std::vector<std::string> lines = Started(dir, ++started);
    ASSERT_EQ(lines.size(), started) << c.asked;
    EXPECT_EQ(lines.back(), c.ran) << c.asked;
  }
  // With the exact name gone, a case-blind one stands in for it.
  ASSERT_EQ(unlink((dir + "/Mahjong Oskelin").c_str()), 0);
  EXPECT_EQ(plat::ProgramFileOf(dir + "\\Mahjong Oskelin.exe"), dir + "/MAHJONG oskelin");
}

TEST_F(ShellTest, OpenStartsTheProgramOnceInTheGivenFolderAndInASessionOfItsOwn) {
  PutProgram("Mahjong Oskelin");
  const std::string work = dir + "/Work Folder";
  EXPECT_GT(Open(dir + "\\Mahjong Oskelin.exe", dir + "\\work folder\\"), 32);
  std::vector<std::string> lines = Started(work, 1);
  ASSERT_EQ(lines.size(), 1u);
  std::istringstream fields(lines[0]);
  std::string folder, arguments, session;
  std::getline(fields, folder, '|');
  std::getline(fields, arguments, '|');
  std::getline(fields, session, '|');
  EXPECT_EQ(folder, work);
  EXPECT_EQ(arguments, "");
  EXPECT_NE(session, std::to_string(getsid(0)));
}

TEST_F(ShellTest, EveryOpenStartsTheProgramAgain) {
  PutProgram("Mahjong Oskelin");
  EXPECT_GT(Open(dir + "\\Mahjong Oskelin.exe", dir), 32);
  EXPECT_GT(Open(dir + "\\Mahjong Oskelin.exe", dir), 32);
  EXPECT_EQ(Started(dir, 2).size(), 2u);
}

TEST_F(ShellTest, ParametersAreWordsAndNoShellReadsANameOrAWord) {
  const std::string name = "odd; touch pwned $(touch pwned2) `touch pwned3`";
  PutProgram(name);
  EXPECT_GT(Open(dir + "\\" + name, dir, "-x  'a b' $HOME;"), 32);
  std::vector<std::string> lines = Started(dir, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, lines[0].rfind('|')), dir + "|-x 'a b' $HOME;");
  for (const char* marker : {"/pwned", "/pwned2", "/pwned3"}) EXPECT_FALSE(plat::FileExists(dir + marker)) << marker;
}

TEST_F(ShellTest, OpenReturnsAtOnceAndTheEndedProgramLeavesNoZombie) {
  PutProgram("Mahjong Oskelin", true);
  EXPECT_GT(Open(dir + "\\Mahjong Oskelin.exe", dir), 32);
  EXPECT_FALSE(plat::FileExists(dir + "/started.txt")) << "the program waits for go: Open did not wait for it";
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "/go", ""));
  ASSERT_EQ(Started(dir, 1).size(), 1u);
  // Once it has ended, nothing of it is left to collect (looked at without
  // collecting it here).
  bool gone = false;
  for (int i = 0; i < 500 && !gone; ++i) {
    siginfo_t info{};
    errno = 0;
    gone = waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    if (!gone) usleep(20000);
  }
  EXPECT_TRUE(gone);
}

TEST_F(ShellTest, FailuresReturnTheDesktopsSmallErrorCodes) {
  PutProgram("Mahjong Oskelin");
  PutProgram("Not Runnable", false, 0644);
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "/Not A Program", "just text\n"));
  chmod((dir + "/Not A Program").c_str(), 0755);
  struct Case {
    std::string verb, file, folder;
    intptr_t result;
  };
  const Case cases[] = {
      {"Open", dir + "\\Mahjong Nimbrel.exe", dir, plat::SE_ERR_FNF},
      {"Open", dir + "\\No Folder\\Mahjong Oskelin.exe", dir, plat::SE_ERR_PNF},
      {"Open", dir + "\\Mahjong Oskelin.exe", dir + "\\No Folder", plat::SE_ERR_PNF},
      {"Open", dir + "\\Not Runnable.exe", dir, plat::SE_ERR_ACCESSDENIED},
      {"Open", dir + "\\Not A Program", dir, plat::SE_ERR_BADFORMAT},
      {"Print", dir + "\\Mahjong Oskelin.exe", dir, plat::SE_ERR_NOASSOC},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::ShellExecute(nullptr, c.verb, c.file, "", c.folder, plat::SW_SHOWNORMAL), c.result) << c.file;
  EXPECT_FALSE(plat::FileExists(dir + "/started.txt"));
}

}  // namespace
