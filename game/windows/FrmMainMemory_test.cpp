// The memory game as the player meets it in the base edition: started from
// the Game menu, played with clicks on the tiles' hit areas, read from the
// board picture.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "rules/ModGame.h"
#include "rules/ModMemory.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModHallFame.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/frmPrevHallFame.h"
#include "windows/MainWindowTest.h"

namespace {

// The tiles of a memory board (layer 1) still on it.
std::vector<BoardCell> MemoryTiles() {
  std::vector<BoardCell> cells;
  for (const BoardCell& cell : PaintOrder())
    if (boardGrid[cell.col][cell.row][1] == 1) cells.push_back({cell.col, cell.row, 1});
  return cells;
}

// The board's pairs: tiles of identical code, two by two.
std::vector<std::pair<BoardCell, BoardCell>> MemoryPairs() {
  std::map<std::string, std::vector<BoardCell>> byCode;
  for (const BoardCell& cell : MemoryTiles()) byCode[tileCodeGrid[cell.col][cell.row][1]].push_back(cell);
  std::vector<std::pair<BoardCell, BoardCell>> pairs;
  for (const auto& [code, cells] : byCode)
    for (size_t i = 0; i + 1 < cells.size(); i += 2) pairs.push_back({cells[i], cells[i + 1]});
  return pairs;
}

std::vector<std::string> FaceGrid() {
  std::vector<std::string> faces;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) faces.push_back(memoryFaceGrid[c][r][1]);
  return faces;
}

class MemoryGameTest : public MainWindowTest {
 protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    memoryLevel = 0;
    memoryPick[1] = MemoryPick{};
    memoryPick[2] = MemoryPick{};
  }

  FrmMain& StartBaseEdition() {
    FrmMain& frm = PrepareEdition(kBaseEdition);
    frm.Show();
    hl_.Pump();
    waveAvailable = kTrue;
    parameters.soundEffects = kTrue;
    // No hover mark over the faces read from the board.
    parameters.highlightStyle = 0;
    mainHooks.playWave = [this](const std::string& path) { waves_.push_back(path); };
    return frm;
  }

  // Whether the face of the tile at cell on the board picture shows the
  // picture at (sx, sy) of sheet, below the place of a number label.
  bool FaceShows(FrmMain& frm, const BoardCell& cell, plat::PictureBox& sheet, plat::POINT from) {
    plat::POINT face = TileFaceCorner(cell.col, cell.row, 1);
    const plat::Surface& board = frm.PicMain.Canvas();
    for (int y = 12; y < kFaceHeight; ++y)
      for (int x = 0; x < kFaceWidth; ++x)
        if (board.At(face.x + x, face.y + y) != sheet.Canvas().At(from.x + x, from.y + y)) return false;
    return true;
  }
  bool ShowsBack(FrmMain& frm, const BoardCell& cell) {
    return FaceShows(frm, cell, SpritesWindow().PicBackTileSet, {0, 0});
  }
  bool ShowsFace(FrmMain& frm, const BoardCell& cell, const std::string& code) {
    return FaceShows(frm, cell, SpritesWindow().PicTileSet, FaceSheetPosition(code, kFaceWidth, kFaceHeight));
  }
  bool ShowsDecoy(FrmMain& frm, const BoardCell& cell) {
    return FaceShows(frm, cell, SpritesWindow().PicTileSetMemoryExtreme,
                     FaceSheetPosition(memoryFaceGrid[cell.col][cell.row][1], kFaceWidth, kFaceHeight));
  }
  // The tiles that show their real face; every other tile must show its
  // back (or its decoy in the extreme level).
  std::vector<std::string> FacesShown(FrmMain& frm) {
    std::vector<std::string> shown;
    for (const BoardCell& cell : MemoryTiles()) {
      const std::string& code = tileCodeGrid[cell.col][cell.row][1];
      bool down = memoryLevel == kMemoryExtremeLevel ? ShowsDecoy(frm, cell) : ShowsBack(frm, cell);
      if (ShowsFace(frm, cell, code) && !down) shown.push_back(code);
      else EXPECT_TRUE(down) << cell.col << "," << cell.row;
    }
    return shown;
  }

  std::vector<std::string> waves_;
};

