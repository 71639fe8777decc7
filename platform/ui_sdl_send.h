// Handing a window's small changes to the X server without SDL's round
// trip: SDL's update of a window surface waits for the server after every
// update (a reply, so one more sleep and wake-up each time), which was most
// of what a small change such as the pause's moving block or the clock's
// second cost. A small change is copied into the request itself
// (XPutImage) straight from the window's own pixels, so they may be drawn
// on again at once and nothing needs waiting for; a large one goes through
// SDL's surface and its shared-memory update.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

class WindowSend {
 public:
  WindowSend();
  ~WindowSend();
  WindowSend(const WindowSend&) = delete;
  WindowSend& operator=(const WindowSend&) = delete;

  // Sends these rectangles of the window's pixels (0x00RRGGBB, width x
  // height, row after row); false when they are left to SDL (not X11, a
  // visual that takes other pixels, or too large).
  bool Send(SDL_Window* window, const uint32_t* pixels, int width, int height, const SDL_Rect* rects, int count);
  // Before the window is destroyed.
  void Forget(SDL_Window* window);

  // Changes up to this many pixels go in the request.
  static constexpr long long kMostPixelsSent = 128 * 1024;

 private:
  struct Target;
  Target* TargetOf(SDL_Window* window);
  std::vector<std::unique_ptr<Target>> targets_;
};

}  // namespace plat
