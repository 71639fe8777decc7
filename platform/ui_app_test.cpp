// The loop: timers, modal windows, unloading, End, DoEvents, quit requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

class FrmTicks : public Form {
 public:
  Timer tmrTick{this, "tmrTick"};
  std::vector<uint64_t> ticks;
  FrmTicks() {
    SetSize(200, 100);
    tmrTick.SetInterval(50);
    tmrTick.Tick = [this] { ticks.push_back(TickCount()); };
  }
};

TEST(UiTimer, TicksEveryIntervalWithoutCatchUpAndRestartsWhenEnabled) {
  Headless hl;
  FrmTicks frm;
  frm.Show();
  hl.Run(200, 10);
  EXPECT_EQ(frm.ticks, (std::vector<uint64_t>{50, 100, 150, 200}));

  // A stall of a second gives one tick, and the period starts from it.
  frm.ticks.clear();
  hl.Advance(1000);
  DoEvents();
  EXPECT_EQ(frm.ticks, (std::vector<uint64_t>{1200}));
  hl.Run(50, 10);
  EXPECT_EQ(frm.ticks.size(), 2u);

  // Disable then enable: the full period starts again.
  frm.ticks.clear();
  hl.Run(30, 10);
  frm.tmrTick.SetEnabled(false);
  frm.tmrTick.SetEnabled(true);
  hl.Run(40, 10);
  EXPECT_TRUE(frm.ticks.empty());
  hl.Run(10, 10);
  EXPECT_EQ(frm.ticks.size(), 1u);

  // A new interval restarts the period too.
  frm.ticks.clear();
  hl.Run(30, 10);
  frm.tmrTick.SetInterval(100);
  hl.Run(90, 10);
  EXPECT_TRUE(frm.ticks.empty());
  hl.Run(10, 10);
  EXPECT_EQ(frm.ticks.size(), 1u);
}

TEST(UiTimer, NoTicksBeforeLoadAfterUnloadOrWhenDisabled) {
  Headless hl;
  FrmTicks frm;
  hl.Run(100);
  EXPECT_TRUE(frm.ticks.empty());  // not loaded
  frm.Show();
  frm.tmrTick.SetEnabled(false);
  hl.Run(100);
  EXPECT_TRUE(frm.ticks.empty());
  frm.tmrTick.SetEnabled(true);
  frm.Unload();
  hl.Run(100);
  EXPECT_TRUE(frm.ticks.empty());
}

// The game's tick shows a warning box from inside its own handler and marks
// that it did, so the ticks that come while the box is open show no second
// box; they still run (and the clock keeps counting).
class FrmWarning : public Form {
 public:
  Timer tmrDoPlay{this, "tmrDoPlay"};
  Timer tmrClock{this, "tmrClock"};
  bool warned = false;
  int ticks = 0;
  int nestedTicks = 0;
  int depth = 0;
  int seconds = 0;
  int answer = 0;
  FrmWarning() {
    tmrDoPlay.SetInterval(50);
    tmrClock.SetInterval(1000);
    tmrDoPlay.Tick = [this] {
      ++ticks;
      if (depth > 0) ++nestedTicks;
      if (warned) return;
      warned = true;
      ++depth;
      answer = MsgBox("No more moves", vbExclamation, "Warning");
      --depth;
    };
    tmrClock.Tick = [this] { ++seconds; };
  }
};

TEST(UiTimer, TicksKeepComingInsideAMessageBoxShownByTheirOwnHandler) {
  Headless hl;
  FrmWarning frm;
  frm.Show();
  // The first tick opens the box; inside it the test lets 2 s pass, then
  // presses Enter.
  hl.Script({[&] {
               for (int i = 0; i < 200; ++i) {
                 hl.Advance(10);
                 DoEvents();
               }
             },
             [&] { hl.Key(VK_RETURN); }});
  hl.Advance(50);
  DoEvents();
  EXPECT_EQ(frm.answer, vbOK);
  EXPECT_EQ(frm.depth, 0);
  EXPECT_GE(frm.nestedTicks, 39);  // re-entered while the box was open
  EXPECT_EQ(frm.seconds, 2);
  EXPECT_EQ(hl.StepsLeft(), 0u);
}

class FrmSelfUnload : public Form {
 public:
  int loads = 0;
  int unloads = 0;
  void Form_Load() override {
    ++loads;
    Unload();
  }
  void Form_Unload(bool&) override { ++unloads; }
};

TEST(UiForm, UnloadFromItsOwnLoadReturnsFromShowAndModalShow) {
  Headless hl;
  FrmSelfUnload frm;
  frm.Show();
  EXPECT_FALSE(frm.IsLoaded());
  EXPECT_FALSE(frm.IsVisible());
  frm.ShowModal();  // must not wait: the form is gone before it shows
  EXPECT_EQ(frm.loads, 2);
  EXPECT_EQ(frm.unloads, 2);
  EXPECT_TRUE(App::Get().Forms().empty());
  // Unloading a form that is not loaded does nothing.
  EXPECT_TRUE(frm.Unload());
  EXPECT_EQ(frm.unloads, 2);
}

class FrmChild : public Form {
 public:
  Form* opener = nullptr;
  CommandButton cmdClose{this, "cmdClose"};
  FrmChild() {
    cmdClose.Move(10, 10, 80, 24);
    // Closes the window that opened it, then itself.
    cmdClose.Click = [this] {
      opener->Unload();
      Unload();
    };
  }
};

class FrmOpener : public Form {
 public:
  FrmChild child;
  bool afterModal = false;
  void Form_Load() override { child.opener = this; }
  void Open() {
    child.ShowModal();
    afterModal = true;
  }
};

TEST(UiForm, UnloadFromAWindowItOpenedLetsBothModalLoopsReturn) {
  Headless hl;
  FrmOpener frm;
  hl.Script({[&] { frm.Open(); }, [&] { hl.Click(frm.child.cmdClose); }});
  frm.ShowModal();
  EXPECT_TRUE(frm.afterModal);
  EXPECT_FALSE(frm.IsLoaded());
  EXPECT_FALSE(frm.child.IsLoaded());
}

class FrmQueryCancel : public Form {
 public:
  bool allow = false;
  UnloadMode lastMode = UnloadMode::FormCode;
  void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
    lastMode = mode;
    cancel = !allow;
  }
};

