// What the window manager offers on a desktop window: the form's own
// properties (title bar, moving, closing, minimising, maximising) as Motif
// functions and decorations, and a dialog's type and owner. X11 only; the
// hints go on before the window is first shown, as window managers read
// most of them when they take a window on.
#pragma once
#include <SDL.h>

namespace plat {

struct WindowOffer {
  bool decorated = true;
  bool movable = true;
  bool closable = true;
  bool minimisable = false;
  bool maximisable = false;
};

// The words of _MOTIF_WM_HINTS that a window sets: flags, functions,
// decorations.
struct MotifHints {
  unsigned long flags = 0;
  unsigned long functions = 0;
  unsigned long decorations = 0;
};

MotifHints MotifHintsFor(const WindowOffer& offer);

// owner: the window a dialog stays above; null for a window of its own.
// Does nothing on a video driver other than X11.
void SetWindowManagerHints(SDL_Window* window, const WindowOffer& offer, SDL_Window* owner);

}  // namespace plat
