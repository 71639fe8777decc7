// The main window's load and the handlers of the mahjongg game: new game,
// tile clicks, undo, hint, pause, the game tick, the clock, the time-attack
// bar, the idle mascot and the window skin.
#include "windows/FrmMain.h"

#include <algorithm>
#include <functional>

#include "platform/files.h"
#include "platform/osversion.h"
#include "platform/picture_cache.h"
#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModDeal.h"
#include "rules/ModDesigner.h"
#include "rules/ModGame.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"
#include "rules/ModMemory.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModEditions.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/frmInitialize.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModDesignerBoard.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/ModProgressBar.h"
#include "windows/ModSaveReports.h"
#include "windows/ModSkin.h"

std::string windowsVersion;
Flag inDesignEnvironment = kFalse;

namespace {

constexpr int kTickMs = 50;
constexpr int16_t kClassicPlayKind = 999;
constexpr int16_t kTimeAttackPlayKind = 0;
constexpr const char* kSkinPicture = "\\Skins\\Wood.jpg";

// Pictures that could not be read at start-up; told once, after the window
// has appeared.
std::vector<std::string> startupProblems;
// The language whose file could not be applied at start-up, if any.
std::string startupLanguageProblem;

void NotePictureProblem(const std::string& relative) {
  if (std::find(startupProblems.begin(), startupProblems.end(), relative) == startupProblems.end())
    startupProblems.push_back(relative);
}

bool LoadPictureInto(plat::PictureBox& box, const std::string& relative) {
  if (box.LoadPicture(plat::ProgramPath(relative))) return true;
  NotePictureProblem(relative);
  return false;
}

void ReportStartupProblems() {
  if (!startupLanguageProblem.empty()) TellUnreadableLanguage(startupLanguageProblem);
  startupLanguageProblem.clear();
  if (startupProblems.empty()) return;
  std::string text = "These pictures could not be read; the game goes on without them:";
  for (const std::string& name : startupProblems) text += "\r\n" + name;
  startupProblems.clear();
  plat::MsgBox(text, plat::vbExclamation, Message(7));
}

// The board a new game replaces, so that a game whose layout cannot be
// loaded or dealt leaves the running one as it was.
struct BoardSnapshot {
  int16_t cells[kLastColumn + 1][kLastRow + 1][kTopLayer + 1];
  int16_t tiles;
  int16_t needed;
};

void TakeSnapshot(BoardSnapshot& snapshot) {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kTopLayer; ++l) snapshot.cells[c][r][l] = boardGrid[c][r][l];
  snapshot.tiles = tileCount;
  snapshot.needed = neededTiles;
}

void RestoreSnapshot(const BoardSnapshot& snapshot) {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kTopLayer; ++l) boardGrid[c][r][l] = snapshot.cells[c][r][l];
  tileCount = snapshot.tiles;
  neededTiles = snapshot.needed;
}

// Message 21 with the file's name on a line of its own.
std::string LayoutReadErrorText(const std::string& fileName) {
  return MessageOr(21, "This layout file could not be read (it is missing or damaged) or holds no tile:") + "\r\n" +
         fileName;
}

// Loads the current layout. One that is missing, broken or without a tile
// gives way to the default layout for this run, its description and ranking
// too, so that a themed edition is never left without a game; the stored
// settings stay as they are. False, with the board as in the snapshot, when
// no layout could be loaded.
bool LoadCurrentLayout(const BoardSnapshot& snapshot) {
  if (LoadLayoutFile(parameters.layoutFile) && tileCount > 0) return true;
  // The running game stays whole while the box is open.
  RestoreSnapshot(snapshot);
  const ParameterRecord defaults = DefaultParameterRecord();
  bool fallBack = !plat::EqualsNoCase(parameters.layoutFile, defaults.layoutFile);
  std::string text = LayoutReadErrorText(parameters.layoutFile);
  if (fallBack) text += "\r\n" + MessageOr(22, "The game deals this layout instead:") + "\r\n" + defaults.layoutName;
  plat::MsgBox(text, plat::vbExclamation, Message(7));
  if (!fallBack) return false;
  parameters.layoutFile = defaults.layoutFile;
  parameters.layoutName = defaults.layoutName;
  return LoadCurrentLayout(snapshot);
}

// Reads a board that must load as it is (the memory game's); false, with the
// board as in the snapshot and the file's name told, when it cannot.
bool LoadBoardFile(const std::string& fileName, const BoardSnapshot& snapshot) {
  if (LoadLayoutFile(fileName) && tileCount > 0) return true;
  RestoreSnapshot(snapshot);
  ShowLayoutReadError(fileName);
  return false;
}