TEST(UiForm, QueryUnloadMayCancelAndTheQuitRequestClosesTheActiveForm) {
  Headless hl;
  FrmQueryCancel frm;
  frm.Show();
  EXPECT_FALSE(frm.Unload());
  EXPECT_TRUE(frm.IsLoaded());
  hl.Quit();
  hl.Pump();
  EXPECT_TRUE(frm.IsLoaded());
  EXPECT_EQ(frm.lastMode, UnloadMode::FormControlMenu);
  frm.allow = true;
  hl.Quit();
  hl.Pump();
  EXPECT_FALSE(frm.IsLoaded());
}

TEST(UiForm, AQuitHandlerReplacesTheDefault) {
  Headless hl;
  FrmQueryCancel frm;
  frm.allow = true;
  frm.Show();
  int quits = 0;
  App::Get().SetQuitHandler([&] { ++quits; });
  hl.Quit();
  hl.Pump();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(frm.IsLoaded());
}

// End from two nested modal loops: nothing after the inner ShowModal runs.
class FrmInner : public Form {
 public:
  CommandButton cmdEnd{this, "cmdEnd"};
  FrmInner() {
    cmdEnd.Move(5, 5, 60, 20);
    cmdEnd.Click = [] { End(7); };
  }
};

class FrmOuter : public Form {
 public:
  FrmInner inner;
  Timer tmrOpen{this, "tmrOpen"};
  bool ranAfterInner = false;
  FrmOuter() {
    tmrOpen.SetInterval(10);
    tmrOpen.Tick = [this] {
      tmrOpen.SetEnabled(false);
      inner.ShowModal();
      ranAfterInner = true;
    };
  }
};

TEST(UiLoop, EndFromTwoNestedModalLoopsUnwindsEverything) {
  Headless hl;
  FrmOuter outer;
  bool ranAfterOuter = false;
  hl.Script({[&] { hl.Advance(10); }, [&] { hl.Click(outer.inner.cmdEnd); }});
  int code = RunProgram([&] {
    outer.ShowModal();
    ranAfterOuter = true;
  });
  EXPECT_EQ(code, 7);
  EXPECT_FALSE(outer.ranAfterInner);
  EXPECT_FALSE(ranAfterOuter);
  EXPECT_FALSE(outer.IsLoaded());
  EXPECT_FALSE(outer.inner.IsLoaded());
  EXPECT_TRUE(App::Get().Forms().empty());
  EXPECT_EQ(App::Get().TopModal(), nullptr);
}

TEST(UiLoop, RunProgramReturnsWhenTheLastWindowUnloads) {
  Headless hl;
  FrmInner frm;
  frm.cmdEnd.Click = [&] { frm.Unload(); };
  hl.Script({[&] { hl.Click(frm.cmdEnd); }});
  EXPECT_EQ(RunProgram([&] { frm.Show(); }), 0);
  EXPECT_FALSE(frm.IsLoaded());
}

// A desktop backend that tells when it is closed; closing it may end the
// process, as a window system whose connection is broken would hang it.
class FakeDesktopBackend : public Backend {
 public:
  std::function<void()> closed;
  ~FakeDesktopBackend() override {
    if (closed) closed();
  }
  uint64_t NowMs() override { return ++now_; }
  bool PollEvent(InputEvent&) override { return false; }
  void WaitEvent(int) override {}
  void Wake() override {}
  void Delay(int) override {}
  void Present(const Surface&) override {}
  void SetTitle(const std::string&) override {}
  bool IsHeadless() const override { return false; }
  bool ShowsDesktopWindows() const override { return true; }

 private:
  uint64_t now_ = 0;
};

