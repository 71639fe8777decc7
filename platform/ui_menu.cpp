// Menu items, the Win32-style menu calls, and the menu bar and drop-downs
// as the layer draws and runs them.
#include <algorithm>

#include "platform/ui_paint.h"
#include "platform/ui_window.h"

namespace plat {

// ---------------------------------------------------------------- items

MenuItem::MenuItem(Form* form, std::string name) : Control(Parent(form), std::move(name), ControlKind::MenuItem) {
  // An item made with the form alone becomes an entry of the menu bar, after those attached before
  // it.
  Attach(&form->MenuBar());
}

MenuItem::MenuItem(MenuItem* parentMenu, std::string name)
    : Control(Parent(parentMenu->GetForm()), std::move(name), ControlKind::MenuItem) {
  Attach(parentMenu);
}

// A root such as the bar itself is never attached, so it has no parent menu and draws no id from
// the form.
MenuItem::MenuItem(Form* form, RootTag) : Control(Parent(form), std::string(), ControlKind::MenuItem) {}

MenuItem::~MenuItem() {
  // Children are not deleted here. They only lose their parent pointer, so that their own
  // destructors do not reach into this object's list.
  for (MenuItem* child : items_) child->parentMenu_ = nullptr;
  if (parentMenu_) {
    auto& siblings = parentMenu_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (Form* f = GetForm()) {
    if (f->hotMenu == this) f->hotMenu = nullptr;
    if (f->openMenu == this) {
      // Cleared before the popup closes, so nothing run by ClosePopup finds the dying item as the
      // open menu. The popup is closed only if it belongs to this form.
      f->openMenu = nullptr;
      if (App::Get().ActivePopup() && App::Get().ActivePopup()->Owner() == f) App::Get().ClosePopup();
    }
  }
}

void MenuItem::Attach(MenuItem* parentMenu) {
  parentMenu_ = parentMenu;
  parentMenu->items_.push_back(this);
  // Ids come from the form's counter in order of creation, and an item without a name takes none.
  if (!Name().empty()) id_ = GetForm()->NextMenuId();
}

void MenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  Changed();
}

void MenuItem::SetVisible(bool visible) {
  Control::SetVisible(visible);
  if (Form* f = GetForm()) f->RequestPaint();  // the menu bar may come or go
}

void MenuItem::SetEnabled(bool enabled) { Control::SetEnabled(enabled); }

// Positions in the Win32-style calls, the bar layout and the drop-downs all index this list.
// Hiding or removing an item therefore moves the later ones up: without item 1, the former item 2
// answers to position 1.
std::vector<MenuItem*> MenuItem::ShownItems() const {
  std::vector<MenuItem*> out;
  for (MenuItem* m : items_) {
    if (m->Visible() && !m->Removed()) out.push_back(m);
  }
  return out;
}

// The id, the parent and the child items are not copied, so the copy keeps its own identity and
// place in the menu.
void MenuItem::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (other.Kind() != ControlKind::MenuItem) return;
  const auto& m = static_cast<const MenuItem&>(other);
  caption_ = m.caption_;
  checked_ = m.checked_;
  ownerDraw_ = m.ownerDraw_;
  menuBreak_ = m.menuBreak_;
  itemData_ = m.itemData_;
}

void MenuItem::CopyLoaded(const MenuItem& model) {
  CopyFrom(model);
  // A loaded element follows the last element of its array below it.
  if (!parentMenu_) return;
  auto& list = parentMenu_->items_;
  // The constructor put the item at the end of the list; it is taken out first so that it cannot
  // appear twice.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  auto after = list.end();
  int best = -1;
  for (auto it = list.begin(); it != list.end(); ++it) {
    // Finds the element of the same array with the highest index below this one. With 0, 1 and 5
    // in the list, a new 3 goes right after 1. If no lower index exists, the item goes to the end.
    if ((*it)->Array() == Array() && (*it)->Index() < Index() && (*it)->Index() >= best) {
      best = (*it)->Index();
      after = it + 1;
    }
  }
  list.insert(after, this);
}

