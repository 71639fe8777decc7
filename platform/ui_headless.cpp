/*
 * Feeds a form application from a queue of input events and a queue of scripted steps, under a
 * clock that is only a counter. Headless turns each test call into events or steps on the backend,
 * which the App owns while Headless keeps a plain pointer to it. Events reach the controls when
 * the App pumps, so a call that queues input changes no control yet. When a waiting or sleeping
 * loop finds no event queued, the backend runs the next step in its place, and throws if the loop
 * could never end. Pixels are read from a freshly composed screen.
 */
#include "platform/ui_headless.h"

#include <algorithm>
#include <deque>

namespace plat {

class HeadlessBackend : public Backend {
 public:
  uint64_t NowMs() override { return now_; }

  bool PollEvent(InputEvent& event) override {
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    // An event counts as progress, so the count towards the ten-minute limit starts again.
    idleMs_ = 0;
    return true;
  }

  void WaitEvent(int timeoutMs) override {
    // Queued events come before steps: a step runs only once the loop has used up earlier input.
    // It returns after one step even if that queued nothing, so the loop can test its own
    // condition again.
    if (!queue_.empty()) return;
    if (RunStep()) return;
    throw HeadlessStarved("a loop waits for input, but the test scripted no further step");
  }

  void Wake() override {}

  void Delay(int ms) override {
    now_ += std::max(0, ms);
    if (!queue_.empty()) return;
    // The clock has already moved, so the step sees the time after the sleep.
    if (RunStep()) return;
    // A busy loop (DoEvents + Sleep) that no step will ever end.
    idleMs_ += std::max(1, ms);
    // Sleeps of 0 count as 1 ms above, so a loop that never advances the clock still reaches this
    // limit.
    if (idleMs_ > 600000) throw HeadlessStarved("a paced loop ran ten virtual minutes without input");
  }

  void Present(const Surface&) override { ++presents_; }
  void SetTitle(const std::string&) override {}
  bool IsHeadless() const override { return true; }

  void Push(const InputEvent& e) { queue_.push_back(e); }
  void Advance(int ms) { now_ += std::max(0, ms); }

  bool RunStep() {
    if (steps_.empty()) return false;
    auto step = std::move(steps_.front());
    // The step leaves the queue before it runs, so a modal loop inside it takes the following step
    // and not the same one again.
    steps_.pop_front();
    idleMs_ = 0;
    step();
    return true;
  }

  std::deque<InputEvent> queue_;
  std::deque<std::function<void()>> steps_;
  uint64_t now_ = 0;
  int idleMs_ = 0;
  int presents_ = 0;
};

// The default when nothing else was installed (tests that only build forms).
std::unique_ptr<Backend> CreateHeadlessBackendForApp() { return std::make_unique<HeadlessBackend>(); }

Headless::Headless() {
  App& app = App::Get();
  app.Reset();
  auto backend = std::make_unique<HeadlessBackend>();
  // The plain pointer is taken before ownership moves to the App; it is valid as long as the App
  // keeps this backend.
  backend_ = backend.get();
  app.SetBackend(std::move(backend));
}

Headless::~Headless() {
  App& app = App::Get();
  app.Reset();
  app.SetBackend(nullptr);
}

uint64_t Headless::Now() const { return backend_->now_; }

void Headless::Advance(int ms) { backend_->Advance(ms); }

void Headless::Run(int ms, int stepMs) {
  stepMs = std::max(1, stepMs);
  for (int done = 0; done < ms; done += stepMs) {
    // The last step is cut to what is left: Run(25, 10) advances 10, 10 and 5.
    backend_->Advance(std::min(stepMs, ms - done));
    DoEvents();
  }
}

namespace {
InputEvent MouseEvent(InputKind kind, POINT at, int button) {
  InputEvent e;
  e.kind = kind;
  e.x = at.x;
  e.y = at.y;
  e.button = button;
  return e;
}
}  // namespace

void Headless::MoveTo(int x, int y) {
  // Remembered when queued, not when handled, so a following Press, Release or Wheel carries this
  // position.
  last_ = POINT{x, y};
  backend_->Push(MouseEvent(InputKind::MouseMove, last_, 0));
}

void Headless::Press(int button) { backend_->Push(MouseEvent(InputKind::MouseDown, last_, button)); }

void Headless::Release(int button) { backend_->Push(MouseEvent(InputKind::MouseUp, last_, button)); }

void Headless::ClickAt(int x, int y, int button) {
  MoveTo(x, y);
  Press(button);
  Release(button);
}

POINT Headless::ScreenPoint(const Control& control, int x, int y) const {
  POINT o = control.ScreenOrigin();
  return POINT{o.x + x, o.y + y};
}

void Headless::Click(const Control& control, int button) {
  ClickAt(control, control.Width() / 2, control.Height() / 2, button);
}

void Headless::ClickAt(const Control& control, int x, int y, int button) {
  POINT p = ScreenPoint(control, x, y);
  ClickAt(p.x, p.y, button);
}

void Headless::MoveOver(const Control& control, int x, int y) {
  // Each negative coordinate is replaced by the centre on its own axis, so (-1, 5) means the
  // middle of row 5.
  POINT p = ScreenPoint(control, x < 0 ? control.Width() / 2 : x, y < 0 ? control.Height() / 2 : y);
  MoveTo(p.x, p.y);
}

void Headless::Send(const InputEvent& event) { backend_->Push(event); }

void Headless::Key(int virtualKey, int shift) {
  InputEvent e;
  e.kind = InputKind::KeyDown;
  e.key = virtualKey;
  e.shift = shift;
  backend_->Push(e);
  e.kind = InputKind::KeyUp;
  backend_->Push(e);
}

void Headless::Type(const std::string& cp1252) {
  for (unsigned char c : cp1252) {
    InputEvent e;
    e.kind = InputKind::Char;
    e.ch = c;
    backend_->Push(e);
  }
}

void Headless::Quit() {
  InputEvent e;
  e.kind = InputKind::Quit;
  backend_->Push(e);
}

void Headless::Wheel(int delta) {
  InputEvent e;
  e.kind = InputKind::Wheel;
  e.wheel = delta;
  e.x = last_.x;
  e.y = last_.y;
  backend_->Push(e);
}

void Headless::Pump() { DoEvents(); }

void Headless::Script(std::vector<std::function<void()>> steps) {
  for (auto& s : steps) backend_->steps_.push_back(std::move(s));
}

void Headless::Then(std::function<void()> step) { backend_->steps_.push_back(std::move(step)); }

size_t Headless::StepsLeft() const { return backend_->steps_.size(); }

const Surface& Headless::Screen() { return App::Get().ComposeScreen(); }

uint32_t Headless::PixelAt(int x, int y) {
  const Surface& s = Screen();
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  return s.At(x, y);
}

Surface Headless::Capture(const Control& control) {
  const Surface& s = Screen();
  POINT o = control.ScreenOrigin();
  Surface out(control.Width(), control.Height(), 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sx = o.x + x;
      int sy = o.y + y;
      // Points off the screen keep the 0 the surface was filled with, so the result has the
      // control's full size.
      if (sx >= 0 && sy >= 0 && sx < s.width && sy < s.height) out.At(x, y) = s.At(sx, sy);
    }
  }
  return out;
}

int Headless::Presents() const { return backend_->presents_; }

}  // namespace plat
