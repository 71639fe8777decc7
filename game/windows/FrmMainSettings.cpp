// The main window's settings menus (view, configuration, background, tile
// set, music), the toolbar's music switch and the music poll. Every choice
// is stored in the settings and saved at once, and shows or sounds at once.
#include "platform/files.h"
#include "rules/ModBoard.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainHooks.h"
#include "windows/ModSaveReports.h"
#include "windows/ModSoundsMidi.h"

namespace {

constexpr int kMusicAtStartItem = 8;
constexpr int kSoundEffectsItem = 9;
constexpr int kMusicEnabledItem = 10;
constexpr int kAutoVideoItem = 11;
constexpr int kFirstBackgroundItem = 3;
constexpr int kViewTileSetsItem = 1;
constexpr int kFirstTileSetItem = 3;
constexpr int kRandomMusicItem = 0;
constexpr int kFirstPieceItem = 2;

// The check mark goes to the chosen item alone.
void MoveCheck(plat::ControlArray<plat::MenuItem>& menu, int chosen) {
  for (int i : menu.Indexes()) menu(i).SetChecked(i == chosen);
}

void Toggle(Flag& field, plat::MenuItem& item) {
  field = ToFlag(!field);
  item.SetChecked(field != 0);
}

// A picture of the program's folder, or nothing when it cannot be read:
// the game then keeps what it shows and what it stored.
plat::Picture ReadPicture(const std::string& folder, const std::string& name, const std::string& extension) {
  if (!plat::IsPlainFileName(name + extension)) return nullptr;
  return plat::LoadPictureFile(plat::ProgramPath(folder + name + extension));
}

const char* const kHighlightPictures[] = {"RedHlight", "GreenHlight", "BlueHlight"};

}  // namespace

void FrmMain::mnuMView_Click(int index) {
  if (index == 0) Toggle(parameters.showNumbers, mnuMView(0));
  SaveParametersTellingFailure();
}

void FrmMain::mnuMConfig_Click(int index) {
  switch (index) {
    case kMusicAtStartItem:
      Toggle(parameters.musicAtStart, mnuMConfig(index));
      break;
    case kSoundEffectsItem:
      Toggle(parameters.soundEffects, mnuMConfig(index));
      break;
    case kAutoVideoItem:
      Toggle(parameters.autoVideo, mnuMConfig(index));
      break;
    case kMusicEnabledItem:
      Toggle(parameters.musicEnabled, mnuMConfig(index));
      if (midiAvailable) {
        if (parameters.musicEnabled) PlayMusic();
        else StopMidi();
      }
      break;
    default:
      break;
  }
  // Opening one of the submenus saves the record unchanged.
  SaveParametersTellingFailure();
}

void FrmMain::mnuLevelMahjongg_Click(int index) {
  mnuLevelMahjongg(0).SetChecked(index == 0);
  mnuLevelMahjongg(1).SetChecked(index != 0);
  parameters.hardLevel = index == 0 ? 0 : 1;
  SaveParametersTellingFailure();
}

void FrmMain::mnuMLanguageConfig_Click(int index) {
  const std::string language = mnuMLanguageConfig(index).Caption();
  // A language file removed since start-up, or one without entries: the
  // window keeps its texts and the settings their language.
  std::string text;
  if (!ReadLanguageFile(language, text)) {
    TellUnreadableLanguage(language);
    return;
  }
  MoveCheck(mnuMLanguageConfig, index);
  parameters.language = language;
  SaveParametersTellingFailure();
  ApplyLanguageText(*this, "FrmMain", text);
}

void FrmMain::mnuDateFormat_Click(int index) {
  mnuDateFormat(0).SetChecked(false);
  mnuDateFormat(1).SetChecked(false);
  mnuDateFormat(index).SetChecked(true);
  parameters.dateFormat = mnuDateFormat(index).Caption();
  SaveParametersTellingFailure();
}

void FrmMain::mnuHighlight_Click(int index) {
  plat::Picture picture;
  if (index >= 2 && index <= 4) {
    picture = ReadPicture("\\MiscGFX\\", kHighlightPictures[index - 2], ".gif");
    if (!picture) return;
  } else if (index != 0) {
    return;
  }
  MoveCheck(mnuHighlight, index);
  parameters.highlightStyle = static_cast<int16_t>(index);
  SaveParametersTellingFailure();
  // "Nada" keeps the picture that marks the selected tile and the hint.
  if (picture) SpritesWindow().PicSel.SetPicture(picture);
}

void FrmMain::mnuMBackGround_Click(int index) {
  if (index < kFirstBackgroundItem) return;
  const std::string name = mnuMBackGround(index).Caption();
  plat::Picture picture = ReadPicture("\\BackGrounds\\", name, ".jpg");
  if (!picture) return;
  MoveCheck(mnuMBackGround, index);
  // The board shows the bare background until the next repaint lays the
  // tiles over it again.
  CleanWindow().PicClean.SetPicture(picture);
  PicMain.SetPicture(picture);
  parameters.backgroundName = name;
  SaveParametersTellingFailure();
}

void FrmMain::mnuMTiles_Click(int index) {
  if (index == kViewTileSetsItem) {
    if (mainHooks.showTileSetViewer) mainHooks.showTileSetViewer();
    return;
  }
  if (index < kFirstTileSetItem) return;
  const std::string name = mnuMTiles(index).Caption();
  plat::Picture picture = ReadPicture("\\Tilesets\\", name, ".jpg");
  if (!picture) return;
  MoveCheck(mnuMTiles, index);
  parameters.tileSetName = name;
  SaveParametersTellingFailure();
  FrmSprites& sprites = SpritesWindow();
  sprites.PicTileSet.SetPicture(picture);
  sprites.PicTileSetMemoryExtreme.SetPicture(picture);
}

void FrmMain::mnuMMusic_Click(int index) {
  if (index != kRandomMusicItem && index < kFirstPieceItem) return;
  MoveCheck(mnuMMusic, index);
  if (index == kRandomMusicItem) {
    parameters.randomMusic = kTrue;
  } else {
    parameters.randomMusic = kFalse;
    parameters.musicName = mnuMMusic(index).Caption();
  }
  SaveParametersTellingFailure();
  // The choice plays at once, whatever the music switch says.
  PlayMusic();
}

void FrmMain::lblToolMusic_Click(int) {
  if (musicMuted == 0) {
    if (midiAvailable) StopMidi();
    musicMuted = 1;
  } else {
    musicMuted = 0;
    if (midiAvailable) PlayMusic();
  }
}

void FrmMain::TmrMidi_Timer() {
  if (musicPlaying != kTrue) return;
  std::string mode(16, ' ');
  if (soundServices.sendString) soundServices.sendString("STATUS midi MODE", &mode, 15);
  if (plat::ToUpperCp1252(mode.substr(0, 7)) == "STOPPED") PlayMusic();
}
