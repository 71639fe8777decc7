/*
 * Implements the forms, their controls and the message procedures between them, all reporting to
 * the one App. Messages pass through SendMessage to the form's procedure, and DefFormProc turns
 * them into form events and menu clicks. Named controls enter their form's registry when
 * constructed and leave it when destroyed; focus, tab order and button lookups work from that
 * registry. A changed control only reports damage or an invalidation, and Form::Draw or
 * DrawContent later composes the picture from the menu bar, the kept surface and the children. A
 * form is live between Load and Unload, and a modal Show pumps App until the form is hidden or
 * unloaded.
 */
#include "platform/ui_window.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/ui_controls.h"
#include "platform/ui_paint.h"

namespace plat {

// ---------------------------------------------------------------- window procedures

LRESULT DefFormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return 0;
  switch (msg) {
    case WM_PAINT: {
      Form::BusyGuard guard(hwnd);
      hwnd->Form_Paint();
      return 0;
    }
    case WM_CLOSE:
      hwnd->Unload(UnloadMode::FormControlMenu);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits are masked off because Win32 reserves them in system commands. Closing
      // is sent as a message instead of calling Unload, so a procedure installed with
      // SetWindowLong sees WM_CLOSE too.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_INITMENUPOPUP: {
      // VB's Click of a menu that opens a drop-down.
      auto* menu = reinterpret_cast<MenuItem*>(wParam);
      // Entries of the layer's own menus have no name and therefore no Click to run; a menu of
      // another form is ignored as well.
      if (menu && !menu->Name().empty() && menu->GetForm() == hwnd) menu->FireClick();
      return 0;
    }
    case WM_COMMAND: {
      MenuItem* item = hwnd->FindMenuById(static_cast<UINT>(wParam & 0xFFFF));
      // IsLive also looks at the parent menus, so a command for an item under a disabled or
      // removed menu does nothing.
      if (item && item->IsLive()) item->FireClick();
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return 0;
  return CallWindowProc(hwnd->proc, hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return DefFormProc(hwnd, msg, wParam, lParam);
  return proc(hwnd, msg, wParam, lParam);
}

intptr_t SetWindowLong(HWND hwnd, int index, intptr_t value) {
  if (!hwnd || index != GWL_WNDPROC) return 0;
  intptr_t old = reinterpret_cast<intptr_t>(hwnd->proc);
  // Zero puts the default procedure back instead of storing null. The returned old value can be
  // handed to CallWindowProc, which is how a replacement passes on what it does not handle.
  hwnd->proc = value ? reinterpret_cast<WNDPROC>(value) : DefFormProc;
  return old;
}

intptr_t GetWindowLong(HWND hwnd, int index) {
  if (!hwnd || index != GWL_WNDPROC) return 0;
  return reinterpret_cast<intptr_t>(hwnd->proc);
}

bool SetProp(HWND hwnd, const std::string& name, intptr_t value) {
  if (!hwnd) return false;
  // Names are upper-cased here, in GetProp and in RemoveProp alike, so "Key" and "KEY" share one
  // entry and a second SetProp overwrites the first.
  hwnd->props[ToUpperCp1252(name)] = value;
  return true;
}

intptr_t GetProp(HWND hwnd, const std::string& name) {
  if (!hwnd) return 0;
  auto it = hwnd->props.find(ToUpperCp1252(name));
  // A missing property and one stored as 0 look the same to the caller.
  return it == hwnd->props.end() ? 0 : it->second;
}

intptr_t RemoveProp(HWND hwnd, const std::string& name) {
  if (!hwnd) return 0;
  auto it = hwnd->props.find(ToUpperCp1252(name));
  if (it == hwnd->props.end()) return 0;
  intptr_t v = it->second;
  hwnd->props.erase(it);
  return v;
}

// ---------------------------------------------------------------- fonts

HFONT Font::Handle() const {
  return CreateFont(name, PointsToHeight(size), bold ? FW_BOLD : FW_NORMAL, italic, underline);
}

// ---------------------------------------------------------------- controls

Parent::Parent(PictureBox* p) : form(p->GetForm()), box(p) {}

// Kind, name, form and box are set before the body runs because Register reads the kind to decide
// whether the control belongs in a child list.
Control::Control(Parent parent, std::string name, ControlKind kind)
    : kind_(kind), name_(std::move(name)), form_(parent.form), box_(parent.box) {
  // Unnamed items (the roots and entries of the layer's own menus) stay
  // out of the registry.
  if (form_ && !name_.empty()) form_->Register(this, box_);
}

Control::~Control() {
  App::Get().ForgetControl(this);
  // Children are not owned: they outlive the box with no parent, so that their own destructors do
  // not reach into this one's list afterwards.
  for (Control* c : children_) c->box_ = nullptr;
  if (form_ && !name_.empty()) form_->Unregister(this);
  // Unregister clears the form's lists only, so the entry in the enclosing box is taken out here.
  if (box_) {
    auto& siblings = box_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void Control::Changed() {
  App& app = App::Get();
  app.NoteLayoutChange();
  // A menu item has no rectangle on the client area, so everything is redrawn for it. Other
  // controls damage their own area: with the client area at (100, 50), a 30 by 40 control at (10,
  // 20) damages {110, 70, 140, 110}.
  if (!form_ || kind_ == ControlKind::MenuItem) {
    app.Invalidate();
    return;
  }
  POINT o = ScreenOrigin();
  app.Damage(form_, RECT{o.x, o.y, o.x + base_.width, o.y + base_.height});
}

// Changed reads the current bounds, so it has to run both before and after they are replaced; with
// one call alone, either the old place would keep a stale picture or the new one would stay
// undrawn.
void Control::Move(int left, int top, int width, int height) {
  if (left == base_.left && top == base_.top && width == base_.width && height == base_.height) return;
  Changed();  // where it was
  base_.left = left;
  base_.top = top;
  base_.width = std::max(0, width);
  base_.height = std::max(0, height);
  Changed();
}

void Control::MoveTwips(int left, int top, int width, int height) {
  Move(Tw(left), Tw(top), Tw(width), Tw(height));
}

void Control::SetVisible(bool visible) {
  if (base_.visible == visible) return;
  base_.visible = visible;
  Changed();
}

void Control::SetEnabled(bool enabled) {
  if (base_.enabled == enabled) return;
  base_.enabled = enabled;
  Changed();
}

// True when the control and everything that contains it is visible and enabled. Menu items follow
// their parent menus, other controls their boxes. Whether the form itself is shown plays no part,
// which lets Show choose a focus before the first drawing.
bool Control::IsLive() const {
  if (!base_.visible || !base_.enabled) return false;
  if (!form_) return false;
  if (kind_ == ControlKind::MenuItem) {
    auto* item = static_cast<const MenuItem*>(this);
    for (MenuItem* p = item->ParentMenu(); p; p = p->ParentMenu()) {
      if (p->Name().empty()) break;  // the bar root
      if (!p->Visible() || !p->Enabled() || p->Removed()) return false;
    }
    return !item->Removed();
  }
  for (Control* b = box_; b; b = b->box_) {
    if (!b->base_.visible || !b->base_.enabled) return false;
  }
  return true;
}

// Lists are drawn from first to last, so the end of the list is the top. Position 0 turns {a, b,
// c} into {b, c, a} for a; another value sends the control to the bottom. Menu items and timers
// are in no such list and return early.
void Control::ZOrder(int position) {
  std::vector<Control*>* list = box_ ? &box_->children_ : (form_ ? &form_->Children() : nullptr);
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), this);
  if (it == list->end()) return;
  list->erase(it);
  if (position == 0) {
    list->push_back(this);
  } else {
    list->insert(list->begin(), this);
  }
  Changed();
}

void Control::SetFocus() {
  if (form_) form_->SetFocusTo(this);
}

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

// Adds up the offsets from the control outwards. A control at left 5 in a picture box at left 20
// with a border of 2, on a client area starting at 103, lies at 5 + 20 + 2 + 103 = 130.
// DrawChildren must apply the same border, or damage and drawing would drift apart.
POINT Control::ScreenOrigin() const {
  POINT p{base_.left, base_.top};
  for (Control* b = box_; b; b = b->box_) {
    int border = b->kind_ == ControlKind::PictureBox ? static_cast<const PictureBox*>(b)->BorderWidth() : 0;
    p.x += b->base_.left + border;
    p.y += b->base_.top + border;
  }
  if (form_) {
    RECT client = form_->ClientRectOnScreen();
    p.x += client.left;
    p.y += client.top;
  }
  return p;
}

bool Control::IsGraphical() const {
  // These kinds are drawn in the first pass of DrawChildren and so lie beneath their other
  // siblings, whatever their place in the list.
  switch (kind_) {
    case ControlKind::Image:
    case ControlKind::Label:
    case ControlKind::Line:
    case ControlKind::Shape:
      return true;
    default:
      return false;
  }
}

void Control::FireClick() {
  Form::BusyGuard guard(form_);
  // An element of a control array reports to the array's handler with its index. Its own handler
  // is not tried even when the array has none; the other Fire methods follow the same rule.
  if (array_) {
    if (array_->Click) array_->Click(index_);
  } else if (Click) {
    Click();
  }
}

void Control::FireMouse(int which, int button, int shift, int x, int y) {
  Form::BusyGuard guard(form_);
  if (array_) {
    // 0 means button down, 1 a move, and any other value button up.
    auto& h = which == 0 ? array_->MouseDown : which == 1 ? array_->MouseMove : array_->MouseUp;
    if (h) h(index_, button, shift, x, y);
  } else {
    auto& h = which == 0 ? MouseDown : which == 1 ? MouseMove : MouseUp;
    if (h) h(button, shift, x, y);
  }
}

void Control::FireChange() {
  Form::BusyGuard guard(form_);
  if (array_) {
    if (array_->Change) array_->Change(index_);
  } else if (Change) {
    Change();
  }
}

void Control::FireKeyPress(int& ch) {
  Form::BusyGuard guard(form_);
  if (array_) {
    if (array_->KeyPress) array_->KeyPress(index_, ch);
  } else if (KeyPress) {
    KeyPress(ch);
  }
}

void Control::FireKeyDown(int& key, int shift) {
  Form::BusyGuard guard(form_);
  if (array_) {
    if (array_->KeyDown) array_->KeyDown(index_, key, shift);
  } else if (KeyDown) {
    KeyDown(key, shift);
  }
}

void Control::CopyFrom(const Control& other) {
  // The tab index was given by Register and belongs to this control; taking the model's would put
  // both at the same place in the tab order. Name, index and box are not part of what is copied.
  int tabIndex = base_.tabIndex;
  base_ = other.base_;
  base_.tabIndex = tabIndex;
  Changed();
}

void Control::CopyLoaded(const Control& model) {
  CopyFrom(model);
  // As in VB, an element loaded at run time starts hidden even if its model is visible, so the
  // program has to show it.
  base_.visible = false;
}

const char* Control::KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Image: return "Image";
    case ControlKind::Label: return "Label";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::FileListBox: return "FileListBox";
    case ControlKind::Line: return "Line";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Timer: return "Timer";
    case ControlKind::MenuItem: return "Menu";
  }
  // Reached only by a value outside the enumeration; without a default case a compiler can warn
  // when a new kind is not listed.
  return "";
}

