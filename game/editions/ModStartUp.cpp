#include "editions/ModStartUp.h"

#include "core/FrmMain.h"
#include "core/FrmSprites.h"
#include "core/ModMainWindow.h"
#include "editions/ModEditions.h"
#include "platform/files.h"
#include "services/ModAPI.h"
#include "services/ModHallFame.h"
#include "services/ModMenuSubClassing.h"
#include "services/ModSoundsMidi.h"
#include "services/frmViewTilesets.h"

FrmMain& PrepareEdition(int editionIndex) {
  SelectEdition(editionIndex);
  FrmSprites& sprites = SpritesWindow();
  // A missing skin is told by the main window, whose toolbar loads it too.
  const std::string skin = plat::ProgramPath("\\Skins\\Wood.jpg");
  sprites.PicSkin.LoadPicture(skin);
  sprites.Image1.LoadPicture(skin);
  return CreateMainWindow(IsThemedEdition() ? MainWindowDesign::Themed : MainWindowDesign::Base);
}

void RunEdition(int editionIndex) {
  FrmMain& frm = PrepareEdition(editionIndex);
  InstallHallFameHooks();
  InstallWindowServices();
  InstallMenuHooks();
  InstallSoundServices();
  InstallTileSetViewer();
  frm.ShowModal();
}
