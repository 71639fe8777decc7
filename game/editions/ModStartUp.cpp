#include "editions/ModStartUp.h"

#include <string>

#include "platform/datafolder.h"
#include "platform/files.h"
#include "platform/ui_system.h"
#include "stored/ModEditions.h"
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

// The temporaries a save killed half-way left where this run writes.
void RemoveTemporariesOfKilledSaves() {
  plat::RemoveDeadSaveTemporaries(plat::WriteFolder());
  plat::RemoveDeadSaveTemporaries(plat::WriteFolder() + "/Layouts");
}

// The edition's icon, named after its executable, for every window.
void ShowEditionIcon() {
  const std::string icon = "\\Icons\\" + edition->executableName;
  plat::LoadWindowIcon(icon + ".bmp", icon + "Mask.bmp");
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
  // Where this run writes is settled before any file is read.
  plat::ChooseWriteFolder();
  RemoveTemporariesOfKilledSaves();
  ShowEditionIcon();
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
