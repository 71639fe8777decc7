// The loop: timers, modal windows, unloading, End, DoEvents, quit requests.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace plat
