#include "editions/ModStartUp.h"

#include "core/FrmMain.h"
#include "core/ModMainWindow.h"
#include "editions/ModEditions.h"
#include "services/ModAPI.h"
#include "services/ModHallFame.h"
#include "services/ModMenuSubClassing.h"
#include "services/ModSoundsMidi.h"
#include "services/ModVideoModes.h"
#include "services/frmInitialize.h"
#include "services/frmViewTilesets.h"

namespace {

FrmMain& CreateEditionMainWindow() {
  return CreateMainWindow(IsThemedEdition() ? MainWindowDesign::Themed : MainWindowDesign::Base);
}

}  // namespace

FrmMain& PrepareEdition(int editionIndex) {
  SelectEdition(editionIndex);
  // A missing skin is told by the main window, whose toolbar loads it too.
  LoadSkinPicture();
  return CreateEditionMainWindow();
}

void RunEdition(int editionIndex) {
  SelectEdition(editionIndex);
  CreateEditionMainWindow();
  InstallHallFameHooks();
  InstallWindowServices();
  InstallMenuHooks();
  InstallSoundServices();
  PrepareSoundDevices();
  InstallTileSetViewer();
  InstallDisplayServices();
  RunStartUpWindows();
}