MenuItem* Form::FindMenuById(UINT id) {
  // The last entry is taken first, so the whole system menu is searched before the menu bar, and
  // an id used in both finds the system menu's item.
  std::vector<MenuItem*> stack{&menuBar_, &sysMenu_};
  while (!stack.empty()) {
    MenuItem* m = stack.back();
    stack.pop_back();
    for (MenuItem* child : m->Items()) {
      // Hidden items are out of the menu (another may carry their id).
      if (!child->Visible() || child->Removed()) continue;
      if (child->Id() == id) return child;
      stack.push_back(child);
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- Win32 view

HMENU GetMenu(HWND hwnd) { return hwnd ? &hwnd->MenuBar() : nullptr; }

HMENU GetSystemMenu(HWND hwnd, bool revert) {
  if (!hwnd) return nullptr;
  if (revert) {
    // Removal only sets a mark, so clearing it on the direct items brings them back in their old
    // places. The menu is returned in this case too.
    for (MenuItem* m : hwnd->SystemMenu().Items()) m->SetRemoved(false);
  }
  return &hwnd->SystemMenu();
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!menu) return nullptr;
  auto items = menu->ShownItems();
  if (position < 0 || position >= static_cast<int>(items.size())) return nullptr;
  return items[position]->HasSubmenu() ? items[position] : nullptr;
}

int GetMenuItemCount(HMENU menu) { return menu ? static_cast<int>(menu->ShownItems().size()) : -1; }

int GetMenuItemID(HMENU menu, int position) {
  if (!menu) return -1;
  auto items = menu->ShownItems();
  if (position < 0 || position >= static_cast<int>(items.size())) return -1;
  // An item that opens a submenu answers -1, like a bad position, although it may carry an id.
  if (items[position]->HasSubmenu()) return -1;
  return static_cast<int>(items[position]->Id());
}

MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags) {
  if (!menu) return nullptr;
  auto items = menu->ShownItems();
  // A position counts within this one menu only, while an id is also looked for in the submenus
  // below.
  if (flags & MF_BYPOSITION) {
    if (item >= items.size()) return nullptr;
    return items[item];
  }
  for (MenuItem* m : items) {
    // An item is compared before its own submenu is entered, so with duplicate ids the first in
    // reading order wins. An item that opens a submenu can be found by its id as well.
    if (m->Id() == item) return m;
    if (MenuItem* inner = FindMenuItem(m, item, flags)) return inner;
  }
  return nullptr;
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* m = FindMenuItem(menu, item, flags);
  return m && !m->IsSeparator() ? m->Caption() : std::string();
}

bool RemoveMenu(HMENU menu, UINT item, UINT flags) {
  MenuItem* m = FindMenuItem(menu, item, flags);
  if (!m) return false;
  // The object stays alive and in its parent's list; ShownItems leaves it out from now on. A
  // caller that removes several items by position should go from the last to the first, because
  // the later positions shift.
  m->SetRemoved(true);
  App::Get().Invalidate();
  return true;
}

bool DrawMenuBar(HWND hwnd) {
  if (!hwnd) return false;
  App::Get().Invalidate();
  return true;
}

namespace {

MenuItem* FindItem(HMENU menu, UINT item, bool byPosition) {
  return FindMenuItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
}

}  // namespace

bool GetMenuItemInfo(HMENU menu, UINT item, bool byPosition, MENUITEMINFO* info) {
  MenuItem* m = FindItem(menu, item, byPosition);
  if (!m || !info) return false;
  // Only the groups named in fMask are written, and the other fields keep what the caller put
  // there. The highlight bit is set for the open bar menu only, not for the row under the pointer
  // in a drop-down.
  if (info->fMask & MIIM_STATE) {
    Form* form = m->GetForm();
    info->fState = (m->Enabled() ? 0u : UINT{MFS_GRAYED}) | (m->Checked() ? UINT{MFS_CHECKED} : 0u) |
                   (form && form->openMenu == m ? UINT{MFS_HILITE} : 0u);
  }
  if (info->fMask & MIIM_ID) info->wID = m->Id();
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = m->HasSubmenu() ? m : nullptr;
  if (info->fMask & MIIM_DATA) info->dwItemData = m->ItemData();
  if (info->fMask & MIIM_TYPE) {
    info->fType = (m->IsSeparator() ? UINT{MFT_SEPARATOR} : 0u) | (m->OwnerDraw() ? UINT{MFT_OWNERDRAW} : 0u) |
                  (m->MenuBreak() ? UINT{MFT_MENUBREAK} : 0u);
    std::string text = m->IsSeparator() ? std::string() : m->Caption();
    // On entry cch is the room including a closing zero, on return the length copied. With cch 5,
    // "Options" gives "Opti" and cch 4. Set cch again before reusing the structure, or the next
    // text has room for only 3.
    size_t room = info->cch > 0 ? info->cch - 1 : 0;
    if (text.size() > room) text.resize(room);
    info->dwTypeData = text;
    info->cch = static_cast<UINT>(text.size());
  }
  return true;
}

bool SetMenuItemInfo(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO& info) {
  MenuItem* m = FindItem(menu, item, byPosition);
  if (!m) return false;
  // A group missing from fMask is left alone, but within a named group a missing flag clears its
  // property: MIIM_STATE with fState 0 enables the item and unchecks it.
  if (info.fMask & MIIM_TYPE) {
    m->SetOwnerDraw((info.fType & MFT_OWNERDRAW) != 0);
    m->SetMenuBreak((info.fType & MFT_MENUBREAK) != 0);
  }
  if (info.fMask & MIIM_STATE) {
    m->SetEnabled((info.fState & MFS_GRAYED) == 0);
    m->SetChecked((info.fState & MFS_CHECKED) != 0);
  }
  if (info.fMask & MIIM_ID) m->SetId(info.wID);
  if (info.fMask & MIIM_DATA) m->SetItemData(info.dwItemData);
  App::Get().Invalidate();
  return true;
}

bool ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, intptr_t newItem) {
  MenuItem* m = FindItem(menu, item, (flags & MF_BYPOSITION) != 0);
  if (!m) return false;
  // The flags describe the whole new state, not a change to it. A call with neither MF_CHECKED nor
  // MF_GRAYED unchecks and enables the item, so a caller must repeat the flags it wants to keep.
  bool ownerDraw = (flags & MF_OWNERDRAW) != 0;
  m->SetOwnerDraw(ownerDraw);
  if (ownerDraw) m->SetItemData(newItem);
  m->SetMenuBreak((flags & MF_MENUBREAK) != 0);
  m->SetEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  m->SetChecked((flags & MF_CHECKED) != 0);
  // From here on the item answers to newId, so a later call by command must use that and not the
  // old id.
  m->SetId(newId);
  App::Get().Invalidate();
  return true;
}

