/*
 * Sets up a window's owner-drawn menus, answers their colour lookups and puts set-up and detach
 * into mainHooks. SetupODMenus keeps the choice of background in menuUsePicture, which ODMenuColor
 * reads on later calls.
 */
#include "windows/ModMenuSubClassing.h"

#include "platform/files.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/modODMenus.h"

Flag menusOwnerDrawn = kFalse;

void SetupODMenus(plat::Form& form, plat::Image& image, Flag useSkin) {
  if (inDesignEnvironment) return;
  menuUsePicture = useSkin;
  // Without a skin the earlier menuPicture stays in place.
  if (useSkin) menuPicture = image.GetPicture();
  // A repeated set-up detaches the menus before attaching them again.
  if (menusOwnerDrawn) DetachODMenus(form);
  plat::DrawMenuBar(form.hWnd());
  AttachODMenus(form, kTrue);
  // A caption registered by an earlier set-up keeps its pair.
  menuImages->emplace(plat::ToUpperCp1252("Nuevo"), std::make_pair(101, 102));
  menuImages->emplace(plat::ToUpperCp1252("Salir"), std::make_pair(103, 104));
}

plat::COLORREF ODMenuColor(const std::string& key) {
  struct Row {
    const char* key;
    plat::COLORREF withPicture, without;
  };
  static const Row table[] = {
      {"body", plat::RGB(58, 110, 165), plat::RGB(58, 110, 165)},
      {"selected", plat::RGB(200, 165, 165), plat::RGB(186, 186, 204)},
      {"selectedtext", plat::RGB(255, 0, 0), plat::RGB(255, 0, 0)},
      {"generaltext", plat::RGB(255, 128, 64), plat::RGB(255, 128, 64)},
      {"bordercolor", plat::RGB(0, 72, 72), plat::RGB(85, 85, 118)},
      {"table1bg", plat::RGB(255, 255, 255), plat::RGB(255, 255, 255)},
      {"table2bg", plat::RGB(241, 241, 241), plat::RGB(241, 241, 241)},
      {"headingbg", plat::RGB(128, 128, 166), plat::RGB(128, 128, 166)},
      {"headingtext", plat::RGB(231, 231, 255), plat::RGB(231, 231, 255)},
      {"menubg", plat::RGB(58, 110, 165), plat::RGB(58, 110, 165)},
      {"menutext", plat::RGB(0, 255, 0), plat::RGB(0, 255, 0)},
  };
  // The table's keys are lower case, so "SelectedText" finds "selectedtext".
  const std::string lower = plat::ToLowerCp1252(key);
  for (const Row& row : table) {
    // Only "selected" and "bordercolor" differ between the columns: "selected" is RGB(200, 165,
    // 165) with the picture and RGB(186, 186, 204) without.
    if (lower == row.key) return menuUsePicture ? row.withPicture : row.without;
  }
  // As a colour 0 is black, which no row of the table holds.
  return 0;
}

void InstallMenuHooks() {
  mainHooks.setupODMenus = [](plat::Form& window, plat::Image& pattern, Flag skin) {
    SetupODMenus(window, pattern, skin);
  };
  mainHooks.detachODMenus = [](plat::Form& window) { DetachODMenus(window); };
}
