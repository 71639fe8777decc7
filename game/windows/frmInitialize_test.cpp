// The start-up window in both layouts: the display check by screen width
// and command line, the list, the no-mode branch, the automatic switch, the
// hand-over to the main window and the loop with the confirmation window.
#include "windows/frmInitialize.h"

#include "windows/StartUpTestFolder.h"

namespace {

using StartUpTest = StartUpFolder;

// Repeats the delay of the window's source, where the constant is local to the file. If that delay
// changes, this one must follow.
constexpr int kSplashDelayMs = 250;

bool VideoControlsShown(frmInitialize& w) {
  return w.LstVideoModes.Visible() && w.cmdOkInitialize.Visible() && w.cmdEXITInitialize.Visible();
}

// Bottom of a control in the window's inner area, in pixels.
int BottomOf(const plat::Control& c) { return c.Top() + c.Height(); }

// Runs both layouts on either side of the limit: 1023 must still count as narrow and 1024 as wide
// enough. The window is shown without the start-up loop, so an enabled Timer1 stands for "goes on"
// and no main window opens.
TEST_F(StartUpTest, AScreenAtLeast1024WideGoesOnWithoutASwitch) {
  struct Case {
    int width;
    bool goesOn;
  };
  const Case cases[] = {{800, false}, {1023, false}, {1024, true}, {1280, true}};
  for (int edition : {0, kBaseEdition}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edition) + " at " + std::to_string(c.width));
      UseEdition(edition);
      UseScreen(c.width);
      frmInitialize& w = InitializeWindow();
      w.Show();
      EXPECT_EQ(w.Timer1.Enabled(), c.goesOn);
      EXPECT_EQ(origWidth, c.width);
      if (edition == kBaseEdition) {
        EXPECT_EQ(w.lblInitVideoSkiping.Visible(), c.goesOn);
        EXPECT_EQ(VideoControlsShown(w), !c.goesOn);
        // On a wide screen the design placeholder is still there, since only the narrow path
        // writes the caption. The height uses integer division: 1023 * 3 / 4 = 767.
        EXPECT_EQ(w.lblInfoVideoMode.Caption(),
                  c.goesOn ? "800 x 600"
                           : std::to_string(c.width) + " x " + std::to_string(c.width * 3 / 4) + " - 16 bpp @ 60 Hz");
      } else {
        // The splash grows only to show the list.
        EXPECT_EQ(BottomOf(w.cmdEXITInitialize) <= w.ScaleHeight(), !c.goesOn);
        EXPECT_EQ(BottomOf(w.Command1) <= w.ScaleHeight(), true) << "the Continue button fits the splash";
        EXPECT_FALSE(w.Command1.Visible());
      }
      EXPECT_EQ(w.LstVideoModes.ListCount(), c.goesOn ? 0 : 4);
      EXPECT_TRUE(display->Switches().empty());
      EXPECT_EQ(videoChanged, kFalse);
      // Unloading makes the next round build a new window, which is what picks up the other
      // edition.
      w.Unload();
    }
  }
}

// The scripted steps run while RunStartUp is inside its modal windows. They store what they see in
// locals, because both windows have been closed by the time the checks below run.
TEST_F(StartUpTest, TheSplashShowsContinueAfter250msAndItOpensTheBoard) {
  UseScreen(1280);
  frmInitialize* splash = nullptr;
  bool hiddenBefore = false, shownAfter = false, mainShown = false, splashLoaded = true;
  hl.Script({[&] {
               splash = &InitializeWindow();
               // Stops at 240 ms, before the tick, and the next run reaches 260 ms, after it. The
               // button must change from hidden to visible between the two.
               hl.Run(kSplashDelayMs - 10);
               hiddenBefore = !splash->Command1.Visible();
               hl.Run(20);
               shownAfter = splash->Command1.Visible();
               hl.Click(splash->Command1);
             },
             [&] {
               mainShown = MainWindow().IsVisible();
               splashLoaded = InitializeWindowLoaded();
               MainWindow().mnuMGame_Click(7);  // the exit
             }});
  EXPECT_EQ(RunStartUp(), 0);
  // No step left over proves that the second step ran too, so the values it stored are not just
  // the starting ones.
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(hiddenBefore);
  EXPECT_TRUE(shownAfter);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->Command1.Caption(), "Attendere....");
  EXPECT_TRUE(mainShown);
  EXPECT_FALSE(splashLoaded) << "the main window's load closes the splash";
  EXPECT_GT(MainWindow().imgTile.Count(), 1) << "a board was dealt";
  // No switch was made, so videoChanged stayed kFalse and leaving the game must not touch the
  // display.
  EXPECT_TRUE(display->Switches().empty()) << "the exit restores nothing it did not switch";
}

