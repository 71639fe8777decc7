// The one screen and the one event loop every window of the program lives in.
//
// Windows live on one screen of pixels (the display-mode size, 1024 x 768
// unless told otherwise). The headless backend composes every window onto
// that 32-bit screen surface (tests read the pixels); the SDL backend shows
// each top-level window as a desktop window of its own, its content (menu
// bar and client area) composed at 1:1 where it changed. The clock is the
// backend's: real milliseconds with SDL, a virtual clock that only tests
// move in the headless backend.
//
// Single thread: events, timers and paints all run on the thread that runs
// the loop. Other threads hand work in with PostToMainLoop.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace plat {

class Form;
class Control;
class Timer;
class MenuItem;
class PictureBox;

// ---------------------------------------------------------------- input

// Quit: a close request (of a desktop window when form is set, else of the
// program). Activate: the desktop gave a window the focus.
enum class InputKind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Char, Quit, Activate };

// Mouse buttons (VB's values): left 1, right 2, middle 4.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
// Shift state bits.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// One raw input event in screen pixels. key is a virtual-key code (VK_*),
// ch a Windows-1252 character for Char.
struct InputEvent {
  InputKind kind = InputKind::MouseMove;
  int x = 0;
  int y = 0;
  int button = 0;
  int shift = 0;
  int key = 0;
  unsigned char ch = 0;
  int wheel = 0;  // > 0 away from the user
  // The desktop window the event came from (null: the one screen, found by
  // position). Its point is still in screen pixels.
  Form* form = nullptr;
};

// Virtual-key codes as Windows numbers them.
enum VirtualKey : int {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
};

// ---------------------------------------------------------------- backends

// One top-level window as the desktop shows it: a form, or the open popup
// (form null) in a borderless window of its own above its owner.
struct DesktopWindow {
  Form* form = nullptr;
  Form* owner = nullptr;     // the popup's form; the form a modal one stays above
  RECT content;              // screen pixels it shows: menu bar and client area
  std::string title;         // Windows-1252
  bool decorated = true;     // the desktop's title bar and frame
  bool inTaskbar = true;
  bool centred = false;      // on the usable area of the display, else at content
  bool modal = false;
  // What the window manager may offer (a form's own properties): dragging,
  // closing (a request that does something), minimising, maximising.
  bool movable = true;
  bool closable = true;
  bool minimisable = false;
  bool maximisable = false;
  bool dialog = false;       // a modal window above its owner
  const Surface* pixels = nullptr;  // the content at 1:1
  std::vector<RECT> damage;  // what changed, in content pixels; empty: nothing
};

// What a presenter offers the loop. Nothing above this knows which one runs.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual uint64_t NowMs() = 0;
  // Next pending input event; false when none is pending. Never blocks.
  virtual bool PollEvent(InputEvent& event) = 0;
  // Waits until input may be pending, Wake() is called or timeoutMs
  // passed. The headless backend runs the test's next scripted step here.
  virtual void WaitEvent(int timeoutMs) = 0;
  // Thread-safe: ends a WaitEvent early.
  virtual void Wake() = 0;
  // Paced pause of a busy loop (Sleep); the headless backend moves its
  // virtual clock instead.
  virtual void Delay(int ms) = 0;
  virtual void Present(const Surface& screen) = 0;
  // Title of the real window, Windows-1252.
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool IsHeadless() const = 0;
  // Backends that give every top-level window a desktop window of its own
  // get those instead of the composed screen.
  virtual bool ShowsDesktopWindows() const { return false; }
  virtual void PresentWindows(const std::vector<DesktopWindow>& windows) {}
  // Names the next present that shows changes in the present trace (the
  // start-up measurement); nothing without a trace.
  virtual void MarkNextPresent(const char* label) {}
  // True while the backend wants presents though nothing changed (a new
  // window's frame is still being learned).
  virtual bool Settling() const { return false; }
};

// The SDL2 presenter: a desktop window per top-level window, software
// surfaces, only changed rectangles handed over. Throws std::runtime_error
// when SDL cannot start its video.
std::unique_ptr<Backend> CreateSdlBackend();

// ---------------------------------------------------------------- ending

// Thrown by End() and caught by RunProgram: unwinds every handler and every
// nested loop at once.
struct EndProgram {
  int exitCode = 0;
};

// Thrown by the headless backend when a loop waits for input that the test
// never scripted (instead of hanging the test).
struct HeadlessStarved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- popups

// Something drawn above every window that takes the pointer and the keys
// while it is open: a drop-down menu, the list of a combo box.
class Popup {
 public:
  virtual ~Popup() = default;
  virtual void Draw(Surface& screen) = 0;
  // The screen rectangle Draw covers.
  virtual RECT Bounds() const = 0;
  // Screen coordinates. Return false to let the popup close and the event
  // go on to the windows below.
  virtual bool OnMouse(const InputEvent& event) = 0;
  // Whether a press that closes it is taken (else it goes on below).
  virtual bool TakesClosingPress() const { return true; }
  virtual void OnKey(const InputEvent& event) = 0;
  // The owning form: the popup closes when that form unloads.
  virtual Form* Owner() const = 0;
};