// ---------------------------------------------------------------- forms

Form::Form()
    : backColor_(GetSysColor(COLOR_BTNFACE)), menuBar_(this, MenuItem::RootTag{}), sysMenu_(this, MenuItem::RootTag{}) {
  BuildSystemMenu();
}

Form::~Form() {
  if (loaded_) {
    // A form destroyed while loaded leaves App's list without Form_QueryUnload or Form_Unload
    // being run.
    loaded_ = false;
    App::Get().RemoveForm(this);
  }
}

void Form::BuildSystemMenu() {
  struct Entry {
    const char* caption;
    UINT id;
    bool enabled;
  };
  static const Entry kEntries[] = {
      {"&Restore", SC_RESTORE, false}, {"&Move", SC_MOVE, false},       {"&Size", SC_SIZE, false},
      {"Mi&nimize", SC_MINIMIZE, true}, {"Ma&ximize", SC_MAXIMIZE, false}, {"-", 0, true},
      {"&Close\tAlt+F4", SC_CLOSE, true},
  };
  for (const Entry& e : kEntries) {
    // The empty name keeps the entry out of the form's registry; it is found by its SC_ id
    // instead.
    auto item = std::make_unique<MenuItem>(&sysMenu_, std::string());
    item->SetCaption(e.caption);
    item->SetId(e.id);
    item->SetEnabled(e.enabled);
    sysMenu_.owned_.push_back(std::move(item));
  }
}