TEST_F(MemoryGameTest, EachLevelStartsFaceDownOnItsBoard) {
  FrmMain& frm = StartBaseEdition();
  EXPECT_TRUE(frm.mnuMNewGame(7).Visible());
  EXPECT_TRUE(frm.mnuMNewGame(7).Enabled());
  struct Case {
    int level;
    int tiles;
  };
  for (const Case& c : {Case{0, 24}, Case{1, 60}, Case{2, 60}}) {
    SCOPED_TRACE(c.level);
    frm.mnuMMemory.Click(c.level);
    Tick();
    EXPECT_EQ(gameMode, 2);
    EXPECT_EQ(memoryLevel, c.level);
    EXPECT_EQ(tileCount, c.tiles);
    EXPECT_EQ(VisibleHitAreas(frm), c.tiles);
    EXPECT_EQ(frm.lblCountTiles.Caption(), std::to_string(c.tiles));
    EXPECT_EQ(frm.lblTime.Caption(), "00:00");
    EXPECT_TRUE(frm.lblInfoCountTiles.Visible());
    EXPECT_FALSE(frm.lblMoves.Visible());
    EXPECT_FALSE(frm.lblInfoMoves.Visible());
    EXPECT_FALSE(frm.MiPGBar.Visible());
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    EXPECT_EQ(frm.tmrDoPlay.Interval(), 50);
    EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
    EXPECT_TRUE(frm.TimeZZZ.Enabled());
    EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
    EXPECT_EQ(FacesShown(frm), std::vector<std::string>{});
    // Every tile has a partner of its very code.
    EXPECT_EQ(MemoryPairs().size() * 2, static_cast<size_t>(c.tiles));
  }
  // The extreme level's decoys come from a copy of the tile set.
  EXPECT_TRUE(SpritesWindow().PicTileSetMemoryExtreme.Canvas() == SpritesWindow().PicTileSet.Canvas());
}

TEST_F(MemoryGameTest, ThemedEditionsHaveNoMemoryItem) {
  FrmMain& frm = StartThemedEdition();
  EXPECT_FALSE(frm.mnuMNewGame(7).Visible());
  EXPECT_FALSE(frm.mnuMNewGame(7).Enabled());
}

TEST_F(MemoryGameTest, ClicksTurnCardsAndTakePairs) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMMemory.Click(1);
  Tick();
  const auto pairs = MemoryPairs();
  const BoardCell a = pairs[0].first, b = pairs[0].second, other = pairs[1].first;
  const std::string codeA = tileCodeGrid[a.col][a.row][1];
  const std::string codeOther = tileCodeGrid[other.col][other.row][1];

  ClickTile(frm, a);
  Tick();
  EXPECT_EQ(FacesShown(frm), std::vector<std::string>{codeA});
  ClickTile(frm, a);  // turned back
  Tick();
  EXPECT_EQ(FacesShown(frm), std::vector<std::string>{});
  ClickTile(frm, a);
  ClickTile(frm, other);  // no pair: only the card clicked last shows
  Tick();
  EXPECT_EQ(FacesShown(frm), std::vector<std::string>{codeOther});
  EXPECT_EQ(tileCount, 60);
  EXPECT_TRUE(waves_.empty());  // turning a card is silent

  ClickTile(frm, a);
  ClickTile(frm, b);
  Tick();
  EXPECT_EQ(tileCount, 58);
  EXPECT_EQ(VisibleHitAreas(frm), 58);
  EXPECT_FALSE(frm.imgTile(HitAreaOf(frm, a)).Visible());
  EXPECT_FALSE(frm.imgTile(HitAreaOf(frm, b)).Visible());
  EXPECT_EQ(waves_, std::vector<std::string>{plat::ProgramPath("\\Remove.wav")});
  EXPECT_EQ(FacesShown(frm), std::vector<std::string>{});
  EXPECT_EQ(frm.lblCountTiles.Caption(), "58");
  // Neither a hint nor an undo acts in the memory game.
  frm.lblToolHint_Click(0);
  frm.lblToolBack_Click(0);
  EXPECT_FALSE(hintActive);
  EXPECT_EQ(tileCount, 58);
}