// ---------------------------------------------------------------- the app

class App {
 public:
  static App& Get();

  // Installs a backend (the headless test driver or SDL). Without one,
  // RunProgram installs SDL and everything else the headless backend.
  void SetBackend(std::unique_ptr<Backend> backend);
  Backend& backend();
  // True once a backend was installed on purpose (not the headless stand-in
  // made for code that ran before any was chosen).
  bool HasBackend() const { return backend_ != nullptr && !implicitBackend_; }
  // Forgets every window, timer and pending work (between tests).
  void Reset();

  uint64_t NowMs();

  // Display-mode size. Changing it keeps windows where they are.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  // Composes every visible window onto the screen surface and returns it.
  const Surface& ComposeScreen();
  // Every visible window as its own desktop window, bottom to top, the popup
  // last, with what changed since the last call composed.
  std::vector<DesktopWindow> ComposeDesktopWindows();

  // Loaded forms, bottom to top.
  const std::vector<Form*>& Forms() const { return forms_; }
  // The form that receives the keyboard: the top modal form, else the top
  // visible form.
  Form* ActiveForm() const;
  Form* TopModal() const { return modal_.empty() ? nullptr : modal_.back(); }

  // Runs every pending posted task, input event, timer tick and paint,
  // then returns. With wait, first blocks until something is due.
  void Pump(bool wait);

  // Thread-safe.
  void Post(std::function<void()> task);
  // Runs the task once, the next time a waiting pump has nothing to do and
  // has shown what was drawn: work the player should not have to wait for
  // later, done while the program waits for the player. Main thread only.
  void WhenIdle(std::function<void()> task) { idleTasks_.push_back(std::move(task)); }

  // Quit request of the program, and of form's desktop window when given
  // (the main window's exit). Default: WM_CLOSE to the active form.
  void SetQuitHandler(std::function<void()> handler, Form* form = nullptr) {
    quitHandler_ = std::move(handler);
    quitForm_ = form;
  }
  Form* QuitForm() const { return quitForm_; }
  // A close request of a form's window (desktop close button, painted close
  // box): the quit handler's form quits, a form with a close box gets
  // SC_CLOSE, others ignore it, as does a form below a modal one.
  void RequestClose(Form* form);

  // The icon every desktop window shows (title bar, task switcher, the
  // desktop's panel): the picture where the mask is black, clear where it
  // is white; both of one size. Windows made later get it too.
  void SetWindowIcon(const Surface& picture, const Surface& mask);
  // 0xAARRGGBB; empty when none was set.
  const Surface& WindowIcon() const { return windowIcon_; }

  // How many handlers the loop has run: input events, timer ticks, paints,
  // posted and idle tasks; headless, every pump counts too, since the test
  // may change anything between them.
  uint64_t Dispatches() const { return dispatches_; }
  void CountDispatch() { ++dispatches_; }

  // See Backend::MarkNextPresent.
  void MarkNextPresent(const char* label) {
    if (backend_) backend_->MarkNextPresent(label);
  }

  // Marks every window as changed so the next pump presents it.
  void Invalidate() {
    dirty_ = true;
    damageAll_ = true;
    windowsChanged_ = true;
    ++layoutVersion_;
  }
  // A form or a picture box asked for a Paint: the next pump sends it.
  void NotePaintRequest() { paintsRequested_ = true; }
  // A control came, went, moved, or changed its look or state: what lies
  // under the pointer may have changed.
  void NoteLayoutChange() { ++layoutVersion_; }
  // Marks a screen rectangle of a form as changed.
  void Damage(Form* form, const RECT& screenRect);
  // A picture box's image was handed out for drawing: the next compose
  // shows what differs from what it last showed of it.
  // onlyThroughContext: every pixel that changed was drawn through the
  // image's context, which marks where it writes.
  void ImageDrawn(PictureBox* box, bool onlyThroughContext = false);

  // Pointer position in screen pixels as last seen.
  POINT CursorPos() const { return cursor_; }
  // The control a screen point falls on, as a press there would find it;
  // nullptr over a form's bare area, its frame, no window, or a window that
  // a modal one keeps from input.
  Control* ControlAt(POINT screen) const;