// Drops the form's state without running its unload events and without taking it off App's list. A
// modal Show loop ends on this, since it tests loaded_.
void Form::ForceUnloaded() {
  loaded_ = false;
  visible_ = false;
  unloading_ = false;
  openMenu = nullptr;
  focus_ = nullptr;
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  App::Get().Invalidate();
}

void Form::SetBorderStyle(BorderStyle style) {
  border_ = style;
  App::Get().Invalidate();
}

void Form::SetControlBox(bool v) {
  controlBox_ = v;
  App::Get().Invalidate();
}

void Form::SetBackColor(COLORREF color) {
  backColor_ = color;
  // Cls fills the whole kept image, so a new back colour also erases what the program has drawn.
  Cls();
}

void Form::SetSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The surface is not resized here; ResizeSurface catches up when the form is next painted, drawn
  // or asked for its context.
  if (loaded_ && centered_) Center();
  RequestPaint();
  App::Get().Invalidate();
}

void Form::SetSizeTwips(int width, int height) { SetSize(Tw(width), Tw(height)); }

void Form::SetClientSizeTwips(int width, int height) {
  // Outer minus client size is what frame and bars take up. With an outer width of 206 and a
  // client width of 200, asking for 300 gives 306.
  SetSize(Tw(width) + Width() - ScaleWidth(), Tw(height) + Height() - ScaleHeight());
}

