// The display calls over a simulated display, and the restore on an
// abnormal end.
#include "platform/display.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

// Use installs a simulated display for a test and keeps a pointer to it, so that the test can make
// it refuse modes and read back the switches it recorded. The source is shared by all display
// calls, so TearDown unsets it after each test and no simulated display reaches the next one.
class DisplayTest : public ::testing::Test {
 protected:
  // The current mode need not be among the listed ones: one test starts in an unlisted mode,
  // another passes no list at all.
  void Use(std::vector<DisplayMode> modes, DisplayMode current) {
    display = std::make_shared<SimulatedDisplay>(std::move(modes), current);
    SetDisplaySource(display);
  }
  void TearDown() override { SetDisplaySource(nullptr); }
  std::shared_ptr<SimulatedDisplay> display;
};

TEST_F(DisplayTest, EnumerationFillsTheRecordUntilTheModesRunOut) {
  // The two modes differ in all four values, so a field filled from the wrong mode or left
  // unfilled shows.
  Use({{800, 600, 16, 60}, {1024, 768, 32, 75}}, {800, 600, 16, 60});
  DEVMODE dm;
  dm.dmSize = 124;
  dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_TRUE(EnumDisplaySettings(nullptr, 1, &dm));
  EXPECT_EQ(dm.dmSize, 124);
  EXPECT_EQ(dm.dmPelsWidth, 1024u);
  EXPECT_EQ(dm.dmPelsHeight, 768u);
  EXPECT_EQ(dm.dmBitsPerPel, 32u);
  EXPECT_EQ(dm.dmDisplayFrequency, 75u);
  // Going back from index 1 to 0 shows that the index alone picks the mode. With two modes, index
  // 2 is the first one past the end.
  EXPECT_TRUE(EnumDisplaySettings(nullptr, 0, &dm));
  EXPECT_EQ(dm.dmPelsWidth, 800u);
  EXPECT_FALSE(EnumDisplaySettings(nullptr, 2, &dm));
  EXPECT_FALSE(EnumDisplaySettings("\\\\.\\DISPLAY2", 0, &dm)) << "only the game's own display";
}

TEST_F(DisplayTest, ChangeSwitchesToAListedModeWithTheOneFlag) {
  Use({{1024, 768, 32, 60}, {1024, 768, 32, 75}, {1024, 768, 16, 60}}, {800, 600, 16, 60});
  // This mode stays listed but its switch is refused, which separates DISP_CHANGE_FAILED from
  // DISP_CHANGE_BADMODE, the answer for a mode that is not in the list.
  display->Refuse({1024, 768, 16, 60});
  struct Case {
    DEVMODE mode;
    uint32_t flags;
    int32_t result;
  };
  const uint32_t all = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  const Case cases[] = {
      {{124, all, 32, 1024, 768, 75}, CDS_FOR_THIS_RUN, DISP_CHANGE_SUCCESSFUL},
      {{124, all, 32, 1024, 768, 75}, 0, DISP_CHANGE_BADFLAGS},
      {{124, all, 32, 1024, 768, 75}, CDS_FOR_THIS_RUN | 1, DISP_CHANGE_BADFLAGS},
      {{124, all, 32, 1024, 768, 85}, CDS_FOR_THIS_RUN, DISP_CHANGE_BADMODE},
      {{124, all, 24, 1024, 768, 60}, CDS_FOR_THIS_RUN, DISP_CHANGE_BADMODE},
      {{124, all, 16, 1024, 768, 60}, CDS_FOR_THIS_RUN, DISP_CHANGE_FAILED},
      // Without the frequency in the mask, the first mode of that size and depth.
      {{124, DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT, 32, 1024, 768, 99},
       CDS_FOR_THIS_RUN,
       DISP_CHANGE_SUCCESSFUL},
  };
  // The rows run in order on one display, so a later success replaces the mode set by an earlier
  // one.
  for (const Case& c : cases) EXPECT_EQ(ChangeDisplaySettings(&c.mode, c.flags), c.result);
  EXPECT_EQ(ChangeDisplaySettings(nullptr, CDS_FOR_THIS_RUN), DISP_CHANGE_BADPARAM);
  // Only the first and last of the seven rows switch. The last asks for 99 Hz, but its mask lacks
  // the frequency bit, so the first listed 1024x768 mode in 32 bits is taken, the one at 60 Hz.
  // Rejected calls leave no entry.
  EXPECT_EQ(display->Switches(), (std::vector<DisplayMode>{{1024, 768, 32, 75}, {1024, 768, 32, 60}}));
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 1024);
  EXPECT_EQ(GetDeviceCaps(nullptr, VREFRESH), 60);
}

