// Windows (forms), the control base, control arrays and menus.
//
// A form is a C++ class deriving from Form; its controls are members,
// constructed with the form (or a picture box) as parent, in creation order,
// which is also their z-order. Events are std::function members named after
// VB's events (Click, MouseMove, ...); form events are virtual methods
// (Form_Load, Form_Paint, ...). See ui.h for a whole example.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/ui_app.h"

namespace plat {

class Form;
class Control;
class MenuItem;
class PictureBox;

// ---------------------------------------------------------------- messages

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HWND = Form*;
using HMENU = MenuItem*;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

enum WindowMessage : UINT {
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_ERASEBKGND = 0x0014,
  WM_DRAWITEM = 0x002B,
  WM_MEASUREITEM = 0x002C,
  WM_KEYDOWN = 0x0100,
  WM_CHAR = 0x0102,
  WM_COMMAND = 0x0111,
  WM_SYSCOMMAND = 0x0112,
  WM_INITMENUPOPUP = 0x0117,
  WM_USER = 0x0400,
};
enum SysCommand : UINT {
  SC_SIZE = 0xF000,
  SC_MOVE = 0xF010,
  SC_MINIMIZE = 0xF020,
  SC_MAXIMIZE = 0xF030,
  SC_CLOSE = 0xF060,
  SC_RESTORE = 0xF120,
};
constexpr int GWL_WNDPROC = -4;
constexpr UINT MF_BYCOMMAND = 0x0;
constexpr UINT MF_BYPOSITION = 0x400;

// The window procedure a form starts with: paints, closes, runs menu
// commands. Replacement procedures pass what they do not handle to the
// previous one with CallWindowProc.
LRESULT DefFormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// GWL_WNDPROC only: sets the procedure, returns the previous one.
intptr_t SetWindowLong(HWND hwnd, int index, intptr_t value);
intptr_t GetWindowLong(HWND hwnd, int index);
bool SetProp(HWND hwnd, const std::string& name, intptr_t value);
intptr_t GetProp(HWND hwnd, const std::string& name);  // 0 when absent
intptr_t RemoveProp(HWND hwnd, const std::string& name);

// ---------------------------------------------------------------- events of arrays

// One set of handlers shared by every element of a control array; each
// receives the element's index first.
struct ArrayEvents {
  std::function<void(int)> Click;
  std::function<void(int)> DblClick;
  std::function<void(int, int, int, int, int)> MouseDown;  // index, button, shift, x, y
  std::function<void(int, int, int, int, int)> MouseMove;
  std::function<void(int, int, int, int, int)> MouseUp;
  std::function<void(int)> Change;
  std::function<void(int, int&)> KeyPress;       // index, keyAscii (0 refuses)
  std::function<void(int, int&, int)> KeyDown;   // index, keyCode, shift
  std::function<void(int)> Paint;
  std::function<void(int)> Tick;  // timers
};

// ---------------------------------------------------------------- controls

enum class ControlKind {
  PictureBox, Image, Label, CommandButton, CheckBox, TextBox, ListBox, ComboBox,
  FileListBox, Line, Shape, Timer, MenuItem
};

// Where a control is placed: on a form or inside a picture box.
struct Parent {
  Form* form = nullptr;
  Control* box = nullptr;
  Parent(Form* f) : form(f) {}
  Parent(PictureBox* p);
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  HFONT Handle() const;
};

class Control {
 public:
  Control(Parent parent, std::string name, ControlKind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // -1 for a control that is not in an array.
  int Index() const { return index_; }
  Form* GetForm() const { return form_; }
  Control* Container() const { return box_; }

  // Geometry in pixels of the container's inner area.
  int Left() const { return base_.left; }
  int Top() const { return base_.top; }
  int Width() const { return base_.width; }
  int Height() const { return base_.height; }
  virtual void Move(int left, int top, int width, int height);
  void Move(int left, int top) { Move(left, top, base_.width, base_.height); }
  void SetLeft(int v) { Move(v, base_.top); }
  void SetTop(int v) { Move(base_.left, v); }
  void SetWidth(int v) { Move(base_.left, base_.top, v, base_.height); }
  void SetHeight(int v) { Move(base_.left, base_.top, base_.width, v); }
  // Same in twips (15 per pixel), as the forms are designed.
  void MoveTwips(int left, int top, int width, int height);

  bool Visible() const { return base_.visible; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return base_.enabled; }
  virtual void SetEnabled(bool enabled);
  const std::string& Tag() const { return base_.tag; }
  void SetTag(const std::string& tag) { base_.tag = tag; }
  // Visible and enabled, and so is every container up to the form.
  bool IsLive() const;

  // Caption, or Text for text boxes: what language files set by name.
  virtual std::string Caption() const { return {}; }
  virtual void SetCaption(const std::string&) {}

  // Brings the control to the front of its layer among its siblings.
  void ZOrder(int position = 0);

  // Focus (controls that take it: buttons, boxes, lists).
  virtual bool CanFocus() const { return false; }
  bool TabStop() const { return base_.tabStop; }
  void SetTabStop(bool v) { base_.tabStop = v; }
  int TabIndex() const { return base_.tabIndex; }
  void SetTabIndex(int v) { base_.tabIndex = v; }
  void SetFocus();
  bool HasFocus() const;

  // Position of the control's top-left on the screen.
  POINT ScreenOrigin() const;
  // Graphical controls (labels, images, lines, shapes) lie below windowed
  // ones in their container whatever their order.
  bool IsGraphical() const;
  // Mouse events reach it over its rectangle.
  virtual bool TakesMouse() const { return true; }
  // A left press and release over it makes a Click (lists and check boxes
  // make theirs from a change instead).
  virtual bool ClicksOnRelease() const { return true; }
  virtual void OnWheel(int delta) {}

  // ---- events of a single control (array elements use the array's)
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int, int, int, int)> MouseDown;  // button, shift, x, y
  std::function<void(int, int, int, int)> MouseMove;
  std::function<void(int, int, int, int)> MouseUp;
  std::function<void()> Change;
  std::function<void(int&)> KeyPress;
  std::function<void(int&, int)> KeyDown;

