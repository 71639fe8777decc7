// The one orderly way out of the main window: the Game menu's exit, the
// toolbar's exit label and the window system's close request all end the
// program here, after the display and the menus are put back. The base
// edition's hall-of-fame label lives here too.
#include "rules/ModBoard.h"
#include "windows/frmHallFame.h"
#include "windows/FrmMain.h"
#include "windows/ModAPI.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/ModVideoModes.h"

namespace {

constexpr int kExitItem = 7;  // "Salir"
constexpr int32_t kEndingMode = 99;

}  // namespace

void FrmMain::mnuMGame_Click(int index) {
  // The other items open submenus or are separators.
  if (index != kExitItem) return;
  gameMode = kEndingMode;
  StopGameTimers();
  TmrMidi.SetEnabled(false);
  if (midiAvailable && mainHooks.stopMidi) mainHooks.stopMidi();
  if (videoChanged) {
    SetDisplayMode(origWidth, origHeight, origBitsPerPixel, origFrequency);
    ShowTaskbar();
  }
  if (!inDesignEnvironment && mainHooks.detachODMenus) mainHooks.detachODMenus(*this);
  // The program ends its own process only: other running copies of the same
  // edition are left alone.
  plat::End(0);
}

void FrmMain::lblToolExit_Click(int) { mnuMGame_Click(kExitItem); }

void FrmMain::lblToolHallFame_Click(int) {
  enteringNewRecord = kFalse;
  HallFameWindow().ShowModal();
}

void FrmMain::Form_QueryUnload(bool& cancel, plat::UnloadMode mode) {
  // A close from the window system would lose the display restore: it takes
  // the exit instead.
  if (mode != plat::UnloadMode::FormControlMenu) return;
  cancel = true;
  mnuMGame_Click(kExitItem);
}

// Nothing to do: the exit has put everything back, and the program does not
// end other processes.
void FrmMain::Form_Unload(bool&) {}
