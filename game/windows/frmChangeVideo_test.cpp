// The confirmation window: keeping the mode (and storing it as the
// automatic one, or not), a refused switch, and the exit's restore after a
// kept switch.
#include "windows/frmChangeVideo.h"

#include "windows/StartUpTestFolder.h"

namespace {

using ChangeVideoTest = StartUpFolder;

// Builds the string one byte at a time because a literal handed over as a plain C string would end
// at its first zero byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Runs the whole start-up once for each case: the mode list, the confirmation, the main window,
// then the exit. The display must go through the same two switches either way; only the stored
// record differs.
TEST_F(ChangeVideoTest, KeepingStoresTheModeAsAutomaticOnlyWhenTheBoxIsTicked) {
  struct Case {
    bool ticked;
    std::string stored;
  };
  const Case cases[] = {
      // autoVideo true, 32 bits, 75 Hz.
      {true, Bytes({0xFF, 0xFF, 0x20, 0, 0, 0, 0x4B, 0, 0, 0})},
      // autoVideo false; the depth and rate of an earlier choice stay.
      {false, Bytes({0x00, 0x00, 0x10, 0, 0, 0, 0x3C, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticked);
    // Puts 16 bits and 60 Hz in the record beforehand. They differ from the 32 bits and 75 Hz
    // picked below, so the unticked case can tell values left alone from values written over.
    UseEdition(0, [](ParameterRecord& p) {
      p.autoBitsPerPixel = 16;
      p.autoFrequency = 60;
    });
    UseScreen(800);
    // The script steps fill these from inside RunStartUp, and the checks follow once it has
    // returned. The windows are gone by then, so whatever is to be checked about them has to be
    // copied out.
    std::string shownMode;
    bool tickedAtOpen = false, revertFocused = false, mainShown = false, confirmLoaded = true;
    hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },  // the last line: 32 bits, 75 Hz
               [&] {
                 frmChangeVideo& w = ChangeVideoWindow();
                 shownMode = w.lblChangedResolution.Caption();
                 tickedAtOpen = w.chkVideoAuto.Value() == 1;
                 revertFocused = w.cmdVideoChanNO.HasFocus();
                 // The box opens ticked, so only the unticked case clicks it; a click in both
                 // cases would swap their meaning.
                 if (!c.ticked) hl.Click(w.chkVideoAuto);
                 hl.Click(w.cmdVideoChanYES);
               },
               [&] {
                 mainShown = MainWindow().IsVisible();
                 confirmLoaded = ChangeVideoWindowLoaded();
                 // Leaves through the main window's menu, which lets RunStartUp return and sets
                 // off the restore checked at the end.
                 MainWindow().mnuMGame_Click(7);
               }});
    EXPECT_EQ(RunStartUp(), 0);
    // Steps left over would mean that an expected window never came up, so the values above would
    // still be their starting ones.
    EXPECT_EQ(hl.StepsLeft(), 0u);
    EXPECT_EQ(shownMode, "1024 x 768 32 bpp @ 75 Hz");
    EXPECT_TRUE(tickedAtOpen);
    EXPECT_TRUE(revertFocused);
    EXPECT_TRUE(mainShown);
    EXPECT_FALSE(confirmLoaded) << "the main window's load closes it";
    EXPECT_EQ(StoredAutoMode(), c.stored);
    // Switched, kept, and put back by the exit.
    EXPECT_EQ(display->Switches(), (std::vector<plat::DisplayMode>{{1024, 768, 32, 75}, {800, 600, 16, 60}}));
  }
}

TEST_F(ChangeVideoTest, ARefusedModeIsToldAndLeavesOnlyTheRevert) {
  UseScreen(800);
  // Refuses exactly the mode that the preselected list line asks for; the start mode can still be
  // set.
  display->Refuse({1024, 768, 32, 75});
  SeenBox box;
  // Each starts as the opposite of what is expected, so a step that never ran cannot pass for a
  // good result.
  bool keepShown = true, revertShown = false;
  int listAgain = 0;
  hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },
             [&] {
               box = ReadOpenBox();
               // Enter closes the message box, and only then can the confirmation window be looked
               // at.
               hl.Key(plat::VK_RETURN);
             },
             [&] {
               frmChangeVideo& w = ChangeVideoWindow();
               keepShown = w.cmdVideoChanYES.Visible();
               revertShown = w.cmdVideoChanNO.Visible();
               hl.Click(w.cmdVideoChanNO);
             },
             [&] {
               listAgain = InitializeWindow().LstVideoModes.ListCount();
               hl.Click(InitializeWindow().cmdEXITInitialize);
             }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(box.text, "impossible change 1024x768 32 bpp @ 75 Hz");
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(box.icon) << "the critical icon";
  EXPECT_FALSE(keepShown);
  EXPECT_TRUE(revertShown);
  EXPECT_EQ(listAgain, 4);
  // Nothing was switched; the revert asked for the start mode, which the
  // display already had.
  EXPECT_EQ(display->Switches(), (std::vector<plat::DisplayMode>{{800, 600, 16, 60}}));
  EXPECT_EQ(videoChanged, kFalse);
}

