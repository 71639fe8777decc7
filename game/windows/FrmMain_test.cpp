// The main window as the player meets it: a themed edition starts in the
// headless backend and is played with clicks on the tiles' hit areas.
#include "windows/FrmMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editions/ModStartUp.h"
#include "platform/picture_cache.h"
#include "windows/ModMainWindow.h"
#include "platform/files.h"
#include "platform/ui_headless.h"
#include "rules/ModClassic.h"
#include "rules/ModDeal.h"
#include "rules/ModGame.h"
#include "rules/ModHooks.h"
#include "rules/ModLayout.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModEditions.h"
#include "stored/ModHallFame.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/FrmSprites.h"
#include "windows/MainWindowTest.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMenuSubClassing.h"
#include "windows/modODMenus.h"
#include "windows/ModSkin.h"

namespace fs = std::filesystem;

namespace {

// Gives every tile of the board its own code: no pair can be taken any more.
void GiveEveryTileItsOwnCode() {
  int n = 0;
  for (int c = 1; c <= 33; ++c)
    for (int r = 1; r <= 19; ++r)
      for (int l = 1; l <= 5; ++l)
        if (boardGrid[c][r][l] == 1) {
          tileCodeGrid[c][r][l] = std::string(1, "ABCDEGHIJKLMNOPQRTUVWXYZ"[n / 9]) + char('1' + n % 9);
          ++n;
        }
}

// The mascot's corner of the window as it is drawn now.
plat::Surface MascotShot(FrmMain& frm) {
  plat::Surface shot(kMascotWidth, kMascotHeight);
  const plat::Surface& canvas = frm.Canvas();
  for (int y = 0; y < kMascotHeight; ++y)
    for (int x = 0; x < kMascotWidth; ++x) shot.At(x, y) = canvas.At(kMascotLeft + x, kMascotTop + y);
  return shot;
}

TEST_F(MainWindowTest, ThemedEditionOpensWithADealtGameRunning) {
  FrmMain& frm = StartThemedEdition();
  EXPECT_EQ(frm.Caption(), MainWindowCaption());
  EXPECT_EQ(gameMode, 1);
  EXPECT_EQ(playKind, 999);
  EXPECT_EQ(tileCount, 144);
  EXPECT_EQ(VisibleHitAreas(frm), 144);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(frm.tmrDoPlay.Interval(), 50);
  EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
  EXPECT_TRUE(frm.TimeZZZ.Enabled());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_FALSE(frm.MiPGBar.Visible());
  // The edition's tile set is used without being stored.
  EXPECT_EQ(parameters.tileSetName, "woodt");
  EXPECT_TRUE(fs::exists(folder_.Path() / "ParametresOskelin.prm"));
  // Folder menus: backgrounds without the previews, each tile set, music.
  std::vector<std::string> backgrounds;
  for (int i : frm.mnuMBackGround.Indexes())
    if (i >= 3) backgrounds.push_back(frm.mnuMBackGround(i).Caption());
  EXPECT_FALSE(backgrounds.empty());
  for (const std::string& name : backgrounds) EXPECT_NE(name.substr(0, 4), "PREV") << name;
  EXPECT_GE(frm.mnuMTiles.UBound(), 3 + 8);
  EXPECT_FALSE(frm.mnuMLanguageConfig(0).Visible());
  EXPECT_TRUE(frm.mnuMMusic(0).Checked());  // random music by default
  EXPECT_TRUE(frm.mnuHighlight(3).Checked());
  EXPECT_TRUE(frm.mnuDateFormat(0).Checked());
  // The first tick draws the board and counts the moves.
  Tick();
  EXPECT_EQ(frm.lblCountTiles.Caption(), "144");
  EXPECT_GT(movesAvailable, 0);
}

TEST_F(MainWindowTest, BaseEditionOpensWithoutTiles) {
  FrmMain& frm = PrepareEdition(kBaseEdition);
  frm.Show();
  hl_.Pump();
  EXPECT_EQ(frm.Caption(), "KorvaneFX v2.1");
  EXPECT_EQ(gameMode, 0);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(frm.imgTile.Count(), 1);
  EXPECT_TRUE(frm.HasMenuBar());
  // Below the title bar and the menu bar the inner area still holds the
  // board, the status line and the mascot; the window fits the screen and
  // stays centred.
  EXPECT_GE(frm.ScaleHeight(), frm.lblTime.Top() + frm.lblTime.Height());
  EXPECT_GE(frm.ScaleHeight(), frm.PicMain.Top() + frm.PicMain.Height());
  EXPECT_GE(frm.ScaleWidth(), kMascotLeft + kMascotWidth);
  EXPECT_LE(frm.Height(), 768);
  EXPECT_LE(frm.Width(), 1024);
  EXPECT_EQ(frm.Top(), (768 - frm.Height()) / 2);
  EXPECT_EQ(frm.Left(), (1024 - frm.Width()) / 2);
}

// Start-up reads the stored settings: the folder menus' check marks match
// captions exactly, the edition's tile set is shown without being stored,
// and the edition's caption outlasts a caption line of the language file.
TEST_F(MainWindowTest, StartUpMenusAndPicturesFollowTheStoredSettings) {
  // Own Backgrounds, Musics and Languages folders.
  for (const char* name : {"BackGrounds", "Musics", "Languages"}) {
    fs::remove(folder_.Path() / name);
    fs::create_directory(folder_.Path() / name);
  }
  const fs::path run = std::getenv("KORVANE_RUN_DIR");
  for (const char* name : {"Classic.jpg", "PREVClassic.jpg", "prevnight.jpg", "Night.jpg"})
    fs::copy_file(run / "BackGrounds" / "Classic.jpg", folder_.Path() / "BackGrounds" / name);
  for (const char* name : {"lumbrae2.mid", "teahouse.mid"})
    fs::copy_file(run / "Musics" / name, folder_.Path() / "Musics" / name);
  {
    std::string english;
    ASSERT_TRUE(plat::ReadFileBytes((run / "Languages" / "English.txt").string(), english));
    english += "\r\nFRMCAPTION(FrmMain)=Not the edition's caption\r\n";
    std::ofstream(folder_.Path() / "Languages" / "English.txt", std::ios::binary) << english;
  }
  SelectEdition(1);  // Brannoc
  SetDefaultParameters();
  parameters.backgroundName = "night";  // letter case differs from the file
  parameters.tileSetName = "WoodT";
  parameters.randomMusic = kFalse;
  parameters.musicName = "teahouse";
  parameters.dateFormat = "dd/mm/yyyy";
  ASSERT_TRUE(SaveParameters());
  std::string storedBefore;
  ASSERT_TRUE(plat::ReadFileBytes(ParameterFilePath(), storedBefore));

  FrmMain& frm = PrepareEdition(1);
  frm.Show();
  hl_.Pump();

  // Only the capital "PREV" marks a preview; items stay consecutive.
  std::vector<std::string> backgrounds;
  for (int i : frm.mnuMBackGround.Indexes())
    if (i >= 3) {
      backgrounds.push_back(frm.mnuMBackGround(i).Caption());
      EXPECT_FALSE(frm.mnuMBackGround(i).Checked()) << "night is not Night";
      EXPECT_TRUE(frm.mnuMBackGround(i).Enabled());
    }
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Classic", "Night", "prevnight"}));
  EXPECT_EQ(frm.mnuMBackGround.UBound(), 5);
  // Music: the stored piece, not the random item.
  EXPECT_FALSE(frm.mnuMMusic(0).Checked());
  EXPECT_EQ(frm.mnuMMusic(2).Caption(), "lumbrae2");
  EXPECT_FALSE(frm.mnuMMusic(2).Checked());
  EXPECT_EQ(frm.mnuMMusic(3).Caption(), "teahouse");
  EXPECT_TRUE(frm.mnuMMusic(3).Checked());
  // The date format matches only in capitals.
  EXPECT_FALSE(frm.mnuDateFormat(0).Checked());
  EXPECT_TRUE(frm.mnuDateFormat(1).Checked());
  // The stored tile set keeps the menu's check mark; the edition's is shown.
  for (int i : frm.mnuMTiles.Indexes()) {
    if (i < 3) continue;
    EXPECT_EQ(frm.mnuMTiles(i).Checked(), frm.mnuMTiles(i).Caption() == "WoodT") << i;
  }
  EXPECT_EQ(parameters.tileSetName, "brannoc");
  plat::Picture shown = SpritesWindow().PicTileSet.GetPicture();
  plat::Picture brannoc = plat::LoadPictureFile((run / "Tilesets" / "brannoc.jpg").string());
  ASSERT_TRUE(shown);
  ASSERT_TRUE(brannoc);
  EXPECT_TRUE(*shown == *brannoc);
  std::string storedAfter;
  ASSERT_TRUE(plat::ReadFileBytes(ParameterFilePath(), storedAfter));
  EXPECT_EQ(storedAfter, storedBefore);
  EXPECT_EQ(frm.Caption(), "Mahjongg dei BRANNOC" + std::string(7 + 131, ' ') + "Versione Italiana di Vessanti");
}

TEST_F(MainWindowTest, RandomMusicWithoutMidiFilesLeavesItsItemUnchecked) {
  fs::remove(folder_.Path() / "Musics");
  fs::create_directory(folder_.Path() / "Musics");
  FrmMain& frm = StartThemedEdition();
  ASSERT_EQ(parameters.randomMusic, kTrue);
  EXPECT_EQ(frm.mnuMMusic.UBound(), 1);
  EXPECT_FALSE(frm.mnuMMusic(0).Checked());
}

// The sound probe: 1 wave, 2 MIDI, 3 both. Music at start needs MIDI and
// musicAtStart, whatever musicEnabled says; sounds need a wave device.
TEST_F(MainWindowTest, SoundDevicesDecideEffectsAndMusicAtStart) {
  struct Case {
    int16_t devices;
    Flag atStart;
    Flag enabled;
    bool wave;
    bool midi;
    bool music;
    Flag effects = kTrue;
    bool sounds = wave;
  };
  const Case cases[] = {
      {0, kTrue, kTrue, false, false, false}, {1, kTrue, kTrue, true, false, false},
      {2, kTrue, kTrue, false, true, true},   {3, kTrue, kTrue, true, true, true},
      {2, kTrue, kFalse, false, true, true},  {3, kFalse, kTrue, true, true, false},
      {3, kTrue, kTrue, true, true, true, kFalse, false},  // sound effects off
  };
  const GameHooks savedGameHooks = gameHooks;
  int caseIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(caseIndex++);
    // The base edition deals nothing at start, so only the start-up can
    // start the music here.
    SelectEdition(kBaseEdition);
    SetDefaultParameters();
    parameters.musicAtStart = c.atStart;
    parameters.musicEnabled = c.enabled;
    parameters.soundEffects = c.effects;
    ASSERT_TRUE(SaveParameters());
    int musicStarts = 0;
    std::vector<std::string> waves;
    mainHooks.detectSoundDevices = [&] { return c.devices; };
    mainHooks.playWave = [&](const std::string& path) { waves.push_back(path); };
    gameHooks.playMusic = [&] { ++musicStarts; };
    FrmMain& frm = PrepareEdition(kBaseEdition);
    frm.Show();
    hl_.Pump();
    EXPECT_EQ(waveAvailable != 0, c.wave);
    EXPECT_EQ(midiAvailable != 0, c.midi);
    EXPECT_EQ(musicStarts, c.music ? 1 : 0);
    frm.mnuMNewGame_Click(2);
    Tick();
    ClickTile(frm, dealtPairs.front().first);
    ASSERT_TRUE(selActive);
    EXPECT_EQ(waves, c.sounds ? std::vector<std::string>{plat::ProgramPath("\\select.wav")}
                            : std::vector<std::string>{});
    frm.Unload();
    hl_.Pump();
  }
  gameHooks = savedGameHooks;
}