  // ---- used by the layer
  void FireClick();
  void FireDblClick();
  void FireMouse(int which, int button, int shift, int x, int y);  // 0 down, 1 move, 2 up
  void FireChange();
  void FireKeyPress(int& ch);
  void FireKeyDown(int& key, int shift);
  virtual void Draw(Dc& dc) {}
  // Input after the generic events ran (the control's own behaviour).
  virtual void OnMouseDown(int button, int x, int y) {}
  virtual void OnMouseMove(int button, int x, int y) {}
  virtual void OnMouseUp(int button, int x, int y, bool inside) {}
  virtual void OnKeyDown(int key, int shift) {}
  virtual void OnChar(int ch) {}
  virtual void OnFocusChanged() {}
  // Copies the properties of another control of the same kind (array Load).
  virtual void CopyFrom(const Control& other);
  // A run-time array element: the model's properties, hidden.
  void CopyLoaded(const Control& model);
  std::vector<Control*>& Children() { return children_; }
  ArrayEvents* Array() const { return array_; }
  void SetArray(ArrayEvents* array, int index) { array_ = array; index_ = index; }
  static const char* KindName(ControlKind kind);

 protected:
  void Changed();  // repaint needed
  struct BaseProps {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    std::string tag;
    bool tabStop = true;
    int tabIndex = 0;
  } base_;
  std::vector<Control*> children_;  // picture boxes only

