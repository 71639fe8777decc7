#include "platform/ui_app.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/picture_cache.h"
#include "platform/ui_controls.h"
#include "platform/ui_headless.h"
#include "platform/ui_paint.h"
#include "platform/ui_window.h"

namespace plat {

struct DispatchScope {
  App& app;
  explicit DispatchScope(App& a) : app(a) { ++app.dispatchDepth_; }
  ~DispatchScope() { --app.dispatchDepth_; }
};

std::unique_ptr<Backend> CreateHeadlessBackendForApp();

App& App::Get() {
  static App app;
  return app;
}

App::App() {}

// The desktop windows normally go at the end of the loop. A backend still
// open here means the process is ending from inside the window system's
// library (Xlib ends it when a window was destroyed behind its back):
// calling back into it would hang, so the system takes the windows down.
App::~App() {
  if (backend_ && !backend_->IsHeadless()) {
    static Backend* const leftToTheSystem = backend_.release();
    (void)leftToTheSystem;
  }
}

void App::SetBackend(std::unique_ptr<Backend> backend) {
  backend_ = std::move(backend);
  implicitBackend_ = false;
}

Backend& App::backend() {
  if (!backend_) {
    backend_ = CreateHeadlessBackendForApp();
    implicitBackend_ = true;
  }
  return *backend_;
}

void App::SetWindowIcon(const Surface& picture, const Surface& mask) {
  windowIcon_ = Surface();
  if (picture.Empty() || picture.width != mask.width || picture.height != mask.height) return;
  windowIcon_ = picture;
  for (size_t i = 0; i < windowIcon_.pixels.size(); ++i) {
    bool shows = (mask.pixels[i] & 0xFFFFFF) == 0;
    windowIcon_.pixels[i] = (picture.pixels[i] & 0xFFFFFF) | (shows ? 0xFF000000u : 0u);
  }
}

void App::Reset() {
  popup_.reset();
  closedPopups_.clear();
  std::vector<Form*> forms = forms_;
  forms_.clear();
  for (Form* f : forms) f->ForceUnloaded();
  modal_.clear();
  graveyard_.clear();
  quitHandler_ = nullptr;
  quitForm_ = nullptr;
  idleTasks_.clear();
  windowIcon_ = Surface();
  ForgetSharedPictures();
  damage_.clear();
  damageAll_ = true;
  views_.clear();
  popupScratch_ = Surface();
  popupView_ = Surface();
  images_.clear();
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.clear();
  }
  cursor_ = POINT{-1, -1};
  cursorForm_ = nullptr;
  pressed_ = nullptr;
  pressedForm_ = nullptr;
  pressedButton_ = 0;
  hover_ = nullptr;
  hoverForm_ = nullptr;
  hoverValid_ = false;
  dirty_ = true;
  windowsChanged_ = true;
  paintsRequested_ = true;
  ++layoutVersion_;
  screenWidth_ = 1024;
  screenHeight_ = 768;
}

// Without a backend yet (forms built before the program starts) the clock
// reads 0; loading a form restarts its timers anyway.
uint64_t App::NowMs() { return backend_ ? backend_->NowMs() : 0; }

void App::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
  dirty_ = true;
  windowsChanged_ = true;
  ++layoutVersion_;
}

const Surface& App::ComposeScreen() {
  if (screen_.width != screenWidth_ || screen_.height != screenHeight_) screen_.Resize(screenWidth_, screenHeight_);
  screen_.Fill(ColorToPixel(GetSysColor(COLOR_BACKGROUND)));
  for (Form* f : forms_) {
    if (f->IsVisible()) f->Draw(screen_);
  }
  if (popup_) popup_->Draw(screen_);
  return screen_;
}

// ---------------------------------------------------------------- desktop windows

namespace {

template <class List>
auto EntryOf(List& list, Form* form) -> decltype(&list.begin()->second) {
  for (auto& [f, value] : list) {
    if (f == form) return &value;
  }
  return nullptr;
}

template <class List>
void DropEntry(List& list, Form* form) {
  list.erase(std::remove_if(list.begin(), list.end(), [form](const auto& e) { return e.first == form; }), list.end());
}

// Past this many rectangles a form's damage is kept as their union.
constexpr size_t kMaxDamageRects = 16;

}  // namespace

