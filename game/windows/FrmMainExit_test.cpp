// The exit in its steps and order, every way the player can ask for it,
// and the whole road of a won game into the hall of fame and back to the
// ranking panel after a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editions/ModStartUp.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui_headless.h"
#include "rules/ModDeal.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"
#include "stored/ModEditions.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"
#include "windows/frmHallFame.h"
#include "windows/FrmMain.h"
#include "windows/frmPrevHallFame.h"
#include "windows/FrmSprites.h"
#include "windows/ModAPI.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/ModVideoModes.h"

namespace fs = std::filesystem;

namespace {

// The exit's calls into the services around it, in the order they came.
class ExitTest : public ::testing::Test {
 protected:
  // The hooks and display services are globals shared by the whole test program, so they are saved
  // here and replaced by recorders. Each recorder appends one line to steps, which lets a test
  // compare both the calls and their order in a single check.
  void SetUp() override {
    savedHooks = mainHooks;
    savedDisplay = displayServices;
    // The timers are looked at in the moment the music stops. Were any of the six still running
    // then, the step would read "stop music early" and the comparison would fail, so this one line
    // also proves that the timers go off first.
    mainHooks.stopMidi = [this] { steps.push_back(std::string("stop music") + (TimersOff() ? "" : " early")); };
    mainHooks.detachODMenus = [this](plat::Form& window) {
      steps.push_back(&window == &MainWindow() ? "detach menus" : "detach other");
    };
    displayServices.setDisplayMode = [this](int32_t w, int32_t h, int32_t bits, int32_t hz) {
      steps.push_back("mode " + std::to_string(w) + "x" + std::to_string(h) + " " + std::to_string(bits) + " " +
                      std::to_string(hz));
      return false;  // a failed restore still shows the taskbar
    };
    displayServices.setTaskbarShown = [this](bool shown) { steps.push_back(shown ? "taskbar shown" : "hidden"); };
    // Four different values, so that swapped arguments would show up in the recorded step, which
    // must read "mode 800x600 16 60".
    origWidth = 800;
    origHeight = 600;
    origBitsPerPixel = 16;
    origFrequency = 60;
  }
  void TearDown() override {
    // The recorders capture this fixture by pointer. They must be gone before it is destroyed, or
    // a later test that reaches the exit would call into a dead object.
    mainHooks = savedHooks;
    displayServices = savedDisplay;
    videoChanged = kFalse;
    midiAvailable = kFalse;
    inDesignEnvironment = kFalse;
    gameMode = 0;
    origWidth = origHeight = origBitsPerPixel = origFrequency = 0;
  }

  // Covers the game timers and the music timer. Timer1 is left out on purpose, because the exit
  // does not stop it and a test checks that it keeps running.
  bool TimersOff() {
    FrmMain& w = MainWindow();
    return !w.tmrDoPlay.Enabled() && !w.tmrDoDessing.Enabled() && !w.TmrElapsedPlaying.Enabled() &&
           !w.TimeZZZ.Enabled() && !w.tmrTimerAttack.Enabled() && !w.TmrMidi.Enabled();
  }
  // Turns on the six timers that TimersOff looks at, and Timer1 as the control. Without this a
  // timer that was never running would pass for one that the exit stopped.
  void StartTimers() {
    FrmMain& w = MainWindow();
    for (plat::Timer* t : {&w.tmrDoPlay, &w.tmrDoDessing, &w.TmrElapsedPlaying, &w.TimeZZZ, &w.tmrTimerAttack,
                           &w.TmrMidi, &w.Timer1})
      t->SetEnabled(true);
  }
  // Runs an action that should end the program; its exit code, or -1 when
  // it returned.
  static int Ends(const std::function<void()>& action) {
    // Under the headless platform the end of the program arrives as an exception, so the test
    // process survives it and can look at the state left behind. The exit ends with code 0, which
    // keeps -1 free to mean that the action came back normally.
    try {
      action();
    } catch (const plat::EndProgram& end) {
      return end.exitCode;
    }
    return -1;
  }