void Form::SetHotMenu(MenuItem* item) {
  // Moves within the same item end here and cause no repaint.
  if (hotMenu == item) return;
  hotMenu = item;
  App::Get().Invalidate();
}

// ---------------------------------------------------------------- layout

namespace {

constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kColumnGap = 4;
constexpr int kOwnerDrawnExtra = 12;

// Without a tab, find gives npos and substr returns the whole caption.
std::string TextPart(const std::string& caption) { return caption.substr(0, caption.find('\t')); }

std::string ShortcutPart(const std::string& caption) {
  size_t tab = caption.find('\t');
  return tab == std::string::npos ? std::string() : caption.substr(tab + 1);
}

int TextWidth(const std::string& caption) {
  return MeasureText(GetDefaultFont(), StripPrefix(caption)).cx;
}

// The form answers through the pointer before SendMessage returns, so program code runs in the
// middle of a layout. The item's id and data must be set by then, as they are all the handler gets
// to tell items apart.
SIZE MeasureOwnerDrawn(Form* form, MenuItem* item) {
  MEASUREITEMSTRUCT mis;
  mis.itemID = item->Id();
  mis.itemData = item->ItemData();
  SendMessage(form, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  return SIZE{static_cast<int>(mis.itemWidth), static_cast<int>(mis.itemHeight)};
}

UINT ItemState(MenuItem* item, bool selected) {
  UINT state = 0;
  if (selected) state |= ODS_SELECTED;
  if (!item->Enabled()) state |= ODS_DISABLED | ODS_GRAYED;
  if (item->Checked()) state |= ODS_CHECKED;
  return state;
}

// The rectangle must be in the coordinates of dc, which differ between bar and drop-down. The
// structure lives on the stack, so the form may use it only while it handles the message.
void DrawOwnerDrawn(Form* form, MenuItem* menu, MenuItem* item, Dc& dc, const RECT& rc, UINT state) {
  DRAWITEMSTRUCT dis;
  dis.itemID = item->Id();
  dis.itemState = state;
  dis.hwndItem = menu;
  dis.hDC = &dc;
  dis.rcItem = rc;
  dis.itemData = item->ItemData();
  SendMessage(form, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

int BarItemWidth(Form* form, MenuItem* item) {
  if (item->OwnerDraw()) return MeasureOwnerDrawn(form, item).cx;
  // The 12 pixels leave 6 on each side, since the bar centres its text. Owner-drawn items get
  // exactly the width they ask for.
  return TextWidth(item->Caption()) + 12;
}

}  // namespace

namespace {

// Left to right, onto a further row when an item does not fit.
std::vector<RECT> LayOutBar(const Form& form, const std::vector<MenuItem*>& items) {
  RECT bar = form.MenuBarRect();
  std::vector<RECT> out;
  int x = bar.left;
  int row = 0;
  for (MenuItem* m : items) {
    int w = BarItemWidth(const_cast<Form*>(&form), m);
    // The first test keeps an item wider than the bar from leaving an empty row before it. On a
    // bar from 0 to 200, widths 90, 80 and 60 put the third item at the left of row 1, because 170
    // + 60 is over 200.
    if (x > bar.left && x + w > bar.right) {
      ++row;
      x = bar.left;
    }
    int top = bar.top + row * Form::kMenuBarHeight;
    out.push_back(RECT{x, top, x + w, top + Form::kMenuBarHeight});
    x += w;
  }
  // Each layout also records the row count on the form, even when it only answers a hit test. A
  // bar without items counts as one row.
  form.menuBarRows_ = row + 1;
  return out;
}

}  // namespace

RECT Form::MenuBarItemRect(MenuItem* item) const {
  auto items = menuBar_.ShownItems();
  auto rects = LayOutBar(*this, items);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) return rects[i];
  }
  // An item that is hidden, removed or not on the bar gets an empty rectangle.
  return RECT{};
}

MenuItem* Form::MenuBarItemAt(POINT p) const {
  if (!HasMenuBar()) return nullptr;
  auto items = menuBar_.ShownItems();
  auto rects = LayOutBar(*this, items);
  // Read after LayOutBar, which may just have changed the form's row count.
  if (!PtInRect(MenuBarRect(), p)) return nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    if (PtInRect(rects[i], p)) return items[i];
  }
  return nullptr;
}

