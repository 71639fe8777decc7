// The main window's help menu: its one item opens the about window.
#include "windows/frmAbout.h"
#include "windows/FrmMain.h"

void FrmMain::mnuMHelp_Click(int index) {
  if (index == 0) ShowAboutWindow();
}
