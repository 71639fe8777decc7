/*
 * Turns a form's menus into owner-drawn ones and then measures and paints each item itself.
 * Attaching creates the shared tables, gives the bar items ids of their own and puts ODMenuWndProc
 * in front of the form's procedure. Drop-downs are converted each time they open, and conversion
 * is also where captions enter the table. Measuring and painting later find a caption by item id
 * and window, so an item must be converted before its text can appear. Painting keeps one piece of
 * state between calls, the last bar item drawn, from which it tells that the bar has wrapped.
 */
#include "windows/modODMenus.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "windows/ModMenuSubClassing.h"

using namespace plat;

// Null until the first AttachODMenus and again after the last window detaches, so each reader
// checks before use.
std::unique_ptr<MenuCaptionTable> menuCaptions;
std::unique_ptr<MenuImageTable> menuImages;
int32_t lastBarItemId = 0;
Flag menuUsePicture = kFalse;
Picture menuPicture;
MenuBarItemRect prevBarItem;

namespace {

const char kOrigProc[] = "ODMenuOrigProc";
constexpr int kFirstBarId = 666;
constexpr intptr_t kBarItemData = 2;
constexpr UINT kCaptionBuffer = 128;  // 127 characters and the closing NUL
constexpr int kPictureColumn = 20;
// Drop-down captions start here. MeasureODMenuItem adds the same 26 to the text width, as the 20
// of the picture column plus 6.
constexpr int kCaptionLeft = 26;

// Empty captions, such as a separator's, are not stored, and an earlier caption under the same key
// then stays. Without a table the call does nothing. The key holds the window handle, so equal ids
// in two windows do not collide.
void RecordCaption(UINT itemId, HWND hwnd, const std::string& caption) {
  if (caption.empty() || !menuCaptions) return;
  std::string key = ToUpperCp1252(MenuCaptionKey(itemId, hwnd));
  menuCaptions->erase(key);
  (*menuCaptions)[key] = caption;
}

// Without a tab, find gives npos and the whole text comes back.
std::string BeforeTab(const std::string& text) { return text.substr(0, text.find('\t')); }

// The result points into menuImages, so it must not be kept once the entry is erased or the table
// reset. Captions are looked up without their shortcut, which callers cut off first.
const std::pair<int, int>* ImageEntry(const std::string& caption) {
  if (!menuImages) return nullptr;
  auto it = menuImages->find(ToUpperCp1252(caption));
  return it == menuImages->end() ? nullptr : &it->second;
}

// The window menu of any loaded window is left as the layer draws it.
bool IsWindowMenu(HMENU menu) {
  for (Form* f : App::Get().Forms()) {
    if (GetSystemMenu(f, false) == menu) return true;
  }
  return false;
}

// Goes through submenus at every depth, but leaves the items of the given menu itself to
// ConvertODMenuBar. RefreshODMenuCaptions needs this because a closed drop-down would otherwise
// keep its old captions until it is next opened.
void ConvertDropDownsBelow(HMENU menu, HWND hwnd) {
  for (int p = 0; p < GetMenuItemCount(menu); ++p) {
    HMENU sub = GetSubMenu(menu, p);
    if (!sub) continue;
    ConvertODPopupItems(sub, hwnd, 0);
    ConvertDropDownsBelow(sub, hwnd);
  }
}

// The class is taken from the window the device context belongs to, which may differ from hwnd.
// The nonzero result tells the system that the background has been erased.
LRESULT EraseToolbarBackground(HWND hwnd, WNDPROC previous, WPARAM wParam, LPARAM lParam) {
  auto dc = reinterpret_cast<HDC>(wParam);
  HWND owner = WindowFromDC(dc);
  std::string className;
  GetClassName(owner, &className, 128);
  size_t at = className.find("toolbar");
  // The match is case-sensitive and must start after the first character: "Mytoolbar" is painted
  // here, while "toolbarAtTheStart" goes to the previous procedure.
  if (at == std::string::npos || at < 1) return CallWindowProc(previous, hwnd, WM_ERASEBKGND, wParam, lParam);
  RECT r;
  GetWindowRect(owner, &r);
  FillRect(dc, RECT{0, 0, r.Width(), r.Height()}, MenuBackgroundBrush());
  return -1;
}

}  // namespace

std::string MenuCaptionKey(UINT itemId, HWND hwnd) {
  return "M" + std::to_string(itemId) + "-" + std::to_string(reinterpret_cast<uintptr_t>(hwnd));
}