void DrawMenuBarOf(Form& form, Dc& dc) {
  auto items = form.MenuBar().ShownItems();
  auto rects = LayOutBar(form, items);
  RECT bar = form.MenuBarRect();
  paint::FillSys(&dc, bar, COLOR_MENU);
  // Owner-drawn items get the window's coordinates, as a window DC has them.
  POINT windowOrigin{form.Left(), form.Top()};
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem* m = items[i];
    RECT r = rects[i];
    bool open = form.openMenu == m;
    if (m->OwnerDraw()) {
      // Shifted as the whole bar is when it is drawn on a window's own surface.
      POINT origin{windowOrigin.x + dc.origin().x, windowOrigin.y + dc.origin().y};
      // The clip is in surface coordinates, so the bar is shifted by the origin of dc before it is
      // cut with that clip. An owner-drawn item can therefore not paint outside the bar.
      RECT clip = bar;
      OffsetRect(clip, dc.origin().x, dc.origin().y);
      Dc itemDc(*dc.surface(), origin, IntersectRects(clip, dc.clip()));
      itemDc.font = GetDefaultFont();
      RECT local = r;
      // The shift and the origin of itemDc cancel out. For a form at x 100 and an item at 110, the
      // program sees x 10, and 10 plus origin 100 lands on 110. If dc has origin -100, the same 10
      // lands on surface pixel 10.
      OffsetRect(local, -windowOrigin.x, -windowOrigin.y);
      UINT state = ItemState(m, open);
      // While a menu is open no bar item is shown hot; the open one is drawn as selected instead.
      if (!form.openMenu && (form.hotMenu == m || form.keyMenu == m)) state |= ODS_HOTLIGHT;
      DrawOwnerDrawn(&form, &form.MenuBar(), m, itemDc, local, state);
      continue;
    }
    if (open) {
      RECT e = r;
      DrawEdge(&dc, &e, BDR_SUNKENOUTER, BF_RECT);
    } else if (form.keyMenu == m) {
      RECT e = r;
      DrawEdge(&dc, &e, BDR_RAISEDINNER, BF_RECT);
    }
    RECT text = r;
    // The text moves one pixel right and down with the sunken edge, so the item looks pressed.
    if (open) OffsetRect(text, 1, 1);
    UINT flags = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    if (m->Enabled()) {
      paint::Text(&dc, m->Caption(), text, flags, GetDefaultFont(), GetSysColor(COLOR_MENUTEXT));
    } else {
      paint::DisabledText(&dc, m->Caption(), text, flags, GetDefaultFont());
    }
  }
}

// ---------------------------------------------------------------- drop-downs

namespace {

// The enabled bar menu step places from item, round the ends.
MenuItem* NeighbourOnBar(Form* form, MenuItem* item, int step) {
  std::vector<MenuItem*> bar = form->MenuBar().ShownItems();
  int n = static_cast<int>(bar.size());
  int at = static_cast<int>(std::find(bar.begin(), bar.end(), item) - bar.begin());
  // Covers an item that is not on the bar, a null item and an empty bar, so the modulo below never
  // divides by zero.
  if (at >= n) return nullptr;
  for (int i = 1; i < n; ++i) {
    // The second "+ n" is needed because % keeps the sign in C++. Of 4 items, one step left from 0
    // gives -1 % 4 = -1, then 3. If no other item is enabled, the result is the item itself.
    MenuItem* next = bar[((at + step * i) % n + n) % n];
    if (next->Enabled()) return next;
  }
  return item;
}

// Holds the open drop-downs as a stack: the first level is the outermost, and the last one takes
// the keys. Opening a level can move the others in memory, so no reference to a Level may be used
// after OpenLevel. Closing the popup does not destroy the object at once, but its methods copy
// what they need first and leave the members alone afterwards.
class MenuPopup : public Popup {
 public:
  MenuPopup(Form* form, bool fromBar) : form_(form), fromBar_(fromBar) {}

  Form* Owner() const override { return form_; }

