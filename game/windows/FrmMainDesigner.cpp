// The main window's design menu and its layout designer: choosing a layout
// in the chooser, beginning and editing a design, drawing it on the board,
// moving it, and saving, playing or leaving it.
#include <initializer_list>
#include <string>

#include "platform/datafolder.h"
#include "platform/files.h"
#include "rules/ModBoard.h"
#include "rules/ModDeal.h"
#include "rules/ModDesigner.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/frmLoadLays.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModDesignerBoard.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/ModMenuSubClassing.h"
#include "windows/ModSaveReports.h"

namespace {

constexpr int kDesignerTickMs = 50;
constexpr int16_t kClassicPlayKind = 999;
constexpr const char* kLayoutFilter = "Dessing Layout (*.lay)|*.lay";

// What the design menu found running when it opened the chooser.
enum class Running { Nothing, Playing, Designing };

bool IsWorkLayout(const std::string& fileName) { return plat::EqualsNoCase(fileName, kWorkLayoutFile); }

// The text without the blanks before and after it.
std::string WithoutOuterBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The designer's exit returns to savedLayoutFile; a design begun while
// another new one is open keeps the layout kept for that one.
void BeginNewDesign() {
  if (!IsWorkLayout(parameters.layoutFile)) parameters.savedLayoutFile = parameters.layoutFile;
  parameters.layoutFile = kWorkLayoutFile;
}

void RestartWhatRan(FrmMain& frm, Running running) {
  if (running == Running::Designing) {
    frm.tmrDoDessing.SetEnabled(true);
  } else if (running == Running::Playing) {
    ResumeMahjonggGame();
  }
}

// The dealt board as a classic mahjongg game.
void StartClassicGame(FrmMain& frm) {
  playKind = kClassicPlayKind;
  frm.MiPGBar.SetVisible(false);
  frm.lblInfoTimeAttackLives.SetVisible(false);
  frm.lblTimeAttackLives.SetVisible(false);
  StartMahjonggGame();
}

void ShowDesignerMessage(int number, int icon) { plat::MsgBox(Message(number), icon, Message(7)); }

// A description names the layout's ranking, a section of the hall-of-fame
// file, so it may hold neither brackets nor line breaks.
bool DescriptionAccepted(const std::string& description) {
  if (description.find_first_of("[]\r\n") == std::string::npos) return true;
  std::string text = MessageOr(18, "The description may not contain the characters [ and ].");
  plat::MsgBox(text, plat::vbExclamation, Message(7));
  return false;
}

// The chooser finds a layout by its description and the hall of fame keeps
// its ranking under it, so no other layout file may carry it already; the
// file about to be written is not another one, nor is the designer's work
// file, which holds the last design played from it.
bool DescriptionFree(const std::string& description, const std::string& fileName) {
  for (const std::string& file : LayoutFileNames()) {
    std::string other;
    if (plat::EqualsNoCase(file, fileName) || IsWorkLayout(file)) continue;
    if (!ReadLayoutDescription(LayoutFilePath(file), other)) continue;
    if (!plat::EqualsNoCase(other, description)) continue;
    std::string text = MessageOr(20, "Another layout already has this description.");
    plat::MsgBox(text, plat::vbExclamation, Message(7));
    return false;
  }
  return true;
}

// Writes the design; a failure is told and nothing else changes.
bool SaveDesign(const std::string& path, const std::string& description) {
  if (SaveLayoutFile(path, description)) return true;
  TellSaveFailure(kLayoutNotSavedMessage, path);
  return false;
}

// The description the player has typed, when it may be saved: not empty
// (message 9) and fit for a ranking's name.
bool TakeDescription(FrmMain& frm, std::string& description) {
  description = WithoutOuterBlanks(frm.txtDescLayout.Text());
  if (description.empty()) {
    ShowDesignerMessage(9, plat::vbExclamation);
    frm.txtDescLayout.SetFocus();
    return false;
  }
  return DescriptionAccepted(description);
}

// The file name the save dialog chose inside Layouts, or "" when the
// player cancelled. Names are matched without regard to case, so an
// existing file is found whatever case was typed.
std::string ChooseSaveName() {
  plat::SaveFileRequest request;
  request.title = Message(8);
  request.folder = plat::WriteFolder() + "/Layouts";
  request.filter = kLayoutFilter;
  std::string path = plat::ShowSaveDialog(request);
  if (path.empty()) return {};
  std::string fileName = path.substr(path.find_last_of('/') + 1);
  if (!plat::IsPlainFileName(fileName)) return {};
  std::string resolved = LayoutFilePath(fileName);
  return resolved.substr(resolved.find_last_of('/') + 1);
}

bool OverwriteAccepted(const std::string& path) {
  if (!plat::FileExists(path)) return true;
  std::string text = Message(1) + " " + plat::PathForDisplay(path) + " " + Message(2) + "\r\n" + Message(3);
  return plat::MsgBox(text, plat::vbQuestion | plat::vbYesNo, Message(7)) == plat::vbYes;
}

// The owner-drawn menus are made again for the swapped menu bar.
void RedoOwnerDrawnMenus(FrmMain& frm) {
  menusOwnerDrawn = kTrue;
  mainHooks.setupODMenus(frm, SpritesWindow().Image1, kTrue);
  menusOwnerDrawn = kFalse;
}

// The menus of the window without the designer, or the designer's own.
void ShowDesignerMenus(FrmMain& frm, bool designer) {
  frm.mnuDessingExit.SetVisible(designer);
  frm.mnuMoveDessing.SetVisible(designer);
  for (plat::MenuItem* menu : {&frm.mnuGame, &frm.mnuView, &frm.mnuConfig, &frm.mnuBackGround, &frm.mnuTiles,
                               &frm.mnuDessing, &frm.mnuMusic, &frm.mnuHelp})
    menu->SetVisible(!designer);
}

// Shows the chooser over what runs and acts on how it was closed. A layout
// that cannot be dealt changes nothing: what ran goes on.
void ChooseLayout(FrmMain& frm) {
  Running running = frm.tmrDoPlay.Enabled()      ? Running::Playing
                    : frm.tmrDoDessing.Enabled() ? Running::Designing
                                                 : Running::Nothing;
  const std::string layoutFile = parameters.layoutFile;
  const std::string layoutName = parameters.layoutName;
  StopGameTimers();
  LoadLaysWindow().ShowModal();
  if (layoutChoice == 0) {
    if (frm.PlayChosenLayout(running == Running::Designing)) return;
    parameters.layoutFile = layoutFile;
    parameters.layoutName = layoutName;
    RestartWhatRan(frm, running);
  } else if (layoutChoice == 1 || layoutChoice == 2) {
    if (layoutChoice == 2) BeginNewDesign();
    frm.EnterDesigner();
  } else {
    RestartWhatRan(frm, running);
  }
}

}  // namespace