 private:
  ControlKind kind_;
  std::string name_;
  int index_ = -1;
  Form* form_;
  Control* box_;
  ArrayEvents* array_ = nullptr;
};

// Elements told apart by an index, sharing one set of handlers. Create()
// makes design-time elements; Load() makes run-time ones as copies of the
// lowest element (hidden, as VB does; menu items keep element 0's
// visibility). Unload() destroys a run-time element.
template <class T>
class ControlArray : public ArrayEvents {
 public:
  template <class P>
  ControlArray(P parent, std::string name)
      : make_([parent, name] { return std::make_unique<T>(parent, name); }), name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;

  // A design-time element with default properties.
  T& Create(int index) {
    auto& slot = elements_[index];
    slot = make_();
    slot->SetArray(this, index);
    return *slot;
  }
  // A run-time element copying the lowest element's properties. Loading
  // an index that exists does nothing.
  T& Load(int index) {
    auto it = elements_.find(index);
    if (it != elements_.end()) return *it->second;
    const T* model = elements_.empty() ? nullptr : elements_.begin()->second.get();
    auto element = make_();
    element->SetArray(this, index);
    if (model) element->CopyLoaded(*model);
    T& result = *element;
    elements_[index] = std::move(element);
    return result;
  }
  void Unload(int index) { elements_.erase(index); }
  // Unloads every element above index (keeps the template 0, say).
  void UnloadAbove(int index) {
    while (!elements_.empty() && elements_.rbegin()->first > index) elements_.erase(std::prev(elements_.end()));
  }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  T& operator[](int index) { return *elements_.at(index); }
  const T& operator[](int index) const { return *elements_.at(index); }
  T& operator()(int index) { return *elements_.at(index); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  int Count() const { return static_cast<int>(elements_.size()); }
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (auto& [i, e] : elements_) out.push_back(i);
    return out;
  }
  const std::string& Name() const { return name_; }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

// ---------------------------------------------------------------- menus

// One menu item. Top-level menus hang in the form's menu bar; items with
// children open a drop-down. A caption of "-" is a separator; "&" marks the
// access letter. Command ids are given by the layer (from 1000 up), unique
// per form; ownerDraw and itemData wait for owner-drawn menus.
class MenuItem : public Control {
 public:
  // A top-level menu of the form's menu bar.
  MenuItem(Form* form, std::string name);
  // An item of another menu's drop-down.
  MenuItem(MenuItem* parentMenu, std::string name);
  ~MenuItem() override;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  bool IsSeparator() const { return caption_ == "-"; }
  bool TakesMouse() const override { return false; }

  UINT Id() const { return id_; }
  void SetId(UINT id) { id_ = id; }
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }
  intptr_t ItemData() const { return itemData_; }
  void SetItemData(intptr_t v) { itemData_ = v; }
  // Starts a new column of its drop-down (MFT_MENUBREAK).
  bool MenuBreak() const { return menuBreak_; }
  void SetMenuBreak(bool v) { menuBreak_ = v; }
  // Removed from its menu by RemoveMenu (gone for good, unlike hidden).
  bool Removed() const { return removed_; }
  void SetRemoved(bool v) { removed_ = v; }

  MenuItem* ParentMenu() const { return parentMenu_; }
  // Children in menu order (hidden and removed ones included).
  std::vector<MenuItem*>& Items() { return items_; }
  // Children that show: visible and not removed (the Win32 view).
  std::vector<MenuItem*> ShownItems() const;
  bool HasSubmenu() const { return !ShownItems().empty(); }

  void CopyFrom(const Control& other) override;
  void CopyLoaded(const MenuItem& model);

  // ---- used by the layer
  // The root of a form's menu bar or system menu (no control of its own).
  struct RootTag {};
  MenuItem(Form* form, RootTag);

