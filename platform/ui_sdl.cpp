// The SDL2 presenter: every top-level window of the program is a desktop
// window of its own showing its content at 1:1 (scaled only to fit the
// display, or by a whole factor on a display twice its size). Pixels go
// through SDL's software window surface, so no OpenGL driver is loaded, and
// only the rectangles that changed are handed to the display. Pointer
// positions come back in screen pixels of the program's one screen.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/desktop_focus.h"
#include "platform/display.h"
#include "platform/ui_app.h"
#include "platform/ui_fit.h"
#include "platform/ui_sdl_send.h"
#include "platform/ui_sdl_wait.h"
#include "platform/ui_window.h"
#include "platform/wm_hints.h"

namespace plat {

namespace {

int ShiftState() {
  SDL_Keymod m = SDL_GetModState();
  int s = 0;
  if (m & KMOD_SHIFT) s |= vbShiftMask;
  if (m & KMOD_CTRL) s |= vbCtrlMask;
  if (m & KMOD_ALT) s |= vbAltMask;
  return s;
}

int VirtualKeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    default: return 0;
  }
}

int ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return vbLeftButton;
    case SDL_BUTTON_RIGHT: return vbRightButton;
    case SDL_BUTTON_MIDDLE: return vbMiddleButton;
    default: return 0;
  }
}

// One desktop window and how its content maps onto it.
struct NativeWindow {
  SDL_Window* window = nullptr;
  Uint32 id = 0;
  Form* form = nullptr;  // null: the popup
  Form* owner = nullptr;
  RECT content;
  double scale = 1.0;
  POINT offset;  // of the content in the window (full screen only)
  std::string title;
  Decoration decoration;
  bool decorated = true;
  bool centred = false;
  bool decorationKnown = false;
  int decorationChecks = 0;
  bool fullscreen = false;
  POINT want;  // where a centred window's content goes
  bool seen = false;
  bool redrawAll = true;
  bool surfaceBehind = false;  // changes were sent without SDL's surface
  bool modal = false;
  bool wantsFocus = false;  // asked for once it is viewable
};