// ---------------------------------------------------------------- design menu

void FrmMain::lblToolDessings_Click(int) { mnuMDessing_Click(0); }

void FrmMain::mnuMDessing_Click(int index) {
  gamePaused = kFalse;
  if (index == 0) {
    ChooseLayout(*this);
  } else if (index == 1) {
    BeginNewDesign();
    ResetBoard();
    imgTile.UnloadAbove(0);
    layoutChoice = 2;
    parameters.layoutName = kNewDesignName;
    txtDescLayout.SetText(parameters.layoutName);
    txtDescLayout.SetVisible(true);
    EnterDesigner();
  } else if (index == 2) {
    layoutChoice = 1;
    EnterDesigner();
  }
}

bool FrmMain::PlayChosenLayout(bool leavesDesigner) {
  if (!LoadAndDealCurrentLayout()) return false;
  if (leavesDesigner) LeaveDesigner();
  SaveParametersTellingFailure();
  StartClassicGame(*this);
  return true;
}

// ---------------------------------------------------------------- entering and leaving

void FrmMain::EnterDesigner() {
  if (!txtDescLayout.Visible()) {
    // The current layout is edited; one that cannot be read is not.
    if (!LoadLayoutFile(parameters.layoutFile)) {
      ShowLayoutReadError(parameters.layoutFile);
      return;
    }
    txtDescLayout.SetText(parameters.layoutName);
    txtDescLayout.SetVisible(true);
  }
  imgTile.UnloadAbove(0);
  if (layoutChoice != 1) {
    mnuMDessingExit(0).SetEnabled(false);
  } else if (!IsWorkLayout(parameters.layoutFile)) {
    mnuMDessingExit(0).SetEnabled(true);
  }
  ShowDesignerMenus(*this, true);
  neededTiles = NeededTilesFor(tileCount);
  ShowPlayLabels(kFalse);
  lblCountTiles.SetCaption(std::to_string(tileCount));
  lblNeededTiles.SetCaption(std::to_string(neededTiles));
  MiPGBar.SetVisible(false);
  lblInfoTimeAttackLives.SetVisible(false);
  lblTimeAttackLives.SetVisible(false);
  gameMode = 0;
  StopGameTimers();
  designerActive = kTrue;
  RedoOwnerDrawnMenus(*this);
  tmrDoDessing.SetInterval(kDesignerTickMs);
  tmrDoDessing.SetEnabled(true);
}