  plat::Headless hl;
  MainWindowHooks savedHooks;
  DisplayServices savedDisplay;
  std::vector<std::string> steps;
};

TEST_F(ExitTest, StepsInOrderWithAndWithoutASwitchedDisplay) {
  struct Case {
    const char* what;
    bool switched;
    bool midi;
    bool designEnvironment;
    std::vector<std::string> steps;
  };
  // Each row switches one or more of the exit's conditions. In the second, the music device adds
  // "stop music", the switched display adds the mode and the taskbar, and the menus come last. In
  // the fourth, the development environment suppresses the detach, so the music is the only step
  // left.
  const Case cases[] = {
      {"display as found, no music device", false, false, false, {"detach menus"}},
      {"switched display, music device",
       true,
       true,
       false,
       {"stop music", "mode 800x600 16 60", "taskbar shown", "detach menus"}},
      {"switched display, no music device", true, false, false, {"mode 800x600 16 60", "taskbar shown", "detach menus"}},
      {"inside the development environment", false, true, true, {"stop music"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreateMainWindow(MainWindowDesign::Themed);
    // Cleared after the window is created, so that only what the exit itself does is compared.
    steps.clear();
    gameMode = 1;
    videoChanged = ToFlag(c.switched);
    midiAvailable = ToFlag(c.midi);
    inDesignEnvironment = ToFlag(c.designEnvironment);
    StartTimers();
    EXPECT_EQ(Ends([] { MainWindow().mnuMGame_Click(7); }), 0);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(gameMode, 99);
    EXPECT_TRUE(TimersOff());
    EXPECT_TRUE(MainWindow().Timer1.Enabled()) << "the one-shot skin timer is not the exit's";
  }
}

TEST_F(ExitTest, EveryExitLabelEndsTheGameAndOtherGameItemsDoNot) {
  // The exit label is a control array whose element numbers differ between the two designs. The
  // handler ignores the number, so each element has to lead to the same exit.
  const std::pair<MainWindowDesign, std::vector<int>> designs[] = {{MainWindowDesign::Themed, {0, 2}},
                                                                   {MainWindowDesign::Base, {0, 1}}};
  for (const auto& [design, elements] : designs) {
    FrmMain& window = CreateMainWindow(design);
    EXPECT_EQ(window.lblToolExit.Indexes(), elements);
    for (int i : elements) {
      SCOPED_TRACE(i);
      steps.clear();
      // Set back before each click, because the click before it left 99 here and the check below
      // would otherwise pass without this click doing anything.
      gameMode = 1;
      EXPECT_EQ(Ends([&] { window.lblToolExit.Click(i); }), 0);
      EXPECT_EQ(steps, std::vector<std::string>{"detach menus"});
      EXPECT_EQ(gameMode, 99);
    }
  }
  FrmMain& window = CreateMainWindow(MainWindowDesign::Base);
  steps.clear();
  gameMode = 1;
  // Items 0 to 6 are all those below the exit item, 7. A result of -1 means that the handler
  // returned, and the checks after the loop show that it touched neither the services nor the game
  // mode.
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(Ends([&] { window.mnuMGame_Click(i); }), -1) << "item " << i;
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(gameMode, 1);
}

// A plain window that tells how it was asked to close.
class FrmCloseProbe : public plat::Form {
 public:
  std::vector<plat::UnloadMode> requests;
  void Form_QueryUnload(bool& cancel, plat::UnloadMode mode) override {
    requests.push_back(mode);
    // Refusing the close keeps the probe open, so the request is recorded without the window going
    // away.
    cancel = true;
  }
};

TEST_F(ExitTest, TheSystemMenuLosesCloseAndTheWindowSystemsCloseGoesToTheWindow) {
  FrmCloseProbe probe;
  FrmCloseProbe other;
  probe.Show();
  other.Show();  // on top: the close request still goes to the probe
  RemoveSystemMenuClose(probe.hWnd());
  plat::HMENU menu = plat::GetSystemMenu(probe.hWnd(), false);
  // A standard system menu has seven entries: five commands, a separator and Close. Five must
  // remain, and the loop below wants a text on each, which a separator left behind would not have.
  EXPECT_EQ(plat::GetMenuItemCount(menu), 5);
  EXPECT_EQ(plat::FindMenuItem(menu, plat::SC_CLOSE, plat::MF_BYCOMMAND), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_NE(plat::GetMenuString(menu, i, plat::MF_BYPOSITION), "") << i;
  hl.Quit();
  hl.Pump();
  // FormControlMenu is the one mode on which the main window's own handler takes the exit, so the
  // close request has to arrive with exactly this value.
  EXPECT_EQ(probe.requests, std::vector<plat::UnloadMode>{plat::UnloadMode::FormControlMenu});
  EXPECT_TRUE(other.requests.empty());
}

// ---------------------------------------------------------------- the whole road

// A program folder of the test's own with the run folder's assets linked in.
class GameFolder {
 public:
  GameFolder() {
    const char* run = std::getenv("KORVANE_RUN_DIR");
    source = run ? run : "";
    // The process id keeps test programs that run side by side apart. Within one process the path
    // is the same each time, so only one GameFolder may exist at once: a second would delete the
    // first one's files.
    path = fs::temp_directory_path() / ("korvane-exit-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "Layouts");
    if (!source.empty())
      for (const auto& entry : fs::directory_iterator(source)) {
        std::string name = entry.path().filename().string();
        // Only directories are linked, so files that the game writes at the top level stay in the
        // temporary folder. Layouts is left out because the test writes its own layout there, and
        // through a link that would land in the real run folder.
        if (entry.is_directory() && name != "Layouts") fs::create_directory_symlink(entry.path(), path / name);
      }
    savedFolder = plat::ProgramFolder();
    plat::SetProgramFolder(path.string());
  }
  ~GameFolder() {
    plat::SetProgramFolder(savedFolder);
    std::error_code ignored;
    // Removing the tree deletes the links themselves and does not follow them, so the run folder's
    // assets stay. The error code form is used because a destructor must not throw.
    fs::remove_all(path, ignored);
  }
  bool HasAssets() const { return !source.empty() && fs::exists(fs::path(source) / "Tilesets"); }
  std::string Read(const std::string& name) const {
    std::string text;
    plat::ReadFileBytes((path / name).string(), text);
    return text;
  }

  std::string source;
  fs::path path;
  std::string savedFolder;
};

class WonGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!folder.HasAssets()) GTEST_SKIP() << "KORVANE_RUN_DIR holds no run folder";
    savedHooks = mainHooks;
    savedGameHooks = gameHooks;
    savedDisplay = displayServices;
    // The fixed seed makes the deal repeatable, and the fixed date lets the test spell out the
    // stored record down to its day.
    plat::SeedRandomForTests(7);
    plat::SetTodayForTests(plat::CalendarDate{2006, 12, 25});
    ResetHiddenWindows();
    // Four tiles in a row: two pairs, every end tile free.
    std::string cells(kLayoutCellCount, '0');
    // Columns count from 1 and the string from 0, so 1, 3, 5 and 7 set characters 0, 2, 4 and 6,
    // and the cells begin with 1010101.
    for (int column : {1, 3, 5, 7}) cells[column - 1] = '1';
    std::ofstream(folder.path / "Layouts" / "Tiny.lay", std::ios::binary)
        << "Korvane 2.1\r\nTiny\r\n" << cells << "\r\n";
    // The settings of an earlier run: the Oskelin edition plays Tiny.
    SelectEdition(0);
    SetDefaultParameters();
    parameters.layoutFile = "Tiny.lay";
    parameters.layoutName = "Tiny";
    ASSERT_TRUE(SaveParameters());
  }
  void TearDown() override {
    mainHooks = savedHooks;
    gameHooks = savedGameHooks;
    displayServices = savedDisplay;
    plat::ReleaseRandomSeed();
    plat::SetTodayForTests(std::nullopt);
    SelectEdition(kBaseEdition);
    gameMode = 0;
    enteringNewRecord = kFalse;
  }

  // Starts the edition as its executable does, up to the open main window.
  FrmMain& Start() {
    // The hooks and services go in before the window is shown, because opening it already deals
    // the first game and that deal works with the hall of fame.
    FrmMain& frm = PrepareEdition(0);
    InstallHallFameHooks();
    InstallWindowServices();
    frm.Show();
    hl.Pump();
    return frm;
  }

  void ClickTile(FrmMain& frm, const BoardCell& cell) {
    std::string tag = TileTag(cell.col, cell.row, cell.layer);
    // The hit area is found by its tag, which names the cell, as its number says nothing about the
    // position. Element 0 is skipped because it is the array's template and stands for no tile.
    // The function returns right after the click, since taking a pair can change the array being
    // walked.
    for (int i : frm.imgTile.Indexes())
      if (i > 0 && frm.imgTile(i).Tag() == tag) {
        hl.Click(frm.imgTile(i));
        hl.Pump();
        return;
      }
    FAIL() << "no hit area " << tag;
  }

  // Declared first and so destroyed last: the folder is still there while the headless platform is
  // taken down.
  GameFolder folder;
  plat::Headless hl;
  MainWindowHooks savedHooks;
  GameHooks savedGameHooks;
  DisplayServices savedDisplay;
};

TEST_F(WonGameTest, AWonGameEntersTheHallOfFameAndThePanelShowsItAfterARestart) {
  FrmMain& frm = Start();
  ASSERT_EQ(gameMode, 1);
  ASSERT_EQ(tileCount, 4);
  // The first deal created the layout's empty ranking and hid the panel.
  EXPECT_NE(folder.Read("HallFameKestovar.ini").find("[Tiny]\r\nRank1=\r\n"), std::string::npos);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(frm.lblMainHFplayer(i).Visible());

  hl.Run(3000);  // three seconds on the clock
  // A copy, so that the loop does not depend on the global list while its clicks change the game.
  // Four tiles make two pairs, and clicking them in this order clears the board.
  const std::vector<DealtPair> solution = dealtPairs;
  ASSERT_EQ(solution.size(), 2u);
  for (const DealtPair& pair : solution) {
    ClickTile(frm, pair.first);
    ClickTile(frm, pair.second);
  }
  ASSERT_EQ(tileCount, 0);
  bool congratulated = false;
  // The steps are queued before the clock runs on, because the windows they serve open inside that
  // run and wait there for the player. The label is read before the click that closes its window,
  // and kept in a variable for the check afterwards.
  hl.Script({[&] {
               congratulated = PrevHallFameWindowLoaded() &&
                               PrevHallFameWindow().lblprevHFcongratulations(2).Visible();
               hl.Click(PrevHallFameWindow().cmdprevHFAction);
             },
             [&] {
               hl.Type("Anna");
               hl.Click(HallFameWindow().cmdHallFameOk);
             }});
  hl.Run(100);  // the tick finds the empty board
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(congratulated);
  // Read back instead of expecting exactly 3, since the time after the three seconds may count as
  // well. With 3 seconds the stored line would hold the name followed by @3#0*25/12/2006.
  int32_t seconds = elapsedSeconds;
  EXPECT_GE(seconds, 3);
  const std::string record = "Rank1=Anna@" + std::to_string(seconds) + "#0*25/12/2006\r\n";
  EXPECT_NE(folder.Read("HallFameKestovar.ini").find("[Tiny]\r\n" + record + "Rank2=\r\n"), std::string::npos);

  // A restart: a new main window from the same folder deals Tiny again and
  // shows the record in the panel.
  FrmMain& again = Start();
  ASSERT_EQ(gameMode, 1);
  EXPECT_TRUE(again.lblMainHFplayer(0).Visible());
  EXPECT_EQ(again.lblMainHFplayer(0).Caption(), "Anna");
  EXPECT_EQ(again.lblMainHFtime(0).Caption(), HallFameTimeText(seconds));
  EXPECT_FALSE(again.lblMainHFplayer(1).Visible());
}

TEST_F(WonGameTest, TheWindowSystemsCloseRequestEndsTheProgramThroughTheExit) {
  std::vector<std::string> steps;
  displayServices.setDisplayMode = [&](int32_t, int32_t, int32_t, int32_t) {
    steps.push_back("mode");
    return true;
  };
  displayServices.setTaskbarShown = [&](bool shown) { steps.push_back(shown ? "taskbar shown" : "hidden"); };
  mainHooks.detachODMenus = [&](plat::Form&) { steps.push_back("detach menus"); };
  // With the display marked as switched, the exit has a restore to do. The recorded steps then
  // prove that the close request went through the whole exit and did not simply unload the window.
  videoChanged = kTrue;
  FrmMain& frm = Start();
  ASSERT_TRUE(frm.tmrDoPlay.Enabled());
  // The start has already taken Close out of the system menu, so the request below comes from the
  // window system and not from a menu item.
  EXPECT_EQ(plat::FindMenuItem(plat::GetSystemMenu(frm.hWnd(), false), plat::SC_CLOSE, plat::MF_BYCOMMAND), nullptr);
  int code = -1;
  try {
    // The request reaches Form_QueryUnload, which cancels the unload and calls the exit item. The
    // end of the program then comes back out of these calls as the exception caught below.
    hl.Quit();
    hl.Pump();
  } catch (const plat::EndProgram& end) {
    code = end.exitCode;
  }
  // This fixture's TearDown does not reset the flag, so it is cleared here, before the checks, to
  // keep it from reaching later tests.
  videoChanged = kFalse;
  EXPECT_EQ(code, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"mode", "taskbar shown", "detach menus"}));
  EXPECT_EQ(gameMode, 99);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
}

}  // namespace