  // Opens the drop-down of menu at a screen point (its top-left).
  void OpenLevel(MenuItem* menu, POINT at) {
    // VB runs a menu's Click when its drop-down opens; the procedure may
    // change the items first.
    SendMessage(form_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), PositionOf(menu));
    // The message has just run program code, which may have closed this popup or opened another. A
    // submenu must not be added to it then.
    if (App::Get().ActivePopup() != this && !levels_.empty()) return;
    Level level;
    level.menu = menu;
    // Laid out only after the message, so that items the program has added, hidden or renamed in
    // its handler are measured as they are now.
    Layout(level, at);
    levels_.push_back(std::move(level));
    App::Get().Invalidate();
  }

  bool Empty() const { return levels_.empty(); }

  void Draw(Surface& screen) override {
    for (Level& level : levels_) DrawLevel(screen, level);
  }

  RECT Bounds() const override {
    RECT all{};
    for (const Level& level : levels_) all = UnionRects(all, level.box);
    return all;
  }

  bool OnMouse(const InputEvent& e) override {
    POINT p{e.x, e.y};
    if (e.kind == InputKind::Wheel) return true;
    // Goes from the innermost level outwards, because later levels are drawn over earlier ones and
    // must get the pointer where they overlap.
    for (int li = static_cast<int>(levels_.size()) - 1; li >= 0; --li) {
      Level& level = levels_[li];
      if (!PtInRect(level.box, p)) continue;
      int row = RowAt(level, p);
      if (e.kind == InputKind::MouseMove) {
        Hover(li, row);
      } else if (e.kind == InputKind::MouseUp && row >= 0) {
        MenuItem* item = level.items[row];
        if (item->Enabled() && !item->IsSeparator() && !item->HasSubmenu()) Activate(item);
      }
      return true;
    }
    // Over the form's menu bar: track or switch the open menu.
    if (fromBar_) {
      if (MenuItem* bar = form_->MenuBarItemAt(p)) {
        if (e.kind == InputKind::MouseDown && bar == form_->openMenu) {
          App::Get().ClosePopup();
          return true;
        }
        if ((e.kind == InputKind::MouseMove || e.kind == InputKind::MouseDown) && bar != form_->openMenu &&
            bar->Enabled()) {
          // The form is copied to a local because ClosePopup gives up this popup, and the call
          // after it still needs the form.
          Form* f = form_;
          App::Get().ClosePopup();
          App::Get().OpenMenuBarItem(f, bar);
          return true;
        }
        return true;
      }
    }
    // Only a press outside the levels and the bar is reported as not handled. Moves, releases and
    // the wheel end here, so controls under an open menu do not react.
    if (e.kind == InputKind::MouseDown) return false;
    return true;
  }

  void OnKey(const InputEvent& e) override {
    if (e.kind != InputKind::KeyDown || levels_.empty()) return;
    Level& level = levels_.back();
    MenuItem* hot = level.hot >= 0 ? level.items[level.hot] : nullptr;
    // An open submenu is entered only from an enabled row; Right on any other row moves along the
    // bar instead.
    bool opens = hot && hot->Enabled() && !hot->IsSeparator() && hot->HasSubmenu();
    switch (e.key) {
      case VK_ESCAPE:
        if (levels_.size() > 1) {
          // Only the innermost level closes. The level below still has its hot row, so the
          // selection returns to the item that opened the submenu.
          levels_.pop_back();
        } else if (fromBar_) {
          // One level: the drop-down closes, its bar item stays selected.
          App::Get().SelectMenuBarItem(form_, form_->openMenu);
          // SelectMenuBarItem has replaced this popup and asked for the repaint itself.
          return;
        } else {
          App::Get().ClosePopup();
        }
        break;
      case VK_LEFT:
        if (levels_.size() > 1) {
          // In a submenu Left goes back one level; in the first level of a bar menu it moves to
          // the menu beside it.
          levels_.pop_back();
        } else if (fromBar_) {
          OpenNeighbour(-1);
          return;
        }
        break;
      case VK_UP:
      case VK_DOWN:
        level.hot = NextRow(level, e.key == VK_DOWN ? 1 : -1);
        break;
      case VK_RIGHT:
        if (opens) {
          OpenSubmenu(level);
        } else if (fromBar_) {
          OpenNeighbour(1);
          return;
        }
        break;
      case VK_RETURN:
        if (opens) {
          OpenSubmenu(level);
        } else if (hot && hot->Enabled() && !hot->IsSeparator()) {
          Activate(hot);
          return;
        }
        break;
      default:
        break;
    }
    App::Get().Invalidate();
  }

  // The first enabled item of the last level opened.
  void SelectFirstEnabled() {
    // If no row qualifies, hot stays at -1 and the drop-down is open with nothing selected.
    if (levels_.empty()) return;
    Level& level = levels_.back();
    for (size_t i = 0; i < level.items.size(); ++i) {
      if (level.items[i]->Enabled() && !level.items[i]->IsSeparator()) {
        level.hot = static_cast<int>(i);
        return;
      }
    }
  }

