// The X11 side of an SDL window, for the few requests SDL does not make
// (focus, window-manager hints, the wait on the display's socket).
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plat {

struct X11Window {
  ::Display* display = nullptr;  // null: not an X11 window
  ::Window window = 0;
};

inline X11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace plat