// The click acts on the hit area clicked, not on the cell the pointer was
// last recorded over.
TEST_F(MemoryGameTest, AClickReadsTheClickedHitAreasOwnTag) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMMemory.Click(0);
  Tick();
  const std::vector<BoardCell> tiles = MemoryTiles();
  const BoardCell clicked = tiles[3];
  hoverCol = tiles[0].col;
  hoverRow = tiles[0].row;
  hoverLayer = 1;
  hoverActive = kTrue;
  frm.imgTile_Click(HitAreaOf(frm, clicked));
  EXPECT_TRUE(memoryPick[1].turned);
  EXPECT_EQ(memoryPick[1].pickCol, clicked.col);
  EXPECT_EQ(memoryPick[1].pickRow, clicked.row);
  EXPECT_EQ(memoryPick[1].pickImage, HitAreaOf(frm, clicked));
}

// In the memory game the highlight stays on the last tile the pointer was
// over, also when it moves on over the bare board.
TEST_F(MemoryGameTest, TheHoverHighlightStaysOverTheBareBoard) {
  FrmMain& frm = StartBaseEdition();
  parameters.highlightStyle = 2;
  frm.mnuMMemory.Click(0);
  Tick();
  const BoardCell tile = MemoryTiles()[0];
  hl_.MoveOver(frm.imgTile(HitAreaOf(frm, tile)), 40, 40);
  hl_.Pump();
  hl_.MoveOver(frm.PicMain, 900, 650);
  hl_.Pump();
  Tick();
  EXPECT_TRUE(hoverActive);
  EXPECT_EQ(hoverCol, tile.col);
  EXPECT_FALSE(ShowsBack(frm, tile));
  EXPECT_TRUE(ShowsBack(frm, MemoryTiles()[1]));
}

// The extreme level's decoys change at 10 and 20 s of the clock while the
// turned card keeps its real face; with numbers on, decoys carry the labels
// of their decoy codes.
TEST_F(MemoryGameTest, DecoysChangeEveryTenSecondsAndTheTurnedCardKeepsItsFace) {
  FrmMain& frm = StartBaseEdition();
  parameters.showNumbers = kTrue;
  frm.mnuMMemory.Click(2);
  Tick();
  const BoardCell turned = MemoryTiles()[5];
  const std::string code = tileCodeGrid[turned.col][turned.row][1];
  ClickTile(frm, turned);
  std::vector<std::string> faces = FaceGrid();
  Tick(9500);
  ASSERT_EQ(elapsedSeconds, 9);
  EXPECT_EQ(FaceGrid(), faces);
  for (int change : {10, 20}) {
    SCOPED_TRACE(change);
    Tick(change == 10 ? 600 : 10000);
    ASSERT_EQ(elapsedSeconds, change);
    EXPECT_NE(FaceGrid(), faces);
    faces = FaceGrid();
    Tick();
    EXPECT_EQ(FacesShown(frm), std::vector<std::string>{code});
  }
  // A decoy's label is its decoy code's: the face ANDed with that label.
  const BoardCell down = MemoryTiles()[0];
  const std::string decoy = memoryFaceGrid[down.col][down.row][1];
  plat::POINT face = TileFaceCorner(down.col, down.row, 1);
  plat::POINT sheet = FaceSheetPosition(decoy, kFaceWidth, kFaceHeight);
  int label = NumberLabelIndex(decoy.substr(0, 1), decoy[1] - '0');
  FrmSprites& sprites = SpritesWindow();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(frm.PicMain.Canvas().At(face.x + 2 + x, face.y + 2 + y),
                sprites.PicTileSetMemoryExtreme.Canvas().At(sheet.x + 2 + x, sheet.y + 2 + y) &
                    sprites.PicNumbers.Canvas().At(label * 21 + 1 + x, 1 + y))
          << x << "," << y;
}

// Clearing each level's board by its pairs ends the game at the next tick
// with that level's ranking.
TEST_F(MemoryGameTest, ClearingTheBoardEndsTheGameInItsLevelsRanking) {
  FrmMain& frm = StartBaseEdition();
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    wins_.clear();
    frm.mnuMMemory.Click(level);
    Tick();
    for (const auto& [first, second] : MemoryPairs()) {
      ClickTile(frm, first);
      ClickTile(frm, second);
    }
    EXPECT_EQ(tileCount, 0);
    EXPECT_EQ(VisibleHitAreas(frm), 0);
    EXPECT_TRUE(wins_.empty());
    Tick();
    EXPECT_EQ(wins_, std::vector<std::string>{level == 0 ? "Memory Easy" : "Memory Hard"});
    EXPECT_TRUE(gameEnded);
    EXPECT_FALSE(frm.tmrDoPlay.Enabled());
    EXPECT_FALSE(frm.TmrElapsedPlaying.Enabled());
    Tick(2000);
    EXPECT_EQ(wins_.size(), 1u);
  }
}