void Form::GrowClientHeightTwips(int height) {
  SetSize(Width(), std::max(Height(), Tw(height) + Height() - ScaleHeight()));
}

void Form::Move(int left, int top) {
  // An explicit position ends centring, otherwise the next SetSize or Load would move the form
  // back to the middle.
  centered_ = false;
  left_ = left;
  top_ = top;
  App::Get().Invalidate();
}

void Form::Center() {
  App& app = App::Get();
  // A form larger than the screen gets a negative position: 800 wide on a 640 screen starts at
  // -80, cut equally on both sides.
  left_ = (app.ScreenWidth() - width_) / 2;
  top_ = (app.ScreenHeight() - height_) / 2;
}

RECT Form::TitleBarRect() const {
  if (border_ == BorderStyle::None) return RECT{};
  return RECT{left_ + kFrame, top_ + kFrame, left_ + width_ - kFrame, top_ + kFrame + kTitleHeight};
}

RECT Form::MenuBarRect() const {
  if (!HasMenuBar()) return RECT{};
  int top = border_ == BorderStyle::None ? top_ : top_ + kFrame + kTitleHeight;
  int left = border_ == BorderStyle::None ? left_ : left_ + kFrame;
  int right = border_ == BorderStyle::None ? left_ + width_ : left_ + width_ - kFrame;
  return RECT{left, top, right, top + MenuBarHeight()};
}

RECT Form::ClientRectOnScreen() const {
  RECT r{left_, top_, left_ + width_, top_ + height_};
  if (border_ != BorderStyle::None) {
    r.left += kFrame;
    r.right -= kFrame;
    r.top += kFrame + kTitleHeight;
    r.bottom -= kFrame;
  }
  r.top += MenuBarHeight();
  // A window smaller than its frame and bars yields an empty client area instead of a negative
  // size, which ResizeSurface would pass on to the surface.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT Form::ContentRectOnScreen() const {
  RECT r = ClientRectOnScreen();
  r.top -= MenuBarHeight();
  return r;
}

int Form::ScaleWidth() const { return ClientRectOnScreen().Width(); }
int Form::ScaleHeight() const { return ClientRectOnScreen().Height(); }

bool Form::HasCloseBox() const { return controlBox_ && border_ != BorderStyle::None; }

RECT Form::CloseBoxRect() const {
  RECT t = TitleBarRect();
  // A box of 16 by 14, two pixels in from the title's right and top: a title with right 300 and
  // top 10 gives {282, 12, 298, 26}. Ask HasCloseBox first, because without a border the title
  // rectangle is empty and this result means nothing.
  return RECT{t.right - 2 - 16, t.top + 2, t.right - 2, t.top + 2 + 14};
}

void Form::ResizeSurface() {
  int w = ScaleWidth();
  int h = ScaleHeight();
  if (surface_.width == w && surface_.height == h) return;
  // The kept image keeps what it holds where it still fits.
  Surface grown(w, h, ColorToPixel(backColor_));
  int cw = std::min(w, surface_.width);
  int ch = std::min(h, surface_.height);
  // Only the part common to both sizes is copied; going from 100x50 to 80x70 keeps 80x50, and the
  // 20 new rows show the back colour.
  for (int y = 0; y < ch; ++y) std::copy(surface_.Row(y), surface_.Row(y) + cw, grown.Row(y));
  surface_ = std::move(grown);
  dc_.Bind(&surface_);
}

