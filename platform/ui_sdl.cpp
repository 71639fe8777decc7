// The SDL2 presenter: one real window showing the screen surface scaled to
// the window with its aspect kept; pointer positions come back in screen
// pixels (SDL's logical size does the mapping).
#include <SDL.h>

#include <deque>
#include <vector>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/display.h"
#include "platform/ui_app.h"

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

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    App& app = App::Get();
    width_ = app.ScreenWidth();
    height_ = app.ScreenHeight();
    int w = width_;
    int h = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // Fit the window to the desktop, keeping the screen's aspect.
      double scale = std::min(1.0, std::min(usable.w / double(w), usable.h / double(h)));
      w = static_cast<int>(w * scale);
      h = static_cast<int>(h * scale);
    }
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    // The display service lists this window's monitor and makes this window
    // fullscreen when the game switches the mode.
    SetDisplayWindow(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    MakeTexture();
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StartTextInput();
  }

  ~SdlBackend() override {
    SDL_StopTextInput();
    SetDisplayWindow(nullptr);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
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
      SDL_Event e;
      if (!SDL_PollEvent(&e)) return false;
      Translate(e);
    }
  }

  void WaitEvent(int timeoutMs) override {
    if (!pending_.empty()) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, timeoutMs));
  }

  void Wake() override {
    SDL_Event e;
    SDL_zero(e);
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
  }

  void Delay(int ms) override {
    if (!pending_.empty()) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, ms));
  }

  void Present(const Surface& screen) override {
    if (screen.width != width_ || screen.height != height_) {
      width_ = screen.width;
      height_ = screen.height;
      MakeTexture();
      shown_.clear();
    }
    // The play tick recomposes an unchanged board 20 times a second; handing
    // the same pixels to the GPU again would only cost time.
    if (screen.pixels == shown_) return;
    shown_ = screen.pixels;
    SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(), screen.width * 4);
    Show();
  }

  void SetTitle(const std::string& title) override { SDL_SetWindowTitle(window_, Cp1252ToUtf8(title).c_str()); }

  bool IsHeadless() const override { return false; }

 private:
  void MakeTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
  }

  void Show() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void Translate(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = InputKind::Quit;
        break;
      case SDL_MOUSEMOTION:
        out.kind = InputKind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        out.shift = ShiftState();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
        out.x = e.button.x;
        out.y = e.button.y;
        out.button = ButtonOf(e.button.button);
        out.shift = ShiftState();
        if (!out.button) return;
        break;
      case SDL_MOUSEWHEEL:
        out.kind = InputKind::Wheel;
        out.wheel = e.wheel.y;
        break;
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
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Show();
        return;
      default:
        return;
    }
    pending_.push_back(out);
  }

  SDL_Window* window_ = nullptr;
  std::vector<uint32_t> shown_;  // the pixels last handed to the texture
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  Uint32 wakeEvent_ = 0;
  std::deque<InputEvent> pending_;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
