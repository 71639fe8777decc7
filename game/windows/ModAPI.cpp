/*
 * Adapts the system menu, the close request and the taskbar for the game. InstallWindowServices
 * puts the menu part into mainHooks, so callers reach it through the hook.
 */
#include "windows/ModAPI.h"

#include "platform/files.h"
#include "windows/ModMainHooks.h"
#include "windows/ModVideoModes.h"

namespace {

// Positions in the standard system menu: Restore, Move, Size, Minimise,
// Maximise, separator, Close.
constexpr plat::UINT kClosePosition = 6;
constexpr plat::UINT kSeparatorPosition = 5;

}  // namespace

void RemoveSystemMenuClose(plat::HWND window) {
  plat::HMENU menu = plat::GetSystemMenu(window, false);
  // Close goes first: taking out position 5 before it would move Close from 6 to 5, and
  // kClosePosition would miss it.
  plat::RemoveMenu(menu, kClosePosition, plat::MF_BYPOSITION);
  plat::RemoveMenu(menu, kSeparatorPosition, plat::MF_BYPOSITION);
  plat::App::Get().SetQuitHandler([window] { plat::SendMessage(window, plat::WM_CLOSE, 0, 0); }, window);
}

void HideTaskbar() {
  // Does nothing while no taskbar service is set.
  if (displayServices.setTaskbarShown) displayServices.setTaskbarShown(false);
}

void ShowTaskbar() {
  if (displayServices.setTaskbarShown) displayServices.setTaskbarShown(true);
}

std::string GetShortPath(const std::string& path) { return plat::FileExists(path) ? path : std::string(); }

void InstallWindowServices() {
  mainHooks.removeSystemMenuClose = [](plat::Form& window) { RemoveSystemMenuClose(window.hWnd()); };
}
