// How big a desktop window shows its content: 1:1 where it fits, scaled
// down (aspect kept) where the window with its decoration would not fit
// the display's usable area. On a display at least twice the program's
// screen (1024 x 768) in both directions every window is scaled up by the
// same whole factor, so a 4K screen shows no postage stamp and a message
// box keeps its size beside the main window.
#pragma once
#include "platform/gdi.h"

namespace plat {

// What the window manager adds around a window's content.
struct Decoration {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The whole factor of the program's screen on a usable area: 1, or 2 and
// more where the area is at least that many times as large both ways.
int DisplayFactor(SIZE screen, const RECT& usable);
// The scale of content (width x height pixels) on a usable area: the
// display factor, less where the window would not fit.
double FitScale(int width, int height, const Decoration& decoration, const RECT& usable, int factor);
// Size in window pixels of content at a scale (at least one pixel).
SIZE ScaledSize(int width, int height, double scale);
// The content pixel under a window pixel at a scale.
POINT ContentPoint(POINT windowPixel, double scale);
// Top-left of the content of a window of size centred, decoration and all,
// on the usable area.
POINT CentredPosition(SIZE size, const Decoration& decoration, const RECT& usable);

}  // namespace plat