TEST_F(MainWindowTest, BaseWindowIsClampedToASmallScreen) {
  plat::App::Get().SetScreenSize(800, 600);
  FrmMain& frm = PrepareEdition(kBaseEdition);
  frm.Show();
  hl_.Pump();
  EXPECT_EQ(frm.Width(), 800);
  EXPECT_EQ(frm.Height(), 600);
  EXPECT_EQ(frm.Left(), 0);
  EXPECT_EQ(frm.Top(), 0);
}

// The whole game: the deal takes its pairs off the full layout one after the
// other, each free when taken; clicking the pairs in that order clears the
// board.
TEST_F(MainWindowTest, PlaysADealtTraditionalBoardToTheWin) {
  FrmMain& frm = StartThemedEdition();
  ASSERT_EQ(dealtPairs.size(), 72u);
  const std::vector<DealtPair> solution = dealtPairs;
  Tick();
  for (size_t k = 0; k < solution.size(); ++k) {
    SCOPED_TRACE(k);
    ClickTile(frm, solution[k].first);
    ASSERT_TRUE(selActive);
    ClickTile(frm, solution[k].second);
    ASSERT_FALSE(selActive);
    ASSERT_EQ(tileCount, 144 - 2 * static_cast<int>(k + 1));
    if (k + 1 < solution.size()) {
      Tick();
      ASSERT_TRUE(wins_.empty());
    }
  }
  EXPECT_EQ(VisibleHitAreas(frm), 0);
  EXPECT_EQ(undoHistory.size(), 73u);
  EXPECT_TRUE(wins_.empty());
  Tick();
  ASSERT_EQ(wins_.size(), 1u);
  EXPECT_EQ(wins_[0], "");
  EXPECT_TRUE(gameEnded);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
  EXPECT_FALSE(frm.TmrElapsedPlaying.Enabled());
  EXPECT_FALSE(frm.TimeZZZ.Enabled());
  // The game stays ended: the clock stands, nothing restarts it, the
  // congratulation comes once.
  int32_t finalTime = elapsedSeconds;
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  hl_.Click(frm.lblToolHint(0));
  hl_.Click(frm.lblToolBack(0));
  hl_.Pump();
  Tick(3000);
  EXPECT_EQ(elapsedSeconds, finalTime);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(wins_.size(), 1u);
}

// The main window's changes since the last look, in its content pixels.
std::vector<plat::RECT> MainWindowDamage(FrmMain& frm) {
  for (const plat::DesktopWindow& w : plat::App::Get().ComposeDesktopWindows())
    if (w.form == &frm) return w.damage;
  ADD_FAILURE() << "no desktop window for the main window";
  return {};
}

plat::RECT ContentRectOf(FrmMain& frm, const plat::Control& c) {
  plat::POINT o = c.ScreenOrigin();
  plat::RECT content = frm.ContentRectOnScreen();
  return plat::RECT{o.x - content.left, o.y - content.top, o.x - content.left + c.Width(),
                    o.y - content.top + c.Height()};
}