HDC Form::hDC() {
  ResizeSurface();
  if (!dc_.surface()) {
    dc_.Bind(&surface_);
    dc_.font = GetDefaultFont();
  }
  dc_.onDisplay = true;
  // Asking for the context counts as drawing: the whole client area is damaged on each call, even
  // if the caller then draws nothing.
  App::Get().Damage(this, ClientRectOnScreen());
  return &dc_;
}

void Form::Cls() {
  ResizeSurface();
  surface_.Fill(ColorToPixel(backColor_));
  App::Get().Damage(this, ClientRectOnScreen());
}

void Form::Refresh() {
  if (!loaded_) return;
  SendPaint();
  App::Get().Invalidate();
}

void Form::SendPaint() {
  // Cleared before the message goes out, not after, so that a flag set again while Form_Paint runs
  // is not lost.
  paintPending_ = false;
  ResizeSurface();
  SendMessage(this, WM_PAINT, 0, 0);
}

void Form::Load() {
  if (loaded_) return;
  App& app = App::Get();
  // Set before anything else so that a Load or Show from within Form_Load does not start loading
  // again.
  loaded_ = true;
  ++loadCount_;
  visible_ = false;
  // Dropping the old surface first keeps ResizeSurface from carrying over the image of an earlier
  // load.
  surface_ = Surface();
  ResizeSurface();
  surface_.Fill(ColorToPixel(backColor_));
  if (centered_) Center();
  app.AddForm(this);
  // Enabled timers start their period with the form.
  for (Control* c : registry_) {
    if (c->Kind() == ControlKind::Timer && c->Enabled()) c->SetEnabled(true);
  }
  RequestPaint();
  BusyGuard guard(this);
  // The form's own code runs last, when the surface, the position and App's list are ready for it.
  // It may unload the form, hence the second look at loaded_ in Show.
  Form_Load();
}

void Form::Show(bool modal) {
  App& app = App::Get();
  Load();
  if (!loaded_) return;  // unloaded by its own Load
  // A form already in a modal loop is not put into a second one; the call returns without raising
  // it or running Form_Activate.
  if (modal && modalDepth_ > 0) return;
  visible_ = true;
  app.BringToTop(this);
  // A focus that is still usable survives hiding and showing. Otherwise it is cleared, which makes
  // MoveFocus start at the first control in tab order.
  if (!focus_ || !focus_->IsLive()) {
    focus_ = nullptr;
    MoveFocus(true);
  }
  RequestPaint();
  {
    BusyGuard guard(this);
    Form_Activate();
  }
  if (!modal) return;
  // Tied to scope so that the depth and App's modal stack are undone even if a handler throws out
  // of Pump. The destructor uses the form, so the Form object must outlive the loop, although it
  // may be unloaded inside it.
  struct ModalScope {
    Form* form;
    explicit ModalScope(Form* f) : form(f) {
      ++form->modalDepth_;
      App::Get().PushModal(form);
    }
    ~ModalScope() {
      --form->modalDepth_;
      App::Get().PopModal(form);
    }
  } scope(this);
  while (loaded_ && visible_) app.Pump(true);
}

void Form::Hide() {
  if (!visible_) return;
  // The form stays loaded with its image and focus, but a modal Show waiting on it returns because
  // its loop tests this flag.
  visible_ = false;
  App& app = App::Get();
  app.ForgetFormInput(this);
  if (app.ActivePopup() && app.ActivePopup()->Owner() == this) app.ClosePopup();
  for (Form* f : app.Forms()) {
    if (f != this && f->IsVisible()) f->RequestPaint();
  }
  app.Invalidate();
}

bool Form::Unload(UnloadMode mode) {
  // The unloading_ test makes an Unload called from one of the two events below return at once
  // instead of running them again.
  if (!loaded_ || unloading_) return true;
  struct Flag {
    bool& f;
    explicit Flag(bool& v) : f(v) { f = true; }
    ~Flag() { f = false; }
  } flag(unloading_);
  BusyGuard guard(this);
  bool cancel = false;
  Form_QueryUnload(cancel, mode);
  // The result says whether the form is now unloaded: false after a cancel, but true if the event
  // itself led to ForceUnloaded. In that case the rest must not run a second time.
  if (cancel || !loaded_) return !loaded_;
  Form_Unload(cancel);
  if (cancel || !loaded_) return !loaded_;
  loaded_ = false;
  visible_ = false;
  focus_ = nullptr;
  openMenu = nullptr;
  App::Get().RemoveForm(this);
  return true;
}