TEST(UiLoop, TheDesktopWindowsCloseWithTheLoopAndNeverAtAnExitFromInsideTheWindowSystem) {
  // The end of the loop closes the desktop backend.
  App::Get().Reset();
  bool closed = false;
  auto desktop = std::make_unique<FakeDesktopBackend>();
  desktop->closed = [&] { closed = true; };
  App::Get().SetBackend(std::move(desktop));
  EXPECT_EQ(RunProgram([] { End(3); }), 3);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(App::Get().HasBackend());

  // A process ended while the windows are up (Xlib ends it when a window
  // was destroyed from outside) ends without calling back into them.
  EXPECT_EXIT(
      {
        auto open = std::make_unique<FakeDesktopBackend>();
        open->closed = [] { std::_Exit(9); };
        App::Get().SetBackend(std::move(open));
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(UiLoop, WaitingWithoutScriptedInputThrowsInsteadOfHanging) {
  Headless hl;
  FrmInner frm;
  EXPECT_THROW(frm.ShowModal(), HeadlessStarved);
  EXPECT_EQ(App::Get().TopModal(), nullptr);
}

// The pause screen: a loop of work, DoEvents and a paced Sleep that ends
// when a click inside the loop clears the flag.
TEST(UiLoop, APacedDoEventsLoopSeesClicksAndTimers) {
  Headless hl;
  FrmTicks frm;
  CommandButton cmdPause{&frm, "cmdPause"};
  cmdPause.Move(10, 10, 60, 20);
  frm.Show();
  bool paused = true;
  cmdPause.Click = [&] { paused = false; };
  hl.Script({[] {}, [] {}, [&] { hl.Click(cmdPause); }});
  int passes = 0;
  uint64_t start = hl.Now();
  while (paused) {
    ++passes;
    DoEvents();
    Sleep(20);
  }
  EXPECT_GE(passes, 3);
  EXPECT_GT(hl.Now(), start);
  EXPECT_FALSE(frm.ticks.empty());
}

TEST(UiLoop, PostedTasksRunOnTheLoopThread) {
  Headless hl;
  int ran = 0;
  std::thread other([] { PostToMainLoop([] {}); });
  other.join();
  PostToMainLoop([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  DoEvents();
  EXPECT_EQ(ran, 1);
}

class FrmModal : public Form {
 public:
  CommandButton cmdOk{this, "cmdOk"};
  FrmModal() {
    SetBackColor(RGB(10, 200, 30));
    cmdOk.Move(5, 5, 60, 20);
    cmdOk.Click = [this] { Unload(); };
  }
};

// Work handed to the idle loop runs once the waiting loop has shown its
// window and found nothing to do, before it waits for the player; a
// pump that does not wait leaves it for later.
TEST(UiLoop, IdleTasksRunOnceTheWaitingLoopHasShownItsWindowAndHasNothingToDo) {
  Headless hl;
  FrmModal frm;
  bool shownWhenRun = false;
  std::vector<std::string> order;
  const int presentsBefore = hl.Presents();
  App::Get().WhenIdle([&] {
    order.push_back("idle");
    POINT p = hl.ScreenPoint(frm.cmdOk, 70, 30);  // beside the button, on the form
    shownWhenRun = hl.Presents() > presentsBefore && hl.PixelAt(p.x, p.y) == ColorToPixel(RGB(10, 200, 30));
  });
  hl.Script({[&] {
    order.push_back("click");
    hl.Click(frm.cmdOk);
  }});
  frm.ShowModal();
  EXPECT_EQ(order, (std::vector<std::string>{"idle", "click"}));
  EXPECT_TRUE(shownWhenRun) << "the window was on the screen when the task ran";

  int later = 0;
  App::Get().WhenIdle([&] { ++later; });
  DoEvents();
  EXPECT_EQ(later, 0);
}

class FrmFresh : public Form {
 public:
  ListBox lstItems{this, "lstItems"};
  void Form_Load() override { lstItems.AddItem("one"); }
};

TEST(UiForm, FormRefBuildsTheFormAfreshAfterAnUnload) {
  Headless hl;
  FormRef<FrmFresh> frm;
  frm->Show();
  EXPECT_EQ(frm->lstItems.ListCount(), 1);
  frm->Unload();
  frm->Show();
  EXPECT_EQ(frm->lstItems.ListCount(), 1);  // not 2: new controls
  frm->Unload();
}

TEST(UiForm, SizesInTwipsFrameAndCentring) {
  Headless hl;
  Form frm;
  frm.SetSizeTwips(15270, 11145);
  EXPECT_EQ(frm.Width(), 1018);
  EXPECT_EQ(frm.Height(), 743);
  frm.SetBorderStyle(BorderStyle::None);
  frm.Show();
  EXPECT_EQ(frm.Left(), 3);
  EXPECT_EQ(frm.Top(), 12);
  EXPECT_EQ(frm.ScaleWidth(), 1018);
  EXPECT_EQ(frm.ScaleHeight(), 743);
  frm.SetBorderStyle(BorderStyle::FixedSingle);
  EXPECT_EQ(frm.ScaleWidth(), 1018 - 6);
  EXPECT_EQ(frm.ScaleHeight(), 743 - 6 - Form::kTitleHeight);
  // Designed by its inner area: the frame is added to it.
  frm.SetClientSizeTwips(9795, 5610);
  EXPECT_EQ(frm.ScaleWidth(), 653);
  EXPECT_EQ(frm.ScaleHeight(), 374);
  EXPECT_EQ(frm.Width(), 653 + 6);
}

// A window grown to show its lowest control under the title bar: taller
// until its inner area reaches the height, never shorter.
TEST(UiForm, GrowsItsInnerAreaToAHeightAndNeverShrinks) {
  Headless hl;
  Form frm;
  frm.SetBorderStyle(BorderStyle::FixedSingle);
  frm.SetSizeTwips(4680, 2385);
  frm.GrowClientHeightTwips(2295);
  EXPECT_EQ(frm.ScaleHeight(), 153);
  EXPECT_EQ(frm.Width(), 312);
  const int grown = frm.Height();
  frm.GrowClientHeightTwips(1500);
  EXPECT_EQ(frm.Height(), grown);
}

// ---------------------------------------------------------------- desktop windows

class FrmDeskMain : public Form {
 public:
  MenuItem mnuGame{this, "mnuGame"};
  CommandButton cmdGo{this, "cmdGo"};
  int clicks = 0;
  FrmDeskMain() {
    SetCaption("Main");
    SetSize(400, 300);
    mnuGame.SetCaption("&Game");
    cmdGo.Move(10, 10, 80, 24);
    cmdGo.Click = [this] { ++clicks; };
  }
};

class FrmDeskSplash : public Form {
 public:
  FrmDeskSplash() {
    SetCaption("Splash");
    SetBorderStyle(BorderStyle::None);
    SetShowInTaskbar(false);
    SetSize(200, 100);
    SetBackColor(RGB(200, 0, 0));
  }
};

const DesktopWindow* WindowOf(const std::vector<DesktopWindow>& windows, const std::string& title) {
  for (const DesktopWindow& w : windows) {
    if (w.form && w.title == title) return &w;
  }
  return nullptr;
}

// The window's pixels are what the one screen shows of the form's content.
void ExpectSameAsScreen(Headless& hl, const DesktopWindow& w) {
  const Surface& screen = hl.Screen();
  int wrong = 0;
  for (int y = 0; y < w.content.Height(); ++y)
    for (int x = 0; x < w.content.Width(); ++x)
      if (w.pixels->At(x, y) != screen.At(w.content.left + x, w.content.top + y)) ++wrong;
  EXPECT_EQ(wrong, 0) << w.title;
}

TEST(UiDesktopWindows, EveryVisibleFormIsAWindowOfItsOwnShowingItsContentAtOneToOne) {
  Headless hl;
  FrmDeskMain main;
  FrmDeskSplash splash;
  main.Show();
  splash.Move(0, 0);  // beside the main window on the one screen
  splash.Show();
  std::vector<DesktopWindow> windows = App::Get().ComposeDesktopWindows();
  ASSERT_EQ(windows.size(), 2u);
  const DesktopWindow* m = WindowOf(windows, "Main");
  const DesktopWindow* s = WindowOf(windows, "Splash");
  ASSERT_TRUE(m && s);
  // The main window: its menu bar and client area, the desktop's frame.
  EXPECT_EQ(m->content.Width(), main.ScaleWidth());
  EXPECT_EQ(m->content.Height(), main.ScaleHeight() + Form::kMenuBarHeight);
  EXPECT_TRUE(m->decorated && m->inTaskbar && m->centred && !m->modal);
  ExpectSameAsScreen(hl, *m);
  // The borderless splash: no frame, not in the taskbar, all red.
  EXPECT_EQ(s->content.Width(), 200);
  EXPECT_EQ(s->content.Height(), 100);
  EXPECT_FALSE(s->decorated || s->inTaskbar || s->centred);
  EXPECT_EQ(s->pixels->At(100, 50), 0xC80000u);

  // A message box over both: modal above the splash, the top form below it.
  int answer = 0;
  hl.Script({[&] {
    std::vector<DesktopWindow> during = App::Get().ComposeDesktopWindows();
    ASSERT_EQ(during.size(), 3u);
    const DesktopWindow& box = during.back();
    EXPECT_EQ(box.title, "Sure?");
    EXPECT_TRUE(box.modal && box.decorated);
    EXPECT_EQ(box.owner, &splash);
    ExpectSameAsScreen(hl, box);
    hl.Key(VK_RETURN);
  }});
  answer = MsgBox("Go on?", vbOKCancel, "Sure?");
  EXPECT_EQ(answer, vbOK);

  // Gone windows are gone; hidden ones too.
  splash.Unload();
  windows = App::Get().ComposeDesktopWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].form, &main);
  main.Hide();
  EXPECT_TRUE(App::Get().ComposeDesktopWindows().empty());
}

InputEvent WindowEvent(InputKind kind, Form& form, POINT screen = POINT{}) {
  InputEvent e;
  e.kind = kind;
  e.form = &form;
  e.x = screen.x;
  e.y = screen.y;
  e.button = vbLeftButton;
  return e;
}

TEST(UiDesktopWindows, AModalWindowIgnoresPressesAndCloseRequestsToItsOwner) {
  Headless hl;
  FrmDeskMain main;
  int quits = 0;
  App::Get().SetQuitHandler([&] { ++quits; }, &main);
  main.Show();
  Form dialog;
  dialog.SetCaption("Dialog");
  dialog.SetSize(150, 80);
  dialog.Move(0, 0);  // over the button on the one screen: the window tells them apart
  POINT go = hl.ScreenPoint(main.cmdGo, 5, 5);
  auto pressGo = [&] {
    hl.Send(WindowEvent(InputKind::MouseDown, main, go));
    hl.Send(WindowEvent(InputKind::MouseUp, main, go));
  };
  hl.Script({[&] {
               pressGo();
               hl.Send(WindowEvent(InputKind::Quit, main));
               hl.Send(WindowEvent(InputKind::Activate, main));
             },
             [&] {
               EXPECT_EQ(main.clicks, 0);
               EXPECT_EQ(quits, 0);
               EXPECT_EQ(App::Get().ActiveForm(), &dialog);
               // Its own close button closes the dialog.
               hl.Send(WindowEvent(InputKind::Quit, dialog));
             }});
  dialog.ShowModal();
  EXPECT_FALSE(dialog.IsLoaded());
  // Free again: the press reaches the button, the close the exit.
  pressGo();
  hl.Send(WindowEvent(InputKind::Quit, main));
  hl.Pump();
  EXPECT_EQ(main.clicks, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(main.IsLoaded());
}

TEST(UiDesktopWindows, CloseRequestsGoToEachWindowsOwnClosePath) {
  Headless hl;
  // A form with a close box unloads; one whose close was removed stays.
  Form plain;
  plain.SetCaption("Plain");
  plain.Show();
  Form noClose;
  noClose.SetCaption("No close");
  RemoveMenu(GetSystemMenu(&noClose, false), SC_CLOSE, MF_BYCOMMAND);
  noClose.Show();
  hl.Send(WindowEvent(InputKind::Quit, noClose));
  hl.Send(WindowEvent(InputKind::Quit, plain));
  hl.Pump();
  EXPECT_FALSE(plain.IsLoaded());
  EXPECT_TRUE(noClose.IsLoaded());
  // A message box answers its escape answer; a Yes/No box has no close.
  hl.Script({[&] { hl.Send(WindowEvent(InputKind::Quit, *App::Get().ActiveForm())); }});
  EXPECT_EQ(MsgBox("Save?", vbOKCancel), vbCancel);
  hl.Script({[&] { hl.Send(WindowEvent(InputKind::Quit, *App::Get().ActiveForm())); },
             [&] {
               EXPECT_EQ(App::Get().ActiveForm()->Caption(), "Quit?");
               hl.Key(VK_RETURN);
             }});
  EXPECT_EQ(MsgBox("Really?", vbYesNo, "Quit?"), vbYes);
}

// A button that counts what reaches it.
struct CountingButton {
  CommandButton button;
  int presses = 0, releases = 0, clicks = 0;
  CountingButton(Form* form, const char* name) : button(form, name) {
    button.MouseDown = [this](int, int, int, int) { ++presses; };
    button.MouseUp = [this](int, int, int, int) { ++releases; };
    button.Click = [this] { ++clicks; };
  }
};

// The splash and the board: the board's tile lies where the splash's
// Continue button is, and the board opens modally from the button.
class FrmSplashLike : public Form {
 public:
  CountingButton cmdContinue{this, "cmdContinue"};
  FrmSplashLike() {
    SetCaption("Splash");
    SetSize(200, 120);
    Move(300, 300);
    cmdContinue.button.Move(10, 60, 80, 24);
  }
};
class FrmBoardLike : public Form {
 public:
  CountingButton imgTile{this, "imgTile"};
  FrmBoardLike() {
    SetCaption("Board");
    SetSize(600, 500);
    Move(100, 100);
  }
};

TEST(UiDesktopWindows, AClickBelongsToTheWindowWhereItsPressBeganNotToOneThatAppearsUnderIt) {
  struct Case {
    const char* name;
    bool opensOnPress;    // the board opens from the press, else from the click
    bool splashGoes;      // the splash unloads as the board opens
    bool desktopWindows;  // events come from the window under the pointer
  };
  const Case cases[] = {
      {"click opens, splash stays, one screen", false, false, false},
      {"click opens, splash goes, desktop windows", false, true, true},
      {"press opens, splash stays, one screen", true, false, false},
      {"press opens, splash stays, desktop windows", true, false, true},
      {"press opens, splash goes, desktop windows", true, true, true},
  };
  for (const Case& c : cases) {
    Headless hl;
    FrmSplashLike splash;
    FrmBoardLike board;
    splash.Show();
    POINT at = hl.ScreenPoint(splash.cmdContinue.button, 40, 12);
    // The tile under the pointer, in the board's own coordinates.
    RECT client = board.ClientRectOnScreen();
    board.imgTile.button.Move(at.x - client.left - 20, at.y - client.top - 10, 54, 68);
    auto openBoard = [&] {
      if (c.splashGoes) splash.Unload();
      board.ShowModal();
    };
    if (c.opensOnPress) {
      splash.cmdContinue.button.MouseDown = [&](int, int, int, int) {
        ++splash.cmdContinue.presses;
        openBoard();
      };
    } else {
      splash.cmdContinue.button.Click = [&] {
        ++splash.cmdContinue.clicks;
        openBoard();
      };
    }
    auto send = [&](InputKind kind, Form& window) {
      if (c.desktopWindows) {
        hl.Send(WindowEvent(kind, window, at));
      } else if (kind == InputKind::MouseDown) {
        hl.MoveTo(at.x, at.y);
        hl.Press();
      } else {
        hl.Release();
      }
    };
    // In the board: the release (of the press, or a second one the window
    // system sends once the splash has gone), then the board closes.
    hl.Script({[&] {
      send(InputKind::MouseUp, board);
      hl.Pump();
      EXPECT_EQ(board.imgTile.presses, 0) << c.name;
      EXPECT_EQ(board.imgTile.releases, 0) << c.name;
      EXPECT_EQ(board.imgTile.clicks, 0) << c.name;
      // A click of its own reaches the tile.
      send(InputKind::MouseDown, board);
      send(InputKind::MouseUp, board);
      hl.Pump();
      EXPECT_EQ(board.imgTile.clicks, 1) << c.name;
      board.Unload();
    }});
    send(InputKind::MouseDown, splash);
    if (!c.opensOnPress) send(InputKind::MouseUp, splash);
    hl.Pump();
    EXPECT_FALSE(board.IsLoaded()) << c.name;
    EXPECT_EQ(board.imgTile.presses, 1) << c.name;
    // The press's own release went to the button pressed, never clicking it
    // once the board covered it.
    if (c.opensOnPress && !c.splashGoes) {
      EXPECT_EQ(splash.cmdContinue.releases, 1) << c.name;
    }
    EXPECT_EQ(splash.cmdContinue.clicks, c.opensOnPress ? 0 : 1) << c.name;
  }
}

// The desktop window of a form as the loop hands it to the presenter.
DesktopWindow WindowOf(Form& form) {
  for (DesktopWindow& w : App::Get().ComposeDesktopWindows()) {
    if (w.form == &form) return w;
  }
  ADD_FAILURE() << form.Caption() << " has no desktop window";
  return DesktopWindow();
}

TEST(UiDesktopWindows, EachWindowOffersTheWindowManagerWhatItsFormHas) {
  Headless hl;
  FrmDeskMain main;
  main.SetMovable(false);
  RemoveMenu(GetSystemMenu(&main, false), SC_CLOSE, MF_BYCOMMAND);
  App::Get().SetQuitHandler([] {}, &main);
  main.Show();
  // The main window closes through its exit although Close left its menu.
  DesktopWindow w = WindowOf(main);
  EXPECT_FALSE(w.movable);
  EXPECT_TRUE(w.closable);
  EXPECT_FALSE(w.minimisable);
  EXPECT_FALSE(w.maximisable);
  EXPECT_FALSE(w.dialog);

  struct Case {
    const char* caption;
    bool controlBox, movable, minButton, maxButton;
    bool closable, minimisable, maximisable;
  };
  const Case cases[] = {
      {"no control box, fixed", false, false, false, false, false, false, false},
      {"control box, movable", true, true, false, false, true, false, false},
      {"buttons without a control box", false, true, true, true, false, false, false},
      {"buttons with a control box", true, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    Form dialog;
    dialog.SetCaption(c.caption);
    dialog.SetControlBox(c.controlBox);
    dialog.SetMovable(c.movable);
    dialog.SetMinButton(c.minButton);
    dialog.SetMaxButton(c.maxButton);
    hl.Script({[&] {
      DesktopWindow d = WindowOf(dialog);
      EXPECT_EQ(d.movable, c.movable) << c.caption;
      EXPECT_EQ(d.closable, c.closable) << c.caption;
      EXPECT_EQ(d.minimisable, c.minimisable) << c.caption;
      EXPECT_EQ(d.maximisable, c.maximisable) << c.caption;
      EXPECT_TRUE(d.dialog) << c.caption;
      EXPECT_EQ(d.owner, &main) << c.caption;
      dialog.Unload();
    }});
    dialog.ShowModal();
  }
  // A message box closes with OK or Cancel; a Yes/No box has no close.
  hl.Script({[&] {
    EXPECT_TRUE(WindowOf(*App::Get().ActiveForm()).closable);
    hl.Key(VK_RETURN);
  }});
  MsgBox("Saved", vbOKOnly);
  hl.Script({[&] {
    EXPECT_FALSE(WindowOf(*App::Get().ActiveForm()).closable);
    hl.Key(VK_RETURN);
  }});
  MsgBox("Really?", vbYesNo);
}

// The main window with a Game menu of two items.
class FrmDeskMenus : public FrmDeskMain {
 public:
  MenuItem mnuNew{&mnuGame, "mnuNew"};
  MenuItem mnuQuit{&mnuGame, "mnuQuit"};
  FrmDeskMenus() {
    mnuNew.SetCaption("&New");
    mnuQuit.SetCaption("&Quit");
  }
};

TEST(UiDesktopWindows, ADropDownIsABorderlessWindowOfItsOwnShownWhole) {
  Headless hl;
  FrmDeskMenus main;
  main.SetSize(160, 60);  // the drop-down is taller than the window
  main.Show();
  App::Get().OpenMenuBarItem(&main, &main.mnuGame);
  std::vector<DesktopWindow> windows = App::Get().ComposeDesktopWindows();
  ASSERT_EQ(windows.size(), 2u);
  const DesktopWindow& drop = windows.back();
  EXPECT_EQ(drop.form, nullptr);
  EXPECT_EQ(drop.owner, &main);
  EXPECT_FALSE(drop.decorated || drop.inTaskbar);
  EXPECT_EQ(drop.content, App::Get().ActivePopup()->Bounds());
  EXPECT_GT(drop.content.bottom, windows[0].content.bottom);
  ExpectSameAsScreen(hl, drop);
  App::Get().ClosePopup();
  EXPECT_EQ(App::Get().ComposeDesktopWindows().size(), 1u);
}

// A drop-down closed by a choice whose command draws nothing (as one made
// under a running pause screen may): the bar shows the menu closed again.
TEST(UiDesktopWindows, AChosenItemLeavesTheMenuBarAsItWasBeforeTheDropDownOpened) {
  Headless hl;
  FrmDeskMenus main;
  int chosen = 0;
  main.mnuNew.Click = [&] { ++chosen; };
  main.Show();
  std::vector<DesktopWindow> shown = App::Get().ComposeDesktopWindows();
  ASSERT_EQ(shown.size(), 1u);
  ExpectSameAsScreen(hl, shown[0]);
  App::Get().OpenMenuBarItem(&main, &main.mnuGame);
  App::Get().ComposeDesktopWindows();  // the bar shows Game open
  // What a choice does: the drop-down closes, then the command runs.
  App::Get().ClosePopup();
  SendMessage(&main, WM_COMMAND, main.mnuNew.Id(), 0);
  ASSERT_EQ(chosen, 1);
  std::vector<DesktopWindow> after = App::Get().ComposeDesktopWindows();
  ASSERT_EQ(after.size(), 1u);
  ExpectSameAsScreen(hl, after[0]);
}

TEST(UiDesktopWindows, BesideASubmenuTheDropDownWindowShowsTheWindowBelow) {
  Headless hl;
  FrmDeskMenus main;
  ControlArray<MenuItem> mnuKinds(&main.mnuNew, "mnuKinds");
  for (int i = 0; i < 6; ++i) mnuKinds.Create(i).SetCaption("Kind of game " + std::to_string(i));
  main.SetBackColor(RGB(0, 90, 0));
  main.Show();
  App::Get().OpenMenuBarItem(&main, &main.mnuGame);
  RECT first = App::Get().ActivePopup()->Bounds();
  hl.MoveTo(first.left + 10, first.top + 8);  // over New
  hl.Run(1000);
  std::vector<DesktopWindow> windows = App::Get().ComposeDesktopWindows();
  const DesktopWindow& drop = windows.back();
  ASSERT_EQ(drop.form, nullptr);
  ASSERT_GT(drop.content.bottom, first.bottom + 10) << "the submenu did not open";
  // Below the first level, left of the submenu: the main window's pixels.
  POINT p{first.left + 3, drop.content.bottom - 3};
  EXPECT_EQ(drop.pixels->At(p.x - drop.content.left, p.y - drop.content.top), 0x005A00u);
  ExpectSameAsScreen(hl, drop);
}

class FrmDeskTick : public Form {
 public:
  PictureBox picBoard{this, "picBoard"};
  Label lblClock{this, "lblClock"};
  FrmDeskTick() {
    SetBorderStyle(BorderStyle::None);
    SetSize(300, 200);
    picBoard.Move(0, 0, 200, 150);
    picBoard.SetBorderStyle(0);
    lblClock.Move(210, 160, 60, 16);
    lblClock.SetCaption("00:00");
  }
};

void ShowBlackBoard(FrmDeskTick& frm) {
  frm.Show();
  BitBlt(frm.picBoard.hDC(), 0, 0, 200, 150, nullptr, 0, 0, BLACKNESS);
}

TEST(UiDesktopWindows, DamageIsWhatChangedAndNothingWhenNothingDid) {
  Headless hl;
  FrmDeskTick frm;
  ShowBlackBoard(frm);
  App& app = App::Get();
  ASSERT_EQ(app.ComposeDesktopWindows()[0].damage, (std::vector<RECT>{RECT{0, 0, 300, 200}}));
  // A tick that sets the same caption and moves nothing.
  frm.lblClock.SetCaption("00:00");
  frm.lblClock.Move(210, 160, 60, 16);
  EXPECT_TRUE(app.ComposeDesktopWindows()[0].damage.empty());
  // The clock: its label alone, drawn with the new text.
  frm.lblClock.SetCaption("00:01");
  std::vector<DesktopWindow> windows = app.ComposeDesktopWindows();
  EXPECT_EQ(windows[0].damage, (std::vector<RECT>{RECT{210, 160, 270, 176}}));
  ExpectSameAsScreen(hl, windows[0]);
  // Moving a label: where it was and is. Drawing on the board: where its
  // pixels changed, however much was drawn.
  frm.lblClock.Move(220, 160, 60, 16);
  HDC board = frm.picBoard.hDC();
  BitBlt(board, 0, 0, 200, 150, nullptr, 0, 0, BLACKNESS);
  BitBlt(board, 20, 30, 10, 5, nullptr, 0, 0, WHITENESS);
  windows = app.ComposeDesktopWindows();
  EXPECT_EQ(windows[0].damage,
            (std::vector<RECT>{RECT{210, 160, 270, 176}, RECT{220, 160, 280, 176}, RECT{20, 30, 30, 35}}));
  ExpectSameAsScreen(hl, windows[0]);
  EXPECT_EQ(windows[0].pixels->At(25, 32), 0xFFFFFFu);
  // Drawn while hidden, then shown: shown as drawn.
  frm.Hide();
  BitBlt(frm.picBoard.hDC(), 0, 0, 200, 150, nullptr, 0, 0, WHITENESS);
  frm.lblClock.SetCaption("12:34");
  frm.Show();
  windows = app.ComposeDesktopWindows();
  ExpectSameAsScreen(hl, windows[0]);
  EXPECT_EQ(windows[0].pixels->At(100, 100), 0xFFFFFFu);
  // The same pixels drawn again: nothing to show.
  BitBlt(frm.picBoard.hDC(), 20, 30, 10, 5, nullptr, 0, 0, WHITENESS);
  frm.picBoard.Refresh();
  EXPECT_TRUE(app.ComposeDesktopWindows()[0].damage.empty());
}

// The board below an owner-drawn menu bar: the bar's drawing is counted.
class FrmDeskBarBoard : public Form {
 public:
  MenuItem mnuGame{this, "mnuGame"};
  PictureBox picBoard{this, "picBoard"};
  FrmDeskBarBoard() {
    SetBorderStyle(BorderStyle::None);
    SetSize(300, 200);
    mnuGame.SetCaption("&Game");
    mnuGame.SetOwnerDraw(true);
    picBoard.Move(0, 0, 200, 150);
    picBoard.SetBorderStyle(0);
  }
};

int g_barDraws = 0;
LRESULT CALLBACK_BarCounting(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemWidth = 60;
    mis->itemHeight = 18;
    return 0;
  }
  if (msg == WM_DRAWITEM) {
    ++g_barDraws;
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    FillRect(dis->hDC, dis->rcItem, CreateSolidBrush(RGB(255, 0, 255)));
    return 0;
  }
  return DefFormProc(hwnd, msg, wParam, lParam);
}

TEST(UiDesktopWindows, AChangeBelowTheMenuBarLeavesTheBarUndrawn) {
  Headless hl;
  FrmDeskBarBoard frm;
  SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CALLBACK_BarCounting));
  frm.Show();
  App& app = App::Get();
  g_barDraws = 0;
  app.ComposeDesktopWindows();
  EXPECT_GT(g_barDraws, 0);
  g_barDraws = 0;
  BitBlt(frm.picBoard.hDC(), 40, 60, 10, 5, nullptr, 0, 0, WHITENESS);
  std::vector<DesktopWindow> windows = app.ComposeDesktopWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_FALSE(windows[0].damage.empty());
  EXPECT_EQ(g_barDraws, 0);
  ExpectSameAsScreen(hl, windows[0]);
  // A change reaching the bar draws it again.
  BitBlt(frm.picBoard.hDC(), 0, 0, 10, 5, nullptr, 0, 0, WHITENESS);
  windows = app.ComposeDesktopWindows();
  ExpectSameAsScreen(hl, windows[0]);
  SetWindowLong(&frm, GWL_WNDPROC, reinterpret_cast<intptr_t>(&DefFormProc));
}

// A desktop backend on a clock of its own that moves only while the loop
// waits: it notes every wait and every hand-over of the windows.
class CountingDesktopBackend : public Backend {
 public:
  std::vector<int> waits;       // the timeout of each wait
  std::vector<size_t> handed;   // windows with something to show, per hand-over
  std::vector<InputEvent> input;  // handed out at the next look
  uint64_t NowMs() override { return now_; }
  bool PollEvent(InputEvent& event) override {
    if (input.empty()) return false;
    event = input.front();
    input.erase(input.begin());
    return true;
  }
  void WaitEvent(int timeoutMs) override {
    waits.push_back(timeoutMs);
    now_ += static_cast<uint64_t>(timeoutMs);
  }
  void Wake() override {}
  void Delay(int ms) override { WaitEvent(ms); }
  void Present(const Surface&) override {}
  void SetTitle(const std::string&) override {}
  bool IsHeadless() const override { return false; }
  bool ShowsDesktopWindows() const override { return true; }
  void PresentWindows(const std::vector<DesktopWindow>& windows) override {
    size_t changed = 0;
    for (const DesktopWindow& w : windows) changed += w.damage.empty() ? 0 : 1;
    handed.push_back(changed);
  }

 private:
  uint64_t now_ = 0;
};

// The loop over a desktop backend that counts its waits and hand-overs.
class UiLoopOnADesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Reset();
    auto owned = std::make_unique<CountingDesktopBackend>();
    desk_ = owned.get();
    app.SetBackend(std::move(owned));
  }
  void TearDown() override {
    app.Reset();
    app.SetBackend(nullptr);
  }
  App& app = App::Get();
  CountingDesktopBackend* desk_ = nullptr;
};