// Idle, the tick repaints an unchanged board: nothing to show. The clock
// shows its label alone; a pair taken shows the board again, drawn as a
// fresh repaint draws it.
// The dealt board is on the board picture as soon as the game starts,
// before the first tick: the pixels the tick draws, which then finds
// nothing to change; a new game from the toolbar shows its board at once
// too.
// A picture's pixels, looked at without drawing on it.
const plat::Surface& ShownOn(const plat::PictureBox& box) { return box.Canvas(); }

TEST_F(MainWindowTest, ADealtBoardShowsAtOnceWithThePixelsOfTheFirstTick) {
  FrmMain& frm = StartThemedEdition();
  EXPECT_EQ(hl_.Now(), 0u);
  plat::Surface atStart = ShownOn(frm.PicMain);
  EXPECT_FALSE(atStart.pixels == ShownOn(CleanWindow().PicClean).pixels);
  EXPECT_EQ(frm.lblCountTiles.Caption(), std::to_string(tileCount));
  uint64_t drawn = frm.PicMain.Version();
  Tick();
  EXPECT_EQ(frm.PicMain.Version(), drawn);
  RepaintPlayBoard();
  EXPECT_TRUE(ShownOn(frm.PicMain).pixels == atStart.pixels);

  TakeFirstPair(frm);
  Tick();
  uint64_t beforeNewGame = hl_.Now();
  hl_.Click(frm.lblToolNew(0));
  hl_.Pump();
  EXPECT_EQ(hl_.Now(), beforeNewGame);
  plat::Surface afterNew = ShownOn(frm.PicMain);
  RepaintPlayBoard();
  EXPECT_TRUE(ShownOn(frm.PicMain).pixels == afterNew.pixels);
  EXPECT_EQ(frm.lblCountTiles.Caption(), std::to_string(tileCount));
}

// While the start-up window waits, the main window's pictures are decoded
// one idle step at a time; its load then takes those pixels, and the
// board and its clean copy share one decode of the background.
TEST_F(MainWindowTest, TheMainWindowsPicturesAreDecodedWhileTheStartUpWaits) {
  FrmMain& frm = PrepareEdition(0);
  InitParameters();
  DecodeMainWindowPicturesAhead();
  int steps = 0;
  try {
    for (;; ++steps) plat::App::Get().Pump(true);
  } catch (const plat::HeadlessStarved&) {
  }
  EXPECT_GE(steps, 12);  // the list, then one picture a step
  const std::string background = plat::ProgramPath("\\BackGrounds\\" + parameters.backgroundName + ".jpg");
  const std::string tiles = plat::ProgramPath("\\Tilesets\\" + edition->startTileSet + ".jpg");
  plat::SharedPicture aheadBackground = plat::LoadSharedPicture(background);
  plat::SharedPicture aheadTiles = plat::LoadSharedPicture(tiles);
  frm.Show();
  hl_.Pump();
  EXPECT_EQ(CleanWindow().PicClean.GetPicture().get(), aheadBackground.get());
  EXPECT_EQ(frm.PicMain.GetPicture().get(), aheadBackground.get());
  EXPECT_EQ(SpritesWindow().PicTileSet.GetPicture().get(), aheadTiles.get());
}

TEST_F(MainWindowTest, TheTickShowsOnlyWhatChanged) {
  FrmMain& frm = StartThemedEdition();
  Tick(200);  // past the skin's first paint
  MainWindowDamage(frm);
  int32_t clock = elapsedSeconds;
  while (elapsedSeconds == clock) {
    Tick();
    EXPECT_TRUE(MainWindowDamage(frm).empty());
  }
  Tick();  // the play tick shows the new time
  EXPECT_EQ(MainWindowDamage(frm), (std::vector<plat::RECT>{ContentRectOf(frm, frm.lblTime)}));

  // The pair: the window shows the board as drawn, the two tiles gone.
  const DealtPair& pair = TakeFirstPair(frm);
  Tick();
  std::vector<plat::RECT> damage = MainWindowDamage(frm);
  plat::RECT board = ContentRectOf(frm, frm.PicMain);
  auto covered = [&](const BoardCell& cell) {
    plat::RECT tile = TileBodyRect(cell.col, cell.row, cell.layer);
    plat::OffsetRect(tile, board.left, board.top);
    return std::any_of(damage.begin(), damage.end(),
                       [&](const plat::RECT& r) { return plat::IntersectRects(r, tile) == tile; });
  };
  EXPECT_TRUE(covered(pair.first));
  EXPECT_TRUE(covered(pair.second));
  const plat::Surface* view = nullptr;
  for (const plat::DesktopWindow& w : plat::App::Get().ComposeDesktopWindows())
    if (w.form == &frm) view = w.pixels;
  ASSERT_TRUE(view);
  int wrong = 0;
  for (int y = 0; y < board.Height(); ++y)
    for (int x = 0; x < board.Width(); ++x)
      if (view->At(board.left + x, board.top + y) != frm.PicMain.Canvas().At(x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);
  std::vector<std::string> freeAfterTick = freeCodes;
  const std::vector<uint32_t> shown = frm.PicMain.Canvas().pixels;
  RepaintPlayBoard();
  EXPECT_EQ(frm.PicMain.Canvas().pixels, shown);
  EXPECT_EQ(freeCodes, freeAfterTick);
  EXPECT_EQ(frm.lblCountTiles.Caption(), "142");
}

TEST_F(MainWindowTest, AClickActsOnTheHitAreaClickedNotOnAStaleHover) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  // Take the deal's first pair, then click again where its second tile was
  // without moving: the area below (or none) takes the click.
  const DealtPair& pair = TakeFirstPair(frm);
  ASSERT_EQ(tileCount, 142);
  hoverCol = pair.second.col;  // the hover still names the removed tile
  hoverRow = pair.second.row;
  hoverLayer = pair.second.layer;
  hoverActive = kTrue;
  int index = HitAreaOf(frm, pair.second);
  plat::POINT p = hl_.ScreenPoint(frm.imgTile(index), 32, 39);
  hl_.ClickAt(p.x, p.y);
  hl_.Pump();
  EXPECT_EQ(tileCount, 142);
  EXPECT_EQ(boardGrid[pair.second.col][pair.second.row][pair.second.layer], 0);
  if (selActive) {
    EXPECT_FALSE(selCol == pair.second.col && selRow == pair.second.row && selLayer == pair.second.layer);
    EXPECT_EQ(boardGrid[selCol][selRow][selLayer], 1);
  }
  // A click on an index that names no hit area does nothing.
  frm.imgTile_Click(5000);
  EXPECT_EQ(tileCount, 142);
}

TEST_F(MainWindowTest, UndoShowsThePairAgainAndOnlyWhileTheGameRuns) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  const DealtPair& pair = TakeFirstPair(frm);
  ASSERT_EQ(VisibleHitAreas(frm), 142);
  hl_.Click(frm.lblToolBack(0));
  hl_.Pump();
  EXPECT_EQ(tileCount, 144);
  EXPECT_EQ(VisibleHitAreas(frm), 144);
  EXPECT_EQ(boardGrid[pair.first.col][pair.first.row][pair.first.layer], 1);
  hl_.Click(frm.lblToolBack(0));  // nothing more to undo
  hl_.Pump();
  EXPECT_EQ(tileCount, 144);
}