TEST_F(ChangeVideoTest, TheWindowNeverRevertsByItself) {
  UseScreen(800);
  bool stillSwitched = false;
  hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },
             [&] {
               // Lets time pass without any input, so a timed revert would have its chance to act.
               hl.Run(60 * 1000, 1000);
               // Both halves matter: the window must still be open and the display must still be
               // in the picked mode.
               stillSwitched = ChangeVideoWindowLoaded() && display->Current() == plat::DisplayMode{1024, 768, 32, 75};
               hl.Click(ChangeVideoWindow().cmdVideoChanNO);
             },
             [&] { hl.Click(InitializeWindow().cmdEXITInitialize); }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_TRUE(stillSwitched);
  EXPECT_EQ(display->Current(), (plat::DisplayMode{800, 600, 16, 60}));
}

TEST_F(ChangeVideoTest, AFailedRestoreAtTheExitIsTriedOnceAndTheProgramStillEnds) {
  UseScreen(800);
  int restores = 0;
  hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },
             [&] { hl.Click(ChangeVideoWindow().cmdVideoChanYES); },
             [&] {
               // Refused only now, after the switch to 1024 x 768 went through, so the restore is
               // the one change that fails.
               display->Refuse({800, 600, 16, 60});
               // The copy is taken before the replacement is installed and is captured by value.
               // The wrapper can then count and pass the call on without calling itself, and it
               // stays usable after this step's locals are gone.
               auto setDisplayMode = displayServices.setDisplayMode;
               displayServices.setDisplayMode = [&, setDisplayMode](int32_t w, int32_t h, int32_t bits, int32_t hz) {
                 ++restores;
                 return setDisplayMode(w, h, bits, hz);
               };
               MainWindow().mnuMGame_Click(7);
             }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(restores, 1);
  // With the restore refused, the display stays in the kept mode, and the exit code above is still
  // 0.
  EXPECT_EQ(display->Current(), (plat::DisplayMode{1024, 768, 32, 75}));
}

TEST_F(ChangeVideoTest, AWindowSystemCloseOfTheSwitchedWindowPutsTheStartModeBack) {
  UseScreen(800);
  bool switched = false;
  hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },
             [&] {
               switched = display->Current() == plat::DisplayMode{1024, 768, 32, 75};
               // Ends the run with neither button clicked, so the restore cannot come from the
               // revert button's handler.
               hl.Quit();
             }});
  RunStartUp();
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(switched);
  EXPECT_FALSE(ChangeVideoWindowLoaded());
  EXPECT_EQ(display->Current(), (plat::DisplayMode{800, 600, 16, 60}));
  EXPECT_EQ(videoChanged, kFalse);
}

// The window's inner area holds the check box and the whole box of its
// two-line text (the descenders of the second line included).
TEST_F(ChangeVideoTest, TheCheckBoxAndBothLinesOfItsTextShowWhole) {
  UseScreen(800);
  int inner = 0, boxBottom = 0, textBottom = 0;
  hl.Script({[&] { hl.Click(InitializeWindow().cmdOkInitialize); },
             [&] {
               frmChangeVideo& w = ChangeVideoWindow();
               // Measured while the window is open. Each lower edge is top plus height, counted
               // from the same origin as the inner height, so the two can be compared directly.
               inner = w.ScaleHeight();
               boxBottom = w.chkVideoAuto.Top() + w.chkVideoAuto.Height();
               textBottom = w.lblVideoAuto.Top() + w.lblVideoAuto.Height();
               hl.Click(w.cmdVideoChanNO);
             },
             [&] { hl.Click(InitializeWindow().cmdEXITInitialize); }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_LE(boxBottom, inner) << "the check box's lower edge";
  EXPECT_LE(textBottom, inner) << "the descenders of the second line";
}

}  // namespace