std::string RecordedMenuCaption(UINT itemId, HWND hwnd) {
  if (!menuCaptions) return {};
  auto it = menuCaptions->find(ToUpperCp1252(MenuCaptionKey(itemId, hwnd)));
  return it == menuCaptions->end() ? std::string() : it->second;
}

// ---------------------------------------------------------------- attaching

void AttachODMenus(Form& form, Flag convertBar) {
  // The tables must exist before the bar is converted, since RecordCaption silently drops captions
  // while there is none.
  if (!menuCaptions) menuCaptions = std::make_unique<MenuCaptionTable>();
  if (!menuImages) menuImages = std::make_unique<MenuImageTable>();
  if (convertBar) ConvertODMenuBar(form);
  HWND hwnd = form.hWnd();
  // Replacing an attached window's procedure again would chain it to itself.
  if (GetProp(hwnd, kOrigProc) != 0) return;
  intptr_t previous = SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(&ODMenuWndProc));
  SetProp(hwnd, kOrigProc, previous);
}

// Puts back only the procedure; converted items keep their ids and their owner-drawn type. The
// tables are shared by all windows, so they are released only when this form is the single one
// loaded.
void DetachODMenus(Form& form) {
  const auto& forms = App::Get().Forms();
  if (forms.size() == 1 && forms.front() == &form) {
    menuCaptions.reset();
    menuImages.reset();
  }
  HWND hwnd = form.hWnd();
  intptr_t previous = GetProp(hwnd, kOrigProc);
  if (previous == 0) return;
  SetWindowLong(hwnd, GWL_WNDPROC, previous);
  RemoveProp(hwnd, kOrigProc);
}

void ConvertODMenuBar(Form& form) {
  HWND hwnd = form.hWnd();
  HMENU menu = GetMenu(hwnd);
  int n = GetMenuItemCount(menu);
  lastBarItemId = n + kFirstBarId - 1;
  // Ids follow the position even when item 0 is skipped in a maximised window, so the item at
  // position 1 is 667 either way.
  for (int p = IsZoomed(hwnd) ? 1 : 0; p < n; ++p) {
    MENUITEMINFO info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
    info.cch = kCaptionBuffer;
    GetMenuItemInfo(menu, p, true, &info);
    RecordCaption(kFirstBarId + p, hwnd, info.dwTypeData);
    // ModifyMenu sets the item's flags anew, so the current state is read and passed back;
    // otherwise a greyed item would lose its state.
    MENUITEMINFO state;
    state.fMask = MIIM_STATE;
    GetMenuItemInfo(menu, p, true, &state);
    ModifyMenu(menu, p, state.fState | MF_BYPOSITION | MF_OWNERDRAW, kFirstBarId + p, kBarItemData);
  }
}

void ConvertODPopupItems(HMENU menu, HWND hwnd, int position) {
  // Position 0 cannot be asked for alone, as it means the whole menu. An empty menu gives last =
  // -1 and the loop does not run.
  int first = position > 0 ? position : 0;
  int last = position > 0 ? position : GetMenuItemCount(menu) - 1;
  for (int p = first; p <= last; ++p) {
    MENUITEMINFO info;
    info.fMask = MIIM_ID | MIIM_TYPE;
    info.cch = kCaptionBuffer;
    if (!GetMenuItemInfo(menu, p, true, &info)) info.dwTypeData.clear();
    // The owner-draw bit is added to the existing type, not put in its place, so a separator keeps
    // the bit by which DrawODMenuItem recognises it.
    UINT type = info.fType | MFT_OWNERDRAW;
    std::string caption = info.dwTypeData.substr(0, info.dwTypeData.find('\0'));
    // A leading bar starts a new column and is dropped from the recorded caption: "|Salir" is
    // stored as "Salir" with a menu break.
    if (!caption.empty() && caption[0] == '|') {
      caption.erase(0, 1);
      type |= MFT_MENUBREAK;
    }
    MENUITEMINFO write;
    write.fMask = MIIM_ID | MIIM_TYPE;
    write.fType = type;
    write.wID = info.wID;
    SetMenuItemInfo(menu, p, true, write);
    RecordCaption(info.wID, hwnd, caption);
  }
}

// Windows that are not attached are left alone, since nothing would paint their items once they
// were owner-drawn.
void RefreshODMenuCaptions(Form& form) {
  if (GetProp(form.hWnd(), kOrigProc) == 0) return;
  ConvertODMenuBar(form);
  ConvertDropDownsBelow(GetMenu(form.hWnd()), form.hWnd());
}