 private:
  struct Level {
    MenuItem* menu = nullptr;
    std::vector<MenuItem*> items;
    std::vector<RECT> rows;
    RECT box;
    int hot = -1;
  };

  WPARAM PositionOf(MenuItem* menu) const {
    MenuItem* parent = menu->ParentMenu();
    if (!parent) return 0;
    // Counts shown items only, in step with GetSubMenu, so the program can use the position it
    // receives with the other menu calls.
    auto items = parent->ShownItems();
    auto it = std::find(items.begin(), items.end(), menu);
    return static_cast<WPARAM>(it - items.begin());
  }

  // The next row up or down that is not a separator, round the end.
  int NextRow(const Level& level, int step) const {
    int n = static_cast<int>(level.items.size());
    int row = level.hot;
    // With nothing selected, Down starts at row 0 and Up at the last row. At most n tries are
    // made, so a menu of nothing but separators cannot loop for ever, and an empty one returns the
    // old value without reaching the modulo. Disabled rows are not skipped.
    for (int i = 0; i < n; ++i) {
      row = ((row < 0 ? (step > 0 ? -1 : n) : row) + step + n) % n;
      if (!level.items[row]->IsSeparator()) break;
    }
    return row;
  }

  void OpenSubmenu(const Level& level) {
    const RECT& r = level.rows[level.hot];
    // The 3 pixels are the border Layout puts above the first row. For a row at y 50 the box
    // starts at 47, and its first row is level with the parent's row at 50, unless the box has to
    // move to fit the screen.
    OpenLevel(level.items[level.hot], POINT{r.right, r.top - 3});
    // The submenu's message may have closed this popup, in which case there is nothing to select.
    if (App::Get().ActivePopup() == this) SelectFirstEnabled();
  }

  // The bar menu beside the open one, opened; one without items is only
  // selected, as its Click would run at once.
  void OpenNeighbour(int step) {
    MenuItem* next = NeighbourOnBar(form_, form_->openMenu, step);
    // Getting the open menu back means no other bar item is enabled, so it simply stays open.
    if (!next || next == form_->openMenu) return;
    Form* form = form_;
    App::Get().ClosePopup();  // this object lives until the pump ends
    if (next->HasSubmenu()) {
      App::Get().OpenMenuBarItem(form, next, true);
    } else {
      App::Get().SelectMenuBarItem(form, next);
    }
  }

  // Items stack in columns; a menu break starts the next column, 4 pixels
  // right of the widest item of the one before.
  void Layout(Level& level, POINT at) {
    level.items = level.menu->ShownItems();
    struct Column {
      size_t first = 0;
      int textW = 0, shortcutW = 0, ownerW = 0, height = 0;
      // The 20 pixels on the left hold the check mark, those on the right the arrow, and 20 more
      // separate text and shortcut. Text 50 and shortcut 30 need 20 + 50 + 20 + 30 + 20 = 140.
      // Text 10 alone needs 50 and gets the minimum of 60.
      int Width() const { return std::max({ownerW, 20 + textW + (shortcutW ? 20 + shortcutW : 0) + 20, 60}); }
    };
    // There is one column from the start, so a menu without items still has a box.
    std::vector<Column> columns(1);
    std::vector<int> heights;
    for (size_t i = 0; i < level.items.size(); ++i) {
      MenuItem* m = level.items[i];
      // A break on the very first item is ignored, as it would leave an empty column before it.
      if (i > 0 && m->MenuBreak()) {
        columns.push_back(Column{});
        columns.back().first = i;
      }
      Column& col = columns.back();
      int h = kRowHeight;
      if (m->OwnerDraw()) {
        SIZE s = MeasureOwnerDrawn(form_, m);
        // As the system does, owner-drawn items get the width of a check
        // mark more, where the layer draws the arrow of a submenu.
        col.ownerW = std::max(col.ownerW, s.cx + kOwnerDrawnExtra);
        h = s.cy;
      } else if (m->IsSeparator()) {
        h = kSeparatorHeight;
      } else {
        // Text and shortcut are measured apart, so the widest text and the widest shortcut fit
        // side by side even when they belong to different rows.
        col.textW = std::max(col.textW, TextWidth(TextPart(m->Caption())));
        std::string sc = ShortcutPart(m->Caption());
        if (!sc.empty()) col.shortcutW = std::max(col.shortcutW, TextWidth(sc));
      }
      heights.push_back(h);
      col.height += h;
    }
    int inner = 0;
    int innerH = 0;
    for (const Column& col : columns) {
      // The gap goes between columns only: widths 100 and 80 give 184, and the borders of 3 pixels
      // on each side make a box of 190.
      inner += (inner ? kColumnGap : 0) + col.Width();
      innerH = std::max(innerH, col.height);
    }
    App& app = App::Get();
    int w = inner + 6;
    int h = innerH + 6;
    // A box that would cross the right or bottom edge is moved back, not cut. At x 900 on a screen
    // 1024 wide, a box of 190 moves to 834. One larger than the screen starts at 0, so its
    // beginning stays visible.
    if (at.x + w > app.ScreenWidth()) at.x = std::max(0, app.ScreenWidth() - w);
    if (at.y + h > app.ScreenHeight()) at.y = std::max(0, app.ScreenHeight() - h);
    level.box = RECT{at.x, at.y, at.x + w, at.y + h};
    level.rows.clear();
    int x = at.x + 3;
    for (size_t c = 0; c < columns.size(); ++c) {
      size_t end = c + 1 < columns.size() ? columns[c + 1].first : level.items.size();
      int colW = columns[c].Width();
      int y = at.y + 3;
      for (size_t i = columns[c].first; i < end; ++i) {
        // Rows are added in the order of items, so one index serves both lists. Each row is as
        // wide as its column, which makes the whole line react to the pointer.
        level.rows.push_back(RECT{x, y, x + colW, y + heights[i]});
        y += heights[i];
      }
      x += colW + kColumnGap;
    }
  }