void App::Damage(Form* form, const RECT& screenRect) {
  dirty_ = true;
  // A hidden form (a buffer or a sprite sheet) shows nothing; showing it
  // composes it whole.
  if (damageAll_ || screenRect.IsEmpty() || !form || !form->IsVisible()) return;
  windowsChanged_ = true;
  std::vector<RECT>* rects = EntryOf(damage_, form);
  if (!rects) {
    damage_.emplace_back(form, std::vector<RECT>());
    rects = &damage_.back().second;
  }
  AddRect(*rects, screenRect, kMaxDamageRects);
}

// A board repaint names a few pictures thousands of times: the last one
// named moves to the front, so the search ends at once.
void App::ImageDrawn(PictureBox* box, bool onlyThroughContext) {
  dirty_ = true;
  windowsChanged_ = true;
  for (auto it = images_.begin(); it != images_.end(); ++it) {
    if (it->box != box) continue;
    it->pending = true;
    it->whole = it->whole || !onlyThroughContext;
    if (it != images_.begin()) images_.splice(images_.begin(), images_, it);
    return;
  }
  images_.push_front(DrawnImage{box, true, true});
}

// The game copies whole boards to change a few tiles: what shows changes
// only where the pixels do, found against the form's view, which holds
// what was last composed there. Where a control lies over the picture the
// view shows that control and the two differ: that part is composed again,
// which changes nothing. An image drawn on only through its context is
// looked at only where the context wrote.
void App::DamageDrawnImages() {
  for (DrawnImage& e : images_) {
    if (!e.pending) continue;
    e.pending = false;
    bool whole = e.whole;
    e.whole = false;
    std::vector<RECT> written = e.box->TakeWritten();
    Form* form = e.box->GetForm();
    bool shows = form && form->IsVisible();
    for (Control* c = e.box; c && shows; c = c->Container()) shows = c->Visible();
    // Hidden, it shows nothing; shown again (the box, a container or the
    // form), it is composed whole.
    if (!shows) continue;
    const Surface& image = static_cast<const PictureBox*>(e.box)->Canvas();
    RECT inner{0, 0, std::min(e.box->ScaleWidth(), image.width), std::min(e.box->ScaleHeight(), image.height)};
    POINT o = e.box->ScreenOrigin();
    o.x += e.box->BorderWidth();
    o.y += e.box->BorderWidth();
    const RECT content = form->ContentRectOnScreen();
    const Surface* view = EntryOf(views_, form);
    bool composed = view && view->width == content.Width() && view->height == content.Height();
    if (whole || !composed) written.assign(1, inner);
    for (const RECT& area : written) {
      RECT changed = IntersectRects(area, inner);
      if (composed) changed = DifferingRect(image, *view, changed, POINT{o.x - content.left, o.y - content.top});
      if (changed.IsEmpty()) continue;
      OffsetRect(changed, o.x, o.y);
      Damage(form, changed);
    }
  }
}

// A modal form stays above the visible form below it.
static Form* FormBelow(const std::vector<Form*>& forms, Form* form) {
  Form* below = nullptr;
  for (Form* f : forms) {
    if (f == form) return below;
    if (f->IsVisible()) below = f;
  }
  return nullptr;
}

