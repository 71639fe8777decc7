/*
 * Turns a form's window properties into Motif hint words and writes them on its X11 window.
 * MotifHintsFor is pure bit arithmetic, so it can be checked without a display;
 * SetWindowManagerHints finds the X11 handles, stores the words as a window property and, given an
 * X11 owner, marks the window as that owner's dialog. In a build without SDL's X11 driver the
 * setter does nothing.
 */
#include "platform/wm_hints.h"

#include "platform/x11_window.h"

namespace plat {

namespace {

// The Motif window manager's bits.
constexpr unsigned long kHintsFunctions = 1;
constexpr unsigned long kHintsDecorations = 2;
constexpr unsigned long kFunctionMove = 4;
constexpr unsigned long kFunctionMinimise = 8;
constexpr unsigned long kFunctionMaximise = 16;
constexpr unsigned long kFunctionClose = 32;
constexpr unsigned long kDecorationBorder = 2;
constexpr unsigned long kDecorationTitle = 8;
constexpr unsigned long kDecorationMenu = 16;
constexpr unsigned long kDecorationMinimise = 32;
constexpr unsigned long kDecorationMaximise = 64;

#if defined(SDL_VIDEO_DRIVER_X11)
void SetMotifHints(Display* display, Window window, const MotifHints& hints) {
  Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Xlib takes format 32 data as an array of long, even where long has 64 bits, so fixed 32-bit
  // integers would be misread. The last two words stay 0 and no flag announces them.
  long words[5] = {static_cast<long>(hints.flags), static_cast<long>(hints.functions),
                   static_cast<long>(hints.decorations), 0, 0};
  XChangeProperty(display, window, atom, atom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(words), 5);
}

void SetDialogType(Display* display, Window window, Window owner) {
  Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
  XSetTransientForHint(display, window, owner);
}
#endif

}  // namespace

// Resizing is never offered: every window keeps the size of its form.
MotifHints MotifHintsFor(const WindowOffer& offer) {
  MotifHints hints;
  // Both flags are set even when a word stays 0, so that 0 reads as "none" and not as
  // "unspecified".
  hints.flags = kHintsFunctions | kHintsDecorations;
  if (offer.movable) hints.functions |= kFunctionMove;
  if (offer.closable) hints.functions |= kFunctionClose;
  if (offer.minimisable) hints.functions |= kFunctionMinimise;
  if (offer.maximisable) hints.functions |= kFunctionMaximise;
  // Without decorations the functions still stand: a closable, borderless window gets functions 32
  // and decorations 0.
  if (!offer.decorated) return hints;
  hints.decorations = kDecorationBorder | kDecorationTitle;
  if (offer.closable) hints.decorations |= kDecorationMenu;
  if (offer.minimisable) hints.decorations |= kDecorationMinimise;
  if (offer.maximisable) hints.decorations |= kDecorationMaximise;
  return hints;
}

void SetWindowManagerHints(SDL_Window* window, const WindowOffer& offer, SDL_Window* owner) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x11 = X11WindowOf(window);
  if (!x11.display) return;
  SetMotifHints(x11.display, x11.window, MotifHintsFor(offer));
  const X11Window ownerX11 = X11WindowOf(owner);
  if (ownerX11.display) SetDialogType(x11.display, x11.window, ownerX11.window);
  // Xlib buffers requests; this sends them now without waiting for a reply.
  XFlush(x11.display);
#else
  (void)window;
  (void)offer;
  (void)owner;
#endif
}

}  // namespace plat