  int RowAt(const Level& level, POINT p) const {
    for (size_t i = 0; i < level.rows.size(); ++i) {
      if (PtInRect(level.rows[i], p)) return static_cast<int>(i);
    }
    // Reached on the border, in the gap between columns and below the end of a shorter column.
    return -1;
  }

  void Hover(int li, int row) {
    Level& level = levels_[li];
    // Moving within a row whose submenu is open changes nothing. Without this test every small
    // move would close the submenu and open it again, running the program's handler each time.
    if (level.hot == row && static_cast<int>(levels_.size()) > li + 1) return;
    level.hot = row;
    while (static_cast<int>(levels_.size()) > li + 1) levels_.pop_back();
    if (row >= 0) {
      MenuItem* item = level.items[row];
      if (item->Enabled() && item->HasSubmenu()) {
        // Copied, because OpenLevel adds to levels_ and may move the level this row belongs to.
        RECT r = level.rows[row];
        OpenLevel(item, POINT{r.right, r.top - 3});
      }
    }
    App::Get().Invalidate();
  }

  void Activate(MenuItem* item) {
    Form* form = form_;
    UINT id = item->Id();
    bool system = false;
    // Walks up to the root to see which menu the item came from. The answer picks the message, so
    // the form can tell its own commands from those of its system menu.
    for (MenuItem* p = item->ParentMenu(); p; p = p->ParentMenu()) system = system || p == &form->SystemMenu();
    App::Get().ClosePopup();  // this object lives until the pump ends
    // Sent after the popup has closed, and from locals only, so the handler can open a dialog or
    // another menu without this one in the way.
    SendMessage(form, system ? WM_SYSCOMMAND : WM_COMMAND, id, 0);
  }

  void DrawLevel(Surface& screen, Level& level) {
    Dc dc(screen);
    dc.font = GetDefaultFont();
    paint::FillSys(&dc, level.box, COLOR_MENU);
    RECT edge = level.box;
    DrawEdge(&dc, &edge, EDGE_RAISED, BF_RECT);
    RECT client = level.box;
    InflateRect(client, -3, -3);
    for (size_t i = 0; i < level.items.size(); ++i) {
      MenuItem* m = level.items[i];
      RECT r = level.rows[i];
      bool hot = static_cast<int>(i) == level.hot;
      if (m->OwnerDraw()) {
        // The drop-down's inner area is the items' coordinate space.
        Dc itemDc(screen, POINT{client.left, client.top}, client);
        itemDc.font = GetDefaultFont();
        RECT local = r;
        // Unlike on the bar, coordinates start at the inside of the drop-down. In a box at x 200
        // the first column starts at 203, which the program sees as 0.
        OffsetRect(local, -client.left, -client.top);
        DrawOwnerDrawn(form_, level.menu, m, itemDc, local, ItemState(m, hot));
        // Drawn by the layer after the program has painted the row, so the item's own background
        // cannot cover the arrow.
        if (m->HasSubmenu()) paint::ArrowRight(&dc, r.right - 9, r.top + r.Height() / 2, GetSysColor(COLOR_MENUTEXT));
        continue;
      }
      if (m->IsSeparator()) {
        RECT line{r.left + 1, r.top + (r.Height() - 2) / 2, r.right - 1, r.top + (r.Height() - 2) / 2 + 2};
        DrawEdge(&dc, &line, EDGE_ETCHED, BF_TOP);
        continue;
      }
      COLORREF ink = GetSysColor(COLOR_MENUTEXT);
      if (hot) {
        paint::FillSys(&dc, r, COLOR_HIGHLIGHT);
        // A disabled row is highlighted too, since the arrow keys can stop on it, but its grey
        // text shows that it cannot be chosen.
        ink = m->Enabled() ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_GRAYTEXT);
      }
      if (m->Checked()) paint::CheckMark(&dc, r.left + 6, r.top + r.Height() / 2, ink);
      // These margins must match the 20s in Column::Width, or long captions would run into the
      // arrow or be cut off.
      RECT text{r.left + 20, r.top, r.right - 20, r.bottom};
      UINT flags = DT_SINGLELINE | DT_VCENTER;
      std::string sc = ShortcutPart(m->Caption());
      if (m->Enabled() || hot) {
        paint::Text(&dc, TextPart(m->Caption()), text, flags, GetDefaultFont(), ink);
        // Uses the same rectangle as the text but is aligned right. The two do not collide because
        // the column width has room for both.
        if (!sc.empty()) paint::Text(&dc, sc, text, flags | DT_RIGHT, GetDefaultFont(), ink);
      } else {
        paint::DisabledText(&dc, TextPart(m->Caption()), text, flags, GetDefaultFont());
        if (!sc.empty()) paint::DisabledText(&dc, sc, text, flags | DT_RIGHT, GetDefaultFont());
      }
      if (m->HasSubmenu()) paint::ArrowRight(&dc, r.right - 9, r.top + r.Height() / 2, ink);
    }
  }

  Form* form_;
  bool fromBar_;
  std::vector<Level> levels_;
};