// Deals the board just loaded for the game mode; on failure shows why and
// puts the board, the counters and the game mode back as they were.
bool DealLoadedBoard(const BoardSnapshot& snapshot, int32_t previousMode, int32_t mode) {
  // The ranking panel that a successful deal fills reads the game mode.
  gameMode = mode;
  if (!DealTiles()) {
    gameMode = previousMode;
    RestoreSnapshot(snapshot);
    ShowDealError();
    return false;
  }
  return true;
}

// Each toolbar label has its 16 x 16 icon left of it, drawn over the
// panel's skin; a missing icon joins the report of missing pictures.
void DrawToolbarIcons(FrmMain& frm) {
  struct ToolIcon {
    plat::ControlArray<plat::Label>& label;
    const char* name;
  };
  const ToolIcon icons[] = {{frm.lblToolNew, "New"},     {frm.lblToolBack, "Back"},
                            {frm.lblToolHint, "Hint"},   {frm.lblToolPause, "Pause"},
                            {frm.lblToolMusic, "Music"}, {frm.lblToolDessings, "Dessings"},
                            {frm.lblToolHallFame, "HallFame"}, {frm.lblToolExit, "Exit"}};
  for (const ToolIcon& tool : icons) {
    if (!tool.label.Exists(0)) continue;
    plat::Label& label = tool.label(0);
    auto* panel = dynamic_cast<plat::PictureBox*>(label.Container());
    if (!panel || !panel->GetPicture()) continue;
    const std::string iconFile = std::string("\\Toolbar\\") + tool.name + ".bmp";
    const std::string maskFile = std::string("\\Toolbar\\") + tool.name + "Mask.bmp";
    plat::Surface icon, mask;
    bool haveIcon = plat::LoadPicture(plat::ProgramPath(iconFile), icon);
    bool haveMask = plat::LoadPicture(plat::ProgramPath(maskFile), mask);
    if (!haveIcon) NotePictureProblem(iconFile);
    if (!haveMask) NotePictureProblem(maskFile);
    if (haveIcon && haveMask) DrawToolbarIcon(*panel, label.Left() - kToolIconGap, icon, mask);
  }
}

// The tile set the start-up loads: a themed edition's own, else the stored one.
std::string StartTileSetName() { return IsThemedEdition() ? edition->startTileSet : parameters.tileSetName; }

std::string BackgroundFile() { return "\\BackGrounds\\" + parameters.backgroundName + ".jpg"; }

// The highlight picture of the stored style; none for the styles that
// keep the neutral one.
std::string HighlightFile() {
  const char* const highlights[] = {"\\MiscGFX\\RedHlight.gif", "\\MiscGFX\\GreenHlight.gif",
                                    "\\MiscGFX\\BlueHlight.gif"};
  if (parameters.highlightStyle >= 2 && parameters.highlightStyle <= 4) return highlights[parameters.highlightStyle - 2];
  return std::string();
}

struct SheetPicture {
  plat::PictureBox* box;
  std::string file;
};

// The sprite sheets and bars the start-up loads, in its order.
std::vector<SheetPicture> StartSheetPictures(FrmMain& frm) {
  FrmSprites& sprites = SpritesWindow();
  return {{&sprites.PicNumbers, "\\MiscGFX\\Numbers.gif"},
          {&sprites.PicTileSet, "\\Tilesets\\" + StartTileSetName() + ".jpg"},
          {&sprites.PicPause, "\\MiscGFX\\Pause.gif"},
          {&sprites.PicBackTileSet, "\\MiscGFX\\Backface1.gif"},
          {&sprites.PicShadow, "\\MiscGFX\\Shadow1.gif"},
          {&sprites.PicPrevTiles, "\\MiscGFX\\BackfaceP1.gif"},
          {&sprites.PicAnime1, "\\MiscGFX\\PicAnime1.gif"},
          {&sprites.PicAnimeZZZ(0), "\\MiscGFX\\PicAnime2.gif"},
          {&sprites.PicAnimeZZZ(1), "\\MiscGFX\\PicAnime3.gif"},
          {&frm.picCONSUMO, "\\MiscGFX\\BarFull.gif"},
          {&frm.picBAK, "\\MiscGFX\\BarEmpty.gif"}};
}

bool IsGameRunning(FrmMain& frm) { return frm.tmrDoPlay.Enabled(); }

