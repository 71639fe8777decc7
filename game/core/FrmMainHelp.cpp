// The main window's help menu: its one item opens the about window.
#include "core/FrmMain.h"
#include "services/frmAbout.h"

void FrmMain::mnuMHelp_Click(int index) {
  if (index == 0) ShowAboutWindow();
}
