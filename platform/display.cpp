#include "platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/display_xrandr.h"
#include "platform/ui_app.h"

namespace plat {

// ---------------------------------------------------------------- simulated

SimulatedDisplay::SimulatedDisplay(std::vector<DisplayMode> modes, DisplayMode current)
    : modes_(std::move(modes)), current_(current) {}

bool SimulatedDisplay::Switch(const DisplayMode& mode) {
  if (std::find(refused_.begin(), refused_.end(), mode) != refused_.end()) return false;
  current_ = mode;
  switches_.push_back(mode);
  return true;
}

// ---------------------------------------------------------------- abnormal ends

namespace {

std::atomic<void (*)()> armedRestore{nullptr};
constexpr int kGuardedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[NSIG];
bool handlersInstalled = false;
std::terminate_handler previousTerminate = nullptr;

void RunArmedRestore() {
  void (*restore)() = armedRestore.exchange(nullptr);
  if (restore) restore();
}

// Not every call in a restore is async-signal-safe; on the way out that is
// the lesser risk than a monitor left in the game's mode.
void OnGuardedSignal(int signal) {
  RunArmedRestore();
  // The signal is blocked until this handler returns; then it reaches the
  // previous handler (SDL's quit request, or the default action) as if we
  // had never been here.
  sigaction(signal, &previousActions[signal], nullptr);
  raise(signal);
}

void OnTerminate() {
  RunArmedRestore();
  if (previousTerminate) previousTerminate();
  std::abort();
}

// A signal the program ignores (nohup's SIGHUP, the SIGINT of a job started
// in the background) does not end it, so it must not restore the display
// under a game that goes on.
bool Ignored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

void InstallHandlers() {
  if (handlersInstalled) return;
  struct sigaction action {};
  action.sa_handler = OnGuardedSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kGuardedSignals) {
    sigaction(signal, nullptr, &previousActions[signal]);
    if (Ignored(previousActions[signal])) continue;
    sigaction(signal, &action, nullptr);
  }
  handlersInstalled = true;
}

void RemoveHandlers() {
  if (!handlersInstalled) return;
  for (int signal : kGuardedSignals) sigaction(signal, &previousActions[signal], nullptr);
  handlersInstalled = false;
}

}  // namespace

void ArmRestoreOnAbnormalEnd(void (*restore)()) {
  static const bool registered = [] {
    std::atexit(RunArmedRestore);
    previousTerminate = std::set_terminate(OnTerminate);
    return true;
  }();
  (void)registered;
  armedRestore = restore;
  InstallHandlers();
}

void DisarmRestoreOnAbnormalEnd() {
  armedRestore = nullptr;
  RemoveHandlers();
}

// ---------------------------------------------------------------- real

namespace {

std::atomic<SDL_Window*> gameWindow{nullptr};
std::atomic<SDL_Window*> fullscreenWindow{nullptr};

int GameDisplayIndex() {
  SDL_Window* window = gameWindow;
  int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return index < 0 ? 0 : index;
}

POINT GameMonitorOrigin() {
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetDisplayBounds(GameDisplayIndex(), &r);
  return POINT{r.x, r.y};
}

void LeaveFullscreenNow() {
  SDL_Window* window = fullscreenWindow.exchange(nullptr);
  // Leaving fullscreen is where SDL gives the monitor its desktop mode back.
  if (window) SDL_SetWindowFullscreen(window, 0);
}

// The depth Windows would report: the stored bits of a pixel (a 24-bit
// colour kept in 32 bits is a 32-bit mode).
int DepthOf(Uint32 format) {
  int bytes = SDL_BYTESPERPIXEL(format);
  if (bytes > 0) return bytes * 8;
  int bits = SDL_BITSPERPIXEL(format);
  return bits > 0 ? bits : 32;
}

DisplayMode ModeOf(const SDL_DisplayMode& m) { return {m.w, m.h, DepthOf(m.format), m.refresh_rate}; }

class SdlDisplay : public DisplaySource {
 public:
  std::vector<DisplayMode> Modes() override {
    std::vector<DisplayMode> modes;
    const int display = DisplayIndex();
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(display, i, &m) == 0) modes.push_back(ModeOf(m));
    }
    // The way back must be listed even where the driver leaves the desktop's
    // own mode out.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 &&
        std::find(modes.begin(), modes.end(), ModeOf(desktop)) == modes.end())
      modes.push_back(ModeOf(desktop));
    return modes;
  }

  DisplayMode Current() override {
    SDL_DisplayMode m;
    if (SDL_GetCurrentDisplayMode(DisplayIndex(), &m) != 0) return {};
    return ModeOf(m);
  }

  bool Switch(const DisplayMode& mode) override {
    SDL_Window* window = gameWindow;
    const int display = DisplayIndex();
    SDL_DisplayMode desktop;
    bool toDesktop = SDL_GetDesktopDisplayMode(display, &desktop) == 0 && ModeOf(desktop) == mode;
    // Windows open when they show: before the game's window there is no
    // full screen to leave, and none to enter.
    if (!window) return toDesktop;
    if (toDesktop) return LeaveFullscreen(window);
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(display, i, &m) != 0 || !(ModeOf(m) == mode)) continue;
      return EnterFullscreen(window, m);
    }
    return false;
  }

 private:
  static int DisplayIndex() { return GameDisplayIndex(); }

  static bool EnterFullscreen(SDL_Window* window, const SDL_DisplayMode& mode) {
    if (SDL_SetWindowDisplayMode(window, &mode) != 0) return false;
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) return false;
    fullscreenWindow = window;
    ArmRestoreOnAbnormalEnd(LeaveFullscreenNow);
    return true;
  }

  static bool LeaveFullscreen(SDL_Window* window) {
    DisarmRestoreOnAbnormalEnd();
    fullscreenWindow = nullptr;
    return SDL_SetWindowFullscreen(window, 0) == 0;
  }
};

