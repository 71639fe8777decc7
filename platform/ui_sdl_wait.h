// Waiting for the display without asking SDL: SDL's own wait reads the X
// connection's socket a dozen times a call (each look for an event asks
// Xlib twice, and it looks before and after it waits), which is most of
// what an idle program costs. This waits in one poll() on the socket and
// on a wake-up descriptor, and tells whether SDL has anything to pump.
//
// Used by the SDL backend once its first window is up; without an X11
// display (another video driver) it reports that it cannot wait.
#pragma once
#include <SDL.h>

namespace plat {

class DisplayWait {
 public:
  DisplayWait();
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;

  // Takes the display connection of the window; false when it is not X11.
  bool Attach(SDL_Window* window);
  bool Attached() const { return display_ != nullptr; }
  // True as soon as SDL may have input to hand out: events in SDL's queue
  // or in Xlib's, bytes on the socket, or a Wake; waits up to timeoutMs
  // (0: only looks).
  bool InputMayBePending(int timeoutMs);
  // Thread-safe: ends a wait early.
  void Wake();
  // SDL turns SIGINT and SIGTERM into a quit at its next pump, but the
  // signal may reach another thread (the sound's) and leave this wait
  // asleep: from now on those signals also end the wait.
  void WakeOnQuitSignals();

 private:
  void* display_ = nullptr;  // Xlib's Display
  int socket_ = -1;
  int wake_ = -1;  // an eventfd
};

}  // namespace plat