// The first step only lets time pass and clicks nothing. The second step then finds the main
// window open, so the timer alone must have opened it.
TEST_F(StartUpTest, TheBaseWindowOpensTheMainWindowByItself) {
  UseEdition(kBaseEdition);
  UseScreen(1024);
  bool mainShown = false, startUpLoaded = true;
  hl.Script({[&] { hl.Run(kSplashDelayMs + 10); },
             [&] {
               mainShown = MainWindow().IsVisible();
               startUpLoaded = InitializeWindowLoaded();
               MainWindow().mnuMGame_Click(7);
             }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(mainShown);
  EXPECT_FALSE(startUpLoaded);
  EXPECT_TRUE(display->Switches().empty());
}

TEST_F(StartUpTest, OnlyTheWholeCommandLineNoVideoCheckSkipsTheCheck) {
  struct Case {
    std::vector<const char*> argv;
    bool skips;
  };
  // Letter case does not matter, but the rest must match exactly: a trailing space or a second
  // argument turns the option into ordinary text and the check runs.
  const Case cases[] = {
      {{"game", "-novideocheck"}, true},   {{"game", "-NoVideoCheck"}, true},       {{"game", "-NOVIDEOCHECK"}, true},
      {{"game", "-NoVideoCheck "}, false}, {{"game", "-NoVideoCheck", "x"}, false}, {{"game"}, false},
  };
  // The screen is narrow on purpose: on a wide one the timer would start in every case and a
  // skipped check could not be told from a passed one.
  UseScreen(800);
  for (const Case& c : cases) {
    plat::SetCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
    SCOPED_TRACE("[" + plat::CommandLine() + "]");
    // A global that keeps the width from the case before. Cleared here, it still reads 0 after the
    // load only if the check did not read the display.
    origWidth = 0;
    frmInitialize& w = InitializeWindow();
    w.Show();
    EXPECT_EQ(w.Timer1.Enabled(), c.skips);
    EXPECT_EQ(origWidth, c.skips ? 0 : 800) << "a skipped check never reads the start mode";
    EXPECT_EQ(w.LstVideoModes.ListCount(), c.skips ? 0 : 4);
    w.Unload();
  }
}

// Two depths with two rates each give four rows, grouped by depth in the order of the search. The
// preselected row is the last one, 4 - 1 = 3.
TEST_F(StartUpTest, ANarrowScreenListsThe1024x768ModesWithTheLastSelected) {
  for (int edition : {0, kBaseEdition}) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    UseScreen(800);
    frmInitialize& w = InitializeWindow();
    w.Show();
    EXPECT_EQ(w.LstVideoModes.Items(), (std::vector<std::string>{
                                           "1024 x 768 - 16 bpp @ 60 Hz",
                                           "1024 x 768 - 16 bpp @ 75 Hz",
                                           "1024 x 768 - 32 bpp @ 60 Hz",
                                           "1024 x 768 - 32 bpp @ 75 Hz",
                                       }));
    EXPECT_EQ(w.LstVideoModes.ListIndex(), 3);
    EXPECT_EQ(modeList.size(), 5u);
    EXPECT_TRUE(VideoControlsShown(w));
    EXPECT_TRUE(w.lblInitializeInfo(3).Visible());
    // The design gives this label a Spanish text, so the English one shows that the language was
    // applied after the layout was built.
    EXPECT_EQ(w.lblInitializeInfo(4).Caption(), "Available resolutions:");
    EXPECT_FALSE(w.lblInfoNotAvailableRes.Visible());
    EXPECT_LE(BottomOf(w.cmdOkInitialize), w.ScaleHeight()) << "the buttons can be reached";
    // Four times the splash delay: a timer started by mistake would have ticked by now.
    hl.Run(1000);
    EXPECT_FALSE(w.Command1.Visible()) << "the player chooses; nothing goes on by itself";
    EXPECT_FALSE(MainWindow().IsLoaded());
    w.Unload();
  }
}

TEST_F(StartUpTest, WithoutA1024x768ModeBothButtonsEndTheProgram) {
  struct Case {
    const char* what;
    std::vector<plat::DisplayMode> modes;
    bool exitButton;
  };
  // The first two cases fail the width check itself. In the third, 1024 x 600 passes it, and the
  // notice appears only because the list then stays empty. The change button is tried on both
  // ways, the exit button on the first.
  const Case cases[] = {
      {"no mode 1024 wide, change button", {{800, 600, 16, 60}}, false},
      {"no mode 1024 wide, exit button", {{800, 600, 16, 60}}, true},
      {"1024 wide but not 768 high", {{800, 600, 16, 60}, {1024, 600, 32, 60}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScreen(800, c.modes);
    bool told = false, listShown = true;
    std::string change;
    hl.Script({[&] {
      frmInitialize& w = InitializeWindow();
      // The notice must be visible and also lie inside the window: the splash has to grow for it,
      // as it does for the list.
      told = w.lblInfoNotAvailableRes.Visible() && BottomOf(w.lblInfoNotAvailableRes) <= w.ScaleHeight();
      listShown = w.LstVideoModes.Visible();
      change = w.cmdOkInitialize.Caption();
      hl.Click(c.exitButton ? w.cmdEXITInitialize : w.cmdOkInitialize);
    }});
    EXPECT_EQ(RunStartUp(), 0);
    EXPECT_EQ(hl.StepsLeft(), 0u);
    EXPECT_TRUE(told);
    EXPECT_FALSE(listShown);
    EXPECT_EQ(change, "Exit") << "message 14";
    EXPECT_TRUE(display->Switches().empty());
    EXPECT_FALSE(MainWindow().IsLoaded());
  }
}

// Goes through the whole start: the switch happens during the load, the timer opens the main
// window, and leaving the game puts back the mode read at the start.
TEST_F(StartUpTest, TheAutomaticModeSwitchesAtOnceAndTheExitRestoresTheStartMode) {
  UseEdition(kBaseEdition, [](ParameterRecord& p) {
    p.autoVideo = kTrue;
    p.autoBitsPerPixel = 32;
    p.autoFrequency = 0;  // whatever rate the first 32-bit mode has
  });
  UseScreen(800);
  bool skipping = false, controlsHidden = false, mainShown = false;
  hl.Script({[&] {
               frmInitialize& w = InitializeWindow();
               // Looked at before any time passes, so this is the window as the load left it, with
               // the display already switched.
               skipping = w.lblInitVideoSkiping.Visible();
               controlsHidden = !w.LstVideoModes.Visible() && !w.cmdOkInitialize.Visible() &&
                                !w.lblInitializeInfo(0).Visible() && !w.lblInfoVideoMode.Visible();
               hl.Run(kSplashDelayMs + 10);
             },
             [&] {
               mainShown = MainWindow().IsVisible();
               MainWindow().mnuMGame_Click(7);
             }});
  EXPECT_EQ(RunStartUp(), 0);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(skipping);
  EXPECT_TRUE(controlsHidden);
  EXPECT_TRUE(mainShown);
  // Exactly two switches, in this order. The stored rate 0 became 60, and the second entry is the
  // start mode with all four of its values.
  EXPECT_EQ(display->Switches(), (std::vector<plat::DisplayMode>{{1024, 768, 32, 60}, {800, 600, 16, 60}}));
  EXPECT_EQ(display->Current(), (plat::DisplayMode{800, 600, 16, 60}));
}

TEST_F(StartUpTest, AnAutomaticModeThatFailsFallsBackToTheList) {
  struct Case {
    const char* what;
    int32_t bits, frequency;
    bool refuse;
    bool message;
  };
  // Two ways for the switch to fail and one where it is not tried. Depth 0 means that no mode was
  // ever chosen, so the list must come up without the error box.
  const Case cases[] = {
      {"refused by the display", 32, 75, true, true},
      {"no longer offered", 24, 0, false, true},
      {"never chosen (depth 0)", 0, 0, false, false},
  };
  for (int edition : {0, kBaseEdition}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edition) + ": " + c.what);
      UseEdition(edition);
      parameters.autoVideo = kTrue;
      parameters.autoBitsPerPixel = c.bits;
      parameters.autoFrequency = c.frequency;
      // The load reads the settings again, so values set only in memory would not be a fair test;
      // they have to be saved first.
      ASSERT_TRUE(SaveParameters());
      UseScreen(800);
      if (c.refuse) display->Refuse({1024, 768, 32, 75});
      SeenBox box;
      // The box opens inside Show and blocks it, so the key that closes it must be scripted
      // beforehand. Without a message nothing is scripted, and box.text stays empty.
      if (c.message)
        hl.Script({[&] {
          box = ReadOpenBox();
          hl.Key(plat::VK_RETURN);
        }});
      frmInitialize& w = InitializeWindow();
      w.Show();
      EXPECT_EQ(hl.StepsLeft(), 0u);
      EXPECT_EQ(box.text, c.message ? "Hardware ERROR!!!" : "");
      if (c.message) {
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(box.icon);
      }
      EXPECT_EQ(w.LstVideoModes.ListCount(), 4);
      EXPECT_TRUE(VideoControlsShown(w));
      EXPECT_LE(BottomOf(w.cmdOkInitialize), w.ScaleHeight());
      EXPECT_FALSE(w.lblInitVideoSkiping.Visible());
      // The fallback leaves the automatic branch before the timer starts; otherwise the game would
      // go on while the player is still choosing.
      EXPECT_FALSE(w.Timer1.Enabled());
      EXPECT_EQ(videoChanged, kFalse);
      EXPECT_TRUE(display->Switches().empty());
      w.Unload();
    }
  }
}

