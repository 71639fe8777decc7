#include "editions/ModStartUp.h"

#include "stored/ModEditions.h"
#include "stored/ModHallFame.h"
#include "windows/frmInitialize.h"
#include "windows/FrmMain.h"
#include "windows/frmViewTilesets.h"
#include "windows/ModAPI.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModMainWindow.h"
#include "windows/ModMenuSubClassing.h"
#include "windows/ModSoundsMidi.h"
#include "windows/ModVideoModes.h"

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
  DecodeMainWindowPicturesAhead();
  InstallTileSetViewer();
  InstallDisplayServices();
  RunStartUpWindows();
}