void Form::Register(Control* control, Control* box) {
  App::Get().NoteLayoutChange();
  // The count so far becomes the tab index, so controls are tabbed in the order they were made
  // until the program sets something else.
  control->SetTabIndex(static_cast<int>(registry_.size()));
  registry_.push_back(control);
  // Menu items and timers stay in the registry for lookup but are not laid out or drawn as
  // children.
  if (control->Kind() == ControlKind::MenuItem || control->Kind() == ControlKind::Timer) return;
  if (box) {
    box->Children().push_back(control);
  } else {
    children_.push_back(control);
  }
}

void Form::Unregister(Control* control) {
  registry_.erase(std::remove(registry_.begin(), registry_.end(), control), registry_.end());
  children_.erase(std::remove(children_.begin(), children_.end(), control), children_.end());
  // No OnFocusChanged here: this is called from the control's destructor, when its derived part is
  // already gone.
  if (focus_ == control) focus_ = nullptr;
}

Control* Form::FindControl(const std::string& name, int index) const {
  for (Control* c : registry_) {
    if (c->Index() == index && EqualsNoCase(c->Name(), name)) return c;
  }
  return nullptr;
}

void Form::SetFocusTo(Control* control) {
  if (focus_ == control) return;
  if (control && !control->CanFocus()) return;
  Control* old = focus_;
  // Changed before either call, so that both controls see the new state when they ask HasFocus. A
  // null control simply takes the focus away.
  focus_ = control;
  if (old) old->OnFocusChanged();
  if (control) control->OnFocusChanged();
  App::Get().Invalidate();
}

void Form::MoveFocus(bool forward) {
  std::vector<Control*> order;
  for (Control* c : registry_) {
    if (c->CanFocus() && c->TabStop() && c->IsLive()) order.push_back(c);
  }
  if (order.empty()) return;
  // Tab indexes can repeat: with 0, 1, 2 and the middle control destroyed, the next one made also
  // gets 2. The stable sort then keeps the order of creation.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(order.begin(), order.end(), focus_);
  Control* next;
  // Without a focus, or with one that is hidden, disabled or no tab stop, the walk starts at an
  // end. Otherwise it wraps: in A, B, C forward from C gives A, and backward from A gives C.
  if (it == order.end()) {
    next = forward ? order.front() : order.back();
  } else if (forward) {
    next = (it + 1 == order.end()) ? order.front() : *(it + 1);
  } else {
    next = (it == order.begin()) ? order.back() : *(it - 1);
  }
  SetFocusTo(next);
}

Control* Form::DefaultButton() const {
  for (Control* c : registry_) {
    // The first live button wins, so a disabled or hidden default button is passed over for a
    // later one.
    if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Default() && c->IsLive()) return c;
  }
  return nullptr;
}

Control* Form::CancelButton() const {
  for (Control* c : registry_) {
    if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Cancel() && c->IsLive()) return c;
  }
  return nullptr;
}

// ---------------------------------------------------------------- drawing a form

namespace {

void DrawChildren(Surface& screen, std::vector<Control*>& list, POINT origin, const RECT& clip) {
  // Two passes put all graphical controls under the others; within a pass, later entries cover
  // earlier ones.
  for (int pass = 0; pass < 2; ++pass) {
    bool graphical = pass == 0;
    for (Control* c : list) {
      if (c->IsGraphical() != graphical || !c->Visible()) continue;
      RECT r{origin.x + c->Left(), origin.y + c->Top(), origin.x + c->Left() + c->Width(),
             origin.y + c->Top() + c->Height()};
      RECT visible = IntersectRects(r, clip);
      if (visible.IsEmpty()) continue;
      // The context's origin is the control's corner, so Draw works from (0, 0), while the clip
      // keeps it inside both its parent and the damaged area.
      Dc dc(screen, POINT{r.left, r.top}, visible);
      dc.font = GetDefaultFont();
      c->Draw(dc);
      if (c->Kind() == ControlKind::PictureBox && !c->Children().empty()) {
        auto* box = static_cast<PictureBox*>(c);
        int b = box->BorderWidth();
        // Children are placed inside the border: with the box at 100 and a border of 2, a child at
        // left 5 is drawn at 107, just where ScreenOrigin puts it.
        RECT inner{r.left + b, r.top + b, r.left + b + box->ScaleWidth(), r.top + b + box->ScaleHeight()};
        RECT innerClip = IntersectRects(inner, visible);
        if (!innerClip.IsEmpty()) DrawChildren(screen, c->Children(), POINT{inner.left, inner.top}, innerClip);
      }
    }
  }
}

}  // namespace