std::vector<DesktopWindow> App::ComposeDesktopWindows() {
  DamageDrawnImages();
  std::vector<DesktopWindow> out;
  views_.erase(std::remove_if(views_.begin(), views_.end(),
                              [this](const auto& e) {
                                return std::find(forms_.begin(), forms_.end(), e.first) == forms_.end() ||
                                       !e.first->IsVisible();
                              }),
               views_.end());
  for (Form* f : forms_) {
    if (!f->IsVisible()) continue;
    DesktopWindow w;
    w.form = f;
    w.content = f->ContentRectOnScreen();
    w.title = f->Caption();
    w.decorated = f->Border() != BorderStyle::None;
    w.inTaskbar = f->ShowInTaskbar();
    w.centred = f->Centered();
    w.modal = f->IsModal();
    if (w.modal) w.owner = FormBelow(forms_, f);
    OfferOf(f, w);
    Surface* view = EntryOf(views_, f);
    if (!view) {
      views_.emplace_back(f, Surface());
      view = &views_.back().second;
    }
    RECT whole{0, 0, w.content.Width(), w.content.Height()};
    if (view->width != whole.right || view->height != whole.bottom) {
      view->Resize(whole.right, whole.bottom);
      w.damage.push_back(whole);
    } else if (damageAll_) {
      w.damage.push_back(whole);
    } else if (std::vector<RECT>* rects = EntryOf(damage_, f)) {
      for (RECT r : *rects) {
        OffsetRect(r, -w.content.left, -w.content.top);
        r = IntersectRects(r, whole);
        if (!r.IsEmpty()) w.damage.push_back(r);
      }
    }
    for (const RECT& r : w.damage) f->DrawContent(*view, r);
    w.pixels = view;
    out.push_back(std::move(w));
  }
  if (popup_) {
    RECT box = IntersectRects(popup_->Bounds(), RECT{0, 0, 1 << 15, 1 << 15});
    if (!box.IsEmpty()) {
      // Popups draw in screen pixels: onto a scratch screen, then cut out.
      int sw = std::max(screenWidth_, box.right);
      int sh = std::max(screenHeight_, box.bottom);
      if (popupScratch_.width != sw || popupScratch_.height != sh) popupScratch_.Resize(sw, sh);
      DesktopWindow w;
      w.owner = popup_->Owner();
      w.content = box;
      w.decorated = false;
      w.inTaskbar = false;
      RECT whole{0, 0, box.Width(), box.Height()};
      if (damageAll_ || popupView_.width != whole.right || popupView_.height != whole.bottom) {
        // Where the box holds no drop-down (beside a submenu) it shows the
        // window below, as a see-through popup would.
        Dc under(popupScratch_, POINT{0, 0}, box);
        paint::Fill(&under, box, RGB(0, 0, 0));
        if (Surface* below = EntryOf(views_, w.owner)) {
          RECT at = w.owner->ContentRectOnScreen();
          BitBlt(&under, at.left, at.top, below->width, below->height, *below, 0, 0, SRCCOPY);
        }
        popup_->Draw(popupScratch_);
        popupView_.Resize(whole.right, whole.bottom);
        Dc dc(popupView_);
        BitBlt(&dc, 0, 0, whole.right, whole.bottom, popupScratch_, box.left, box.top, SRCCOPY);
        w.damage.push_back(whole);
      }
      w.pixels = &popupView_;
      out.push_back(std::move(w));
    }
  } else if (popupScratch_.width) {
    popupScratch_ = Surface();
    popupView_ = Surface();
  }
  damage_.clear();
  damageAll_ = false;
  windowsChanged_ = false;
  return out;
}

// The window manager offers what works on the form: the close of a form
// that a close request reaches, the buttons of its control box.
void App::OfferOf(Form* form, DesktopWindow& w) const {
  w.movable = form->Movable();
  w.closable = OffersClose(form);
  w.minimisable = form->ControlBox() && form->MinButton();
  w.maximisable = form->ControlBox() && form->MaxButton();
  w.dialog = w.modal && w.owner && form != quitForm_;
}

bool App::OffersClose(Form* form) const {
  if (quitHandler_ && form == quitForm_) return true;
  return form->HasCloseBox() && FindMenuItem(GetSystemMenu(form, false), SC_CLOSE, MF_BYCOMMAND);
}

Form* App::ActiveForm() const {
  if (!modal_.empty()) {
    // A form shown above the modal one (a window it opened) takes the keys.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
      if ((*it)->IsVisible()) return *it;
      if (*it == modal_.back()) break;
    }
    return modal_.back();
  }
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    if ((*it)->IsVisible()) return *it;
  }
  return nullptr;
}

void App::AddForm(Form* form) {
  if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
  WindowsChanged();
}

// The forms below a window that goes away get a Paint, as exposed windows do.
static void ExposeForms(const std::vector<Form*>& forms) {
  for (Form* f : forms) {
    if (!f->IsVisible()) continue;
    f->RequestPaint();
    for (Control* c : f->Controls()) {
      if (c->Kind() == ControlKind::PictureBox) {
        auto* box = static_cast<PictureBox*>(c);
        if (!box->AutoRedraw()) box->RequestPaint();
      }
    }
  }
}

void App::RemoveForm(Form* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  DropEntry(damage_, form);
  DropEntry(views_, form);
  modal_.erase(std::remove(modal_.begin(), modal_.end(), form), modal_.end());
  if (popup_ && popup_->Owner() == form) ClosePopup();
  ForgetFormInput(form);
  ExposeForms(forms_);
  WindowsChanged();
}

void App::BringToTop(Form* form) {
  auto it = std::find(forms_.begin(), forms_.end(), form);
  if (it != forms_.end()) forms_.erase(it);
  forms_.push_back(form);
  WindowsChanged();
}

void App::PushModal(Form* form) {
  modal_.push_back(form);
  WindowsChanged();
}