 private:
  void Attach(MenuItem* parentMenu);
  std::string caption_;
  bool checked_ = false;
  bool ownerDraw_ = false;
  bool removed_ = false;
  bool menuBreak_ = false;
  intptr_t itemData_ = 0;
  UINT id_ = 0;
  MenuItem* parentMenu_ = nullptr;
  std::vector<MenuItem*> items_;
  std::vector<std::unique_ptr<MenuItem>> owned_;  // system menu items
  friend class Form;
};

// Owner-drawn items: the form's procedure gets WM_MEASUREITEM (lParam:
// MEASUREITEMSTRUCT*) when the layer lays a menu out and WM_DRAWITEM
// (lParam: DRAWITEMSTRUCT*) when it paints one, for every item whose
// ownerDraw flag is set.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODA_DRAWENTIRE = 1;
enum OwnerDrawState : UINT {
  ODS_SELECTED = 0x1,
  ODS_GRAYED = 0x2,
  ODS_DISABLED = 0x4,
  ODS_CHECKED = 0x8,
  ODS_HOTLIGHT = 0x40,
};
struct MEASUREITEMSTRUCT {
  UINT CtlType = ODT_MENU;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  intptr_t itemData = 0;
};
struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_MENU;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HMENU hwndItem = nullptr;  // the menu holding the item
  HDC hDC = nullptr;
  RECT rcItem;
  intptr_t itemData = 0;
};

// Item types and states as GetMenuItemInfo reports them and
// SetMenuItemInfo / ModifyMenu take them.
enum MenuItemMask : UINT {
  MIIM_STATE = 0x1,
  MIIM_ID = 0x2,
  MIIM_SUBMENU = 0x4,
  MIIM_TYPE = 0x10,
  MIIM_DATA = 0x20,
};
enum MenuItemType : UINT {
  MFT_STRING = 0x0,
  MFT_MENUBREAK = 0x40,
  MFT_OWNERDRAW = 0x100,
  MFT_SEPARATOR = 0x800,
};
enum MenuItemState : UINT {
  MFS_ENABLED = 0x0,
  MFS_GRAYED = 0x3,
  MFS_CHECKED = 0x8,
  MFS_HILITE = 0x80,
};
constexpr UINT MF_STRING = 0x0;
constexpr UINT MF_GRAYED = 0x1;
constexpr UINT MF_DISABLED = 0x2;
constexpr UINT MF_CHECKED = 0x8;
constexpr UINT MF_MENUBREAK = 0x40;
constexpr UINT MF_HILITE = 0x80;
constexpr UINT MF_OWNERDRAW = 0x100;
constexpr UINT MF_SEPARATOR = 0x800;
struct MENUITEMINFO {
  UINT cbSize = 44;
  UINT fMask = 0;
  UINT fType = 0;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;
  intptr_t dwItemData = 0;
  // The text (MIIM_TYPE): at most cch - 1 characters come back, as from a
  // buffer of cch characters with its closing NUL.
  std::string dwTypeData;
  UINT cch = 0;
};
// byPosition false: item is a command id, searched in every drop-down below.
// The text of an owner-drawn item stays readable.
bool GetMenuItemInfo(HMENU menu, UINT item, bool byPosition, MENUITEMINFO* info);
// Writes what fMask names: type (owner-drawn, menu break), state, id, data.
bool SetMenuItemInfo(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO& info);
// Rebuilds an item: flags MF_BYPOSITION, MF_OWNERDRAW (newItem becomes the
// item data) or MF_STRING, plus state flags; newId its command id. The item
// keeps its caption and drop-down.
bool ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, intptr_t newItem);

HMENU GetMenu(HWND hwnd);
HMENU GetSystemMenu(HWND hwnd, bool revert);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// -1 for an item that opens a submenu.
int GetMenuItemID(HMENU menu, int position);
// The item at a position (MF_BYPOSITION) or with a command id.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags);
std::string GetMenuString(HMENU menu, UINT item, UINT flags);
bool RemoveMenu(HMENU menu, UINT item, UINT flags);
bool DrawMenuBar(HWND hwnd);

// ---------------------------------------------------------------- forms

enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class UnloadMode { FormControlMenu = 0, FormCode = 1 };