// The mahjongg game (1) and the memory game (2), not the designer.
bool IsPlayMode(int32_t mode) { return mode == 1 || mode == 2; }

std::string MenuName(const std::string& fileName) {
  return fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

// Loads a board with load, which puts the snapshot back when it fails, and
// deals it for the game mode.
bool LoadAndDeal(const std::function<bool(const BoardSnapshot&)>& load, int32_t mode) {
  auto snapshot = std::make_unique<BoardSnapshot>();
  TakeSnapshot(*snapshot);
  int32_t previousMode = gameMode;
  return load(*snapshot) && DealLoadedBoard(*snapshot, previousMode, mode);
}

}  // namespace

// ---------------------------------------------------------------- module routines

bool LoadAndDealCurrentLayout() {
  return LoadAndDeal([](const BoardSnapshot& snapshot) { return LoadCurrentLayout(snapshot); }, 1);
}

bool LoadAndDealLayout(const std::string& fileName, int32_t mode) {
  return LoadAndDeal([&](const BoardSnapshot& snapshot) { return LoadBoardFile(fileName, snapshot); }, mode);
}

void StopGameTimers() {
  FrmMain& frm = MainWindow();
  frm.tmrDoPlay.SetEnabled(false);
  frm.tmrDoDessing.SetEnabled(false);
  frm.TmrElapsedPlaying.SetEnabled(false);
  frm.TimeZZZ.SetEnabled(false);
  frm.tmrTimerAttack.SetEnabled(false);
}

void EnableGameTimers() {
  FrmMain& frm = MainWindow();
  frm.TimeZZZ.SetEnabled(true);
  frm.TmrElapsedPlaying.SetEnabled(true);
  frm.tmrDoPlay.SetInterval(kTickMs);
  frm.tmrDoPlay.SetEnabled(true);
}

void StartMahjonggGame() {
  FrmMain& frm = MainWindow();
  frm.imgTile.UnloadAbove(0);
  CreateTileHotspots();
  // The old board's hover cell names no tile the pointer is over now.
  hoverActive = kFalse;
  gameMode = 1;
  StopGameTimers();
  gameEnded = kFalse;
  startTileCount = tileCount;
  EnableGameTimers();
  // The new board shows at once, as the first tick would draw it, not a
  // tick later.
  PaintPlayBoard();
}

void ResumeMahjonggGame() {
  FrmMain& frm = MainWindow();
  if (!IsPlayMode(gameMode) || gameEnded) return;
  EnableGameTimers();
  if (gameMode == 1 && playKind == kTimeAttackPlayKind) frm.tmrTimerAttack.SetEnabled(true);
}

void DecodeMainWindowPicturesAhead() {
  plat::App& app = plat::App::Get();
  // The names come from the settings, which the start-up window reads
  // first; each picture is a step of its own, so a click waits for one
  // picture at most.
  app.WhenIdle([&app] {
    std::vector<std::string> files{kSkinPicture, BackgroundFile(), HighlightFile()};
    for (const SheetPicture& sheet : StartSheetPictures(MainWindow())) files.push_back(sheet.file);
    for (const std::string& file : files)
      if (!file.empty()) app.WhenIdle([file] { plat::DecodePictureAhead(plat::ProgramPath(file)); });
  });
}

void InstallMainWindowHooks() {
  gameHooks.showPlayLabels = ShowPlayLabels;
  gameHooks.stopGameTimers = StopGameTimers;
  InstallParameterHooks();
}

void ShowDealError() {
  plat::MsgBox(Message(dealError == 1 ? 11 : 12), plat::vbCritical, Message(7));
}

void ShowLayoutReadError(const std::string& fileName) {
  plat::MsgBox(LayoutReadErrorText(fileName), plat::vbExclamation, Message(7));
}

// ---------------------------------------------------------------- load

void FrmMain::Form_Load() {
  UnloadStartUpWindows();
  mainHooks.removeSystemMenuClose(*this);
  FitBaseWindowToScreen();
  inDesignEnvironment = kFalse;
  InitMainWindow();
  ResetBoard();
  int major = 0, minor = 0;
  plat::GetOsVersion(major, minor);
  windowsVersion = std::to_string(major) + "." + std::to_string(minor);
  if (IsThemedEdition()) mnuMNewGame_Click(2);
}