TEST_F(DisplayTest, AWindowsContextReportsTheCurrentModeAMemoryContextItsBitmap) {
  Headless hl;
  Use({}, {1280, 1024, 16, 85});
  Form window;
  window.SetSize(300, 200);
  window.Show();
  HDC dc = window.hDC();
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1280);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 1024);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 16);
  EXPECT_EQ(GetDeviceCaps(dc, VREFRESH), 85);
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 1280);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  // A bitmap of 3 by 2 cannot be mistaken for the 1280 by 1024 display, nor its 32 bits for the
  // display's 16.
  Surface bitmap(3, 2);
  Dc memory(bitmap);
  EXPECT_EQ(GetDeviceCaps(&memory, HORZRES), 3);
  EXPECT_EQ(GetDeviceCaps(&memory, BITSPIXEL), 32);
}

TEST_F(DisplayTest, TheHeadlessDefaultIsTheComposedScreen) {
  Headless hl;
  SetDisplaySource(nullptr);
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), App::Get().ScreenWidth());
  EXPECT_EQ(GetDeviceCaps(nullptr, VERTRES), App::Get().ScreenHeight());
  DEVMODE dm;
  EXPECT_TRUE(EnumDisplaySettings(nullptr, 0, &dm));
  EXPECT_FALSE(EnumDisplaySettings(nullptr, 1, &dm));
}

// The real source over SDL's dummy video driver, which has one monitor
// with one mode: what the calls report is what SDL says of it.
TEST(RealDisplay, ReportsTheMonitorOfTheGamesWindowAsSdlSeesIt) {
  // SDL reads the driver hint when its video part starts, so it has to be set before the backend
  // is created.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  App& app = App::Get();
  app.Reset();
  // Asked before SDL comes up: the stand-in display, which must not stay.
  app.SetScreenSize(640, 480);
  SetDisplaySource(nullptr);
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 640);
  try {
    app.SetBackend(CreateSdlBackend());
  } catch (const std::exception& e) {
    GTEST_SKIP() << e.what();
  }
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  ASSERT_NE(desktop.w, 640) << "the dummy monitor must differ from the stand-in";
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), desktop.w);
  EXPECT_EQ(GetDeviceCaps(nullptr, VERTRES), desktop.h);
  // Depth is counted as stored bits: a format with 24 bits of colour in 4 bytes reports 32.
  EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), SDL_BYTESPERPIXEL(desktop.format) * 8);
  EXPECT_EQ(GetDeviceCaps(nullptr, VREFRESH), desktop.refresh_rate);
  DEVMODE dm;
  bool desktopListed = false;
  for (uint32_t i = 0; EnumDisplaySettings(nullptr, i, &dm); ++i)
    desktopListed = desktopListed || (static_cast<int>(dm.dmPelsWidth) == desktop.w &&
                                      static_cast<int>(dm.dmPelsHeight) == desktop.h);
  EXPECT_TRUE(desktopListed) << "the way back is always listed";
  // Switching to the desktop's own mode is leaving fullscreen: accepted.
  dm.dmPelsWidth = desktop.w;
  // All four values are written anew because the loop may have left another mode in the record.
  dm.dmPelsHeight = desktop.h;
  dm.dmBitsPerPel = SDL_BYTESPERPIXEL(desktop.format) * 8;
  dm.dmDisplayFrequency = desktop.refresh_rate;
  EXPECT_EQ(ChangeDisplaySettings(&dm, CDS_FOR_THIS_RUN), DISP_CHANGE_SUCCESSFUL);
  // The App object is shared by the tests in this process, so the backend is removed and a screen
  // size set again for those that follow.
  app.Reset();
  app.SetBackend(nullptr);
  app.SetScreenSize(1024, 768);
}

