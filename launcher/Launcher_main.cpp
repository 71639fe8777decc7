// "Tessalune": the launcher of the themed editions.
#include "launcher/frmAbout.h"
#include "platform/ui.h"
#include "platform/ui_system.h"

int main() {
  // The launcher's one window is all it shows, so its screen is that window.
  plat::App::Get().SetScreenSize(kLauncherWidth, kLauncherHeight);
  plat::LoadWindowIcon("\\Icons\\Tessalune.bmp", "\\Icons\\TessaluneMask.bmp");
  return plat::RunProgram([] { LauncherWindow().Show(); });
}
