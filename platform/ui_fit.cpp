/*
 * Works out how large and where a window appears on a display: a scale is chosen, applied to the
 * content's size, and the result centred in the usable area. ContentPoint goes the other way, from
 * window pixels back to content pixels. No state is kept between calls.
 */
#include "platform/ui_fit.h"

#include <algorithm>
#include <cmath>

namespace plat {

int DisplayFactor(SIZE screen, const RECT& usable) {
  if (screen.cx <= 0 || screen.cy <= 0) return 1;
  return std::max(1, std::min(usable.Width() / screen.cx, usable.Height() / screen.cy));
}

double FitScale(int width, int height, const Decoration& d, const RECT& usable, int factor) {
  if (width <= 0 || height <= 0) return 1.0;
  int roomW = usable.Width() - d.left - d.right;
  int roomH = usable.Height() - d.top - d.bottom;
  if (roomW <= 0 || roomH <= 0) return 1.0;
  // The largest whole factor up to the display's that fits.
  for (int f = std::max(1, factor); f >= 2; --f) {
    // With factor 3, a 640 x 480 window in a room of 1920 x 1000 would need 1440 rows, so 2 is
    // taken.
    if (width * f <= roomW && height * f <= roomH) return f;
  }
  if (width > roomW || height > roomH) return std::min(double(roomW) / width, double(roomH) / height);
  return 1.0;
}

SIZE ScaledSize(int width, int height, double scale) {
  return SIZE{std::max(1, static_cast<int>(std::lround(width * scale))),
              std::max(1, static_cast<int>(std::lround(height * scale)))};
}

POINT ContentPoint(POINT p, double scale) {
  if (scale == 1.0) return p;
  // Rounding down keeps -1 at scale 2 outside the content; truncation would make it 0.
  return POINT{static_cast<int>(std::floor(p.x / scale)), static_cast<int>(std::floor(p.y / scale))};
}

POINT CentredPosition(SIZE size, const Decoration& d, const RECT& usable) {
  int outerW = size.cx + d.left + d.right;
  int outerH = size.cy + d.top + d.bottom;
  // A window taller than the area keeps its title bar on the screen.
  int x = usable.left + std::max(0, (usable.Width() - outerW) / 2) + d.left;
  int y = usable.top + std::max(0, (usable.Height() - outerH) / 2) + d.top;
  return POINT{x, y};
}

}  // namespace plat
