// "Tessalune": the launcher of the themed editions.
#include "launcher/frmAbout.h"
#include "platform/ui.h"

int main() {
  // The launcher's one window is all it shows, so its screen is that window.
  plat::App::Get().SetScreenSize(kLauncherWidth, kLauncherHeight);
  return plat::RunProgram([] { LauncherWindow().Show(); });
}
