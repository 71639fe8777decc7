// The focus requests on a real X server. Without one the tests are skipped;
// scripts/test-focus-e2e.sh runs them on one.
#include "platform/desktop_focus.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Xlib's macros (None, Bool, Status) after the test framework's names.
#include "platform/x11_window.h"

namespace plat {
namespace {

int otherErrors = 0;

// Stands for SDL's handler, which ends the program.
int CountOtherErrors(::Display*, XErrorEvent*) {
  ++otherErrors;
  return 0;
}

// In a process of its own: the handlers are the whole program's.
TEST(FocusDeathTest, AFocusRequestOnAWindowNotViewableNeverEndsTheProgram) {
  ::Display* server = XOpenDisplay(nullptr);
  if (!server) GTEST_SKIP() << "no X server";
  XCloseDisplay(server);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::exit(9);
        XSetErrorHandler(CountOtherErrors);
        KeepFocusErrorsHarmless();
        SDL_Window* hidden = SDL_CreateWindow("hidden", 0, 0, 60, 40, SDL_WINDOW_HIDDEN);
        X11Window x = X11WindowOf(hidden);
        if (!x.display) std::exit(8);
        if (RequestFocus(hidden)) std::exit(7);  // not viewable: ask later
        // As SDL asks for it: BadMatch on a window that is not viewable.
        XSetInputFocus(x.display, x.window, RevertToParent, CurrentTime);
        XSync(x.display, False);
        if (otherErrors != 0) std::exit(6);
        // Any other error still reaches the handler before.
        XUnmapSubwindows(x.display, x.window | 0x3fff);
        XSync(x.display, False);
        if (otherErrors != 1) std::exit(5);
        SDL_ShowWindow(hidden);
        if (!RequestFocus(hidden)) std::exit(4);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plat