void App::PopModal(Form* form) {
  auto it = std::find(modal_.rbegin(), modal_.rend(), form);
  if (it != modal_.rend()) modal_.erase(std::next(it).base());
  WindowsChanged();
}

void App::WindowsChanged() {
  dirty_ = true;
  windowsChanged_ = true;
  ++layoutVersion_;
}

void App::AddTimer(Timer* timer) { timers_.push_back(timer); }

void App::RemoveTimer(Timer* timer) { timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end()); }

void App::OpenPopup(std::unique_ptr<Popup> popup) {
  ClosePopup();
  popup_ = std::move(popup);
  WindowsChanged();
}

void App::ClosePopup() {
  if (popup_) {
    Form* owner = popup_->Owner();
    // The owner's menu bar showed the menu open: it is drawn again closed.
    if (owner && (owner->openMenu || owner->keyMenu)) Invalidate();
    if (owner) owner->openMenu = nullptr;
    if (owner) owner->keyMenu = nullptr;
    closedPopups_.push_back(std::move(popup_));
  }
  WindowsChanged();
}

void App::ForgetControl(Control* control) {
  ++layoutVersion_;
  images_.remove_if([control](const DrawnImage& e) { return e.box == control; });
  if (pressed_ == control) pressed_ = nullptr;
  if (hover_ == control) {
    hover_ = nullptr;
    hoverValid_ = false;
  }
}

void App::ForgetFormInput(Form* form) {
  if (cursorForm_ == form) {
    cursorForm_ = nullptr;
    cursor_ = POINT{-1, -1};
  }
  if (pressedForm_ == form) {
    pressedForm_ = nullptr;
    pressed_ = nullptr;
    pressedButton_ = 0;
  }
  if (hoverForm_ == form) {
    hoverForm_ = nullptr;
    hover_ = nullptr;
    hoverValid_ = false;
  }
}

void App::Bury(std::unique_ptr<Form> form) { graveyard_.push_back(std::move(form)); }

void App::Post(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  if (backend_) backend_->Wake();
}

void App::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (auto& t : tasks) {
    CountDispatch();
    t();
  }
}

// ---------------------------------------------------------------- hit testing

namespace {

bool FormTakesInput(const std::vector<Form*>& forms, const std::vector<Form*>& modal, Form* form) {
  if (modal.empty()) return true;
  // Only the top modal form and what lies above it in z-order.
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    if (*it == form) return true;
    if (*it == modal.back()) return false;
  }
  return false;
}

RECT ControlRect(const Control* c) { return RECT{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()}; }

// Topmost live control under p (container coordinates) among list.
Control* HitTestList(std::vector<Control*>& list, POINT p) {
  for (int pass = 0; pass < 2; ++pass) {
    bool graphical = pass == 1;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      Control* c = *it;
      if (c->IsGraphical() != graphical) continue;
      if (!c->Visible() || !c->Enabled() || !c->TakesMouse()) continue;
      if (!PtInRect(ControlRect(c), p)) continue;
      if (c->Kind() == ControlKind::PictureBox) {
        auto* box = static_cast<PictureBox*>(c);
        int b = box->BorderWidth();
        POINT inner{p.x - c->Left() - b, p.y - c->Top() - b};
        if (inner.x >= 0 && inner.y >= 0 && inner.x < box->ScaleWidth() && inner.y < box->ScaleHeight()) {
          if (Control* child = HitTestList(c->Children(), inner)) return child;
        }
      }
      return c;
    }
  }
  return nullptr;
}

}  // namespace

// Which form and control the screen point falls on (control null: the
// form's client area; form null: nothing that takes input).
struct HitResult {
  Form* form = nullptr;
  Control* control = nullptr;
  bool client = false;
};

// With only set (the desktop window the point came from), that form alone.
static HitResult HitTestScreen(const std::vector<Form*>& forms, const std::vector<Form*>& modal, POINT p,
                               Form* only) {
  HitResult r;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    Form* f = *it;
    if (!f->IsVisible() || (only && f != only)) continue;
    if (!PtInRect(f->WindowRect(), p)) continue;
    if (!FormTakesInput(forms, modal, f)) return r;
    r.form = f;
    RECT client = f->ClientRectOnScreen();
    if (PtInRect(client, p)) {
      r.client = true;
      r.control = HitTestList(f->Children(), POINT{p.x - client.left, p.y - client.top});
    }
    return r;
  }
  return r;
}