TEST_F(MainWindowTest, UndoDoesNothingWhilePaused) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  const DealtPair& pair = TakeFirstPair(frm);
  ASSERT_EQ(tileCount, 142);
  hl_.Script({[&] {
                hl_.Click(frm.lblToolBack(0));
                hl_.Pump();
                EXPECT_EQ(tileCount, 142);
                EXPECT_EQ(boardGrid[pair.first.col][pair.first.row][pair.first.layer], 0);
              },
              [&] { hl_.Click(frm.lblToolPause(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  ASSERT_EQ(frm.gamePaused, kFalse);
  EXPECT_EQ(tileCount, 142);
  // Running again, the pair comes back.
  hl_.Click(frm.lblToolBack(0));
  hl_.Pump();
  EXPECT_EQ(tileCount, 144);
}

TEST_F(MainWindowTest, HintChargesTheClockAndTheTimeAttackBar) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  int32_t before = elapsedSeconds;
  hl_.Click(frm.lblToolHint(0));
  hl_.Pump();
  EXPECT_TRUE(hintActive);
  EXPECT_EQ(elapsedSeconds, before + 30);
  EXPECT_EQ(hintsUsed, 1);
  EXPECT_EQ(tileCodeGrid[hintFirst.col][hintFirst.row][hintFirst.layer],
            tileCodeGrid[hintSecond.col][hintSecond.row][hintSecond.layer]);
  // A tile click ends the hint.
  ClickTile(frm, dealtPairs.front().first);
  EXPECT_FALSE(hintActive);

  frm.mnuMNewGame_Click(3);
  EXPECT_EQ(playKind, 0);
  EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  EXPECT_TRUE(frm.MiPGBar.Visible());
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "5");
  Tick();
  int16_t progress = timeAttackProgress;
  hl_.Click(frm.lblToolHint(0));
  hl_.Pump();
  EXPECT_EQ(timeAttackProgress, progress + 30);
}

TEST_F(MainWindowTest, HintWithoutAPairChargesNothing) {
  FrmMain& frm = StartThemedEdition();
  frm.mnuMNewGame_Click(3);
  Tick();
  // Only a flower and a season are free: no identical pair.
  freeCodes = {"", "F1", "S2"};
  freeCols = {0, 1, 3};
  freeRows = {0, 1, 1};
  freeLayers = {0, 1, 1};
  int32_t clock = elapsedSeconds;
  int16_t progress = timeAttackProgress;
  frm.lblToolHint_Click(0);
  EXPECT_FALSE(hintActive);
  EXPECT_EQ(elapsedSeconds, clock);
  EXPECT_EQ(hintsUsed, 0);
  EXPECT_EQ(timeAttackProgress, progress);
}

TEST_F(MainWindowTest, NoMovesWarningOncePerPositionAndAgainAfterUndo) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  TakeFirstPair(frm);
  GiveEveryTileItsOwnCode();
  int boxes = 0;
  hl_.Script({[&] { ++boxes; hl_.Key(plat::VK_RETURN); }});
  Tick();
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(noMovesWarned);
  Tick(500);  // no second box: it would starve the script
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(frm.mascotRepaintPending, kFalse);  // the next paint drew the mascot
  hl_.Click(frm.lblToolBack(0));
  hl_.Pump();
  EXPECT_FALSE(noMovesWarned);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
}

TEST_F(MainWindowTest, PauseFreezesTheClockAndResumeGoesOnFromIt) {
  FrmMain& frm = StartThemedEdition();
  Tick(65000);
  ASSERT_EQ(elapsedSeconds, 65);
  int passes = 0;
  std::vector<std::function<void()>> steps;
  // While paused: a minute passes, the clock stands, then the second click.
  steps.push_back([&] {
    ++passes;
    EXPECT_EQ(frm.gamePaused, kTrue);
    EXPECT_FALSE(frm.tmrDoPlay.Enabled());
    EXPECT_FALSE(frm.TmrElapsedPlaying.Enabled());
    hl_.Advance(60000);
  });
  steps.push_back([&] {
    ++passes;
    EXPECT_EQ(elapsedSeconds, 65);
    hl_.Click(frm.lblToolPause(0));
  });
  hl_.Script(steps);
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
  EXPECT_TRUE(frm.TimeZZZ.Enabled());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());  // classic game
  EXPECT_EQ(elapsedSeconds, 65);
  Tick(1000);
  EXPECT_EQ(elapsedSeconds, 66);
}

// Each pass of the pause screen leaves the board showing the crumbled work
// buffer, also after something else drew on the board between two passes.
TEST_F(MainWindowTest, EachPauseScreenPassShowsTheWholeCrumbledBoard) {
  FrmMain& frm = StartThemedEdition();
  auto wrongPixels = [&] {
    const plat::Surface& board = frm.PicMain.Canvas();
    const plat::Surface& work = WorkWindow().PicWork.Canvas();
    int wrong = 0;
    for (int y = 0; y < boardHeight; ++y)
      for (int x = 0; x < boardWidth; ++x) wrong += board.At(x, y) != work.At(x, y);
    return wrong;
  };
  plat::Surface before = frm.PicMain.Canvas();
  std::vector<std::function<void()>> steps;
  for (int pass = 0; pass < 4; ++pass) steps.push_back([&] { EXPECT_EQ(wrongPixels(), 0); });
  steps.push_back([&] {
    EXPECT_FALSE(frm.PicMain.Canvas() == before) << "the board crumbles";
    frm.PicMain.Canvas().Fill(0x00FF00);
  });
  steps.push_back([&] { EXPECT_EQ(wrongPixels(), 0) << "drawn over between passes"; });
  steps.push_back([&] { EXPECT_EQ(wrongPixels(), 0); });
  steps.push_back([&] { hl_.Click(frm.lblToolPause(0)); });
  hl_.Script(steps);
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(frm.gamePaused, kFalse);
}

// After the first pass, a pass writes on the board only the block it
// moved, and the pause sprite only when that block reached it; the sprite
// still shows whole, and the board is the crumbled work buffer.
TEST_F(MainWindowTest, APausePassWritesOnlyTheBlockItMovedAndTheSpriteWhenTheBlockReachedIt) {
  FrmMain& frm = StartThemedEdition();
  const plat::RECT sprite{kPauseSpriteLeft, kPauseSpriteTop, kPauseSpriteLeft + kPauseSpriteWidth,
                          kPauseSpriteTop + kPauseSpriteHeight};
  int checked = 0, spriteWritten = 0;
  auto checkPass = [&] {
    std::vector<plat::RECT> written = frm.PicMain.TakeWritten();
    int blocks = 0;
    for (const plat::RECT& r : written) {
      if (r == sprite) {
        ++spriteWritten;
      } else {
        ++blocks;
        EXPECT_LE(r.Width(), kPauseBlockSize);
        EXPECT_LE(r.Height(), kPauseBlockSize);
      }
    }
    EXPECT_EQ(blocks, 1);
    ++checked;
  };
  auto spriteWhole = [&] {
    const plat::Surface& pause = SpritesWindow().PicPause.Canvas();
    const plat::Surface& board = ShownOn(frm.PicMain);
    const plat::Surface& work = ShownOn(WorkWindow().PicWork);
    int wrong = 0;
    for (int y = 0; y < kPauseSpriteHeight; ++y)
      for (int x = 0; x < kPauseSpriteWidth; ++x) {
        uint32_t mask = pause.At(x, y + 53) & 0xFFFFFF;
        uint32_t want = (work.At(x + kPauseSpriteLeft, y + kPauseSpriteTop) & mask) | (pause.At(x, y) & 0xFFFFFF);
        wrong += (board.At(x + kPauseSpriteLeft, y + kPauseSpriteTop) & 0xFFFFFF) != want;
      }
    return wrong;
  };
  std::vector<std::function<void()>> steps;
  steps.push_back([&] { frm.PicMain.TakeWritten(); });  // the first pass shows the whole board
  for (int pass = 0; pass < 60; ++pass) steps.push_back(checkPass);
  steps.push_back([&] {
    EXPECT_EQ(spriteWhole(), 0);
    const plat::Surface& board = ShownOn(frm.PicMain);
    EXPECT_TRUE(board.pixels == ShownOn(WorkWindow().PicWork).pixels);
    hl_.Click(frm.lblToolPause(0));
  });
  hl_.Script(steps);
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(checked, 60);
  // Some blocks reached the sprite, most did not.
  EXPECT_GT(spriteWritten, 0);
  EXPECT_LT(spriteWritten, 30);
}