// An idle program with a 50 ms timer and a 1 s clock: one wait per tick,
// each until the next timer is due, and the windows are handed over only
// when a tick changed what they show (the clock's second), never for a
// tick that changed nothing.
TEST_F(UiLoopOnADesktop, AnIdleLoopWaitsOncePerTickUntilTheNextTimerAndHandsOverOnlyChanges) {
  CountingDesktopBackend& desk = *desk_;
  {
    FrmDeskTick frm;
    Timer tmrPlay{&frm, "tmrPlay"};
    Timer tmrClock{&frm, "tmrClock"};
    tmrPlay.SetInterval(50);
    tmrClock.SetInterval(1000);
    int seconds = 0, plays = 0;
    tmrPlay.Tick = [&] {
      ++plays;
      frm.lblClock.SetCaption("00:0" + std::to_string(seconds));  // the same text most ticks
    };
    tmrClock.Tick = [&] { ++seconds; };
    tmrPlay.SetEnabled(true);
    tmrClock.SetEnabled(true);
    frm.Show();
    app.Pump(true);  // shows the window
    desk.waits.clear();
    desk.handed.clear();
    const int start = plays;
    while (plays < start + 41) app.Pump(true);
    // 41 ticks of 50 ms, every wait ending at a deadline.
    EXPECT_EQ(desk.waits.size(), 41u);
    for (int w : desk.waits) EXPECT_EQ(w, 50);
    EXPECT_EQ(app.NowMs() % 50, 0u);
    // The clock's two seconds came: two hand-overs, each of the one window.
    EXPECT_EQ(desk.handed, (std::vector<size_t>{1, 1}));
    EXPECT_EQ(frm.lblClock.Caption(), "00:02");
    frm.Unload();
  }
}