// A source that knows a monitor better than SDL (as the X server's does
// after a switch): the areas the windows are placed on follow it.
class SwitchedMonitor : public SimulatedDisplay {
 public:
  SwitchedMonitor(POINT origin, RECT area) : SimulatedDisplay({}, {}), origin_(origin), area_(area) {}
  // Both coordinates of the corner must match. Otherwise the area is left untouched and false
  // sends the caller to SDL's bounds.
  bool MonitorAt(POINT origin, RECT& area) override {
    if (origin.x != origin_.x || origin.y != origin_.y) return false;
    area = area_;
    return true;
  }

 private:
  POINT origin_;
  RECT area_;
};

TEST(RealDisplay, TheMonitorsAreaIsTheSwitchedOneWhereTheSourceKnowsIt) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_Rect b;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &b), 0);
  SetDisplaySource(std::make_shared<SimulatedDisplay>(std::vector<DisplayMode>{}, DisplayMode{}));
  RECT sdl = MonitorBoundsNow(0);
  EXPECT_EQ(sdl.Width(), b.w) << "a source that does not know: SDL's";
  EXPECT_EQ(MonitorUsableNow(0).Height(), b.h);
  // The edges are absolute, so the origin is added to the size. Bounds of 1024 by 768 would become
  // 1248 by 936, and the unequal additions reveal swapped axes.
  const RECT switched{b.x, b.y, b.x + b.w + 224, b.y + b.h + 168};
  SetDisplaySource(std::make_shared<SwitchedMonitor>(POINT{b.x, b.y}, switched));
  const RECT bounds = MonitorBoundsNow(0);
  const RECT usable = MonitorUsableNow(0);
  EXPECT_EQ(bounds.Width(), b.w + 224);
  EXPECT_EQ(bounds.Height(), b.h + 168);
  EXPECT_EQ(usable.Width(), b.w + 224);
  EXPECT_EQ(usable.Height(), b.h + 168);
  // One pixel to the right is already another monitor, so the width is SDL's again.
  SetDisplaySource(std::make_shared<SwitchedMonitor>(POINT{b.x + 1, b.y}, switched));
  EXPECT_EQ(MonitorBoundsNow(0).Width(), b.w) << "another monitor's origin";
  SetDisplaySource(nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SayRestored() {
  // The callback can run inside a signal handler, where write is allowed and stdio is not. The
  // subtracted 1 drops the terminating zero, leaving 17 bytes.
  const char text[] = "display restored\n";
  (void)!write(STDERR_FILENO, text, sizeof text - 1);
}

using DisplayDeathTest = DisplayTest;

TEST_F(DisplayDeathTest, AnArmedRestoreRunsBeforeTheProgramDies) {
  // In this style googletest starts the test program afresh for each child instead of only
  // forking.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT}) {
    // The default action is set first because a child can inherit an ignored signal, which would
    // not end it. KilledBySignal also demands death by the signal itself: a handler that restored
    // and then exited with a code would fail.
    EXPECT_EXIT(
        {
          std::signal(signal, SIG_DFL);
          ArmRestoreOnAbnormalEnd(SayRestored);
          raise(signal);
        },
        ::testing::KilledBySignal(signal), "display restored")
        << "signal " << signal;
  }
  // An ordinary exit while armed must restore too, and keep its exit code.
  EXPECT_EXIT(
      {
        ArmRestoreOnAbnormalEnd(SayRestored);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "display restored");
}

TEST_F(DisplayDeathTest, AnIgnoredSignalNeitherEndsTheProgramNorRestores) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGHUP, SIGINT}) {
    // The pattern is anchored at both ends, so a restore message anywhere in the output fails the
    // test. Disarming comes before the exit because an armed exit would print one.
    EXPECT_EXIT(
        {
          std::signal(signal, SIG_IGN);
          ArmRestoreOnAbnormalEnd(SayRestored);
          raise(signal);
          std::fputs("still running\n", stderr);
          DisarmRestoreOnAbnormalEnd();
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^still running\n$")
        << "signal " << signal;
  }
}

TEST_F(DisplayDeathTest, ADisarmedRestoreDoesNotRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The signal must still kill the child after disarming, with nothing but its own line printed.
  EXPECT_EXIT(
      {
        std::signal(SIGTERM, SIG_DFL);
        ArmRestoreOnAbnormalEnd(SayRestored);
        DisarmRestoreOnAbnormalEnd();
        std::fputs("disarmed\n", stderr);
        raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "^disarmed\n$");
}

}  // namespace
}  // namespace plat