// The two windows hand over to each other 100 times. If each opened the next from inside itself,
// the stack and the number of loaded forms would grow with every round.
TEST_F(StartUpTest, RevertingAHundredTimesKeepsOneWindowAtATime) {
  UseScreen(800);
  std::vector<void*> frames;
  std::vector<size_t> loadedForms;
  int round = 0;
  std::function<void()> pick, confirm;
  pick = [&] {
    frmInitialize& w = InitializeWindow();
    // The stack address of this callback serves as a depth gauge: nested modal loops would run it
    // deeper each round, so all addresses must equal the first. The builtin belongs to GCC and
    // Clang.
    frames.push_back(__builtin_frame_address(0));
    if (round == 100) {
      hl.Click(w.cmdEXITInitialize);
      return;
    }
    w.LstVideoModes.SetListIndex(round % 4);
    hl.Click(w.cmdOkInitialize);
    // Each step queues the next one only as it finishes, so the script runs on from window to
    // window until round 100 clicks the exit.
    hl.Then(confirm);
  };
  confirm = [&] {
    loadedForms.push_back(plat::App::Get().Forms().size());
    EXPECT_FALSE(InitializeWindowLoaded());
    // The revert button must have the focus by itself, so that a player who cannot read the
    // picture gets the old mode back with Enter alone.
    EXPECT_TRUE(ChangeVideoWindow().cmdVideoChanNO.HasFocus());
    ++round;
    hl.Key(plat::VK_RETURN);  // the revert holds the focus
    hl.Then(pick);
  };
  hl.Script({pick});
  EXPECT_EQ(RunStartUp(), 0);
  // Rounds 0 to 100 make 101 visits to the start-up window; the last one only exits. The 100
  // visits to the confirmation window make two switches each, hence 200 below.
  ASSERT_EQ(frames.size(), 101u);
  for (size_t i = 1; i < frames.size(); ++i) ASSERT_EQ(frames[i], frames[0]) << "round " << i;
  for (size_t n : loadedForms) ASSERT_EQ(n, loadedForms[0]);
  ASSERT_EQ(display->Switches().size(), 200u);
  const plat::DisplayMode tried[] = {
      {1024, 768, 16, 60}, {1024, 768, 16, 75}, {1024, 768, 32, 60}, {1024, 768, 32, 75}};
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(display->Switches()[2 * i], tried[i % 4]) << i;
    // Odd entries are the reverts: round 0 has entries 0 and 1, round 99 has 198 and 199.
    ASSERT_EQ(display->Switches()[2 * i + 1], (plat::DisplayMode{800, 600, 16, 60})) << i;
  }
  EXPECT_EQ(videoChanged, kFalse);
  EXPECT_FALSE(MainWindow().IsLoaded());
}