// A tick knows whether anything else ran since its last one: not at the
// first tick after enabling, nor after an input event, a posted task or
// another timer's tick; yes between two ticks with nothing in between.
TEST_F(UiLoopOnADesktop, ATickKnowsWhetherAnythingElseRanSinceTheLastOne) {
  CountingDesktopBackend& desk = *desk_;
  {
    FrmDeskTick frm;
    Timer tmrPlay{&frm, "tmrPlay"};
    Timer tmrOther{&frm, "tmrOther"};
    tmrPlay.SetInterval(50);
    tmrOther.SetInterval(1000);
    std::vector<bool> quiet;
    tmrPlay.Tick = [&] { quiet.push_back(tmrPlay.NothingElseRanSinceLastTick()); };
    frm.Show();
    tmrPlay.SetEnabled(true);
    auto tick = [&] {
      size_t n = quiet.size();
      while (quiet.size() == n) app.Pump(true);
      return quiet.back();
    };
    EXPECT_FALSE(tick());  // the first after enabling
    EXPECT_TRUE(tick());
    EXPECT_TRUE(tick());
    InputEvent move;
    move.x = frm.Left() + 20;
    move.y = frm.Top() + 20;
    desk.input.push_back(move);
    EXPECT_FALSE(tick());
    EXPECT_TRUE(tick());
    app.Post([] {});
    EXPECT_FALSE(tick());
    tmrOther.SetInterval(10);
    tmrOther.SetEnabled(true);
    EXPECT_FALSE(tick());
    tmrOther.SetEnabled(false);
    tick();
    EXPECT_TRUE(tick());
    // Called outside its timer, the handler is told nothing.
    tmrPlay.Tick();
    EXPECT_FALSE(quiet.back());
    tmrPlay.SetEnabled(false);
    tmrPlay.SetEnabled(true);
    EXPECT_FALSE(tick());
    frm.Unload();
  }
}