// The pointer's own point is looked for in the desktop window it is in.
Control* App::ControlAt(POINT screen) const {
  bool atPointer = screen.x == cursor_.x && screen.y == cursor_.y;
  return HitTestScreen(forms_, modal_, screen, atPointer ? cursorForm_ : nullptr).control;
}

static POINT LocalPoint(Control* c, Form* f, POINT screen) {
  if (c) {
    POINT o = c->ScreenOrigin();
    return POINT{screen.x - o.x, screen.y - o.y};
  }
  RECT client = f->ClientRectOnScreen();
  return POINT{screen.x - client.left, screen.y - client.top};
}

static void FireMouseOn(Form* f, Control* c, int which, int button, int shift, POINT screen) {
  POINT p = LocalPoint(c, f, screen);
  if (c) {
    c->FireMouse(which, button, shift, p.x, p.y);
    if (which == 0) c->OnMouseDown(button, p.x, p.y);
    if (which == 1) c->OnMouseMove(button, p.x, p.y);
  } else {
    Form::BusyGuard guard(f);
    if (which == 0) f->Form_MouseDown(button, shift, p.x, p.y);
    if (which == 1) f->Form_MouseMove(button, shift, p.x, p.y);
    if (which == 2) f->Form_MouseUp(button, shift, p.x, p.y);
  }
}

// ---------------------------------------------------------------- input

void App::ProcessInput(const InputEvent& event) {
  CountDispatch();
  switch (event.kind) {
    case InputKind::MouseMove:
    case InputKind::MouseDown:
    case InputKind::MouseUp:
    case InputKind::Wheel:
      RouteMouse(event);
      break;
    case InputKind::KeyDown:
    case InputKind::KeyUp:
    case InputKind::Char:
      RouteKey(event);
      break;
    case InputKind::Activate:
      // Alt held while the desktop switched windows (Alt+Tab) is no Alt alone.
      altAlone_ = false;
      if (event.form && event.form->IsVisible() && TakesInput(event.form)) BringToTop(event.form);
      break;
    case InputKind::Quit:
      if (event.form) {
        RequestClose(event.form);
      } else if (quitHandler_) {
        quitHandler_();
      } else if (Form* f = ActiveForm()) {
        SendMessage(f, WM_CLOSE, 0, 0);
      }
      break;
  }
}

bool App::TakesInput(Form* form) const { return FormTakesInput(forms_, modal_, form); }