// The whole way: a won extreme game's time goes into "Memory Hard" through
// the congratulation and the hall-of-fame windows; the layout's ranking
// stays as it was.
TEST_F(MemoryGameTest, AWonGamesRecordIsSavedInItsLevelsRanking) {
  FrmMain& frm = StartBaseEdition();
  mainHooks.showPrevHallFame = ShowGameWonWindows;
  const std::string traditional = "[Traditional]\r\nRank1=Anna@754#0*01/01/2006\r\n";
  ASSERT_TRUE(plat::WriteFileAtomic(HallFameFilePath(), traditional));
  frm.mnuMMemory.Click(2);
  Tick(3000);
  for (const auto& [first, second] : MemoryPairs()) {
    ClickTile(frm, first);
    ClickTile(frm, second);
  }
  hl_.Script({[&] { hl_.Click(PrevHallFameWindow().cmdprevHFAction); },
              [&] {
                hl_.Type("Mo");
                hl_.Key(plat::VK_RETURN);
              }});
  Tick();
  EXPECT_EQ(hl_.StepsLeft(), 0u);
  std::string after;
  ASSERT_TRUE(plat::ReadFileBytes(HallFameFilePath(), after));
  EXPECT_EQ(after.substr(0, traditional.size()), traditional);
  auto list = ReadIniSection(HallFameFilePath(), "Memory Hard");
  ASSERT_TRUE(list);
  HallFameRanking places = HallFamePlacesOf(list);
  EXPECT_EQ(places[0].playerName, "Mo");
  EXPECT_EQ(places[0].seconds, 3);
  EXPECT_TRUE(IsFreePlace(HallFamePlacesOf(ReadIniSection(HallFameFilePath(), "Memory Easy"))[0]));
}