// Until a window manager tells, a decorated window is taken to get this.
constexpr Decoration kGuessedDecoration{1, 24, 1, 1};
// Presents a new decorated window asks the window manager for its frame.
constexpr int kDecorationChecks = 60;

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    // Software window surfaces: a 2D game of this size needs no OpenGL
    // driver, which would cost most of the memory and the start-up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    KeepFocusErrorsHarmless();
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    // For the start-up and idle measurements (scripts/measure-desktop.sh).
    if (const char* path = std::getenv("KORVANE_PRESENT_TRACE")) trace_ = std::fopen(path, "w");
  }

  ~SdlBackend() override {
    if (trace_) std::fclose(trace_);
    SDL_StopTextInput();
    SetDisplayWindow(nullptr);
    for (NativeWindow& n : windows_) {
      send_.Forget(n.window);
      SDL_DestroyWindow(n.window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  uint64_t NowMs() override { return SDL_GetTicks64(); }

  bool PollEvent(InputEvent& out) override {
    for (;;) {
      if (!pending_.empty()) {
        out = pending_.front();
        pending_.pop_front();
        return true;
      }
      // The wait that just ended looked at the display and found nothing:
      // looking again within the same millisecond (the timers it waited
      // for ran meanwhile) would only find nothing again; the next wait
      // looks first anyway.
      if (quiet_ && SDL_GetTicks64() == quietAt_) return false;
      quiet_ = false;
      if (!MayPump()) return false;
      SDL_Event e;
      if (!SDL_PollEvent(&e)) return false;
      Translate(e);
    }
  }

  // One wait until the deadline, in one poll() on the display's socket;
  // without an X11 display, SDL's wait, and the event that ends it is taken
  // along.
  void WaitEvent(int timeoutMs) override {
    if (!pending_.empty()) return;
    if (wait_.Attached()) {
      // The look at what SDL held back ends the wait.
      if (heldBackUntil_) {
        Uint64 now = SDL_GetTicks64();
        timeoutMs = now >= heldBackUntil_ ? 0 : std::min(timeoutMs, static_cast<int>(heldBackUntil_ - now));
      }
      bool input = wait_.InputMayBePending(std::max(1, timeoutMs));
      // What came must be looked at next, even within the same millisecond.
      if (input) {
        NoteInput();
        quiet_ = false;
      }
      if (!input && !PumpDue()) {
        quiet_ = true;
        quietAt_ = SDL_GetTicks64();
      }
      return;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::max(1, timeoutMs))) {
      Translate(e);
    } else {
      quiet_ = true;
    }
  }

  void Wake() override {
    wait_.Wake();
    SDL_Event e;
    SDL_zero(e);
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
  }

  void Delay(int ms) override { WaitEvent(ms); }

  void Present(const Surface&) override {}
  void SetTitle(const std::string&) override {}
  bool IsHeadless() const override { return false; }
  bool ShowsDesktopWindows() const override { return true; }
  void MarkNextPresent(const char* label) override {
    if (trace_ && mark_.empty()) mark_ = label;
  }
  bool Settling() const override {
    for (const NativeWindow& n : windows_) {
      if (!n.decorationKnown && !n.fullscreen) return true;
    }
    return false;
  }

  void PresentWindows(const std::vector<DesktopWindow>& windows) override {
    for (NativeWindow& n : windows_) n.seen = false;
    for (const DesktopWindow& w : windows) {
      NativeWindow* n = Find(w.form);
      if (!n) n = Create(w);
      if (!n) continue;
      n->seen = true;
      Update(*n, w);
      if (trace_) Trace(w);
    }
    ChooseDisplayWindow();
    for (NativeWindow& n : windows_) {
      if (n.seen) continue;
      send_.Forget(n.window);
      SDL_DestroyWindow(n.window);
      GiveFocusBack(n);
    }
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const NativeWindow& n) { return !n.seen; }),
                   windows_.end());
    for (NativeWindow& n : windows_) AskForFocus(n);
  }

 private:
  // The display service's "game window" (its monitor is listed, it goes
  // full screen at a mode switch): the main window, else the first one.
  void ChooseDisplayWindow() {
    NativeWindow* chosen = Find(App::Get().QuitForm());
    for (NativeWindow& n : windows_) {
      if (!chosen && n.seen && n.form) chosen = &n;
    }
    if (chosen && !chosen->seen) chosen = nullptr;
    SDL_Window* window = chosen ? chosen->window : nullptr;
    if (window == displayWindow_) return;
    displayWindow_ = window;
    SetDisplayWindow(window);
  }

  // A modal window takes the keyboard focus when it shows, and its owner
  // takes it back when it goes: the window manager need not do either.
  void GiveFocusBack(const NativeWindow& gone) {
    NativeWindow* owner = gone.modal ? Find(gone.owner) : nullptr;
    if (owner && owner->seen) owner->wantsFocus = true;
  }

  void AskForFocus(NativeWindow& n) {
    if (n.wantsFocus && RequestFocus(n.window)) n.wantsFocus = false;
  }

  // SDL is asked for events only when the display may have some, and once
  // more a while after the display last had any, since SDL holds some back
  // (a focus change waits a fifth of a second there); the wait ends for
  // that look. Now and then it is asked anyway: its pump keeps the screen
  // saver away, every 30 s.
  bool MayPump() {
    if (!wait_.Attached()) return true;
    if (wait_.InputMayBePending(0)) {
      NoteInput();
    } else if (!PumpDue()) {
      return false;
    }
    Uint64 now = SDL_GetTicks64();
    lastPumpMs_ = now;
    if (heldBackUntil_ && now >= heldBackUntil_) heldBackUntil_ = 0;
    return true;
  }
  void NoteInput() { heldBackUntil_ = SDL_GetTicks64() + kHeldBackMs; }
  bool PumpDue() const {
    Uint64 now = SDL_GetTicks64();
    return (heldBackUntil_ && now >= heldBackUntil_) || now - lastPumpMs_ >= kPumpAtLeastMs;
  }

  NativeWindow* Find(Form* form) {
    for (NativeWindow& n : windows_) {
      if (n.form == form) return &n;
    }
    return nullptr;
  }

  NativeWindow* FindById(Uint32 id) {
    for (NativeWindow& n : windows_) {
      if (n.id == id) return &n;
    }
    return nullptr;
  }

  // The display the program's first window is on, else the first display.
  int Display() const {
    return windows_.empty() ? 0 : std::max(0, SDL_GetWindowDisplayIndex(windows_.front().window));
  }

  // A window not made yet goes on its owner's display: a dialog centres
  // on the work area of the monitor its owner is on.
  int DisplayOf(const NativeWindow& n) const {
    if (n.window) return std::max(0, SDL_GetWindowDisplayIndex(n.window));
    for (const NativeWindow& o : windows_) {
      if (n.owner && o.form == n.owner) return std::max(0, SDL_GetWindowDisplayIndex(o.window));
    }
    return Display();
  }

  RECT Usable(const NativeWindow& n) const {
    return MonitorUsableNow(DisplayOf(n));
  }

  // The program's screen on the window's display.
  int Factor(const NativeWindow& n) const {
    App& app = App::Get();
    return DisplayFactor(SIZE{app.ScreenWidth(), app.ScreenHeight()}, Usable(n));
  }

  RECT DisplayBounds() const { return MonitorBoundsNow(Display()); }

  // Where the content's top-left goes on the desktop.
  POINT Placement(const NativeWindow& n, SIZE size) {
    if (!n.form) {
      NativeWindow* owner = Find(n.owner);
      if (owner) {
        RECT oc = owner->content;
        int x = 0, y = 0;
        SDL_GetWindowPosition(owner->window, &x, &y);
        return POINT{x + owner->offset.x + static_cast<int>(std::lround((n.content.left - oc.left) * owner->scale)),
                     y + owner->offset.y + static_cast<int>(std::lround((n.content.top - oc.top) * owner->scale))};
      }
    }
    if (n.centred) return CentredPosition(size, n.decorated ? n.decoration : Decoration{}, Usable(n));
    RECT d = DisplayBounds();
    return POINT{d.left + n.content.left, d.top + n.content.top};
  }

  NativeWindow* Create(const DesktopWindow& w) {
    NativeWindow n;
    n.form = w.form;
    n.owner = w.owner;
    n.content = w.content;
    n.decorated = w.decorated;
    n.centred = w.centred;
    n.modal = w.modal && w.form;
    n.wantsFocus = n.modal;
    n.decoration = w.decorated ? learned_ : Decoration{};
    // Each window learns its own frame: only once SDL knows it does a
    // position name the content rather than the frame.
    n.decorationKnown = !w.decorated;
    NativeWindow* owner = Find(w.owner);
    n.scale = w.form ? FitScale(w.content.Width(), w.content.Height(), n.decoration, Usable(n), Factor(n))
                     : (owner ? owner->scale : 1.0);
    SIZE size = ScaledSize(w.content.Width(), w.content.Height(), n.scale);
    POINT at = Placement(n, size);
    Uint32 flags = 0;
    if (!w.decorated) flags |= SDL_WINDOW_BORDERLESS;
    if (!w.inTaskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
    if (!w.form) flags |= SDL_WINDOW_POPUP_MENU;
    // A form's window is shown once its hints are on.
    if (w.form) flags |= SDL_WINDOW_HIDDEN;
    n.title = w.title;
    n.want = at;
    n.window = SDL_CreateWindow(Cp1252ToUtf8(w.title).c_str(), at.x, at.y, size.cx, size.cy, flags);
    if (!n.window) return nullptr;
    n.id = SDL_GetWindowID(n.window);
    ShowIcon(n.window);
    if (w.form) ShowWithHints(n.window, w, owner ? owner->window : nullptr);
    if (!wait_.Attached() && wait_.Attach(n.window)) wait_.WakeOnQuitSignals();
    if (w.modal && owner) {
      SDL_SetWindowModalFor(n.window, owner->window);
      SDL_RaiseWindow(n.window);
    }
    windows_.push_back(n);
    return &windows_.back();
  }

  static void ShowWithHints(SDL_Window* window, const DesktopWindow& w, SDL_Window* owner) {
    WindowOffer offer;
    offer.decorated = w.decorated;
    offer.movable = w.movable;
    offer.closable = w.closable;
    offer.minimisable = w.minimisable;
    offer.maximisable = w.maximisable;
    SetWindowManagerHints(window, offer, w.dialog ? owner : nullptr);
    SDL_ShowWindow(window);
  }

  void ShowIcon(SDL_Window* window) {
    Surface icon = App::Get().WindowIcon();
    if (icon.Empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
  }

  // Sizes the window for its content on area (the usable area, or the
  // screen of a full-screen mode) and redraws it whole.
  void Fit(NativeWindow& n, const RECT& area) {
    int w = n.content.Width();
    int h = n.content.Height();
    if (n.fullscreen) {
      n.scale = FitScale(w, h, Decoration{}, area, 1);
      SIZE size = ScaledSize(w, h, n.scale);
      n.offset = POINT{std::max(0, (area.Width() - size.cx) / 2), std::max(0, (area.Height() - size.cy) / 2)};
    } else {
      n.scale = n.form ? FitScale(w, h, n.decorated ? n.decoration : Decoration{}, area, Factor(n)) : n.scale;
      n.offset = POINT{};
      SIZE size = ScaledSize(w, h, n.scale);
      SDL_SetWindowSize(n.window, size.cx, size.cy);
      if (n.centred || !n.form) {
        POINT at = Placement(n, size);
        n.want = at;
        SDL_SetWindowPosition(n.window, at.x, at.y);
      }
    }
    n.redrawAll = true;
  }

  void LearnDecoration(NativeWindow& n) {
    if (n.decorationKnown || n.fullscreen) return;
    if (++n.decorationChecks > kDecorationChecks) {
      n.decorationKnown = true;
      return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(n.window, &top, &left, &bottom, &right) != 0) return;
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;
    n.decorationKnown = true;
    learned_ = Decoration{left, top, right, bottom};
    bool same = n.decoration.left == left && n.decoration.top == top && n.decoration.right == right &&
                n.decoration.bottom == bottom;
    n.decoration = learned_;
    if (!same) {
      Fit(n, Usable(n));
    } else if (n.centred) {
      SDL_SetWindowPosition(n.window, n.want.x, n.want.y);
    }
  }

  void Update(NativeWindow& n, const DesktopWindow& w) {
    if (w.title != n.title) {
      n.title = w.title;
      SDL_SetWindowTitle(n.window, Cp1252ToUtf8(w.title).c_str());
    }
    bool resized = w.content.Width() != n.content.Width() || w.content.Height() != n.content.Height();
    bool moved = w.content.left != n.content.left || w.content.top != n.content.top;
    n.content = w.content;
    n.owner = w.owner;
    if (resized) Fit(n, n.fullscreen ? RECT{0, 0, Width(n), Height(n)} : Usable(n));
    if (moved && !resized && !n.centred && !n.fullscreen) {
      POINT at = Placement(n, ScaledSize(w.content.Width(), w.content.Height(), n.scale));
      SDL_SetWindowPosition(n.window, at.x, at.y);
    }
    LearnDecoration(n);
    if (!w.pixels) return;
    if (n.redrawAll) {
      Draw(n, *w.pixels, {RECT{0, 0, w.pixels->width, w.pixels->height}});
      n.redrawAll = false;
    } else if (!w.damage.empty()) {
      Draw(n, *w.pixels, w.damage);
    }
  }

  int Width(const NativeWindow& n) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(n.window, &w, &h);
    return w;
  }
  int Height(const NativeWindow& n) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(n.window, &w, &h);
    return h;
  }

  // Hands the changed rectangles of the content to the window: small
  // changes straight from the content, the rest through SDL's surface.
  void Draw(NativeWindow& n, const Surface& pixels, const std::vector<RECT>& damage) {
    const bool unscaled = n.scale == 1.0 && n.offset.x == 0 && n.offset.y == 0;
    std::vector<SDL_Rect> shown;
    for (const RECT& r : damage) shown.push_back(SDL_Rect{r.left, r.top, r.Width(), r.Height()});
    if (unscaled && !shown.empty() &&
        send_.Send(n.window, pixels.pixels.data(), pixels.width, pixels.height, shown.data(),
                   static_cast<int>(shown.size()))) {
      n.surfaceBehind = true;
      return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(n.window);
    if (!target) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.pixels.data()),
                                                             pixels.width, pixels.height, 32, pixels.width * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    if (unscaled) {
      // Changes sent past SDL's surface are copied onto it first.
      if (n.surfaceBehind) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        n.surfaceBehind = false;
      } else {
        for (SDL_Rect from : shown) {
          SDL_Rect to = from;
          SDL_BlitSurface(source, &from, target, &to);
        }
      }
    } else {
      // Scaled or letterboxed: the whole content, so no seams show.
      if (n.offset.x || n.offset.y) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
      SIZE size = ScaledSize(pixels.width, pixels.height, n.scale);
      SDL_Rect to{n.offset.x, n.offset.y, size.cx, size.cy};
      bool smooth = n.scale < 1.0 && target->format->format == source->format->format;
      if (!smooth || SDL_SoftStretchLinear(source, nullptr, target, &to) != 0) SDL_BlitScaled(source, nullptr, target, &to);
      shown.assign(1, SDL_Rect{0, 0, target->w, target->h});
    }
    SDL_FreeSurface(source);
    if (shown.empty()) return;
    SDL_UpdateWindowSurfaceRects(n.window, shown.data(), static_cast<int>(shown.size()));
  }

  void MousePoint(const NativeWindow& n, int x, int y, InputEvent& out) const {
    POINT p = ContentPoint(POINT{x - n.offset.x, y - n.offset.y}, n.scale);
    out.x = n.content.left + p.x;
    out.y = n.content.top + p.y;
    out.form = n.form;
  }

  void Translate(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = InputKind::Quit;
        break;
      case SDL_MOUSEMOTION: {
        NativeWindow* n = FindById(e.motion.windowID);
        if (!n) return;
        out.kind = InputKind::MouseMove;
        MousePoint(*n, e.motion.x, e.motion.y, out);
        out.shift = ShiftState();
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        NativeWindow* n = FindById(e.button.windowID);
        if (!n) return;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
        if (trace_ && e.type == SDL_MOUSEBUTTONDOWN) TraceLine(0, "(press)");
        MousePoint(*n, e.button.x, e.button.y, out);
        out.button = ButtonOf(e.button.button);
        out.shift = ShiftState();
        if (!out.button) return;
        break;
      }
      case SDL_MOUSEWHEEL: {
        NativeWindow* n = FindById(e.wheel.windowID);
        out.kind = InputKind::Wheel;
        out.wheel = e.wheel.y;
        out.form = n ? n->form : nullptr;
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.kind = e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
        out.key = VirtualKeyOf(e.key.keysym.sym);
        out.shift = ShiftState();
        if (!out.key) return;
        break;
      case SDL_TEXTINPUT: {
        std::string text = Utf8ToCp1252(e.text.text);
        for (unsigned char c : text) {
          InputEvent ch;
          ch.kind = InputKind::Char;
          ch.ch = c;
          pending_.push_back(ch);
        }
        return;
      }
      case SDL_WINDOWEVENT: {
        NativeWindow* n = FindById(e.window.windowID);
        if (!n) return;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
            // SDL's surface lacks the changes sent past it: drawn afresh.
            if (n->surfaceBehind) {
              n->redrawAll = true;
              App::Get().Invalidate();
            } else {
              SDL_UpdateWindowSurface(n->window);
            }
            AskForFocus(*n);
            return;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // A new window surface: every window is drawn again. Full
            // screen (a display-mode switch) shows the content centred.
            bool fullscreen = (SDL_GetWindowFlags(n->window) & SDL_WINDOW_FULLSCREEN) != 0;
            if (fullscreen != n->fullscreen) {
              n->fullscreen = fullscreen;
              Fit(*n, fullscreen ? RECT{0, 0, e.window.data1, e.window.data2} : Usable(*n));
            }
            n->redrawAll = true;
            App::Get().Invalidate();
            return;
          }
          case SDL_WINDOWEVENT_MINIMIZED:
            // No window of the program offers minimising, and the themed
            // windows have no taskbar button to bring them back: a window
            // that the desktop minimises anyway comes back at once.
            SDL_RestoreWindow(n->window);
            return;
          case SDL_WINDOWEVENT_CLOSE:
            if (!n->form) return;
            out.kind = InputKind::Quit;
            out.form = n->form;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!n->form) return;
            out.kind = InputKind::Activate;
            out.form = n->form;
            break;
          default:
            return;
        }
        break;
      }
      default:
        return;
    }
    pending_.push_back(out);
  }

  // One line per window presented with changes: wall-clock microseconds,
  // changed pixels, the mark if any, title. A press gets a line with 0
  // pixels and "(press)".
  void Trace(const DesktopWindow& w) {
    long long area = 0;
    for (const RECT& r : w.damage) area += static_cast<long long>(r.Width()) * r.Height();
    if (area == 0) return;
    TraceLine(area, (mark_.empty() ? "" : "[" + mark_ + "] ") + Cp1252ToUtf8(w.title));
    mark_.clear();
  }

  // One line of the trace; a press gets one of its own, so that what a
  // click costs can be measured from it.
  void TraceLine(long long area, const std::string& text) {
    long long us = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::fprintf(trace_, "%lld %lld %s\n", us, area, text.c_str());
    std::fflush(trace_);
  }

  SDL_Window* displayWindow_ = nullptr;
  std::FILE* trace_ = nullptr;
  std::string mark_;
  std::vector<NativeWindow> windows_;
  Decoration learned_ = kGuessedDecoration;
  Uint32 wakeEvent_ = 0;
  std::deque<InputEvent> pending_;
  bool quiet_ = false;
  Uint64 quietAt_ = 0;
  DisplayWait wait_;
  WindowSend send_;
  Uint64 lastPumpMs_ = 0;
  Uint64 heldBackUntil_ = 0;  // 0: SDL holds nothing back
  static constexpr Uint64 kHeldBackMs = 250;
  static constexpr Uint64 kPumpAtLeastMs = 10000;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
