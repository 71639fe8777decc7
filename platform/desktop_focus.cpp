#include "platform/desktop_focus.h"

#include <X11/Xproto.h>

#include <string>

#include "platform/x11_window.h"

namespace plat {

namespace {

XErrorHandler previousHandler = nullptr;

int DropFocusErrors(::Display* x, XErrorEvent* error) {
  const bool focus = error->request_code == X_SetInputFocus;
  if (focus && (error->error_code == BadMatch || error->error_code == BadWindow)) return 0;
  return previousHandler ? previousHandler(x, error) : 0;
}

// A window manager holds the manager selection of its screen (ICCCM).
bool WindowManagerRuns(::Display* x) {
  const std::string name = "WM_S" + std::to_string(DefaultScreen(x));
  return XGetSelectionOwner(x, XInternAtom(x, name.c_str(), False)) != None;
}

// Source 2: the window opens or comes back at the player's own click or
// key, which the window manager is to honour as such.
void AskWindowManager(::Display* x, ::Window window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

}  // namespace

bool RequestFocus(SDL_Window* window) {
  const X11Window x11 = X11WindowOf(window);
  if (!x11.display) {
    SDL_RaiseWindow(window);
    return true;
  }
  ::Display* x = x11.display;
  const ::Window w = x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x, w, &attributes) || attributes.map_state != IsViewable) return false;
  if (WindowManagerRuns(x)) {
    AskWindowManager(x, w);
  } else {
    XSetInputFocus(x, w, RevertToParent, CurrentTime);
  }
  XFlush(x);
  return true;
}

void KeepFocusErrorsHarmless() {
  static bool kept = false;
  if (kept) return;
  kept = true;
  previousHandler = XSetErrorHandler(DropFocusErrors);
}

}  // namespace plat
