// An install the player cannot write: settings, records and the player's
// layouts go to the data folder, are read from there at the next start,
// and a save that still fails says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/datafolder.h"
#include "platform/ScopedEnv_test.h"
#include "stored/ModLanguage.h"
#include "windows/frmHallFame.h"
#include "windows/frmLoadLays.h"
#include "windows/LayoutsTestFolder.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModHallFameShow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOskelin = 0;
constexpr int kSoundEffectsItem = 9;

class ReadOnlyInstallTest : public LayoutsTest {
 protected:
  void SetUp() override {
    LayoutsTest::SetUp();
    if (IsSkipped()) return;
    share = path.string() + "-share";
    data = share + "/korvane";
    fs::remove_all(share);
    fs::create_directories(share);
    xdg.emplace("XDG_DATA_HOME", share.c_str());
    // The deal fills the ranking panel, which makes the ranking's section.
    InstallHallFameHooks();
  }
  void TearDown() override {
    if (path.empty()) return;
    xdg.reset();
    fs::remove_all(share);
    // The next test's program folder has this one's name: it starts writable.
    fs::remove_all(path / plat::kWriteTestName);
    plat::ChooseWriteFolder();
    LayoutsTest::TearDown();
  }

  // The program's folder as an install the player cannot write: no new file
  // can be made where the start's write test makes one.
  void MakeProgramFolderReadOnly() { fs::create_directory(path / plat::kWriteTestName); }

  // A start of the edition, noting and answering the boxes it is to open
  // (one more would wait for a step that is not there).
  FrmMain& Start(int edition, size_t expectedBoxes = 0) {
    plat::ChooseWriteFolder();
    for (size_t i = 0; i < expectedBoxes; ++i) hl.Then(Answer(plat::VK_RETURN));
    return StartEdition(edition);
  }
  // What the next start reads, as it reads it.
  void Restart() {
    ResetHiddenWindows();
    parameters = ParameterRecord{};
    plat::ChooseWriteFolder();
    ASSERT_TRUE(InitParameters());
  }
  static std::string FileOf(const std::string& folder, const std::string& name) {
    std::string bytes;
    return plat::ReadFileBytes(folder + "/" + name, bytes) ? bytes : "";
  }
  static std::string Ranking(const std::string& section, const std::string& rank1) {
    std::string text = "[" + section + "]\r\nRank1=" + rank1 + "\r\n";
    for (int place = 2; place <= 10; ++place) text += "Rank" + std::to_string(place) + "=\r\n";
    return text + "\r\n\r\n";
  }

  std::optional<ScopedEnv> xdg;
  std::string share, data;
};

enum class Data { kMissing, kPresent, kUnwritable };

