// Window-system queries the menus need: metrics, the menu font, window
// rectangles and classes, device contexts of windows, bitmap resources.
#pragma once
#include <string>

#include "platform/gdi.h"
#include "platform/ui_window.h"

namespace plat {

enum SystemMetric : int {
  SM_CXSCREEN = 0,
  SM_CYSCREEN = 1,
  SM_CXBORDER = 5,
  SM_CYBORDER = 6,
  SM_CYMENU = 15,
};
// Screen size, the one-pixel border and the menu-bar row height; 0 for
// other indexes.
int GetSystemMetrics(int index);

constexpr UINT SPI_GETNONCLIENTMETRICS = 41;
struct NONCLIENTMETRICS {
  UINT cbSize = 340;
  int iMenuHeight = 0;
  LogFont lfMenuFont;
};
// SPI_GETNONCLIENTMETRICS only: the menu font the layer draws menus with
// ("MS Sans Serif", character height -11).
bool SystemParametersInfo(UINT action, UINT param, void* out, UINT winIni);

// Outer rectangle on the screen.
bool GetWindowRect(HWND hwnd, RECT* rect);
// Windows of this layer are never maximised.
bool IsZoomed(HWND hwnd);
// The window's own context (its kept image); ReleaseDC gives it back.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// The window whose GetDC / hDC context this is, or nullptr.
HWND WindowFromDC(HDC dc);
// The window's class name cut to maxCount - 1 characters; its length, 0 for
// no window.
int GetClassName(HWND hwnd, std::string* name, int maxCount);

// The program's bitmap resource id: the picture "Resources\<id>.bmp" of
// the program's folder. False (out unchanged) when it is missing.
bool LoadBitmapResource(int id, Surface& out);

// The program's window icon from a picture and its mask (black where the
// picture shows), given as for ProgramPath; false when either is missing
// or they differ in size (the windows then keep the desktop's own icon).
bool LoadWindowIcon(const std::string& picture, const std::string& mask);

}  // namespace plat
