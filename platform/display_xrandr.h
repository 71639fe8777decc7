// The monitor's modes through the X server's own interface (RandR 1.2 and
// later). A switch changes the monitor itself, not a window of ours, so the
// mode lasts whichever windows come and go until it is switched back. While
// the monitor runs in another mode than at the first switch, an abnormal
// end (ArmRestoreOnAbnormalEnd) gives it that start mode back.
#pragma once
#include <functional>
#include <memory>

#include "platform/display.h"

namespace plat {

// The X display of $DISPLAY. The monitor listed and switched is the one
// whose top-left corner is at gameMonitorOrigin() (the game window's), else
// the primary one, else the first lit one. nullptr without an X server,
// without RandR 1.2 or without a monitor lit through it.
std::shared_ptr<DisplaySource> OpenXrandrDisplay(std::function<POINT()> gameMonitorOrigin);

}  // namespace plat
