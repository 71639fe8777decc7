// The main window's help menu: its one item opens the about window.
#include "windows/FrmMain.h"
#include "windows/frmAbout.h"

void FrmMain::mnuMHelp_Click(int index) {
  if (index == 0) ShowAboutWindow();
}
