// How big a desktop window shows its content: 1:1 where it fits, scaled
// down (aspect kept) where the window with its decoration would not fit
// the display's usable area, scaled up by a whole factor on a display at
// least twice its size, so a 4K screen shows no postage stamp.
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

// The scale of content (width x height pixels) on a usable area.
double FitScale(int width, int height, const Decoration& decoration, const RECT& usable);
// Size in window pixels of content at a scale (at least one pixel).
SIZE ScaledSize(int width, int height, double scale);
// The content pixel under a window pixel at a scale.
POINT ContentPoint(POINT windowPixel, double scale);
// Top-left of the content of a window of size centred, decoration and all,
// on the usable area.
POINT CentredPosition(SIZE size, const Decoration& decoration, const RECT& usable);

}  // namespace plat