LRESULT ODMenuWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetProp(hwnd, kOrigProc));
  switch (message) {
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      // Owner-drawn controls other than menus go on to the previous procedure.
      if (!item || item->CtlType != ODT_MENU) break;
      DrawODMenuItem(hwnd, *item);
      return 0;
    }
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!measure) return 0;
      SIZE size = MeasureODMenuItem(hwnd, measure->itemID, measure->itemData);
      measure->itemWidth = static_cast<UINT>(std::max(0, size.cx));
      measure->itemHeight = static_cast<UINT>(std::max(0, size.cy));
      return 0;
    }
    case WM_INITMENUPOPUP: {
      // The previous procedure runs first, so changes it makes to the items on opening are in
      // place when the captions are recorded.
      LRESULT result = CallWindowProc(previous, hwnd, message, wParam, lParam);
      auto menu = reinterpret_cast<HMENU>(wParam);
      if (menu && !IsWindowMenu(menu)) ConvertODPopupItems(menu, hwnd, 0);
      return result;
    }
    case WM_ERASEBKGND:
      return EraseToolbarBackground(hwnd, previous, wParam, lParam);
    default:
      break;
  }
  return CallWindowProc(previous, hwnd, message, wParam, lParam);
}

// ---------------------------------------------------------------- measuring

int HalfToEven(int n) { return static_cast<int>(std::nearbyint(n / 2.0)); }

int MenuFontCellHeight(int menuFontHeight, int pixelsPerInch) {
  // Dividing by 72.0 keeps the fraction: 11 * 96 / 72 is 14.67 and rounds to 15, where
  // whole-number division would leave 11. The result is positive, which font creation reads as a
  // cell height and not a character height.
  return static_cast<int>(std::nearbyint(-menuFontHeight * (pixelsPerInch / 72.0)));
}

// Measuring and painting both take their font from here, which keeps the measured width and the
// drawn text in step.
HFONT CreateODMenuFont(HDC dc) {
  NONCLIENTMETRICS metrics;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  LogFont lf = metrics.lfMenuFont;
  lf.faceName = lf.faceName.substr(0, lf.faceName.find('\0'));
  lf.height = MenuFontCellHeight(lf.height, GetDeviceCaps(dc, LOGPIXELSY));
  return CreateFontIndirect(lf);
}

// Adds 6 pixels to both sides of the size, and the picture column to the width of drop-down items.
// The height is that of the text or the registered picture, whichever is taller: a 30-pixel
// picture gives 36. An item with no caption, such as a separator, comes out 26 wide.
SIZE MeasureODMenuItem(HWND hwnd, UINT itemId, intptr_t itemData) {
  std::string text = RecordedMenuCaption(itemId, hwnd);
  std::string measured = text;
  size_t tab = text.find('\t');
  // The tab counts as one space, so "Deshacer\tCtrl+Z" is measured as "Deshacer Ctrl+Z".
  if (tab != std::string::npos) measured = text.substr(0, tab) + " " + text.substr(tab + 1);
  SIZE extent;
  HDC dc = GetDC(hwnd);
  if (dc) {
    HFONT font = CreateODMenuFont(dc);
    HFONT old = SelectObject(dc, font);
    GetTextExtentPoint32(dc, measured, &extent);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
  }
  int pictureHeight = 0;
  if (const auto* entry = ImageEntry(BeforeTab(text))) {
    Surface picture;
    if (LoadBitmapResource(entry->first, picture)) pictureHeight = picture.height;
  }
  int width = extent.cx + 6 + (itemData == kBarItemData ? 0 : kPictureColumn);
  return SIZE{width, std::max(extent.cy, pictureHeight) + 6};
}

HBRUSH MenuBackgroundBrush() {
  if (menuUsePicture && menuPicture && !menuPicture->Empty()) return CreatePatternBrush(*menuPicture);
  return CreateSolidBrush(ODMenuColor("menubg"));
}

// ---------------------------------------------------------------- painting