  // ---- used by the window classes
  void AddForm(Form* form);
  void RemoveForm(Form* form);
  void BringToTop(Form* form);
  void PushModal(Form* form);
  void PopModal(Form* form);
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);
  void OpenPopup(std::unique_ptr<Popup> popup);
  // fromKeyboard: its first enabled item is selected.
  void OpenMenuBarItem(Form* form, MenuItem* item, bool fromKeyboard = false);
  // Selects a bar item without opening it: the arrows move along the bar,
  // Down, Up or Return open the item, Escape leaves the bar.
  void SelectMenuBarItem(Form* form, MenuItem* item);
  void ClosePopup();
  Popup* ActivePopup() const { return popup_.get(); }
  // A control went away or changed shape: drop it from capture and hover.
  void ForgetControl(Control* control);
  void ForgetFormInput(Form* form);
  // Unloaded form objects of FormRef wait here until no handler can be
  // running on them any more.
  void Bury(std::unique_ptr<Form> form);
  int DispatchDepth() const { return dispatchDepth_; }

 private:
  App();
  ~App();
  bool ProcessPending();
  void ProcessInput(const InputEvent& event);
  void RouteMouse(const InputEvent& event);
  void RouteKey(const InputEvent& event);
  bool MenuKey(const InputEvent& event);
  void FireTimers();
  bool TicksLate(const Timer& timer) const;
  bool RunLateTicks();
  void SendPaints();
  void CheckHover();
  int MsUntilNextTimer();
  void PresentIfDirty();
  void RunPosted();
  bool TakesInput(Form* form) const;
  void OfferOf(Form* form, DesktopWindow& w) const;
  bool OffersClose(Form* form) const;
  void DamageDrawnImages();
  // Windows came, went, were raised or changed their modal state.
  void WindowsChanged();

  std::unique_ptr<Backend> backend_;
  bool implicitBackend_ = false;
  int screenWidth_ = 1024;
  int screenHeight_ = 768;
  Surface screen_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  std::vector<Timer*> timers_;
  std::unique_ptr<Popup> popup_;
  std::vector<std::unique_ptr<Popup>> closedPopups_;
  std::vector<std::unique_ptr<Form>> graveyard_;
  std::function<void()> quitHandler_;
  Form* quitForm_ = nullptr;
  // What changed per form since the desktop windows were last composed.
  std::vector<std::pair<Form*, std::vector<RECT>>> damage_;
  bool damageAll_ = true;
  // Each form's content at 1:1; a list, so the windows handed out keep
  // pointing at their pixels while views are added.
  std::list<std::pair<Form*, Surface>> views_;
  Surface popupScratch_;
  Surface popupView_;
  // Picture boxes drawn on since the last compose. What each shows is in
  // its form's view, so no copy of it is kept.
  struct DrawnImage {
    PictureBox* box = nullptr;
    bool pending = false;
    bool whole = true;  // pixels may have changed anywhere
  };
  std::list<DrawnImage> images_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> idleTasks_;

  POINT cursor_{-1, -1};
  Form* cursorForm_ = nullptr;  // the desktop window the pointer was last in
  Control* pressed_ = nullptr;      // control that took the button press
  Form* pressedForm_ = nullptr;     // form whose client area took it
  int pressedButton_ = 0;
  Control* hover_ = nullptr;        // last control that got a MouseMove
  Form* hoverForm_ = nullptr;
  bool hoverValid_ = false;
  Form* closeBoxPressed_ = nullptr;
  bool altAlone_ = false;  // Alt is down and no other key was pressed since
  bool dirty_ = true;
  // Something the desktop windows show may differ from what they were
  // last handed: damage, a drawn picture, a window come, gone or changed.
  bool windowsChanged_ = true;
  bool paintsRequested_ = true;
  uint64_t dispatches_ = 1;
  // Grows with every change of controls or windows; the pointer's control
  // was last looked up at hoverVersion_.
  uint64_t layoutVersion_ = 0;
  uint64_t hoverVersion_ = ~uint64_t{0};
  POINT hoverCursor_{-1, -1};
  Form* hoverCursorForm_ = nullptr;
  uint64_t lastPresentMs_ = 0;
  std::string lastTitle_ = "\x01";
  Surface windowIcon_;
  int dispatchDepth_ = 0;
  friend struct DispatchScope;
};

// ---------------------------------------------------------------- the loop, VB-style

// Installs SDL unless a backend is set, calls start (which shows the first
// window) and runs the loop until no window is loaded or End() is called.
// Returns the exit code.
int RunProgram(const std::function<void()>& start);
// Runs pending input, paint and timer events and returns without blocking.
void DoEvents();
// Ends the program at once from any depth: no further handler runs.
[[noreturn]] void End(int exitCode = 0);
// Paced wait for busy loops: waits up to ms milliseconds (less when input
// arrives), so a loop of DoEvents + Sleep does not spin a core.
void Sleep(int ms);
// Thread-safe: runs task on the loop's thread at its next pass.
void PostToMainLoop(std::function<void()> task);
// Milliseconds of the backend's clock.
uint64_t TickCount();

// Twips to pixels and back (15 twips per pixel).
constexpr int kTwipsPerPixel = 15;
// Rounded to the nearest pixel.
constexpr int Tw(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace plat