// The work buffer is made for the pause screen and let go when it ends;
// the tick then shows the board as a fresh repaint draws it.
TEST_F(MainWindowTest, ThePauseScreensBufferIsKeptOnlyWhileItRuns) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  bool keptWhilePaused = false;
  hl_.Script({[&] { keptWhilePaused = WorkWindowKept(); }, [&] { hl_.Click(frm.lblToolPause(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_TRUE(keptWhilePaused);
  EXPECT_FALSE(WorkWindowKept());
  Tick();
  plat::Surface resumed = ShownOn(frm.PicMain);
  RepaintPlayBoard();
  EXPECT_TRUE(ShownOn(frm.PicMain).pixels == resumed.pixels);
}

TEST_F(MainWindowTest, ANewGameEndsThePauseAndAFailedOneResumesThePausedGame) {
  FrmMain& frm = StartThemedEdition();
  Tick(3000);
  // A new game from the toolbar ends the pause and starts its own timers.
  hl_.Script({[&] { hl_.Click(frm.lblToolNew(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(elapsedSeconds, 0);

  // A new game that cannot be dealt: the paused game runs on.
  Tick(3000);
  folder_.WriteLayout("Odd.lay", {{1, 1}, {3, 1}, {5, 1}});
  parameters.layoutFile = "Odd.lay";
  hl_.Script({[&] { hl_.Click(frm.lblToolNew(0)); }, [&] { hl_.Key(plat::VK_RETURN); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(tileCount, 144);
  EXPECT_EQ(elapsedSeconds, 3);
}

TEST_F(MainWindowTest, ANewGameThatFailsLeavesTheRunningGameUntouched) {
  FrmMain& frm = StartThemedEdition();
  frm.mnuMNewGame_Click(3);  // a time attack runs
  Tick();
  TakeFirstPair(frm);
  Tick(2000);
  const std::vector<int16_t> board(&boardGrid[0][0][0], &boardGrid[0][0][0] + sizeof(BoardGrid) / sizeof(int16_t));
  const int32_t clock = elapsedSeconds;
  const size_t undo = undoHistory.size();
  const int areas = frm.imgTile.Count();

  struct Case {
    const char* name;
    std::string layout;
    int expectedMessage;
  };
  folder_.WriteLayout("Odd.lay", {{1, 1}, {3, 1}, {5, 1}});
  // Two tiles stacked: only the upper one is ever free.
  {
    std::string cells(kLayoutCellCount, '0');
    cells[(5 - 1) * 34 + 5 - 1] = '1';
    cells[680 + (5 - 1) * 34 + 5 - 1] = '1';
    std::ofstream(folder_.Path() / "Layouts" / "Stacked.lay", std::ios::binary)
        << "Korvane 2.1\r\nStacked\r\n" << cells << "\r\n";
  }
  const Case cases[] = {{"odd tile count", "Odd.lay", 11}, {"blocked pair", "Stacked.lay", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parameters.layoutFile = c.layout;
    int boxes = 0;
    SeenBox seen;
    hl_.Script({[&] {
      ++boxes;
      seen = ReadOpenBox();
      hl_.Key(plat::VK_RETURN);
    }});
    frm.mnuMNewGame_Click(2);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(seen.text, Message(c.expectedMessage));
    EXPECT_EQ(playKind, 0);
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(tileCount, 142);
    EXPECT_TRUE(std::equal(board.begin(), board.end(), &boardGrid[0][0][0]));
    EXPECT_EQ(elapsedSeconds, clock);
    EXPECT_EQ(undoHistory.size(), undo);
    EXPECT_EQ(frm.imgTile.Count(), areas);
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  }
}

TEST_F(MainWindowTest, TimeAttackLosesALifePerFullBarAndStaysEnded) {
  FrmMain& frm = StartThemedEdition();
  frm.mnuMNewGame_Click(3);
  ASSERT_EQ(timeAttackLives, 5);
  // 51 ticks of 150 ms run the bar over once.
  Tick(51 * 150);
  EXPECT_EQ(timeAttackLives, 4);
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "4");
  int boxes = 0;
  hl_.Script({[&] { ++boxes; hl_.Key(plat::VK_RETURN); }});
  Tick(4 * 51 * 150 + 100);
  EXPECT_EQ(timeAttackLives, 0);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(gameEnded);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  // Pause, hint and clicks do not bring the lost game back.
  int32_t clock = elapsedSeconds;
  frm.lblToolPause_Click(0);
  frm.lblToolHint_Click(0);
  ClickTile(frm, dealtPairs.front().first);
  EXPECT_FALSE(selActive);
  Tick(2000);
  EXPECT_EQ(elapsedSeconds, clock);
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
}

TEST_F(MainWindowTest, MascotSleepsAfterTenSecondsAndWakesAtAClick) {
  FrmMain& frm = StartThemedEdition();
  Tick(200);  // the first paint: awake
  auto mascot = [&] { return MascotShot(frm); };
  plat::Surface awake = mascot();
  Tick(10000);
  plat::Surface firstSleep = mascot();
  Tick(10000);
  plat::Surface secondSleep = mascot();
  Tick(10000);
  EXPECT_FALSE(awake == firstSleep);
  EXPECT_FALSE(firstSleep == secondSleep);
  EXPECT_TRUE(mascot() == firstSleep);
  ClickTile(frm, dealtPairs.front().first);
  EXPECT_TRUE(mascot() == awake);
  EXPECT_EQ(zzzFrame, 0);
  Tick(10000);
  EXPECT_TRUE(mascot() == firstSleep);
}

// A click in the middle of the idle period starts its ten seconds again:
// clicked at 5 s, the mascot is still awake at 12 s and asleep by 15.5 s.
TEST_F(MainWindowTest, AClickInTheMiddleOfTheIdlePeriodRestartsItsTenSeconds) {
  FrmMain& frm = StartThemedEdition();
  Tick(200);
  auto mascot = [&] { return MascotShot(frm); };
  const plat::Surface awake = mascot();
  Tick(4800);
  ClickTile(frm, dealtPairs.front().first);
  Tick(7000);
  EXPECT_TRUE(mascot() == awake) << "asleep 7 s after the click";
  Tick(3500);
  EXPECT_FALSE(mascot() == awake) << "still awake 10.5 s after the click";
}

TEST_F(MainWindowTest, ResumingATimeAttackRestartsItsBar) {
  FrmMain& frm = StartThemedEdition();
  frm.mnuMNewGame_Click(3);
  Tick(300);
  bool stoppedWhilePaused = true;
  hl_.Script({[&] {
    stoppedWhilePaused = !frm.tmrTimerAttack.Enabled() && !frm.tmrDoPlay.Enabled();
    hl_.Click(frm.lblToolPause(0));
  }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_TRUE(stoppedWhilePaused);
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(frm.tmrDoPlay.Interval(), 50);
}

// A repaint of the window puts the skin back on its right and bottom edges;
// the mascot's corner is drawn again only after the no-moves warning.
TEST_F(MainWindowTest, APaintRedrawsTheSkinStripsAndTheCornerOnlyAfterTheWarning) {
  FrmMain& frm = StartThemedEdition();
  Tick(200);
  const plat::Picture& skin = SpritesWindow().PicSkin.GetPicture();
  ASSERT_TRUE(skin);
  auto first = [&](SkinPart part) {
    std::vector<plat::POINT> places = SkinCopyPlaces(part, skin->width, skin->height, frm.ScaleWidth(),
                                                     frm.ScaleHeight());
    EXPECT_FALSE(places.empty());
    return places.empty() ? plat::POINT{0, 0} : places.front();
  };
  const plat::POINT right = first(SkinPart::RightColumn);
  const plat::POINT bottom = first(SkinPart::BottomRow);
  const uint32_t skinPixel = skin->At(1, 1);
  constexpr uint32_t kCovered = 0x123456;
  const int cornerX = kMascotLeft + kMascotWidth / 2, cornerY = kMascotTop + kMascotHeight / 2;

  frm.Canvas().Fill(kCovered);
  frm.Refresh();
  EXPECT_EQ(frm.Canvas().At(right.x + 1, right.y + 1), skinPixel);
  EXPECT_EQ(frm.Canvas().At(bottom.x + 1, bottom.y + 1), skinPixel);
  EXPECT_EQ(frm.Canvas().At(cornerX, cornerY), kCovered);

  frm.mascotRepaintPending = kTrue;
  frm.Refresh();
  EXPECT_EQ(frm.mascotRepaintPending, kFalse);
  EXPECT_NE(frm.Canvas().At(cornerX, cornerY), kCovered);
}

// The panel holds the skin with the icon left of the label: mask ANDed, icon
// ORed; a cleared panel keeps it.
TEST_F(MainWindowTest, ToolbarIconsStandLeftOfTheirLabelsOverTheSkin) {
  plat::Surface skin;
  ASSERT_TRUE(plat::LoadPicture(plat::ProgramPath("\\Skins\\Wood.jpg"), skin));
  for (int edition : {0, kBaseEdition}) {
    FrmMain& frm = PrepareEdition(edition);
    frm.Show();
    hl_.Pump();
    struct Tool {
      plat::ControlArray<plat::Label>& label;
      const char* icon;
    };
    std::vector<Tool> tools = {{frm.lblToolNew, "New"},     {frm.lblToolBack, "Back"},
                               {frm.lblToolHint, "Hint"},   {frm.lblToolPause, "Pause"},
                               {frm.lblToolMusic, "Music"}, {frm.lblToolDessings, "Dessings"},
                               {frm.lblToolExit, "Exit"}};
    if (frm.IsBaseDesign()) tools.push_back({frm.lblToolHallFame, "HallFame"});
    for (const Tool& tool : tools) {
      SCOPED_TRACE(std::string(tool.icon) + (frm.IsBaseDesign() ? " base" : " themed"));
      plat::Surface icon, mask;
      ASSERT_TRUE(plat::LoadPicture(plat::ProgramPath(std::string("\\Toolbar\\") + tool.icon + ".bmp"), icon));
      ASSERT_TRUE(plat::LoadPicture(plat::ProgramPath(std::string("\\Toolbar\\") + tool.icon + "Mask.bmp"), mask));
      plat::Label& label = tool.label(0);
      auto* panel = dynamic_cast<plat::PictureBox*>(label.Container());
      ASSERT_NE(panel, nullptr);
      panel->Cls();
      int left = label.Left() - kToolIconGap;
      int top = (panel->ScaleHeight() - kToolIconSize) / 2;
      ASSERT_GE(left, 0);
      int differing = 0, iconPixels = 0;
      for (int y = 0; y < kToolIconSize; ++y)
        for (int x = 0; x < kToolIconSize; ++x) {
          uint32_t expected = (skin.At(left + x, top + y) & mask.At(x, y)) | icon.At(x, y);
          if (panel->Canvas().At(left + x, top + y) != expected) ++differing;
          if (mask.At(x, y) != 0xFFFFFF) ++iconPixels;
        }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(iconPixels, 0);
      // The label starts right of the icon.
      EXPECT_GE(label.Left(), left + kToolIconSize);
    }
  }
}

TEST_F(MainWindowTest, MissingPicturesAreToldOnceAndTheGameStillStarts) {
  fs::remove(folder_.Path() / "MiscGFX");
  int boxes = 0;
  FrmMain& frm = StartThemedEdition();
  EXPECT_EQ(tileCount, 144);
  hl_.Script({[&] {
    ++boxes;
    hl_.Key(plat::VK_RETURN);
  }});
  Tick(300);
  EXPECT_EQ(boxes, 1);
  Tick(300);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
}

// The stored language's file is missing, or holds no entry: the game starts
// with the texts it has and says so once, after the window has appeared.
TEST_F(MainWindowTest, ALanguageFileThatCannotBeUsedIsToldOnceAndTheGameStillStarts) {
  fs::remove(folder_.Path() / "Languages");
  fs::create_directory(folder_.Path() / "Languages");
  std::ofstream(folder_.Path() / "Languages" / "English.txt", std::ios::binary) << "# to be written\r\n\r\n";
  for (const char* language : {"English", "Klingon"}) {
    SCOPED_TRACE(language);
    SelectEdition(0);
    SetDefaultParameters();
    parameters.language = language;
    ASSERT_TRUE(SaveParameters());
    std::vector<std::string> texts;
    FrmMain& frm = StartThemedEdition();
    EXPECT_EQ(tileCount, 144);
    hl_.Script({[&] {
      texts.push_back(ReadOpenBox().text);
      hl_.Key(plat::VK_RETURN);
    }});
    Tick(300);
    Tick(300);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "This language file could not be read or holds no entry; the texts stay as they are:\r\n" + std::string(language) + ".txt");
    EXPECT_EQ(parameters.language, language);
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    frm.Unload();
    hl_.Pump();
  }
}

TEST_F(MainWindowTest, MissingToolbarIconsJoinTheReportOfMissingPictures) {
  fs::remove(folder_.Path() / "Toolbar");
  std::string text;
  int boxes = 0;
  FrmMain& frm = StartThemedEdition();
  hl_.Script({[&] {
    ++boxes;
    if (plat::Form* box = plat::App::Get().TopModal())
      if (plat::Control* message = box->FindControl("lblMessage")) text = message->Caption();
    hl_.Key(plat::VK_RETURN);
  }});
  Tick(300);
  Tick(300);
  EXPECT_EQ(boxes, 1);
  EXPECT_NE(text.find("\\Toolbar\\New.bmp"), std::string::npos) << text;
  EXPECT_NE(text.find("\\Toolbar\\ExitMask.bmp"), std::string::npos) << text;
  // The panels keep their skin.
  EXPECT_TRUE(frm.Picture1(0).GetPicture());
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
}

// A stored layout that is missing, broken or empty gives way to the default
// layout, with its description and ranking, and says so with the file's
// name in the player's language; message 11 is only for a layout that
// cannot be dealt. The stored settings stay.
TEST_F(MainWindowTest, AStoredLayoutThatCannotBeReadGivesWayToTheDefault) {
  folder_.WriteLayout("Empty.lay", {});
  std::ofstream(folder_.Path() / "Layouts" / "Broken.lay") << "Korvane 2.1\r\nBroken\r\n0101\r\n";
  struct Case {
    const char* layout;
    const char* language;
    std::string told;
  };
  const std::string english = "This layout file could not be read (it is missing or damaged) or holds no tile:";
  const Case cases[] = {
      {"Nowhere.lay", "English", english + "\r\nNowhere.lay\r\nThe game deals this layout instead:\r\nTraditional"},
      {"Broken.lay", "English", english + "\r\nBroken.lay\r\nThe game deals this layout instead:\r\nTraditional"},
      {"Empty.lay", "English", english + "\r\nEmpty.lay\r\nThe game deals this layout instead:\r\nTraditional"},
      {"Broken.lay", "Spanish",
       "No se pudo leer este archivo de dise\xF1o (falta o est\xE1 da\xF1" "ado) o no tiene fichas:\r\nBroken.lay\r\n"
       "El juego reparte en su lugar este dise\xF1o:\r\nTraditional"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " in " + c.language);
    SelectEdition(0);
    SetDefaultParameters();
    parameters.layoutFile = c.layout;
    parameters.layoutName = "Mine";
    parameters.language = c.language;
    ASSERT_TRUE(SaveParameters());
    std::string storedBefore;
    ASSERT_TRUE(plat::ReadFileBytes(ParameterFilePath(), storedBefore));
    std::vector<SeenBox> boxes;
    FrmMain& frm = StartThemedEditionAnsweringABox(boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Message(7));
    EXPECT_EQ(boxes[0].text, c.told);
    EXPECT_NE(boxes[0].text, Message(11));
    EXPECT_EQ(parameters.layoutFile, "Traditional.lay");
    EXPECT_EQ(parameters.layoutName, "Traditional");
    EXPECT_EQ(tileCount, 144);
    EXPECT_EQ(VisibleHitAreas(frm), 144);
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    // The next new game deals the default at once, without a box.
    hl_.Click(frm.lblToolNew(0));
    hl_.Pump();
    EXPECT_EQ(tileCount, 144);
    std::string storedAfter;
    ASSERT_TRUE(plat::ReadFileBytes(ParameterFilePath(), storedAfter));
    EXPECT_EQ(storedAfter, storedBefore);
    frm.Unload();
    hl_.Pump();
  }
  // The default layout itself cannot be read: told, and no game starts.
  fs::remove(folder_.Path() / "Layouts" / "Traditional.lay");
  SetDefaultParameters();
  ASSERT_TRUE(SaveParameters());
  std::vector<SeenBox> boxes;
  FrmMain& frm = StartThemedEditionAnsweringABox(boxes);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, english + "\r\nTraditional.lay");
  EXPECT_EQ(tileCount, 0);
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
}

// The program's own wiring: after something hid the game's status labels
// (the designer and the memory game do), a new game shows them again.
TEST_F(MainWindowTest, ANewGameShowsTheGamesStatusLabelsAgain) {
  FrmMain& frm = StartThemedEdition();
  ShowPlayLabels(kFalse);
  ASSERT_FALSE(frm.lblMoves.Visible());
  hl_.Click(frm.lblToolNew(0));
  hl_.Pump();
  for (plat::Control* shown : std::initializer_list<plat::Control*>{&frm.lblInfoMoves, &frm.lblMoves,
                                                                    &frm.lblInfoTime, &frm.lblTime})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  for (plat::Control* hidden : std::initializer_list<plat::Control*>{&frm.lblInfoFreeTiles, &frm.lblFreeTiles,
                                                                     &frm.lblNeededTiles, &frm.txtDescLayout})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

// The ranking panel's "could not be saved" box opens inside the deal; no
// timer of the game before may run while it stays open.
TEST_F(MainWindowTest, NoOldTimerRunsIntoANewGameWhileTheDealsBoxIsOpen) {
  const GameHooks savedGameHooks = gameHooks;
  FrmMain& frm = StartThemedEdition();
  InstallHallFameHooks();
  mainHooks.showPrevHallFame = [this](const std::string& section) { wins_.push_back(section); };
  frm.mnuMNewGame_Click(3);
  Tick(3000);
  ASSERT_GT(elapsedSeconds, 0);
  ASSERT_GT(timeAttackProgress, 0);
  // A folder where the hall-of-fame file should be: its section cannot be made.
  fs::remove(HallFameFilePath());
  fs::create_directory(HallFameFilePath());
  int boxes = 0;
  std::vector<std::function<void()>> steps;
  for (int second = 0; second < 12; ++second) steps.push_back([&] { hl_.Advance(1000); });
  steps.push_back([&] {
    ++boxes;
    hl_.Key(plat::VK_RETURN);
  });
  hl_.Script(steps);
  frm.mnuMNewGame_Click(3);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(elapsedSeconds, 0);
  EXPECT_EQ(timeAttackLives, 5);
  EXPECT_EQ(timeAttackProgress, 0);
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "5");
  EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
  gameHooks = savedGameHooks;
}

// Behind the pause screen the clock stands: tile clicks and the hint do
// nothing there. What the player sees is the pause picture over a board
// that no longer shows the game's.
TEST_F(MainWindowTest, ThePauseScreenShowsThePausePictureAndTakesNoPairOrHint) {
  FrmMain& frm = StartThemedEdition();
  Tick();
  const plat::Surface board = frm.PicMain.Canvas();
  const plat::Surface& pause = SpritesWindow().PicPause.Canvas();
  const DealtPair pair = dealtPairs.front();
  const int32_t clock = elapsedSeconds;
  int spritePixels = 0, spriteMismatches = 0, boardDifferences = 0;
  hl_.Script({[&] {
                // A few passes of the pause screen.
                hl_.Advance(200);
              },
              [&] {
                const plat::Surface& shown = frm.PicMain.Canvas();
                for (int y = 0; y < 52; ++y)
                  for (int x = 0; x < 360; ++x) {
                    // Where the mask is black only the pause picture shows.
                    if (pause.At(x, 53 + y) != 0) continue;
                    ++spritePixels;
                    if (shown.At(kPauseSpriteLeft + x, kPauseSpriteTop + y) != pause.At(x, y)) ++spriteMismatches;
                  }
                for (int y = 0; y < board.height; y += 4)
                  for (int x = 0; x < board.width; x += 4)
                    if (shown.At(x, y) != board.At(x, y)) ++boardDifferences;
                ClickTile(frm, pair.first);
                ClickTile(frm, pair.second);
                hl_.Click(frm.lblToolHint(0));
                hl_.Pump();
                EXPECT_EQ(tileCount, 144);
                EXPECT_FALSE(selActive);
                EXPECT_FALSE(hintActive);
                EXPECT_EQ(hintsUsed, 0);
                EXPECT_EQ(elapsedSeconds, clock);
                EXPECT_FALSE(frm.TimeZZZ.Enabled());
              },
              [&] { hl_.Click(frm.lblToolPause(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_GT(spritePixels, 1000);
  EXPECT_EQ(spriteMismatches, 0);
  EXPECT_GT(boardDifferences, 100);
  // Running again, the same clicks take the pair.
  ASSERT_EQ(frm.gamePaused, kFalse);
  ClickTile(frm, pair.first);
  ClickTile(frm, pair.second);
  EXPECT_EQ(tileCount, 142);
}

// The tick's warning as the player meets it: message 13 under the title of
// message 7, and the mascot the box covered drawn again afterwards.
TEST_F(MainWindowTest, TheNoMovesWarningShowsMessage13AndTheMascotIsRedrawnAfterIt) {
  FrmMain& frm = StartThemedEdition();
  Tick(200);
  auto mascot = [&] { return MascotShot(frm); };
  const plat::Surface awake = mascot();
  GiveEveryTileItsOwnCode();
  SeenBox seen;
  hl_.Script({[&] {
    seen = ReadOpenBox();
    // The box lies over the mascot.
    for (int y = 0; y < kMascotHeight; ++y)
      for (int x = 0; x < kMascotWidth; ++x) frm.Canvas().At(kMascotLeft + x, kMascotTop + y) = 0x123456;
    hl_.Key(plat::VK_RETURN);
  }});
  Tick();
  EXPECT_EQ(seen.title, "KorvaneFX Mahjongg");
  EXPECT_EQ(seen.text, "No more pairs can be taken. Undo a move or start a new game.");
  Tick();
  EXPECT_TRUE(mascot() == awake);
}

// The check marks the start-up sets from the stored settings, and the
// highlight picture it loads; each row of settings is the other's opposite.
TEST_F(MainWindowTest, StartUpChecksTheViewAndConfigurationMenusAndLoadsTheHighlight) {
  struct Case {
    Flag showNumbers;
    int16_t hardLevel;
    int16_t highlight;
    const char* highlightPicture;
    Flag atStart, effects, music, autoVideo;
  };
  const Case cases[] = {
      {kTrue, 1, 4, "BlueHlight.gif", kFalse, kTrue, kFalse, kTrue},
      {kFalse, 0, 2, "RedHlight.gif", kTrue, kFalse, kTrue, kFalse},
      {kFalse, 7, 3, "GreenHlight.gif", kTrue, kTrue, kTrue, kTrue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlightPicture);
    SelectEdition(kBaseEdition);
    SetDefaultParameters();
    parameters.showNumbers = c.showNumbers;
    parameters.hardLevel = c.hardLevel;
    parameters.highlightStyle = c.highlight;
    parameters.musicAtStart = c.atStart;
    parameters.soundEffects = c.effects;
    parameters.musicEnabled = c.music;
    parameters.autoVideo = c.autoVideo;
    ASSERT_TRUE(SaveParameters());
    SpritesWindow().PicSel.SetPicture(nullptr);
    FrmMain& frm = PrepareEdition(kBaseEdition);
    frm.Show();
    hl_.Pump();
    EXPECT_EQ(frm.mnuMView(0).Checked(), c.showNumbers != 0);
    EXPECT_EQ(frm.mnuLevelMahjongg(0).Checked(), c.hardLevel == 0);
    EXPECT_EQ(frm.mnuLevelMahjongg(1).Checked(), c.hardLevel != 0);
    for (int i : frm.mnuHighlight.Indexes()) EXPECT_EQ(frm.mnuHighlight(i).Checked(), i == c.highlight) << i;
    EXPECT_EQ(frm.mnuMConfig(8).Checked(), c.atStart != 0);
    EXPECT_EQ(frm.mnuMConfig(9).Checked(), c.effects != 0);
    EXPECT_EQ(frm.mnuMConfig(10).Checked(), c.music != 0);
    EXPECT_EQ(frm.mnuMConfig(11).Checked(), c.autoVideo != 0);
    plat::Picture loaded = SpritesWindow().PicSel.GetPicture();
    plat::Picture expected = plat::LoadPictureFile(plat::ProgramPath(std::string("\\MiscGFX\\") + c.highlightPicture));
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(*loaded == *expected);
    frm.Unload();
    hl_.Pump();
  }
}

// The base edition's menus with the skin look, opened as a player opens
// them; the pictures land in the build folder to be looked at.
TEST_F(MainWindowTest, BaseEditionMenusShowTheSkinLook) {
  InstallMenuHooks();
  FrmMain& frm = PrepareEdition(kBaseEdition);
  frm.Show();
  hl_.Pump();
  const std::string build = std::string(std::getenv("KORVANE_RUN_DIR")) + "/..";
  plat::RECT bar = frm.MenuBarRect();
  EXPECT_NE(hl_.Screen().At(bar.right - 3, bar.top + 3), plat::ColorToPixel(plat::GetSysColor(plat::COLOR_MENU)));

  plat::RECT game = frm.MenuBarItemRect(&frm.mnuGame);
  hl_.ClickAt((game.left + game.right) / 2, (game.top + game.bottom) / 2);
  hl_.Pump();
  EXPECT_EQ(hl_.Screen().At(game.left + 3, game.top + 3), plat::ColorToPixel(ODMenuColor("Selected")));
  EXPECT_TRUE(plat::SavePng(hl_.Screen(), build + "/menu-game.png"));
  hl_.Key(plat::VK_ESCAPE);
  hl_.Pump();

  // Settings, with the pointer on the ticked "sound effects".
  plat::RECT config = frm.MenuBarItemRect(&frm.mnuConfig);
  hl_.ClickAt((config.left + config.right) / 2, (config.top + config.bottom) / 2);
  hl_.Pump();
  ASSERT_TRUE(frm.mnuMConfig(9).Checked());
  int top = config.bottom + 3;
  int height = 0;
  for (plat::MenuItem* m : frm.mnuConfig.ShownItems()) {
    height = MeasureODMenuItem(&frm, m->Id(), m->ItemData()).cy;
    if (m == &frm.mnuMConfig(9)) break;
    top += height;
  }
  hl_.MoveTo(config.left + 60, top + height / 2);
  hl_.Pump();
  const plat::Surface& screen = hl_.Screen();
  int left = config.left + 3;
  EXPECT_EQ(screen.At(left + 1, top + 1), plat::ColorToPixel(ODMenuColor("Selected")));
  bool mark = false;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + 20; ++x) mark = mark || screen.At(x, y) == plat::ColorToPixel(ODMenuColor("menutext"));
  EXPECT_TRUE(mark);
  EXPECT_TRUE(plat::SavePng(screen, build + "/menu-ticked-selected.png"));
  hl_.Key(plat::VK_ESCAPE);
  hl_.Pump();

  // In Spanish "Nuevo" and "Salir" show their pictures, and the bar its new captions.
  ApplyLanguage(frm, "FrmMain", "Spanish");
  EXPECT_EQ(RecordedMenuCaption(frm.mnuGame.Id(), &frm), frm.mnuGame.Caption());
  game = frm.MenuBarItemRect(&frm.mnuGame);
  hl_.ClickAt((game.left + game.right) / 2, (game.top + game.bottom) / 2);
  hl_.Pump();
  EXPECT_TRUE(plat::SavePng(hl_.Screen(), build + "/menu-game-spanish.png"));
  hl_.Key(plat::VK_ESCAPE);
  hl_.Pump();
  DetachODMenus(frm);
}

}  // namespace