// The X server's own interface where SDL draws through X, else SDL's way.
std::shared_ptr<DisplaySource> RealSource() {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::shared_ptr<DisplaySource> source;
  if (driver && std::string_view(driver) == "x11") source = OpenXrandrDisplay(GameMonitorOrigin);
  if (!source) source = std::make_shared<SdlDisplay>();
  return source;
}

std::shared_ptr<DisplaySource>& ChosenSource() {
  static std::shared_ptr<DisplaySource> source;
  return source;
}

// The default for the backend in use, made again when the backend changes
// (a call before SDL came up must not pin the simulated display).
std::shared_ptr<DisplaySource>& DefaultSource() {
  static std::shared_ptr<DisplaySource> source;
  static const Backend* madeFor = nullptr;
  App& app = App::Get();
  const bool real = app.HasBackend() && !app.backend().IsHeadless();
  const Backend* backend = app.HasBackend() ? &app.backend() : nullptr;
  if (!source || backend != madeFor) {
    madeFor = backend;
    if (real) {
      source = RealSource();
    } else {
      DisplayMode screen{app.ScreenWidth(), app.ScreenHeight(), 32, 60};
      source = std::make_shared<SimulatedDisplay>(std::vector<DisplayMode>{screen}, screen);
    }
  }
  return source;
}

}  // namespace

void SetDisplayWindow(SDL_Window* window) {
  SDL_Window* old = gameWindow.exchange(window);
  // SDL gives the monitor back its mode when a fullscreen window goes.
  if (old && old != window && fullscreenWindow == old) {
    fullscreenWindow = nullptr;
    DisarmRestoreOnAbnormalEnd();
  }
}

RECT MonitorBoundsNow(int index) {
  SDL_Rect r{0, 0, 1024, 768};
  SDL_GetDisplayBounds(index, &r);
  RECT now{r.x, r.y, r.x + r.w, r.y + r.h};
  Display().MonitorAt(POINT{r.x, r.y}, now);
  return now;
}

RECT MonitorUsableNow(int index) {
  SDL_Rect b{0, 0, 1024, 768};
  SDL_Rect u{0, 0, 0, 0};
  SDL_GetDisplayBounds(index, &b);
  const RECT now = MonitorBoundsNow(index);
  if (SDL_GetDisplayUsableBounds(index, &u) != 0 || u.w <= 0 || u.h <= 0) return now;
  return RECT{now.left + (u.x - b.x), now.top + (u.y - b.y), now.right - (b.x + b.w - u.x - u.w),
              now.bottom - (b.y + b.h - u.y - u.h)};
}

DisplaySource& Display() {
  std::shared_ptr<DisplaySource>& chosen = ChosenSource();
  return chosen ? *chosen : *DefaultSource();
}

void SetDisplaySource(std::shared_ptr<DisplaySource> source) { ChosenSource() = std::move(source); }

// ---------------------------------------------------------------- the calls

bool EnumDisplaySettings(const char* deviceName, uint32_t modeNum, DEVMODE* mode) {
  if (deviceName != nullptr || mode == nullptr) return false;
  const std::vector<DisplayMode> modes = Display().Modes();
  if (modeNum >= modes.size()) return false;
  const DisplayMode& m = modes[modeNum];
  mode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  mode->dmBitsPerPel = static_cast<uint32_t>(m.bitsPerPixel);
  mode->dmPelsWidth = static_cast<uint32_t>(m.width);
  mode->dmPelsHeight = static_cast<uint32_t>(m.height);
  mode->dmDisplayFrequency = static_cast<uint32_t>(m.frequency);
  return true;
}

int32_t ChangeDisplaySettings(const DEVMODE* mode, uint32_t flags) {
  if (flags != CDS_FOR_THIS_RUN) return DISP_CHANGE_BADFLAGS;
  if (mode == nullptr) return DISP_CHANGE_BADPARAM;
  const bool anyFrequency = (mode->dmFields & DM_DISPLAYFREQUENCY) == 0;
  for (const DisplayMode& m : Display().Modes()) {
    if (static_cast<uint32_t>(m.width) != mode->dmPelsWidth || static_cast<uint32_t>(m.height) != mode->dmPelsHeight ||
        static_cast<uint32_t>(m.bitsPerPixel) != mode->dmBitsPerPel)
      continue;
    if (!anyFrequency && static_cast<uint32_t>(m.frequency) != mode->dmDisplayFrequency) continue;
    return Display().Switch(m) ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
  }
  return DISP_CHANGE_BADMODE;
}

namespace {

int CurrentModeCaps(int index) {
  const DisplayMode current = Display().Current();
  switch (index) {
    case HORZRES: return current.width;
    case VERTRES: return current.height;
    case BITSPIXEL: return current.bitsPerPixel;
    case VREFRESH: return current.frequency;
    default: return 0;
  }
}

const bool capsInstalled = (SetDisplayCapsProvider(CurrentModeCaps), true);

}  // namespace

}  // namespace plat