namespace {

// DrawODMenuItem fills this by position, so the order of the fields must match its initialiser.
struct ItemLook {
  bool selected, disabled, checked, hot, bar;
};

// Right end of the menu bar in the window's coordinates. The window's own
// right edge: the item's context clips the fill to the bar, and a width
// less two borders and two pixels stopped short of a three-pixel frame,
// leaving a light line at the bar's end.
int BarEnd(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.Width();
}

// Fills what the bar items leave free: the rest of a row the bar wrapped
// from, and the rest of the last row.
void FillBarRemainders(HWND hwnd, const DRAWITEMSTRUCT& item, const HBRUSH& background) {
  const RECT& rc = item.rcItem;
  int id = static_cast<int>(item.itemID);
  if (id == prevBarItem.itemId + 1 && prevBarItem.top < rc.top && id > kFirstBarId && prevBarItem.right != 0)
    FillRect(item.hDC, RECT{prevBarItem.right, prevBarItem.top, BarEnd(hwnd), prevBarItem.bottom}, background);
  // Stored after the wrap test, which still needs the item before this one.
  prevBarItem = MenuBarItemRect{rc.left, rc.top, rc.right, rc.bottom, id};
  if (id == lastBarItemId) FillRect(item.hDC, RECT{rc.right, rc.top, BarEnd(hwnd), rc.bottom}, background);
}

void DrawBarItem(HDC dc, const std::string& caption, int w, int h, const ItemLook& look) {
  if (look.hot) {
    RECT edge{0, 0, w, h};
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
  } else if (look.selected && !look.disabled) {
    HBRUSH oldBrush = SelectObject(dc, CreateSolidBrush(ODMenuColor("Selected")));
    HPEN oldPen = SelectObject(dc, CreatePen(PS_SOLID, 1, ODMenuColor("BorderColor")));
    // Fills with the selected brush and outlines with the pen in one call.
    Rectangle(dc, 0, 0, w, h);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SetTextColor(dc, ODMenuColor("SelectedText"));
  } else {
    SetTextColor(dc, ODMenuColor("GeneralText"));
  }
  SIZE extent;
  GetTextExtentPoint32(dc, caption, &extent);
  DrawStateText(dc, caption, HalfToEven(w - extent.cx), HalfToEven(h - extent.cy),
                DST_PREFIXTEXT | (look.disabled ? UINT{DSS_DISABLED} : 0u));
}

// The picture of the column: the check mark (tinted "menutext") for a ticked
// item, else the item's registered picture. Both stay empty when a file is
// missing, and then nothing is drawn.
struct ColumnPicture {
  Surface picture, mask;
  bool Loaded() const { return !picture.Empty() && !mask.Empty(); }
};

ColumnPicture LoadColumnPicture(const std::string& caption, const ItemLook& look) {
  ColumnPicture p;
  if (look.checked) {
    LoadPicture(ProgramPath("\\check.bmp"), p.picture);
    LoadPicture(ProgramPath("\\checkmask.bmp"), p.mask);
    if (!look.disabled && !p.picture.Empty()) {
      Dc pictureDc;
      SelectObject(&pictureDc, &p.picture);
      Surface tint(p.picture.width, p.picture.height);
      Dc tintDc;
      SelectObject(&tintDc, &tint);
      FillRect(&tintDc, RECT{0, 0, tint.width, tint.height}, CreateSolidBrush(ODMenuColor("menutext")));
      // SRCPAINT ORs the tint in: black pixels of the mark take the "menutext" colour and white
      // ones stay white, which the later SRCAND turns into background.
      BitBlt(&pictureDc, 0, 0, tint.width, tint.height, &tintDc, 0, 0, SRCPAINT);
    }
  } else if (const auto* entry = ImageEntry(caption)) {
    LoadBitmapResource(entry->first, p.picture);
    LoadBitmapResource(entry->second, p.mask);
  }
  return p;
}

void DrawColumnPicture(HDC dc, const ColumnPicture& p, int h, const ItemLook& look) {
  if (!p.Loaded()) return;
  int pw = p.picture.width, ph = p.picture.height;
  if (look.disabled) {
    // Centred in the column: a 16-pixel picture lands at x 2, where the enabled one is drawn.
    DrawStateBitmap(dc, p.picture, HalfToEven(kPictureColumn - pw), HalfToEven(h - ph), pw, ph,
                    DST_BITMAP | DSS_DISABLED);
    return;
  }
  int y = HalfToEven(h - ph);
  // The mask has to go first. MERGEPAINT turns the target white where the mask is black and leaves
  // it as it is where the mask is white. SRCAND then puts the picture on the white area, and its
  // own white pixels keep the background.
  BitBlt(dc, 2, y, pw, ph, p.mask, 0, 0, MERGEPAINT);
  BitBlt(dc, 2, y, pw, ph, p.picture, 0, 0, SRCAND);
}

void DrawDropDownItem(HDC dc, const std::string& caption, const std::string& shortcut, int w, int h,
                      const ItemLook& look) {
  bool hasPicture = look.checked || ImageEntry(caption) != nullptr;
  ColumnPicture picture;
  int highlightLeft = 0;
  if (hasPicture) {
    picture = LoadColumnPicture(caption, look);
    if (look.selected && !look.checked && !look.disabled) {
      RECT column{0, 0, kPictureColumn, h};
      DrawEdge(dc, &column, BDR_RAISEDINNER, BF_RECT);
    }
    // The highlight starts beside the column even when the picture's files fail to load. A ticked,
    // selected item is lit there too, because DrawODMenuItem has already used "Selected" as its
    // background.
    highlightLeft = kPictureColumn;
  }
  bool lit = look.selected && !look.disabled;
  if (lit) FillRect(dc, RECT{highlightLeft, 0, w, h}, CreateSolidBrush(ODMenuColor("Selected")));
  SetTextColor(dc, ODMenuColor(look.selected ? "SelectedText" : "menutext"));
  SetBkColor(dc, ODMenuColor(look.selected ? "Selected" : "menubg"));
  UINT flags = DST_PREFIXTEXT | (look.disabled ? UINT{DSS_DISABLED} : 0u);
  SIZE extent;
  GetTextExtentPoint32(dc, caption, &extent);
  int y = HalfToEven(h - extent.cy);
  DrawStateText(dc, caption, kCaptionLeft, y, flags);
  if (!shortcut.empty()) {
    SIZE sc;
    GetTextExtentPoint32(dc, shortcut, &sc);
    // The shortcut is right-aligned, ending 10 pixels before the edge: at x 110 in an item 120
    // wide.
    DrawStateText(dc, shortcut, w - 10 - sc.cx, y, flags);
  }
  DrawColumnPicture(dc, picture, h, look);
}

}  // namespace