void FrmMain::InitMainWindow() {
  FrmSprites& sprites = SpritesWindow();
  startupProblems.clear();
  // Every deal shows the status line of a game, which this window holds.
  InstallMainWindowHooks();
  if (!InitParameters()) TellSaveFailureOnce(kSettingsNotSavedMessage, ParameterSavePath());
  BuildLanguageMenu();
  BuildBackgroundMenu();
  BuildMusicMenu();
  BuildTileSetMenu();
  for (int i : Picture1.Indexes()) LoadPictureInto(Picture1(i), kSkinPicture);
  DrawToolbarIcons(*this);
  parameters.tileSetName = StartTileSetName();

  for (const SheetPicture& sheet : StartSheetPictures(*this)) LoadPictureInto(*sheet.box, sheet.file);

  mnuMView(0).SetChecked(parameters.showNumbers != 0);
  mnuLevelMahjongg(0).SetChecked(parameters.hardLevel == 0);
  mnuLevelMahjongg(1).SetChecked(parameters.hardLevel != 0);
  bool dayFirst = parameters.dateFormat == "DD/MM/YYYY";
  mnuDateFormat(0).SetChecked(dayFirst);
  mnuDateFormat(1).SetChecked(!dayFirst);
  if (mnuHighlight.Exists(parameters.highlightStyle)) mnuHighlight(parameters.highlightStyle).SetChecked(true);

  const std::string highlight = HighlightFile();
  if (!highlight.empty()) LoadPictureInto(sprites.PicSel, highlight);

  mnuMConfig(8).SetChecked(parameters.musicAtStart != 0);
  mnuMConfig(9).SetChecked(parameters.soundEffects != 0);
  mnuMConfig(10).SetChecked(parameters.musicEnabled != 0);
  mnuMConfig(11).SetChecked(parameters.autoVideo != 0);

  if (!ApplyLanguage(*this, "FrmMain", parameters.language)) startupLanguageProblem = parameters.language;
  SetCaption(MainWindowCaption());
  mainHooks.setupODMenus(*this, sprites.Image1, kTrue);

  int16_t devices = mainHooks.detectSoundDevices();
  waveAvailable = ToFlag(devices == 1 || devices == 3);
  midiAvailable = ToFlag(devices == 2 || devices == 3);
  if (midiAvailable && parameters.musicAtStart) gameHooks.playMusic();

  Timer1.SetEnabled(true);
}

// The four folder menus share one builder: one item per file of the folder,
// in the listing's order, from the array's first loaded index on.
void FrmMain::BuildFolderMenu(plat::ControlArray<plat::MenuItem>& menu, const std::string& folder,
                              const std::string& pattern, int firstItem, bool skipPreviews,
                              const std::function<void(plat::MenuItem&, const std::string&)>& setUp) {
  FileBox.SetPattern(pattern);
  FileBox.SetPath(plat::ProgramPath(folder));
  int i = 0;
  for (const std::string& file : FileBox.Items()) {
    std::string name = MenuName(file);
    // The layout chooser's small previews live in the background folder.
    if (skipPreviews && name.compare(0, 4, "PREV") == 0) continue;
    plat::MenuItem& item = menu.Load(firstItem + i);
    item.SetCaption(name);
    setUp(item, name);
    ++i;
  }
}

void FrmMain::BuildLanguageMenu() {
  BuildFolderMenu(mnuMLanguageConfig, "\\Languages", "*.txt", 1, false,
                  [](plat::MenuItem& item, const std::string& name) {
                    item.SetVisible(true);
                    item.SetChecked(name == parameters.language);
                  });
  mnuMLanguageConfig(0).SetVisible(false);
}

void FrmMain::BuildBackgroundMenu() {
  BuildFolderMenu(mnuMBackGround, "\\Backgrounds", "*.jpg", 3, true,
                  [](plat::MenuItem& item, const std::string& name) {
                    item.SetEnabled(true);
                    item.SetChecked(name == parameters.backgroundName);
                  });
  std::string background = BackgroundFile();
  if (LoadPictureInto(CleanWindow().PicClean, background)) LoadPictureInto(PicMain, background);
}

void FrmMain::BuildMusicMenu() {
  BuildFolderMenu(mnuMMusic, "\\Musics", "*.mid", 2, false,
                  [this](plat::MenuItem& item, const std::string& name) {
                    item.SetEnabled(true);
                    if (parameters.randomMusic == kTrue) {
                      mnuMMusic(0).SetChecked(true);
                      item.SetChecked(false);
                    } else {
                      item.SetChecked(name == parameters.musicName);
                    }
                  });
}