void DrawMenuBarOf(Form& form, Dc& dc);

void Form::Draw(Surface& screen) {
  ResizeSurface();
  RECT outer = WindowRect();
  Dc dc(screen);
  dc.font = GetDefaultFont();
  if (border_ != BorderStyle::None) {
    paint::FillSys(&dc, outer, COLOR_BTNFACE);
    RECT edge = outer;
    DrawEdge(&dc, &edge, EDGE_RAISED, BF_RECT);
    RECT title = TitleBarRect();
    bool active = App::Get().ActiveForm() == this;
    paint::FillSys(&dc, title, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Font captionFont;
    captionFont.bold = true;
    // The close box starts 18 pixels from the title's right edge, so ending the text at 22 leaves
    // a gap of four.
    RECT text{title.left + 3, title.top, title.right - (HasCloseBox() ? 22 : 3), title.bottom};
    paint::Text(&dc, caption_, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, captionFont.Handle(),
                GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    if (HasCloseBox()) {
      RECT box = CloseBoxRect();
      paint::FillSys(&dc, box, COLOR_BTNFACE);
      RECT e = box;
      DrawEdge(&dc, &e, EDGE_RAISED, BF_RECT);
      // The cross turns grey once SC_CLOSE is no longer found in the system menu.
      bool enabled = FindMenuItem(const_cast<MenuItem*>(&sysMenu_), SC_CLOSE, MF_BYCOMMAND) != nullptr;
      COLORREF ink = enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
      // Two strokes, each two pixels wide, cross in seven steps: at i = 0 they are at rows 3 and 9
      // of the box, at i = 3 both at row 6, and at i = 6 they have changed places.
      for (int i = 0; i < 7; ++i) {
        int x = box.left + 4 + i;
        int y1 = box.top + 3 + i;
        int y2 = box.top + 3 + 6 - i;
        paint::Fill(&dc, RECT{x, y1, x + 2, y1 + 1}, ink);
        paint::Fill(&dc, RECT{x, y2, x + 2, y2 + 1}, ink);
      }
    }
  }
  DrawBody(screen, POINT{0, 0}, RECT{0, 0, screen.width, screen.height});
}

void Form::DrawContent(Surface& target, const RECT& clip) {
  ResizeSurface();
  RECT content = ContentRectOnScreen();
  // The shift brings the content's corner to (0, 0) of the target: with the content at (103, 80),
  // a client area at (103, 100) is drawn at (0, 20).
  DrawBody(target, POINT{-content.left, -content.top}, clip);
}

// The menu bar's items, as laid out and drawn, stay inside the bar, save an
// open item's caption, pushed a pixel down and right.
bool Form::MenuBarMeets(POINT shift, const RECT& clip) const {
  if (!HasMenuBar()) return false;
  RECT bar = MenuBarRect();
  OffsetRect(bar, shift.x, shift.y);
  bar.right += 1;
  bar.bottom += 1;
  return !IntersectRects(bar, clip).IsEmpty();
}

void Form::DrawBody(Surface& target, POINT shift, const RECT& clip) {
  // Laying out and drawing the bar for a change elsewhere (a pause pass,
  // a tile) would show nothing new.
  if (MenuBarMeets(shift, clip)) {
    Dc dc(target, shift, clip);
    dc.font = GetDefaultFont();
    DrawMenuBarOf(*this, dc);
  }
  RECT client = ClientRectOnScreen();
  OffsetRect(client, shift.x, shift.y);
  RECT visible = IntersectRects(client, clip);
  if (visible.IsEmpty()) return;
  Dc clientDc(target, POINT{client.left, client.top}, visible);
  // The kept image holds what the form itself has drawn, so it goes beneath the children, and a
  // redraw does not need to run Form_Paint.
  BitBlt(&clientDc, 0, 0, surface_.width, surface_.height, surface_, 0, 0, SRCCOPY);
  DrawChildren(target, children_, POINT{client.left, client.top}, visible);
}

}  // namespace plat
