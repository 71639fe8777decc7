// Owner-drawn menus: a window's menu bar and drop-downs are made owner-drawn
// and its procedure replaced by one that measures and paints them with the
// skin, the menu colours and the item pictures.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui.h"
#include "rules/Flag.h"

// Keys compare without regard to letter case (they are kept upper-cased).
using MenuCaptionTable = std::map<std::string, std::string>;
using MenuImageTable = std::map<std::string, std::pair<int, int>>;  // caption -> (picture, mask) resource ids

// The caption of every converted item under "M<id>-<window handle>".
extern std::unique_ptr<MenuCaptionTable> menuCaptions;
extern std::unique_ptr<MenuImageTable> menuImages;
// Command id of the last menu-bar item: the bar's item count plus 665.
extern int32_t lastBarItemId;
// Menu backgrounds repeat menuPicture while set.
extern Flag menuUsePicture;
extern plat::Picture menuPicture;

// The last menu-bar item painted (to see where the bar wrapped).
struct MenuBarItemRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t itemId = 0;
};
extern MenuBarItemRect prevBarItem;

// Bar items become ids 666 + position with item data 2; the procedure is
// replaced and the old one kept in "ODMenuOrigProc". A window already
// attached keeps its procedure (only the bar is converted again).
void AttachODMenus(plat::Form& form, Flag convertBar);
void DetachODMenus(plat::Form& form);
void ConvertODMenuBar(plat::Form& form);
// position > 0: only that item; else every item of the menu.
void ConvertODPopupItems(plat::HMENU menu, plat::HWND hwnd, int position);
plat::LRESULT ODMenuWndProc(plat::HWND hwnd, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
// Records the captions of an attached window anew (after a language change).
void RefreshODMenuCaptions(plat::Form& form);

// The key of an item's caption.
std::string MenuCaptionKey(plat::UINT itemId, plat::HWND hwnd);
// The recorded caption, "" when there is none.
std::string RecordedMenuCaption(plat::UINT itemId, plat::HWND hwnd);

// Half of n to the nearest whole number, a half going to the even one.
int HalfToEven(int n);
// The menu font's (negative) character height as a cell height at a
// resolution: -11 at 96 dots per inch gives 15.
int MenuFontCellHeight(int menuFontHeight, int pixelsPerInch);
plat::HFONT CreateODMenuFont(plat::HDC dc);
plat::SIZE MeasureODMenuItem(plat::HWND hwnd, plat::UINT itemId, intptr_t itemData);
void DrawODMenuItem(plat::HWND hwnd, const plat::DRAWITEMSTRUCT& item);
// The skin pattern when it is used and loaded, else solid "menubg".
plat::HBRUSH MenuBackgroundBrush();