void DrawODMenuItem(HWND hwnd, const DRAWITEMSTRUCT& item) {
  if (!item.hDC) return;
  MENUITEMINFO info;
  info.fMask = MIIM_ID | MIIM_TYPE;
  // The item is looked up by command id, not by position.
  GetMenuItemInfo(item.hwndItem, item.itemID, false, &info);
  bool separator = (info.fType & MFT_SEPARATOR) != 0;
  const RECT& rc = item.rcItem;
  int w = rc.Width(), h = rc.Height();
  if (w <= 0 || h <= 0) return;
  ItemLook look{(item.itemState & ODS_SELECTED) != 0, (item.itemState & ODS_DISABLED) != 0,
                (item.itemState & ODS_CHECKED) != 0, (item.itemState & ODS_HOTLIGHT) != 0,
                item.itemData == kBarItemData};

  // Painted off screen at (0, 0), then copied in one blit.
  Surface bitmap = CreateCompatibleBitmap(w, h);
  Dc mem;
  SelectObject(&mem, &bitmap);
  HBRUSH background = look.checked && look.selected && !look.disabled
                          ? CreateSolidBrush(ODMenuColor("Selected"))
                          : MenuBackgroundBrush();
  if (look.bar) FillBarRemainders(hwnd, item, background);
  // The pattern runs on across items.
  SetBrushOrgEx(&mem, -rc.left, -rc.top);
  FillRect(&mem, RECT{0, 0, w, h}, background);
  // Text is drawn over the skin, not in boxes of its background colour.
  SetBkMode(&mem, TRANSPARENT);

  if (separator) {
    RECT line{5, HalfToEven(h - 2), w - 5, h - 2};
    DrawEdge(&mem, &line, EDGE_ETCHED, BF_TOP);
  } else {
    // The text comes from the recorded table, not from the menu. An item without an entry is
    // painted with an empty caption.
    std::string caption = RecordedMenuCaption(item.itemID, hwnd);
    std::string shortcut;
    size_t tab = caption.find('\t');
    if (tab != std::string::npos) {
      shortcut = caption.substr(tab + 1);
      caption.resize(tab);
    }
    HFONT font = CreateODMenuFont(&mem);
    HFONT oldFont = SelectObject(&mem, font);
    if (look.bar) {
      DrawBarItem(&mem, caption, w, h, look);
    } else {
      DrawDropDownItem(&mem, caption, shortcut, w, h, look);
    }
    SelectObject(&mem, oldFont);
  }
  // Columns after the first leave a gap the skin fills too.
  if (!look.bar && rc.left > 0) FillRect(item.hDC, RECT{rc.left - 4, rc.top, rc.left, rc.bottom}, MenuBackgroundBrush());
  BitBlt(item.hDC, rc.left, rc.top, w, h, &mem, 0, 0, SRCCOPY);
}
