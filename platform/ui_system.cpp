/*
 * Answers Win32-style questions from the state App and Form already hold, with a window handle
 * being a Form pointer. The two picture loaders find their files through ProgramPath; the icon
 * pair ends up in App, while a bitmap resource goes to the caller's surface.
 */
#include "platform/ui_system.h"

#include "platform/files.h"
#include "platform/picture.h"

namespace plat {

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return App::Get().ScreenWidth();
    case SM_CYSCREEN:
      return App::Get().ScreenHeight();
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CYMENU:
      return Form::kMenuBarHeight;
    default:
      return 0;
  }
}

bool SystemParametersInfo(UINT action, UINT param, void* out, UINT winIni) {
  if (action != SPI_GETNONCLIENTMETRICS || !out) return false;
  auto* metrics = static_cast<NONCLIENTMETRICS*>(out);
  metrics->iMenuHeight = Form::kMenuBarHeight;
  metrics->lfMenuFont = GetFontInfo(GetDefaultFont());
  return true;
}

bool GetWindowRect(HWND hwnd, RECT* rect) {
  if (!hwnd || !rect) return false;
  *rect = hwnd->WindowRect();
  return true;
}

bool IsZoomed(HWND hwnd) { return false; }

HDC GetDC(HWND hwnd) { return hwnd ? hwnd->hDC() : nullptr; }

int ReleaseDC(HWND hwnd, HDC dc) { return hwnd && dc ? 1 : 0; }

HWND WindowFromDC(HDC dc) {
  if (!dc) return nullptr;
  for (Form* f : App::Get().Forms()) {
    if (f->hDC() == dc) return f;
  }
  return nullptr;
}

int GetClassName(HWND hwnd, std::string* name, int maxCount) {
  // Refusing a maxCount of 0 or less keeps maxCount - 1 from going negative and becoming a huge
  // length once cast to size_t; a maxCount of 1 gives an empty name and 0.
  if (!hwnd || !name || maxCount <= 0) return 0;
  *name = hwnd->className.substr(0, static_cast<size_t>(maxCount - 1));
  return static_cast<int>(name->size());
}

bool LoadBitmapResource(int id, Surface& out) {
  if (id <= 0) return false;
  return LoadPicture(ProgramPath("\\Resources\\" + std::to_string(id) + ".bmp"), out);
}

bool LoadWindowIcon(const std::string& picture, const std::string& mask) {
  Surface image, cover;
  if (!LoadPicture(ProgramPath(picture), image) || !LoadPicture(ProgramPath(mask), cover)) return false;
  // Sizes are compared before App is told anything, so a pair that does not match leaves the
  // former icon in place.
  if (image.width != cover.width || image.height != cover.height) return false;
  App::Get().SetWindowIcon(image, cover);
  return true;
}

}  // namespace plat