class Form {
 public:
  Form();
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // ---- properties
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  BorderStyle Border() const { return border_; }
  void SetBorderStyle(BorderStyle style);
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool v);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool v) { showInTaskbar_ = v; }
  // Whether the desktop lets the player drag the window, and the title
  // bar's minimise and maximise buttons (those only with a control box).
  bool Movable() const { return movable_; }
  void SetMovable(bool v) { movable_ = v; }
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool v) { minButton_ = v; }
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool v) { maxButton_ = v; }
  COLORREF BackColor() const { return backColor_; }
  void SetBackColor(COLORREF color);  // clears the form's surface
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  // Centred on the screen at every load (the default) or placed by Move.
  void SetCentered(bool v) { centered_ = v; }
  bool Centered() const { return centered_; }

  // Outer size and place (frame included), pixels and twips.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int WidthTwips() const { return ToTwips(width_); }
  int HeightTwips() const { return ToTwips(height_); }
  void SetSize(int width, int height);
  void SetSizeTwips(int width, int height);
  // The outer size that gives the inner area this size, frame as it stands.
  void SetClientSizeTwips(int width, int height);
  // Taller, never shorter, until the inner area reaches this height under
  // the title bar, frame as it stands.
  void GrowClientHeightTwips(int height);
  void Move(int left, int top);
  // Inner (client) area below title bar and menu bar.
  int ScaleWidth() const;
  int ScaleHeight() const;
  RECT ClientRectOnScreen() const;
  // What a desktop window of the form shows: menu bar and client area.
  RECT ContentRectOnScreen() const;
  RECT WindowRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }

  // The kept image of the inner area: the program draws on it at any time
  // (not only in Form_Paint); it shows behind the controls.
  Surface& Canvas() { return surface_; }
  HDC hDC();
  void Cls();
  void Refresh();  // repaints now: Paint, then the screen

  HWND hWnd() { return this; }
  MenuItem& MenuBar() { return menuBar_; }
  MenuItem& SystemMenu() { return sysMenu_; }
  bool HasMenuBar() const { return !menuBar_.ShownItems().empty(); }

  // ---- life
  bool IsLoaded() const { return loaded_; }
  bool IsVisible() const { return loaded_ && visible_; }
  bool IsModal() const { return modalDepth_ > 0; }
  // How many times the form has been loaded.
  int LoadCount() const { return loadCount_; }
  // Loads without showing (runs Form_Load once per load).
  void Load();
  // Loads when needed and shows; modal runs a nested loop that returns
  // when the form is unloaded or hidden.
  void Show(bool modal = false);
  void ShowModal() { Show(true); }
  void Hide();
  // Runs QueryUnload and Unload (either may cancel), then unloads. Safe
  // from the form's own handlers and on a form that is not loaded.
  // Returns false when cancelled.
  bool Unload(UnloadMode mode = UnloadMode::FormCode);

  // ---- controls
  // Every control in creation order, menu items included.
  const std::vector<Control*>& Controls() const { return registry_; }
  // By name (without regard to case) and index (-1: not an array element).
  Control* FindControl(const std::string& name, int index = -1) const;
  Control* ActiveControl() const { return focus_; }
  std::vector<Control*>& Children() { return children_; }

  // ---- events
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Paint() {}
  virtual void Form_QueryUnload(bool& cancel, UnloadMode mode) {}
  virtual void Form_Unload(bool& cancel) {}
  virtual void Form_Click() {}
  virtual void Form_MouseDown(int button, int shift, int x, int y) {}
  virtual void Form_MouseMove(int button, int shift, int x, int y) {}
  virtual void Form_MouseUp(int button, int shift, int x, int y) {}
  virtual void Form_KeyDown(int& keyCode, int shift) {}
  virtual void Form_KeyPress(int& keyAscii) {}

  // ---- used by the layer
  // Counts handlers of this form that are running, so a retired form
  // object is freed only when none is.
  struct BusyGuard {
    Form* form;
    explicit BusyGuard(Form* f) : form(f) { if (form) ++form->busy_; }
    ~BusyGuard() { if (form) --form->busy_; }
  };
  int Busy() const { return busy_; }
  // Marks the form unloaded without running its events (program end).
  void ForceUnloaded();
  void Register(Control* control, Control* box);
  void Unregister(Control* control);
  void RequestPaint() {
    paintPending_ = true;
    App::Get().NotePaintRequest();
  }
  bool PaintPending() const { return paintPending_; }
  void SendPaint();
  // Onto the one screen, frame and all, at the form's place.
  void Draw(Surface& screen);
  // The content alone, its top-left at target's (0, 0), within clip
  // (target pixels).
  void DrawContent(Surface& target, const RECT& clip);
  // Title bar, menu bar and client rectangles on the screen.
  RECT TitleBarRect() const;
  RECT MenuBarRect() const;
  RECT CloseBoxRect() const;
  bool HasCloseBox() const;
  // Menu-bar item under a screen point, or nullptr.
  MenuItem* MenuBarItemAt(POINT p) const;
  RECT MenuBarItemRect(MenuItem* item) const;
  void SetFocusTo(Control* control);
  void MoveFocus(bool forward);
  Control* DefaultButton() const;
  Control* CancelButton() const;
  UINT NextMenuId() { return nextMenuId_++; }
  MenuItem* FindMenuById(UINT id);
  WNDPROC proc = DefFormProc;
  std::map<std::string, intptr_t> props;
  MenuItem* openMenu = nullptr;  // bar item whose drop-down is open
  MenuItem* hotMenu = nullptr;   // bar item under the pointer
  MenuItem* keyMenu = nullptr;   // bar item selected from the keyboard, closed
  mutable int menuBarRows_ = 1;  // set by the bar's layout
  void SetHotMenu(MenuItem* item);
  // What GetClassName reports for the window.
  std::string className = "KorvaneForm";
  // The bar wraps onto further rows when its items do not fit.
  int MenuBarHeight() const { return HasMenuBar() ? kMenuBarHeight * menuBarRows_ : 0; }

  static constexpr int kFrame = 3;
  static constexpr int kTitleHeight = 18;
  static constexpr int kMenuBarHeight = 19;

 private:
  void Center();
  void ResizeSurface();
  // Menu bar and client area, shifted by shift, within clip.
  void DrawBody(Surface& target, POINT shift, const RECT& clip);
  bool MenuBarMeets(POINT shift, const RECT& clip) const;
  void BuildSystemMenu();
  std::string caption_;
  BorderStyle border_ = BorderStyle::FixedSingle;
  bool controlBox_ = true;
  bool showInTaskbar_ = true;
  bool movable_ = true;
  bool minButton_ = false;
  bool maxButton_ = false;
  bool keyPreview_ = false;
  bool centered_ = true;
  COLORREF backColor_ = 0;
  int left_ = 0, top_ = 0, width_ = 320, height_ = 240;
  Surface surface_;
  Dc dc_;
  bool loaded_ = false;
  bool visible_ = false;
  bool unloading_ = false;
  bool paintPending_ = false;
  int modalDepth_ = 0;
  int loadCount_ = 0;
  int busy_ = 0;
  std::vector<Control*> registry_;
  std::vector<Control*> children_;
  Control* focus_ = nullptr;
  MenuItem menuBar_;
  MenuItem sysMenu_;
  UINT nextMenuId_ = 1000;
};

// Holds a form that is built afresh for every load, so its controls start
// from the design each time (VB unloading destroys the controls). The old
// object stays alive until no handler can still be running on it.
template <class T>
class FormRef {
 public:
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  T& Get() {
    if (form_ && form_->LoadCount() > 0 && !form_->IsLoaded()) App::Get().Bury(std::move(form_));
    if (!form_) form_ = std::make_unique<T>();
    return *form_;
  }
  bool IsLoaded() const { return form_ && form_->IsLoaded(); }

 private:
  std::unique_ptr<T> form_;
};

}  // namespace plat