// The splash picture and the skin are both read from this folder, so neither can be loaded. The
// timer must still run and bring up the Continue button.
TEST_F(StartUpTest, AMissingSkinDoesNotStopTheStart) {
  std::filesystem::remove(folder.Path() / "Skins");
  UseScreen(1280);
  frmInitialize& w = InitializeWindow();
  w.Show();
  hl.Run(kSplashDelayMs + 10);
  EXPECT_TRUE(w.Command1.Visible());
  hl.Screen();  // paints the window over an empty skin
  w.Unload();
}

TEST_F(StartUpTest, TheSplashPictureShowsWholeInsideTheBoxsBorder) {
  UseScreen(1280);
  frmInitialize& w = InitializeWindow();
  w.Show();
  plat::Picture picture = w.Picture1.GetPicture();
  ASSERT_TRUE(picture);
  const plat::Surface shown = hl.Capture(w.Picture1);
  // The box is wider than its inner area by one border on each side: 83 outside and 81 inside give
  // 1. The capture includes the border, so picture pixel x is found at border + x.
  const int border = (w.Picture1.Width() - w.Picture1.ScaleWidth()) / 2;
  EXPECT_EQ(w.Picture1.ScaleWidth(), picture->width);
  EXPECT_EQ(w.Picture1.ScaleHeight(), picture->height);
  ASSERT_EQ(shown.width, picture->width + 2 * border);
  ASSERT_EQ(shown.height, picture->height + 2 * border);
  // The picture's frame at its right and bottom edges.
  const int right = picture->width - 1, bottom = picture->height - 1;
  // A box that is too small cuts the picture at the right and bottom, so the samples are the
  // middle of both edges and the corner where they meet.
  for (plat::POINT p : {plat::POINT{right, bottom / 2}, plat::POINT{right / 2, bottom}, plat::POINT{right, bottom}})
    EXPECT_EQ(shown.At(border + p.x, border + p.y), picture->At(p.x, p.y)) << p.x << "," << p.y;
  // The box takes its size from the picture, not from the layout, so a larger splash picture could
  // run into the button or the credits. These two checks catch that.
  EXPECT_LE(BottomOf(w.Picture1), w.Command1.Top()) << "clear of the Continue button";
  EXPECT_LE(w.Picture1.Left() + w.Picture1.Width(), w.Label1.Left()) << "clear of the credits";
  w.Unload();
}

}  // namespace