TEST_F(MemoryGameTest, PauseStopsAndResumesTheMemoryGame) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMMemory.Click(0);
  Tick();
  const BoardCell turned = MemoryTiles()[0];
  const std::string code = tileCodeGrid[turned.col][turned.row][1];
  ClickTile(frm, turned);
  Tick(3000);
  ASSERT_EQ(elapsedSeconds, 3);
  bool stopped = false;
  hl_.Script({[&] {
                stopped = !frm.tmrDoPlay.Enabled() && !frm.TmrElapsedPlaying.Enabled() && !frm.TimeZZZ.Enabled();
                hl_.Advance(5000);
                // No card turns under the pause screen.
                frm.imgTile_Click(HitAreaOf(frm, MemoryTiles()[1]));
                frm.imgTile_Click(HitAreaOf(frm, turned));
              },
              [&] { hl_.Click(frm.lblToolPause(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_EQ(elapsedSeconds, 3);
  EXPECT_EQ(memoryPick[1].pickCol, turned.col);
  EXPECT_TRUE(memoryPick[1].turned);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_EQ(frm.tmrDoPlay.Interval(), 50);
  EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
  EXPECT_TRUE(frm.TimeZZZ.Enabled());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  // The next tick draws the memory board again over the pause screen.
  Tick();
  EXPECT_EQ(FacesShown(frm), std::vector<std::string>{code});
  const plat::Surface& board = frm.PicMain.Canvas();
  const plat::Surface& clean = CleanWindow().PicClean.Canvas();
  for (int y = 40; y < 92; y += 3)
    for (int x = 40; x < 400; x += 3) ASSERT_EQ(board.At(x, y), clean.At(x, y)) << x << "," << y;
  Tick(1000);
  EXPECT_EQ(elapsedSeconds, 4);
}

TEST_F(MemoryGameTest, AMemoryStartEndsThePauseScreen) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMNewGame_Click(2);
  Tick();
  hl_.Script({[&] { frm.mnuMMemory.Click(1); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_EQ(gameMode, 2);
  EXPECT_EQ(tileCount, 60);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_TRUE(frm.TmrElapsedPlaying.Enabled());
}

// A memory game started during a time attack stops the attack's bar; a
// mahjongg game after a memory game starts with no card turned.
TEST_F(MemoryGameTest, TheGamesTakeOverFromEachOther) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMNewGame_Click(3);
  Tick(1000);
  frm.mnuMMemory.Click(0);
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_FALSE(frm.MiPGBar.Visible());
  EXPECT_FALSE(frm.lblInfoTimeAttackLives.Visible());
  EXPECT_FALSE(frm.lblTimeAttackLives.Visible());
  Tick(8000);
  EXPECT_EQ(timeAttackLives, 5);
  EXPECT_EQ(timeAttackProgress, 0);

  ClickTile(frm, MemoryTiles()[0]);
  ASSERT_TRUE(memoryPick[1].turned);
  frm.mnuMNewGame_Click(2);
  EXPECT_FALSE(memoryPick[1].turned);
  EXPECT_FALSE(memoryPick[2].turned);
  EXPECT_EQ(gameMode, 1);
  EXPECT_EQ(tileCount, 144);
  EXPECT_TRUE(frm.lblMoves.Visible());
  Tick();
  TakeFirstPair(frm);
  EXPECT_EQ(tileCount, 142);
  EXPECT_EQ(wins_, std::vector<std::string>{});
}

// A memory board that cannot be read says so with its file's name, one that
// reads but cannot be dealt shows the deal error; the time attack that was
// running goes on untouched.
TEST_F(MemoryGameTest, AFailedMemoryDealLeavesTheRunningGameUntouched) {
  FrmMain& frm = StartBaseEdition();
  frm.mnuMMemory.Click(2);  // decoys drawn, the memory level set
  frm.mnuMNewGame_Click(3);
  Tick(1000);
  TakeFirstPair(frm);
  Tick(300);
  const std::vector<int16_t> board(&boardGrid[0][0][0], &boardGrid[0][0][0] + sizeof(BoardGrid) / sizeof(int16_t));
  const std::vector<int16_t> pool = tileKindPool;
  const std::vector<std::string> faces = FaceGrid();
  const int32_t clock = elapsedSeconds;
  const int areas = frm.imgTile.Count();

  const std::filesystem::path easy = folder_.Path() / "Layouts" / "Memory easy.lay";
  std::string easyBytes;
  ASSERT_TRUE(plat::ReadFileBytes(easy.string(), easyBytes));
  folder_.WriteLayout("Memory Hard.lay", {{3, 3}, {5, 3}, {7, 3}});  // odd: cannot be dealt
  struct Case {
    const char* what;
    int level;
    std::function<void()> damage;
    std::string told;
  };
  const std::string unreadable = Message(21) + "\r\nMemory easy.lay";
  const Case cases[] = {
      {"easy, cut short", 0, [&] { ASSERT_TRUE(plat::WriteFileAtomic(easy.string(), easyBytes.substr(0, 900))); },
       unreadable},
      {"easy, missing", 0, [&] { std::filesystem::remove(easy); }, unreadable},
      {"hard, odd", 1, [] {}, Message(11)},
      {"extreme, odd", 2, [] {}, Message(11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    SeenBox box;
    int boxes = 0;
    AnswerNextBox(box, boxes);
    frm.mnuMMemory.Click(c.level);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(box.text, c.told);
    EXPECT_EQ(box.title, Message(7));
    EXPECT_TRUE(box.icon);
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(playKind, 0);
    EXPECT_EQ(memoryLevel, 2);
    EXPECT_EQ(tileCount, 142);
    EXPECT_TRUE(std::equal(board.begin(), board.end(), &boardGrid[0][0][0]));
    EXPECT_EQ(tileKindPool, pool);
    EXPECT_EQ(FaceGrid(), faces);
    EXPECT_EQ(elapsedSeconds, clock);
    EXPECT_EQ(frm.imgTile.Count(), areas);
    EXPECT_TRUE(frm.MiPGBar.Visible());
    EXPECT_TRUE(frm.lblMoves.Visible());
    EXPECT_TRUE(frm.tmrDoPlay.Enabled());
    EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  }
  // Started from under the pause screen, the failed start ends the pause
  // and the time attack goes on.
  SeenBox box;
  int boxes = 0;
  hl_.Script({[&] { frm.mnuMMemory.Click(0); }});
  AnswerNextBox(box, boxes);
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(frm.gamePaused, kFalse);
  EXPECT_EQ(gameMode, 1);
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  // The time attack still plays: its pairs are still taken.
  Tick();
  ClickTile(frm, dealtPairs[1].first);
  ClickTile(frm, dealtPairs[1].second);
  EXPECT_EQ(tileCount, 140);
}

}  // namespace