// The first start and a change of a setting, in every state of the two
// folders: where the files land, what the next start reads, what is told.
TEST_F(ReadOnlyInstallTest, SettingsLandWhereTheyCanAndSurviveARestart) {
  struct Case {
    const char* what;
    bool programWritable;
    Data data;
    std::string writtenTo;   // "program", "data" or "" (nothing could be written)
    Flag numbersAtStart;     // showNumbers as the start read it
    std::vector<std::string> told;
  };
  ParameterRecord programCopy = DefaultParameterRecord();
  programCopy.showNumbers = kTrue;
  ParameterRecord playerCopy = DefaultParameterRecord();
  playerCopy.showNumbers = kFalse;
  playerCopy.soundEffects = kTrue;
  const std::string settings = "ParametresOskelin.prm";
  const std::vector<Case> cases = {
      {"writable install", true, Data::kMissing, "program", kTrue, {}},
      {"writable install beside a data folder", true, Data::kPresent, "program", kTrue, {}},
      {"writable install, data folder unusable", true, Data::kUnwritable, "program", kTrue, {}},
      {"read-only install, first start", false, Data::kMissing, "data", kTrue, {}},
      {"read-only install, the player's copy", false, Data::kPresent, "data", kFalse, {}},
      {"read-only install, data folder unusable", false, Data::kUnwritable, "", kTrue,
       {"The hall of fame could not be saved: the folder cannot be written.\r\n" + data + "/HallFameKestovar.ini",
        "The settings could not be saved: the folder cannot be written.\r\n" + data + "/" + settings}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetHiddenWindows();
    boxes.clear();
    fs::remove_all(share);
    fs::create_directories(share);
    fs::remove_all(path / plat::kWriteTestName);
    fs::remove(path / "HallFameKestovar.ini");
    ASSERT_TRUE(plat::WriteFileAtomic((path / settings).string(), EncodeParameterRecord(programCopy)));
    if (c.data == Data::kPresent) {
      fs::create_directories(data);
      ASSERT_TRUE(plat::WriteFileAtomic(data + "/" + settings, EncodeParameterRecord(playerCopy)));
    }
    if (c.data == Data::kUnwritable) {
      ASSERT_TRUE(plat::WriteFileAtomic(data, "a file where the folder would be"));
    }
    if (!c.programWritable) MakeProgramFolderReadOnly();

    FrmMain& frm = Start(kOskelin, c.told.size());
    EXPECT_EQ(parameters.showNumbers, c.numbersAtStart);
    const Flag sound = parameters.soundEffects;
    frm.mnuMConfig_Click(kSoundEffectsItem);
    frm.mnuMConfig_Click(kSoundEffectsItem);
    frm.mnuMConfig_Click(kSoundEffectsItem);
    EXPECT_EQ(hl.StepsLeft(), 0u);
    std::vector<std::string> told;
    for (const Box& b : boxes) told.push_back(b.text);
    EXPECT_EQ(told, c.told) << "each failure is told once, with its cause";
    Restart();
    EXPECT_EQ(parameters.soundEffects, c.writtenTo.empty() ? sound : ToFlag(!sound));
    const std::string program = path.string();
    EXPECT_EQ(FileOf(program, settings).empty(), false) << "the program's copy stays";
    if (c.writtenTo == "data") {
      EXPECT_EQ(FileOf(program, settings), EncodeParameterRecord(programCopy));
      EXPECT_NE(FileOf(data, settings), "");
      EXPECT_NE(FileOf(data, "HallFameKestovar.ini"), "");
      EXPECT_FALSE(fs::exists(path / "HallFameKestovar.ini"));
    }
    if (c.writtenTo == "program") {
      EXPECT_NE(FileOf(program, "HallFameKestovar.ini"), "");
      if (c.data == Data::kMissing) {
        EXPECT_FALSE(fs::exists(data)) << "nothing is made in the player's home";
      }
    }
  }
}

// A record won in an install the player cannot write is kept beside the
// rankings the install came with, and the next start shows both.
TEST_F(ReadOnlyInstallTest, ARecordWonInAReadOnlyInstallIsThereAfterARestart) {
  const std::string shipped = Ranking("Traditional", "Anna@754#0*01/02/2003");
  ASSERT_TRUE(plat::WriteFileAtomic((path / "HallFameKestovar.ini").string(), shipped + Ranking("Pyramid", "Bob@99#0*x")));
  MakeProgramFolderReadOnly();
  Start(kOskelin);
  ASSERT_EQ(gameMode, 1);

  elapsedSeconds = 300;
  hintsUsed = 0;
  LoadHallFameTimes("");
  enteringNewRecord = kTrue;
  frmHallFame& window = HallFameWindow();
  window.Show();
  hl.Type("Eve");
  hl.Click(window.cmdHallFameOk);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_TRUE(boxes.empty());

  EXPECT_EQ(FileOf(path.string(), "HallFameKestovar.ini"), shipped + Ranking("Pyramid", "Bob@99#0*x"));
  Restart();
  LoadHallFameTimes("Traditional");
  EXPECT_EQ(hallFameTimes[0], 300);
  EXPECT_EQ(hallFameTimes[1], 754);
  LoadHallFameTimes("Pyramid");
  EXPECT_EQ(hallFameTimes[0], 99);
  EXPECT_EQ(HallFameFilePath(), data + "/HallFameKestovar.ini");
}

// The chooser shows the install's layouts and the player's own, the
// player's file where both hold one of a name; the designer writes its
// work file and the player's layouts there.
TEST_F(ReadOnlyInstallTest, TheChooserListsThePlayersLayoutsAndTheDesignerSavesAmongThem) {
  MakeProgramFolderReadOnly();
  fs::create_directories(data + "/Layouts");
  std::string cells(kLayoutCellCount, '0');
  for (const BoardCell& t : RowOfEight()) cells[(t.row - 1) * 34 + t.col - 1] = '1';
  ASSERT_TRUE(plat::WriteFileAtomic(data + "/Layouts/Mine.lay", "Korvane 2.1\r\nMy own row\r\n" + cells + "\r\n"));
  ASSERT_TRUE(plat::WriteFileAtomic(data + "/Layouts/PYRAMID.lay", "Korvane 2.1\r\nMy pyramid\r\n" + cells + "\r\n"));
  FrmMain& frm = Start(kBaseEdition);
  frmLoadLays& window = LoadLaysWindow();
  window.Show();
  hl.Pump();
  const std::vector<std::string> items = window.lstDescriptionFile.Items();
  auto listed = [&](const std::string& d) { return std::find(items.begin(), items.end(), d) != items.end(); };
  EXPECT_TRUE(listed("My own row"));
  EXPECT_TRUE(listed("My pyramid"));
  EXPECT_FALSE(listed("Pyramid")) << "the install's file of that name gives way to the player's";
  EXPECT_TRUE(listed("Traditional"));
  window.Unload();
  hl.Pump();

  // A new design played is written to the work file in the player's Layouts.
  frm.mnuMDessing_Click(1);
  for (const BoardCell& t : RowOfEight()) {
    hl.MoveOver(frm.PicMain, t.col * kCellWidth, t.row * kCellHeight);
    hl.Run(50);
    hl.ClickAt(frm.PicMain, t.col * kCellWidth, t.row * kCellHeight);
    hl.Pump();
  }
  frm.txtDescLayout.SetText("Drawn here");
  hl.Script({Answer(plat::VK_RETURN)});
  frm.mnuMDessingExit_Click(2);
  EXPECT_EQ(boxes.back().text, Message(10));
  EXPECT_EQ(FileOf(data + "/Layouts", "Temporary.lay"), LayoutFileText(boardGrid, "Drawn here"));
  EXPECT_FALSE(fs::exists(path / "Layouts" / "Temporary.lay"));
  EXPECT_EQ(parameters.layoutFile, "Temporary.lay");
}

}  // namespace
