// The headless backend as tests drive it: no window, a virtual clock that
// moves only when the test says so, input injected as events, pixels read
// from the composed screen or from any control.
//
//   plat::Headless hl;                // installs itself, resets the app
//   MyForm frm;  frm.Show();
//   hl.Click(frm.cmdOk);              // press and release over a control
//   hl.Advance(50);  plat::DoEvents(); // one timer period
//
// Code that waits in a loop (a modal window, a message box) takes the
// test's next scripted step each time it would block:
//
//   hl.Script({[&] { hl.Key(plat::VK_RETURN); }});
//   int answer = plat::MsgBox("Sure?", plat::vbYesNo);
//
// A loop that waits with no step left throws HeadlessStarved.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui_app.h"
#include "platform/ui_window.h"

namespace plat {

class HeadlessBackend;

class Headless {
 public:
  Headless();  // resets the app and installs a headless backend
  ~Headless();

  // ---- the clock
  uint64_t Now() const;
  // Moves the virtual clock (no events run until the next pump).
  void Advance(int ms);
  // Moves the clock in steps, pumping after each, so timers tick as they
  // would in real time.
  void Run(int ms, int stepMs = 10);

  // ---- input (queued; a pump or a waiting loop handles it)
  void MoveTo(int x, int y);
  void Press(int button = vbLeftButton);
  void Release(int button = vbLeftButton);
  void ClickAt(int x, int y, int button = vbLeftButton);
  // Moves to the centre of a control (or a point inside it), then clicks.
  void Click(const Control& control, int button = vbLeftButton);
  void ClickAt(const Control& control, int x, int y, int button = vbLeftButton);
  void MoveOver(const Control& control, int x = -1, int y = -1);
  void Key(int virtualKey, int shift = 0);  // down and up
  void Type(const std::string& cp1252);     // one Char event per byte
  void Quit();                              // the real window's close box
  void Wheel(int delta);
  // Any event as a desktop window would send it (a close request or a
  // press in a given form's window).
  void Send(const InputEvent& event);
  // Runs what is queued (DoEvents).
  void Pump();

  // ---- scripted steps for waiting loops
  void Script(std::vector<std::function<void()>> steps);
  void Then(std::function<void()> step);
  size_t StepsLeft() const;

  // ---- reading
  const Surface& Screen();  // composed now
  uint32_t PixelAt(int x, int y);  // 0x00RRGGBB of the screen
  // What a control shows on screen (clipped to what is visible of it).
  Surface Capture(const Control& control);
  // The screen point of a control's own (x, y).
  POINT ScreenPoint(const Control& control, int x, int y) const;
  int Presents() const;

 private:
  HeadlessBackend* backend_;
  POINT last_{0, 0};
};

}  // namespace plat
