#include "platform/ui_sdl_wait.h"

// Before Xlib's internal header, whose min and max macros break them.
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "platform/x11_window.h"

#include <X11/Xlibint.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>


namespace plat {

namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};
struct sigaction sdlQuitActions[NSIG];
std::atomic<int> signalWakeFd{-1};

void OnQuitSignal(int signal) {
  int saved = errno;
  // SDL's handler notes the quit and puts itself back in place: ours goes
  // back over it, so every later signal wakes the wait too.
  sdlQuitActions[signal].sa_handler(signal);
  struct sigaction ours {};
  ours.sa_handler = OnQuitSignal;
  sigemptyset(&ours.sa_mask);
  sigaction(signal, &ours, nullptr);
  int fd = signalWakeFd.load();
  if (fd >= 0) {
    uint64_t one = 1;
    ssize_t put = write(fd, &one, sizeof one);
    (void)put;
  }
  errno = saved;
}

// Only a signal SDL handles is taken over; the default action (SDL asked
// to leave signals alone) and an ignored signal stay as they are.
bool HandledBySdl(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN &&
         action.sa_handler != OnQuitSignal;
}

}  // namespace

DisplayWait::DisplayWait() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

DisplayWait::~DisplayWait() {
  int mine = wake_;
  signalWakeFd.compare_exchange_strong(mine, -1);
  if (wake_ >= 0) close(wake_);
}

bool DisplayWait::Attach(SDL_Window* window) {
  const X11Window x11 = X11WindowOf(window);
  if (wake_ < 0 || !x11.display) return false;
  display_ = x11.display;
  socket_ = ConnectionNumber(static_cast<Display*>(display_));
  return true;
}

bool DisplayWait::InputMayBePending(int timeoutMs) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  auto* display = static_cast<Display*>(display_);
  // Events Xlib read while waiting for a reply lie in its queue, not on
  // the socket.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  // What SDL asked of the server must reach it before waiting for answers;
  // with nothing buffered, flushing would only read the socket again.
  if (timeoutMs > 0 && display->bufptr != display->buffer) XFlush(display);
  pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  // A signal (SDL turns SIGINT and SIGTERM into a quit) is SDL's to tell.
  if (ready < 0) return errno == EINTR;
  if (fds[1].revents) {
    uint64_t count = 0;
    ssize_t got = read(wake_, &count, sizeof count);
    (void)got;
  }
  return ready > 0;
}

void DisplayWait::WakeOnQuitSignals() {
  if (wake_ < 0) return;
  signalWakeFd.store(wake_);
  for (int signal : kQuitSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (!HandledBySdl(current)) continue;
    sdlQuitActions[signal] = current;
    struct sigaction ours {};
    ours.sa_handler = OnQuitSignal;
    sigemptyset(&ours.sa_mask);
    sigaction(signal, &ours, nullptr);
  }
}

void DisplayWait::Wake() {
  uint64_t one = 1;
  ssize_t put = write(wake_, &one, sizeof one);
  (void)put;
}

}  // namespace plat