void FrmMain::SetDesignerLabelsVisible(Flag visible) {
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &lblInfoCountTiles, &lblCountTiles, &lblInfoFreeTiles, &lblFreeTiles, &lblInfoNeededTiles,
           &lblNeededTiles, &lblDescLayout, &txtDescLayout})
    c->SetVisible(visible != kFalse);
}

void FrmMain::LeaveDesigner() {
  SetDesignerLabelsVisible(kFalse);
  ShowPlayLabels(kTrue);
  ShowDesignerMenus(*this, false);
  imgTile.UnloadAbove(0);
  designerActive = kFalse;
  RedoOwnerDrawnMenus(*this);
}

// ---------------------------------------------------------------- editing

void FrmMain::PicMain_MouseDown(int button, int, int, int) {
  if (gameMode != 0 || designerActive == kFalse) return;
  DesignerPress(button);
  lblCountTiles.SetCaption(std::to_string(tileCount));
  lblNeededTiles.SetCaption(std::to_string(neededTiles));
}

void FrmMain::tmrDoDessing_Timer() { PaintDesigner(); }

void FrmMain::mnuMMoveDessing_Click(int index) {
  switch (index) {
    case 0:
      ShiftLayoutLeft();
      break;
    case 1:
      ShiftLayoutRight();
      break;
    case 2:
      ShiftLayoutUp();
      break;
    case 3:
      ShiftLayoutDown();
      break;
  }
}

// ---------------------------------------------------------------- save, play, exit

void FrmMain::mnuMDessingExit_Click(int index) {
  if (index == 4) {
    ExitDesigner();
    return;
  }
  if (index < 0 || index > 2) return;
  // Both always run: a deal that succeeds gives the design its codes.
  Flag valid = ValidateLayout(neededTiles);
  Flag dealt = DealTiles();
  // A deal shows the game's status line and stops every tick; the designer
  // keeps its own until a game starts.
  ShowPlayLabels(kFalse);
  tmrDoDessing.SetEnabled(true);
  if (valid == kFalse || dealt == kFalse) {
    ShowDealError();
    return;
  }
  bool saved = index == 0 ? SaveDesignInPlace() : index == 1 ? SaveDesignAs() : SaveDesignForPlay();
  if (saved) StartDesignedGame();
}

bool FrmMain::SaveDesignInPlace() {
  std::string description;
  if (!TakeDescription(*this, description) || !DescriptionFree(description, parameters.layoutFile)) return false;
  if (!SaveDesign(LayoutSavePath(parameters.layoutFile), description)) return false;
  parameters.layoutName = description;
  SaveParametersTellingFailure();
  return true;
}

// The design becomes the current layout under the chosen name, so the next
// game plays it and its ranking is kept under its description.
bool FrmMain::SaveDesignAs() {
  std::string description;
  if (!TakeDescription(*this, description)) return false;
  std::string fileName = ChooseSaveName();
  if (fileName.empty() || !DescriptionFree(description, fileName)) return false;
  // Yes replaces the file only once the new one is whole; the program's
  // layout of that name counts too, since the player's copy takes its place.
  if (!OverwriteAccepted(LayoutFilePath(fileName))) return false;
  if (!SaveDesign(LayoutSavePath(fileName), description)) return false;
  parameters.layoutFile = fileName;
  parameters.layoutName = description;
  SaveParametersTellingFailure();
  return true;
}

// A new design is played from the work file; an edited layout is played as
// drawn and its file keeps its content.
bool FrmMain::SaveDesignForPlay() {
  if (!IsWorkLayout(parameters.layoutFile)) return true;
  std::string description = WithoutOuterBlanks(txtDescLayout.Text());
  if (description.empty()) description = kNewDesignName;
  if (!DescriptionAccepted(description) || !DescriptionFree(description, parameters.layoutFile)) return false;
  ShowDesignerMessage(10, plat::vbInformation);
  if (!SaveDesign(LayoutSavePath(parameters.layoutFile), description)) return false;
  parameters.layoutName = description;
  SaveParametersTellingFailure();
  return true;
}

void FrmMain::StartDesignedGame() {
  LeaveDesigner();
  // The deal filled the ranking panel before the design got its name.
  if (gameHooks.showMainHallFame) gameHooks.showMainHallFame();
  StartClassicGame(*this);
}

// Back to the layout that was current before a new design; an edited
// layout stays current under its own name.
void FrmMain::ExitDesigner() {
  LeaveDesigner();
  StopGameTimers();
  if (!IsWorkLayout(parameters.layoutFile)) return;
  parameters.layoutFile = parameters.savedLayoutFile;
  std::string description;
  if (plat::IsPlainFileName(parameters.layoutFile) &&
      ReadLayoutDescription(LayoutFilePath(parameters.layoutFile), description))
    parameters.layoutName = description;
}