void App::RequestClose(Form* form) {
  if (!form->IsVisible() || !TakesInput(form)) return;
  if (!OffersClose(form)) return;
  if (quitHandler_ && form == quitForm_) {
    quitHandler_();
    return;
  }
  SendMessage(form, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void App::RouteMouse(const InputEvent& event) {
  if (event.kind != InputKind::Wheel) {
    cursor_ = POINT{event.x, event.y};
    cursorForm_ = event.form;
  }
  if (event.kind == InputKind::MouseDown) altAlone_ = false;
  POINT p{event.x, event.y};
  if (event.kind == InputKind::Wheel) p = cursor_;
  if (popup_) {
    if (popup_->OnMouse(event)) return;
    if (event.kind == InputKind::MouseDown) {
      bool taken = popup_->TakesClosingPress();
      ClosePopup();
      if (taken) return;  // a click outside an open menu only closes it
    }
  }

  // While a button is held, the control that took the press gets the moves
  // and the release, wherever the pointer is.
  if (pressedButton_ && (event.kind == InputKind::MouseMove || event.kind == InputKind::MouseUp)) {
    Form* f = pressedForm_;
    Control* c = pressed_;
    if (!f) {
      if (event.kind == InputKind::MouseUp) pressedButton_ = 0;
      return;
    }
    if (event.kind == InputKind::MouseMove) {
      FireMouseOn(f, c, 1, pressedButton_, event.shift, p);
      return;
    }
    int button = event.button;
    pressedButton_ &= ~button;
    HitResult now = HitTestScreen(forms_, modal_, p, event.form);
    bool inside = now.form == f && now.client && now.control == c;
    POINT local = LocalPoint(c, f, p);
    if (c) {
      c->FireMouse(2, button, event.shift, local.x, local.y);
      // The handler may have unloaded the control or its form.
      if (pressed_ == c) {
        c->OnMouseUp(button, local.x, local.y, inside);
        if (inside && button == vbLeftButton && pressed_ == c && c->ClicksOnRelease()) c->FireClick();
      }
    } else {
      {
        Form::BusyGuard guard(f);
        f->Form_MouseUp(button, event.shift, local.x, local.y);
      }
      if (inside && button == vbLeftButton && pressedForm_ == f && f->IsLoaded()) {
        Form::BusyGuard guard(f);
        f->Form_Click();
      }
    }
    if (!pressedButton_) {
      pressed_ = nullptr;
      pressedForm_ = nullptr;
    }
    hoverValid_ = false;
    return;
  }

  if (event.kind == InputKind::MouseUp) {
    // Release of a press that went to the frame (close box).
    HitResult r = HitTestScreen(forms_, modal_, p, event.form);
    if (r.form && !r.client && r.form->HasCloseBox() && PtInRect(r.form->CloseBoxRect(), p) &&
        r.form == closeBoxPressed_) {
      closeBoxPressed_ = nullptr;
      if (FindMenuItem(GetSystemMenu(r.form, false), SC_CLOSE, MF_BYCOMMAND))
        SendMessage(r.form, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    closeBoxPressed_ = nullptr;
    return;
  }

  if (event.kind == InputKind::MouseDown) CheckHover();
  // A press in a desktop window of its own raises that window here too.
  if (event.kind == InputKind::MouseDown && event.form && event.form->IsVisible() && TakesInput(event.form) &&
      ActiveForm() != event.form)
    BringToTop(event.form);
  HitResult r = HitTestScreen(forms_, modal_, p, event.form);
  if (!r.form) return;

  if (event.kind == InputKind::Wheel) {
    if (r.control) r.control->OnWheel(event.wheel);
    return;
  }

  if (event.kind == InputKind::MouseMove) r.form->SetHotMenu(r.client ? nullptr : r.form->MenuBarItemAt(p));
  if (!r.client) {
    if (event.kind != InputKind::MouseDown) return;
    if (r.form->HasCloseBox() && PtInRect(r.form->CloseBoxRect(), p)) {
      closeBoxPressed_ = r.form;
      return;
    }
    if (MenuItem* item = r.form->MenuBarItemAt(p)) OpenMenuBarItem(r.form, item);
    return;
  }

  if (event.kind == InputKind::MouseMove) {
    FireMouseOn(r.form, r.control, 1, 0, event.shift, p);
    hover_ = r.control;
    hoverForm_ = r.form;
    hoverValid_ = true;
    return;
  }

  // Press.
  pressed_ = r.control;
  pressedForm_ = r.form;
  pressedButton_ |= event.button;
  if (r.control && r.control->CanFocus()) r.form->SetFocusTo(r.control);
  FireMouseOn(r.form, r.control, 0, event.button, event.shift, p);
}

void App::CheckHover() {
  if (pressedButton_ || popup_ || cursor_.x < 0) return;
  // A pointer that stood still while nothing came, went or moved is over
  // the control it was over.
  bool stood = hoverCursor_.x == cursor_.x && hoverCursor_.y == cursor_.y && hoverCursorForm_ == cursorForm_;
  if (hoverValid_ && stood && hoverVersion_ == layoutVersion_) return;
  hoverVersion_ = layoutVersion_;
  hoverCursor_ = cursor_;
  hoverCursorForm_ = cursorForm_;
  HitResult r = HitTestScreen(forms_, modal_, cursor_, cursorForm_);
  if (!r.form || !r.client) {
    hoverValid_ = false;
    hover_ = nullptr;
    hoverForm_ = nullptr;
    return;
  }
  if (hoverValid_ && r.form == hoverForm_ && r.control == hover_) return;
  hover_ = r.control;
  hoverForm_ = r.form;
  hoverValid_ = true;
  // What lies under a pointer that has not moved changed (a control shown,
  // hidden, created or moved; a window gone; a button released): tell the
  // one now there, as if the pointer had moved onto it.
  CountDispatch();
  FireMouseOn(r.form, r.control, 1, 0, 0, cursor_);
}

static Control* LiveFocus(Form* f) {
  Control* c = f->ActiveControl();
  return (c && c->IsLive()) ? c : nullptr;
}

// F10, or Alt pressed and let go alone, selects the first item of the
// active window's menu bar, or leaves the menu that is open.
bool App::MenuKey(const InputEvent& event) {
  bool f10 = event.kind == InputKind::KeyDown && event.key == VK_F1 + 9;
  if (event.kind == InputKind::KeyDown) altAlone_ = event.key == VK_MENU;
  bool altLetGo = event.kind == InputKind::KeyUp && event.key == VK_MENU && altAlone_;
  if (event.kind == InputKind::KeyUp && event.key == VK_MENU) altAlone_ = false;
  if (!f10 && !altLetGo) return false;
  if (popup_) {
    ClosePopup();
    return true;
  }
  Form* f = ActiveForm();
  if (!f || !f->HasMenuBar()) return false;
  for (MenuItem* item : f->MenuBar().ShownItems()) {
    if (!item->Enabled()) continue;
    SelectMenuBarItem(f, item);
    return true;
  }
  return false;
}

void App::RouteKey(const InputEvent& event) {
  if (MenuKey(event)) return;
  if (popup_) {
    popup_->OnKey(event);
    return;
  }
  Form* f = ActiveForm();
  if (!f) return;
  if (event.kind == InputKind::KeyUp) return;
  if (event.kind == InputKind::Char) {
    int ch = event.ch;
    if (f->KeyPreview()) {
      Form::BusyGuard guard(f);
      f->Form_KeyPress(ch);
      if (!ch) return;
    }
    Control* c = LiveFocus(f);
    if (!c) {
      if (!f->KeyPreview()) {
        Form::BusyGuard guard(f);
        f->Form_KeyPress(ch);
      }
      return;
    }
    c->FireKeyPress(ch);
    if (ch && c->GetForm() == f && LiveFocus(f) == c) c->OnChar(ch);
    return;
  }

  int key = event.key;
  if (f->KeyPreview()) {
    Form::BusyGuard guard(f);
    f->Form_KeyDown(key, event.shift);
    if (!key) return;
  }
  Control* c = LiveFocus(f);
  if (key == VK_TAB) {
    f->MoveFocus((event.shift & vbShiftMask) == 0);
    return;
  }
  if (key == VK_RETURN) {
    if (c && c->Kind() == ControlKind::CommandButton) {
      c->FireClick();
      return;
    }
    if (Control* def = f->DefaultButton()) {
      def->FireClick();
      return;
    }
  }
  if (key == VK_ESCAPE) {
    if (Control* cancel = f->CancelButton()) {
      cancel->FireClick();
      return;
    }
  }
  if (!c) {
    if (!f->KeyPreview()) {
      Form::BusyGuard guard(f);
      f->Form_KeyDown(key, event.shift);
    }
    return;
  }
  c->FireKeyDown(key, event.shift);
  if (key && LiveFocus(f) == c) c->OnKeyDown(key, event.shift);
}

// ---------------------------------------------------------------- timers and paints

void App::FireTimers() {
  uint64_t now = NowMs();
  std::vector<Timer*> due;
  for (Timer* t : timers_) {
    if (t->Armed() && now >= t->Due()) due.push_back(t);
  }
  for (Timer* t : due) {
    // An earlier handler may have stopped or destroyed it.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (!t->Armed() || NowMs() < t->Due()) continue;
    t->Fire(NowMs());
    dirty_ = true;
  }
}

// Only a loop that truly sleeps leaves ticks for later; a headless test
// moves its clock itself and gets every tick as it comes.
bool App::TicksLate(const Timer& timer) const {
  return backend_ && !backend_->IsHeadless() && timer.Armed() && timer.MayTickLate && timer.MayTickLate();
}

// The ticks the loop did not wake for, each at its own time in turn.
bool App::RunLateTicks() {
  uint64_t now = NowMs();
  auto lateAndDue = [&](const Timer* t) { return TicksLate(*t) && t->Due() <= now; };
  if (std::none_of(timers_.begin(), timers_.end(), lateAndDue)) return false;
  bool ran = false;
  // A tick may add or remove timers.
  std::vector<Timer*> timers = timers_;
  for (Timer* t : timers) {
    while (std::find(timers_.begin(), timers_.end(), t) != timers_.end() && lateAndDue(t)) {
      t->Fire(t->Due());
      ran = true;
    }
  }
  return ran;
}

int App::MsUntilNextTimer() {
  uint64_t now = NowMs();
  // With nothing due, the loop still looks once a second.
  int best = 1000;
  for (Timer* t : timers_) {
    if (!t->Armed() || TicksLate(*t)) continue;
    int64_t left = static_cast<int64_t>(t->Due()) - static_cast<int64_t>(now);
    best = static_cast<int>(std::min<int64_t>(best, std::max<int64_t>(0, left)));
  }
  return best;
}

void App::SendPaints() {
  if (!paintsRequested_) return;
  paintsRequested_ = false;
  std::vector<Form*> forms = forms_;
  for (Form* f : forms) {
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) continue;
    if (!f->IsVisible()) continue;
    if (f->PaintPending()) {
      CountDispatch();
      f->SendPaint();
      dirty_ = true;
    }
    std::vector<Control*> controls = f->Controls();
    for (Control* c : controls) {
      if (!f->IsLoaded()) break;
      if (c->Kind() != ControlKind::PictureBox) continue;
      auto& regs = f->Controls();
      if (std::find(regs.begin(), regs.end(), c) == regs.end()) continue;
      auto* box = static_cast<PictureBox*>(c);
      if (box->PaintPending()) {
        CountDispatch();
        box->FirePaint();
        dirty_ = true;
      }
    }
  }
}

void App::PresentIfDirty() {
  if (!dirty_ || !backend_) return;
  dirty_ = false;
  lastPresentMs_ = NowMs();
  if (backend_->IsHeadless()) {
    backend_->Present(screen_);
    return;
  }
  if (backend_->ShowsDesktopWindows()) {
    // Nothing drawn, shown, hidden, moved or retitled: nothing to hand over.
    if (!windowsChanged_ && !backend_->Settling()) return;
    backend_->PresentWindows(ComposeDesktopWindows());
    return;
  }
  Form* top = ActiveForm();
  std::string title = top ? top->Caption() : std::string();
  if (title != lastTitle_) {
    lastTitle_ = title;
    backend_->SetTitle(title);
  }
  backend_->Present(ComposeScreen());
}

bool App::ProcessPending() {
  // What handlers find must not depend on whether the loop woke for a tick.
  if (RunLateTicks()) dirty_ = true;
  bool did = false;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    did = !posted_.empty();
  }
  RunPosted();
  InputEvent e;
  while (backend().PollEvent(e)) {
    ProcessInput(e);
    CheckHover();
    did = true;
  }
  uint64_t before = NowMs();
  bool anyDue = false;
  for (Timer* t : timers_) anyDue = anyDue || (t->Armed() && before >= t->Due());
  if (anyDue) {
    FireTimers();
    did = true;
  }
  SendPaints();
  CheckHover();
  closedPopups_.clear();
  // Forms retired by FormRef go once nothing of theirs is running.
  graveyard_.erase(std::remove_if(graveyard_.begin(), graveyard_.end(),
                                  [](const std::unique_ptr<Form>& f) { return f->Busy() == 0 && !f->IsLoaded(); }),
                   graveyard_.end());
  if (did) dirty_ = true;
  return did;
}

void App::Pump(bool wait) {
  DispatchScope scope(*this);
  if (backend().IsHeadless()) CountDispatch();
  bool did = ProcessPending();
  if (!did && wait) {
    PresentIfDirty();
    if (!idleTasks_.empty()) {
      // One task a pump: whatever came in meanwhile is taken next.
      std::function<void()> task = std::move(idleTasks_.front());
      idleTasks_.erase(idleTasks_.begin());
      CountDispatch();
      task();
      PresentIfDirty();
      return;
    }
    backend().WaitEvent(MsUntilNextTimer());
    ProcessPending();
  }
  if (wait || NowMs() - lastPresentMs_ >= 15) PresentIfDirty();
}

// ---------------------------------------------------------------- the loop, VB-style

int RunProgram(const std::function<void()>& start) {
  App& app = App::Get();
  if (!app.HasBackend()) {
    // No display to show a window on (none running, none allowed): say so
    // and end, rather than die on the error.
    try {
      app.SetBackend(CreateSdlBackend());
    } catch (const std::runtime_error& failure) {
      std::fprintf(stderr, "No window can be opened: %s\n", failure.what());
      return 1;
    }
  }
  int code = 0;
  try {
    start();
    for (;;) {
      bool anyLoaded = false;
      for (Form* f : app.Forms()) anyLoaded = anyLoaded || f->IsLoaded();
      if (!anyLoaded) break;
      app.Pump(true);
    }
  } catch (const EndProgram& end) {
    code = end.exitCode;
  }
  app.Reset();
  // The desktop windows and the window system's connection go with the loop.
  if (!app.backend().IsHeadless()) app.SetBackend(nullptr);
  return code;
}

void DoEvents() { App::Get().Pump(false); }

void End(int exitCode) { throw EndProgram{exitCode}; }

void Sleep(int ms) {
  App& app = App::Get();
  app.Pump(false);
  app.backend().Delay(ms);
}

void PostToMainLoop(std::function<void()> task) { App::Get().Post(std::move(task)); }

uint64_t TickCount() { return App::Get().NowMs(); }

}  // namespace plat
