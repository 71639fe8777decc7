// Handing a window's small changes to the X server without SDL's round
// trip: SDL's update of a window surface waits for the server after every
// update (a reply, so one more sleep and wake-up each time), which was most
// of what a small change such as the pause's moving block or the clock's
// second cost. A small change is copied into the request itself
// (XPutImage), so the surface may be drawn on again at once and nothing
// needs waiting for; a large one goes through SDL's shared-memory update.
#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

namespace plat {

class WindowSend {
 public:
  WindowSend();
  ~WindowSend();
  WindowSend(const WindowSend&) = delete;
  WindowSend& operator=(const WindowSend&) = delete;

  // Sends the rectangles of the window's surface; false when they are
  // left to SDL (not X11, a surface in another format, or too large).
  bool Send(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count);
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