// A 10 ms scroller over a hidden box may tick late: the loop waits only
// for the 245 ms clock, yet every handler (the clock's, a task that shows
// the box) finds the scroll where on-time ticks leave it, and a shown box
// gets its ticks on time again.
TEST_F(UiLoopOnADesktop, TicksThatMayComeLateWakeNobodyAndLeaveWhatOnTimeTicksLeave) {
  CountingDesktopBackend& desk = *desk_;
  struct Run {
    std::vector<int> seenByClock;
    int seenWhenShown = 0;
    int waitsShorterThanTheClock = 0;  // while hidden
    std::vector<int> waitsWhenShown;
  };
  auto run = [&](bool mayTickLate) {
    Run r;
    FrmDeskTick frm;
    Timer tmrScroll{&frm, "tmrScroll"};
    Timer tmrClock{&frm, "tmrClock"};
    bool hidden = true;
    int scroll = 0;
    tmrScroll.Tick = [&] { ++scroll; };
    if (mayTickLate) tmrScroll.MayTickLate = [&] { return hidden; };
    tmrClock.Tick = [&] { r.seenByClock.push_back(scroll); };
    frm.Show();
    app.Pump(true);
    desk.waits.clear();
    tmrScroll.SetInterval(10);
    tmrClock.SetInterval(245);
    while (r.seenByClock.size() < 4) app.Pump(true);
    for (int w : desk.waits) r.waitsShorterThanTheClock += w < 245 ? 1 : 0;
    app.Post([&] {
      hidden = false;
      r.seenWhenShown = scroll;
    });
    app.Pump(true);
    desk.waits.clear();
    for (int i = 0; i < 3; ++i) app.Pump(true);
    r.waitsWhenShown = desk.waits;
    frm.Unload();
    return r;
  };
  const Run onTime = run(false);
  const Run late = run(true);
  EXPECT_EQ(onTime.seenByClock, (std::vector<int>{24, 49, 73, 98}));
  EXPECT_EQ(late.seenByClock, onTime.seenByClock);
  EXPECT_EQ(late.seenWhenShown, onTime.seenWhenShown);
  EXPECT_GE(onTime.waitsShorterThanTheClock, 90);
  EXPECT_EQ(late.waitsShorterThanTheClock, 0);
  EXPECT_EQ(late.waitsWhenShown, (std::vector<int>{10, 10, 10}));
}