void FrmMain::BuildTileSetMenu() {
  BuildFolderMenu(mnuMTiles, "\\Tilesets", "*.jpg", 3, false,
                  [](plat::MenuItem& item, const std::string& name) {
                    item.SetEnabled(true);
                    item.SetChecked(name == parameters.tileSetName);
                  });
}

// ---------------------------------------------------------------- paint and skin

void FrmMain::Timer1_Timer() {
  Timer1.SetEnabled(false);
  PaintSkinWhole(*this, SpritesWindow().PicSkin);
  DrawCornerAnimation(1, kFalse);
  ReportStartupProblems();
}

void FrmMain::Form_Paint() {
  FrmSprites& sprites = SpritesWindow();
  PaintSkinBottomRow(*this, sprites.PicSkin);
  PaintSkinRightColumn(*this, sprites.PicSkin);
  if (mascotRepaintPending == kTrue) {
    mascotRepaintPending = kFalse;
    PaintSkinCorner(*this, sprites.PicSkin);
    DrawCornerAnimation(1, kFalse);
  }
}

void FrmMain::TimeZZZ_Timer() {
  PaintSkinCorner(*this, SpritesWindow().PicSkin);
  DrawCornerAnimation(TakeSleepFrame(), kTrue);
}

// ---------------------------------------------------------------- new game

void FrmMain::mnuMNewGame_Click(int index) {
  bool endsPause = gamePaused == kTrue;
  gamePaused = kFalse;
  // The toolbar still offers a new game in the designer: it leaves the
  // designer as its exit does, so the game is not played under the
  // designer's menus and an unwritten design's work file is not dealt.
  if ((index == 2 || index == 3) && designerActive == kTrue) ExitDesigner();
  bool started = (index == 2 || index == 3) && LoadAndDealCurrentLayout();
  if (!started) {
    // The pause screen has ended; the game it covered goes on.
    if (endsPause) ResumeMahjonggGame();
    return;
  }
  if (index == 2) {
    playKind = kClassicPlayKind;
    MiPGBar.SetVisible(false);
    lblInfoTimeAttackLives.SetVisible(false);
    lblTimeAttackLives.SetVisible(false);
    StartMahjonggGame();
  } else {
    playKind = kTimeAttackPlayKind;
    MiPGBar.SetVisible(true);
    DrawProgressBar(0, MiPGBar, *this, kFalse);
    lblInfoTimeAttackLives.SetVisible(true);
    lblTimeAttackLives.SetVisible(true);
    lblTimeAttackLives.SetCaption(std::to_string(timeAttackLives));
    StartMahjonggGame();
    tmrTimerAttack.SetEnabled(true);
  }
}

void FrmMain::lblToolNew_Click(int) { mnuMNewGame_Click(2); }

// ---------------------------------------------------------------- tiles

void FrmMain::imgTile_MouseMove(int index, int, int, int, int) {
  BoardCell cell;
  if (!imgTile.Exists(index) || !ParseTileTag(imgTile(index).Tag(), cell)) return;
  hoverActive = kTrue;
  hoverCol = cell.col;
  hoverRow = cell.row;
  hoverLayer = cell.layer;
}

// In the memory game the highlight stays on the last tile the pointer was
// over; in the designer the pointer marks the cell where a press acts.
void FrmMain::PicMain_MouseMove(int, int, int x, int y) {
  if (gameMode == 0) SetDesignCursor(x, y);
  if (gameMode == 1) hoverActive = kFalse;
}

void FrmMain::imgTile_Click(int index) {
  // Behind the pause screen the clock stands; taking pairs there would
  // shorten the time.
  if (gamePaused == kTrue) return;
  FrmSprites& sprites = SpritesWindow();
  if (!gameEnded) {
    TimeZZZ.SetEnabled(false);
    TimeZZZ.SetEnabled(true);
  }
  PaintSkinCorner(*this, sprites.PicSkin);
  DrawCornerAnimation(1, kFalse);
  zzzFrame = 0;
  hintActive = kFalse;
  if (!IsPlayMode(gameMode) || gameEnded) return;

  // The clicked hit area names its tile; the hover cell may be stale when a
  // pair vanished under a pointer that has not moved since.
  BoardCell cell;
  if (!imgTile.Exists(index) || !ParseTileTag(imgTile(index).Tag(), cell)) return;
  hoverActive = kTrue;
  hoverCol = cell.col;
  hoverRow = cell.row;
  hoverLayer = cell.layer;
  if (gameMode == 2) {
    MemoryTileClicked(cell, index);
    return;
  }

  TileClickOutcome outcome = ClassicTileClick(cell, static_cast<int16_t>(index));
  if (outcome == TileClickOutcome::PairTaken) {
    const UndoEntry& pair = undoHistory.back();
    for (int image : {static_cast<int>(pair.firstImage), static_cast<int>(pair.secondImage)})
      if (imgTile.Exists(image)) imgTile(image).SetVisible(false);
  }
  if (const char* wave = OutcomeWave(outcome)) PlayWaveSound(wave);
}