// A bar item selected from the keyboard: an empty popup that takes the
// keys, so the window's controls get none while the bar is selected.
class MenuBarKeys : public Popup {
 public:
  explicit MenuBarKeys(Form* form) : form_(form) {}
  Form* Owner() const override { return form_; }
  void Draw(Surface&) override {}
  RECT Bounds() const override { return RECT{}; }
  // The pointer works as if the bar were not selected; a press leaves it.
  bool OnMouse(const InputEvent&) override { return false; }
  bool TakesClosingPress() const override { return false; }

  void OnKey(const InputEvent& e) override {
    if (e.kind != InputKind::KeyDown) return;
    // Read before ClosePopup is called below, so the choice does not depend on what closing does
    // to keyMenu.
    MenuItem* item = form_->keyMenu;
    Form* form = form_;
    switch (e.key) {
      case VK_LEFT:
      case VK_RIGHT:
        // Left and Right only move the selection, without opening a menu or running a Click.
        if (MenuItem* next = NeighbourOnBar(form, item, e.key == VK_RIGHT ? 1 : -1)) form->keyMenu = next;
        App::Get().Invalidate();
        break;
      case VK_DOWN:
      case VK_UP:
      case VK_RETURN:
        App::Get().ClosePopup();
        // The keyboard flag selects the first enabled row of the drop-down. For an item without a
        // submenu the call runs its command instead.
        if (item) App::Get().OpenMenuBarItem(form, item, true);
        break;
      case VK_ESCAPE:
        App::Get().ClosePopup();
        break;
      default:
        break;
    }
  }

 private:
  Form* form_;
};

}  // namespace

void App::SelectMenuBarItem(Form* form, MenuItem* item) {
  if (!form || !item) return;
  OpenPopup(std::make_unique<MenuBarKeys>(form));
  // Set after OpenPopup, once the new popup is in place. MenuBarKeys keeps no item of its own and
  // reads this field at each key.
  form->keyMenu = item;
  Invalidate();
}

void App::OpenMenuBarItem(Form* form, MenuItem* item, bool fromKeyboard) {
  if (!item->Enabled()) return;
  if (!item->HasSubmenu()) {
    // A top-level menu without items runs its Click at once.
    SendMessage(form, WM_COMMAND, item->Id(), 0);
    return;
  }
  RECT r = form->MenuBarItemRect(item);
  auto popup = std::make_unique<MenuPopup>(form, true);
  // Kept because ownership moves to the App in the next call, while the first level still has to
  // be opened on this object.
  MenuPopup* raw = popup.get();
  OpenPopup(std::move(popup));
  // Set before OpenLevel sends its message, so a handler that asks for the item's state already
  // sees it highlighted.
  form->openMenu = item;
  // The pointer's moves go to the drop-down while it is open, so the bar
  // would show this item hot after it closes; the next move over the bar
  // sets it again.
  form->SetHotMenu(nullptr);
  raw->OpenLevel(item, POINT{r.left, r.bottom});
  if (ActivePopup() == raw && raw->Empty()) ClosePopup();
  // The handler may have closed or replaced the popup, so raw is compared with the active one
  // before it is used.
  if (ActivePopup() == raw && fromKeyboard) raw->SelectFirstEnabled();
}

}  // namespace plat