// Drawn on through its context, a picture is looked at only where the
// context wrote, by whatever routine; its image handed out, everywhere.
TEST(UiDesktopWindows, EveryRoutineDrawingOnAPictureShowsWhereItWrote) {
  Headless hl;
  FrmDeskTick frm;
  ShowBlackBoard(frm);
  App& app = App::Get();
  app.ComposeDesktopWindows();
  struct Case {
    const char* name;
    std::function<void(HDC)> draw;
    RECT damage;
  };
  Surface sprite(6, 4, 0x123456);
  const Case cases[] = {
      {"copy", [&](HDC dc) { BitBlt(dc, 10, 10, 6, 4, sprite, 0, 0, SRCCOPY); }, RECT{10, 10, 16, 14}},
      {"or", [&](HDC dc) { BitBlt(dc, 30, 10, 6, 4, sprite, 0, 0, SRCPAINT); }, RECT{30, 10, 36, 14}},
      {"whiteness", [](HDC dc) { BitBlt(dc, 50, 10, 3, 3, nullptr, 0, 0, WHITENESS); }, RECT{50, 10, 53, 13}},
      {"fill", [](HDC dc) { FillRect(dc, RECT{60, 20, 64, 22}, GetStockBrush(WHITE_BRUSH)); }, RECT{60, 20, 64, 22}},
      {"pixel", [](HDC dc) { SetPixel(dc, 70, 30, RGB(255, 0, 0)); }, RECT{70, 30, 71, 31}},
      {"line",
       [](HDC dc) {
         SelectObject(dc, GetStockPen(WHITE_PEN));
         MoveToEx(dc, 80, 40);
         LineTo(dc, 84, 40);
       },
       RECT{80, 40, 84, 41}},
      {"edge",
       [](HDC dc) {
         RECT r{90, 50, 100, 60};
         DrawEdge(dc, &r, BDR_RAISEDINNER, BF_TOPLEFT);
       },
       RECT{90, 50, 100, 60}},
  };
  auto damaged = [](const DesktopWindow& w) {
    RECT all{};
    for (const RECT& r : w.damage) all = UnionRects(all, r);
    return all;
  };
  for (const Case& c : cases) {
    c.draw(frm.picBoard.hDC());
    std::vector<DesktopWindow> windows = app.ComposeDesktopWindows();
    EXPECT_EQ(damaged(windows[0]), c.damage) << c.name;
    ExpectSameAsScreen(hl, windows[0]);
  }
  // Text: inside the line it was written on, and shown as drawn.
  HDC dc = frm.picBoard.hDC();
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 20, 100, "Pause");
  std::vector<DesktopWindow> windows = app.ComposeDesktopWindows();
  RECT text = damaged(windows[0]);
  EXPECT_TRUE(text.left >= 20 && text.top >= 100 && text.right <= 80 && text.bottom <= 125 && !text.IsEmpty());
  ExpectSameAsScreen(hl, windows[0]);
  // Two places written apart: two places looked at.
  HDC board = frm.picBoard.hDC();
  BitBlt(board, 0, 0, 4, 4, nullptr, 0, 0, WHITENESS);
  BitBlt(board, 190, 140, 4, 4, nullptr, 0, 0, WHITENESS);
  EXPECT_EQ(app.ComposeDesktopWindows()[0].damage, (std::vector<RECT>{RECT{0, 0, 4, 4}, RECT{190, 140, 194, 144}}));
  // A pixel set straight in the image: found wherever it is.
  frm.picBoard.Canvas().At(150, 120) = 0xABCDEF;
  windows = app.ComposeDesktopWindows();
  EXPECT_EQ(windows[0].damage, (std::vector<RECT>{RECT{150, 120, 151, 121}}));
  EXPECT_EQ(windows[0].pixels->At(150, 120), 0xABCDEFu);
}

// Without a display the program says why it cannot start and ends with an
// error, instead of dying on an uncaught exception.
TEST(UiProgramDeathTest, NoDisplayIsToldAndEndsTheProgramWithAnError) {
  EXPECT_EXIT(
      {
        App::Get().SetBackend(nullptr);
        setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
        bool started = false;
        int code = RunProgram([&] { started = true; });
        std::exit(started ? 99 : code);
      },
      testing::ExitedWithCode(1), "No window can be opened: SDL: ");
}

}  // namespace
}  // namespace plat