// ---------------------------------------------------------------- undo and hint

void FrmMain::lblToolBack_Click(int) {
  if (gameMode != 1 || gameEnded || undoHistory.size() < 2 || !IsGameRunning(*this)) return;
  std::optional<UndoEntry> pair = UndoLastPair();
  if (!pair) return;
  for (int image : {static_cast<int>(pair->firstImage), static_cast<int>(pair->secondImage)})
    if (imgTile.Exists(image)) imgTile(image).SetVisible(true);
}

void FrmMain::lblToolHint_Click(int) {
  if (gameMode != 1 || gameEnded || gamePaused == kTrue) return;
  bool charged = ShowHintFrom(freeCodes, freeCols, freeRows, freeLayers) != 0;
  // A hint that finds no pair costs nothing, in the time attack too.
  if (charged && playKind == kTimeAttackPlayKind)
    timeAttackProgress = static_cast<int16_t>(timeAttackProgress + kHintTimeAttackCharge);
}

// ---------------------------------------------------------------- pause

void FrmMain::lblToolPause_Click(int) {
  if (!IsPlayMode(gameMode)) return;
  if (gamePaused == kFalse) {
    // An ended game has nothing to pause; resuming would start its timers.
    if (gameEnded) return;
    StopGameTimers();
    gamePaused = kTrue;
    RunPauseScreen();
    // Whatever ended the pause without starting a game of its own leaves
    // the paused game running again.
    if (IsPlayMode(gameMode) && !tmrDoPlay.Enabled() && !tmrDoDessing.Enabled()) ResumeMahjonggGame();
  } else {
    StopGameTimers();
    gamePaused = kFalse;
    ResumeMahjonggGame();
  }
}

// ---------------------------------------------------------------- timers

void FrmMain::tmrDoPlay_Timer() {
  if (gameMode == 2) {
    MemoryGameTick();
    return;
  }
  if (gameMode != 1) return;
  // When nothing ran since the last tick (no click, menu, key or other
  // timer), nothing the repaint reads has changed: the board, the lists and
  // the labels still show the game as it stands.
  if (!tmrDoPlay.NothingElseRanSinceLastTick()) PaintPlayBoard();
  switch (JudgeClassicPosition()) {
    case TickVerdict::Playing:
      break;
    case TickVerdict::NoMovesWarning:
      plat::MsgBox(Message(13), plat::vbExclamation, Message(7));
      mascotRepaintPending = kTrue;
      RequestPaint();
      break;
    case TickVerdict::Won:
      gameEnded = kTrue;
      StopGameTimers();
      if (mainHooks.showPrevHallFame) mainHooks.showPrevHallFame("");
      break;
  }
}

// In the classic game and the time attack, a tick with nothing run since
// the last one finds the board, the lists and the verdict as that tick left
// them (a warning or a won game is told once), so it changes nothing and
// need not come on time.
bool FrmMain::PlayTickChangesNothing() { return gameMode == 1 && tmrDoPlay.NothingRanSinceLastTick(); }

void FrmMain::TmrElapsedPlaying_Timer() {
  elapsedSeconds += 1;
  if (gameMode == 2 && memoryLevel == kMemoryExtremeLevel && elapsedSeconds % kMemoryScrambleSeconds == 0)
    ScrambleMemoryFaces();
}

void FrmMain::tmrTimerAttack_Timer() {
  DrawProgressBar(timeAttackProgress, MiPGBar, *this, kFalse);
  timeAttackProgress = static_cast<int16_t>(timeAttackProgress + 2);
  if (timeAttackProgress <= 100) return;
  timeAttackLives = static_cast<int16_t>(timeAttackLives - 1);
  lblTimeAttackLives.SetCaption(std::to_string(timeAttackLives));
  timeAttackProgress = 0;
  PlayWaveSound(kNoFreeWave);
  if (timeAttackLives <= 0) {
    gameEnded = kTrue;
    StopGameTimers();
    plat::MsgBox("Time Attack Lives=0");
  }
}
