// The designer's editing on the board model: the cursor cell, the layer a
// new tile rests on, presses, shifts, the check before the deal and the
// repaint with its ghost tile.
#include "rules/ModDesigner.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui_headless.h"
#include "rules/ModDeal.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModDesignerBoard.h"

namespace {

// A main window whose load and paint do nothing, so the designer's own
// drawing can be read from the board picture.
class QuietMain : public FrmMain {
 public:
  void Form_Load() override {}
  void Form_Paint() override {}
};

class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHiddenWindows();
    frm = &SetMainWindow(std::make_unique<QuietMain>());
    ResetBoard();
    gameMode = 0;
    designCursorCol = 0;
    designCursorRow = 0;
  }
  void TearDown() override {
    ResetBoard();
    designCursorCol = 0;
    designCursorRow = 0;
  }
  void Put(int c, int r, int l) {
    boardGrid[c][r][l] = 1;
    ++tileCount;
  }
  // The pointer moves to the cell, a repaint finds its layer, then the
  // press.
  void PressAt(int c, int r, int button) {
    designCursorCol = c;
    designCursorRow = r;
    FindPlacementLayer(c, r);
    DesignerPress(button);
  }
  // A press before the next repaint: the layer stays the last repaint's.
  void PressAgain(int button) { DesignerPress(button); }
  plat::Headless hl;
  FrmMain* frm = nullptr;
};

TEST_F(DesignerTest, CursorCellIsHalfAFaceRoundedHalfToEvenAndKeptInsideTheBoard) {
  struct Case {
    int x, y, col, row;
  };
  const Case cases[] = {
      {13, 17, 1, 1},   // 0.48 -> 0 and 0.5 -> 0, both raised to 1
      {14, 51, 1, 2},   // 0.52 -> 1; 1.5 -> 2
      {41, 85, 2, 2},   // 1.52 -> 2; 2.5 -> 2
      {40, 119, 1, 4},  // 1.48 -> 1; 3.5 -> 4
      {930, 676, 33, 19},
      {-40, -60, 1, 1},  // a drag beyond the board's edge
      {5000, 5000, 33, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    SetDesignCursor(c.x, c.y);
    EXPECT_EQ(designCursorCol, c.col);
    EXPECT_EQ(designCursorRow, c.row);
  }
  EXPECT_EQ(RoundHalfToEven(-17, 34), 0);
  EXPECT_EQ(RoundHalfToEven(-51, 34), -2);
  EXPECT_EQ(RoundHalfToEven(-52, 34), -2);
}

TEST_F(DesignerTest, PlacementLayerIsOneAboveTheHighestOverlappedTile) {
  struct Case {
    const char* what;
    std::vector<BoardCell> tiles;
    int col, row, layer;
  };
  const std::vector<BoardCell> one = {{10, 5, 1}};
  const std::vector<BoardCell> five = {{10, 5, 1}, {10, 5, 2}, {10, 5, 3}, {10, 5, 4}, {10, 5, 5}};
  const Case cases[] = {
      {"empty board", {}, 10, 5, 1},
      {"half a tile right and down", one, 11, 6, 2},
      {"half a tile left and up", one, 9, 4, 2},
      {"side by side", one, 12, 5, 1},
      {"one below the other", one, 10, 7, 1},
      {"on the tile itself", one, 10, 5, 2},
      {"the highest of two", {{10, 5, 1}, {11, 6, 2}}, 12, 7, 3},
      {"layer 5 taken", five, 10, 5, 6},
      {"layer 5 taken beside", five, 11, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBoard();
    for (const BoardCell& t : c.tiles) Put(t.col, t.row, t.layer);
    FindPlacementLayer(c.col, c.row);
    EXPECT_EQ(designLayer, c.layer);
  }
}

// Each step presses at a cell and looks at one cell of the grid and the
// two counters afterwards.
TEST_F(DesignerTest, PressesPlaceOnTopAndTakeAwayOnlyTheHighestTileAtTheCursor) {
  struct Step {
    const char* what;
    int col, row, button;
    BoardCell cell;
    int16_t value, tiles, needed;
  };
  constexpr int L = plat::vbLeftButton;
  constexpr int R = plat::vbRightButton;
  const Step steps[] = {
      {"a first tile", 10, 5, L, {10, 5, 1}, 1, 1, 3},
      {"taken away again", 10, 5, R, {10, 5, 1}, 0, 0, 4},
      {"put back", 10, 5, L, {10, 5, 1}, 1, 1, 3},
      {"no tile anchored at the cursor", 11, 6, R, {10, 5, 1}, 1, 1, 3},
      {"an overlapping tile goes on top", 11, 6, L, {11, 6, 2}, 1, 2, 2},
      {"a second press stacks again", 11, 6, L, {11, 6, 3}, 1, 3, 1},
      {"under a higher tile the lower one stays", 10, 5, R, {10, 5, 1}, 1, 3, 1},
      {"the highest tile at the cursor goes", 11, 6, R, {11, 6, 3}, 0, 2, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    PressAt(s.col, s.row, s.button);
    EXPECT_EQ(boardGrid[s.cell.col][s.cell.row][s.cell.layer], s.value);
    EXPECT_EQ(tileCount, s.tiles);
    EXPECT_EQ(neededTiles, s.needed);
  }
  EXPECT_EQ(boardGrid[11][6][1], 0) << "two tiles overlapping on layer 1";

  // A full stack takes nothing more; the right button takes its fifth tile.
  ResetBoard();
  for (int l = 1; l <= 5; ++l) Put(20, 10, l);
  PressAt(20, 10, L);
  EXPECT_EQ(tileCount, 5);
  EXPECT_EQ(boardGrid[20][10][6], 0);
  PressAt(20, 10, R);
  EXPECT_EQ(tileCount, 4);
  EXPECT_EQ(boardGrid[20][10][5], 0);
  EXPECT_EQ(boardGrid[20][10][4], 1);
  EXPECT_EQ(neededTiles, 0);
}

// A double click is two presses before the next repaint: the second finds
// the first one's tile on the layer and adds nothing; the same for taking.
TEST_F(DesignerTest, ASecondPressBeforeTheNextRepaintChangesNothing) {
  PressAt(10, 5, plat::vbLeftButton);
  PressAgain(plat::vbLeftButton);
  EXPECT_EQ(tileCount, 1);
  EXPECT_EQ(boardGrid[10][5][1], 1);
  EXPECT_EQ(boardGrid[10][5][2], 0);
  EXPECT_EQ(neededTiles, 3);

  Put(10, 5, 2);
  PressAt(10, 5, plat::vbRightButton);
  PressAgain(plat::vbRightButton);
  EXPECT_EQ(tileCount, 1);
  EXPECT_EQ(boardGrid[10][5][2], 0);
  EXPECT_EQ(boardGrid[10][5][1], 1);
}

// The pointer moved to another cell within the same tick: the press takes
// the layer the last repaint found for the cell it left, but never puts a
// tile on a layer where another one overlaps it, nor takes a tile from
// under another.
TEST_F(DesignerTest, APressOnTheLayerOfACellThePointerLeftNeverOverlapsOrUndercuts) {
  struct Case {
    const char* what;
    std::vector<BoardCell> tiles;
    BoardCell repainted;  // the cell of the last repaint
    int col, row, button;
    std::vector<BoardCell> after;
  };
  constexpr int L = plat::vbLeftButton;
  constexpr int R = plat::vbRightButton;
  const Case cases[] = {
      {"layer 1 of an empty cell, over a tile of layer 1", {{10, 5, 1}}, {25, 15, 0}, 11, 6, L, {{10, 5, 1}}},
      {"layer 1 of an empty cell, to a free place", {{10, 5, 1}}, {25, 15, 0}, 20, 5, L, {{10, 5, 1}, {20, 5, 1}}},
      {"layer 2 over a tile, to a stack of two", {{10, 5, 1}, {20, 5, 1}, {20, 5, 2}}, {10, 5, 0}, 20, 5, R,
       {{10, 5, 1}, {20, 5, 1}, {20, 5, 2}}},
      {"layer 2 over a tile, to another lone tile", {{10, 5, 1}, {20, 5, 1}}, {10, 5, 0}, 20, 5, R, {{10, 5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBoard();
    for (const BoardCell& t : c.tiles) Put(t.col, t.row, t.layer);
    FindPlacementLayer(c.repainted.col, c.repainted.row);
    designCursorCol = c.col;
    designCursorRow = c.row;
    DesignerPress(c.button);
    int16_t tiles = 0;
    for (int col = 0; col <= kLastColumn; ++col)
      for (int row = 0; row <= kLastRow; ++row)
        for (int l = 1; l <= kTopLayer; ++l) tiles += boardGrid[col][row][l] == 1;
    EXPECT_EQ(tiles, static_cast<int16_t>(c.after.size()));
    EXPECT_EQ(tileCount, tiles);
    for (const BoardCell& t : c.after) EXPECT_EQ(boardGrid[t.col][t.row][t.layer], 1) << t.col << "," << t.row;
  }

  // Before the pointer has moved over the board nothing is edited.
  ResetBoard();
  PressAt(0, 0, plat::vbLeftButton);
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 1), 0);
}

TEST_F(DesignerTest, NeededTilesReachTheNextMultipleOfFour) {
  const int16_t table[][2] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, 3}, {143, 1}, {144, 0}};
  for (const auto& row : table) EXPECT_EQ(NeededTilesFor(row[0]), row[1]) << row[0];
}

TEST_F(DesignerTest, ShiftsMoveEveryLayerOneCellUnlessABorderTileWouldFallOff) {
  struct Case {
    const char* what;
    bool (*shift)();
    BoardCell border;  // a tile that refuses the shift
    BoardCell from;
    BoardCell to;
  };
  const Case cases[] = {
      {"left", ShiftLayoutLeft, {1, 7, 3}, {2, 5, 1}, {1, 5, 1}},
      {"right", ShiftLayoutRight, {33, 7, 3}, {32, 5, 1}, {33, 5, 1}},
      {"up", ShiftLayoutUp, {7, 1, 3}, {5, 2, 1}, {5, 1, 1}},
      {"down", ShiftLayoutDown, {7, 19, 3}, {5, 18, 1}, {5, 19, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBoard();
    Put(c.border.col, c.border.row, c.border.layer);
    Put(c.from.col, c.from.row, c.from.layer);
    EXPECT_FALSE(c.shift());
    EXPECT_EQ(boardGrid[c.border.col][c.border.row][c.border.layer], 1);
    EXPECT_EQ(boardGrid[c.from.col][c.from.row][c.from.layer], 1);

    ResetBoard();
    Put(c.from.col, c.from.row, c.from.layer);
    Put(10, 10, 2);
    Put(11, 11, 5);
    EXPECT_TRUE(c.shift());
    EXPECT_EQ(boardGrid[c.from.col][c.from.row][c.from.layer], 0);
    EXPECT_EQ(boardGrid[c.to.col][c.to.row][c.to.layer], 1);
    int dc = c.to.col - c.from.col;
    int dr = c.to.row - c.from.row;
    EXPECT_EQ(boardGrid[10 + dc][10 + dr][2], 1);
    EXPECT_EQ(boardGrid[11 + dc][11 + dr][5], 1);
    EXPECT_EQ(CountTilesOnLayer(boardGrid, 1) + CountTilesOnLayer(boardGrid, 2) + CountTilesOnLayer(boardGrid, 5),
              3);
    EXPECT_EQ(tileCount, 3);  // the counters are not touched
  }
}

TEST_F(DesignerTest, ValidateLayoutRefusesCountsAndALonelyBottomTile) {
  struct Case {
    const char* what;
    std::vector<BoardCell> tiles;
    Flag result;
    int32_t error;  // 7: left as it was
  };
  std::vector<BoardCell> eight;
  for (int16_t c = 3; c <= 17; c += 2) eight.push_back({c, 5, 1});
  const Case cases[] = {
      {"four with one on layer 1", {{10, 5, 1}, {10, 5, 2}, {10, 5, 3}, {10, 5, 4}}, kFalse, 1},
      {"six on layer 1", {{3, 5, 1}, {5, 5, 1}, {7, 5, 1}, {9, 5, 1}, {11, 5, 1}, {13, 5, 1}}, kFalse, 0},
      {"nothing", {}, kFalse, 0},
      {"five with one on layer 1: the bottom rule wins",
       {{10, 5, 1}, {10, 5, 2}, {10, 5, 3}, {10, 5, 4}, {10, 5, 5}},
       kFalse,
       1},
      {"eight", eight, kTrue, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBoard();
    for (const BoardCell& t : c.tiles) Put(t.col, t.row, t.layer);
    int16_t needed = NeededTilesFor(tileCount);
    dealError = 7;
    EXPECT_EQ(ValidateLayout(needed), c.result);
    EXPECT_EQ(dealError, c.error);
  }
}

// ---------------------------------------------------------------- repaint

constexpr uint32_t kClean = 0x102030;
constexpr uint32_t kBack = 0xC0A080;
constexpr uint32_t kBody = 0x405060;

class DesignerPaintTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    FrmSprites& sprites = SpritesWindow();
    sprites.PicBackTileSet.SetPicture(std::make_shared<const plat::Surface>(kFaceWidth, kFaceHeight, kBack));
    // Bodies of six layers over a black mask.
    plat::Surface shadow(6 * kBodyWidth, 2 * kBodyHeight, 0);
    for (int y = 0; y < kBodyHeight; ++y)
      for (int x = 0; x < 6 * kBodyWidth; ++x) shadow.At(x, y) = kBody;
    sprites.PicShadow.SetPicture(std::make_shared<const plat::Surface>(shadow));
    CleanWindow().PicClean.Canvas().Fill(kClean);
    frm->Show();
    hl.Pump();
  }
  // The middle of the face of a tile at the cell, on the board picture.
  uint32_t FaceMiddle(int c, int r, int l) {
    plat::POINT face = TileFaceCorner(c, r, l);
    return frm->PicMain.Canvas().At(face.x + kFaceWidth / 2, face.y + kFaceHeight / 2);
  }
  void PointAt(int c, int r) {
    hl.MoveOver(frm->PicMain, c * kCellWidth, r * kCellHeight);
    hl.Pump();
  }
};

TEST_F(DesignerPaintTest, TilesFaceDownAndTheGhostWhereTheNextTileGoes) {
  Put(10, 5, 1);
  Put(14, 5, 1);
  Put(15, 6, 2);  // covers half of (14, 5)
  PointAt(20, 10);
  ASSERT_EQ(designCursorCol, 20);
  ASSERT_EQ(designCursorRow, 10);
  PaintDesigner();
  EXPECT_EQ(FaceMiddle(10, 5, 1), kBack);
  EXPECT_EQ(FaceMiddle(15, 6, 2), kBack);
  EXPECT_EQ(FaceMiddle(20, 10, 1), kBack) << "the ghost";
  EXPECT_EQ(frm->PicMain.Canvas().At(900, 650), kClean);
  EXPECT_EQ(paintTally, 2);  // (14, 5) is covered
  EXPECT_EQ(frm->lblFreeTiles.Caption(), "2");

  // Over the stack the ghost rests one layer up.
  PointAt(16, 7);
  PaintDesigner();
  EXPECT_EQ(designLayer, 3);
  EXPECT_EQ(FaceMiddle(16, 7, 3), kBack);
  EXPECT_EQ(FaceMiddle(20, 10, 1), kClean) << "the old ghost is gone";
}

TEST_F(DesignerPaintTest, AFullStackShowsItsGhostOnLayerSix) {
  for (int l = 1; l <= 5; ++l) Put(20, 10, l);
  PointAt(20, 10);
  PaintDesigner();
  EXPECT_EQ(designLayer, 6);
  plat::POINT top = TileFaceCorner(20, 10, 6);
  EXPECT_EQ(frm->PicMain.Canvas().At(top.x + 2, top.y + 2), kBack);
  EXPECT_EQ(paintTally, 1);
}

TEST_F(DesignerPaintTest, ThePointerOffTheBoardKeepsItsPicture) {
  PointAt(20, 10);
  PaintDesigner();
  ASSERT_EQ(FaceMiddle(20, 10, 1), kBack);
  Put(10, 5, 1);
  paintTally = 9;
  hl.MoveOver(frm->lblTime);
  hl.Pump();
  PaintDesigner();
  EXPECT_EQ(FaceMiddle(10, 5, 1), kClean);
  EXPECT_EQ(FaceMiddle(20, 10, 1), kBack);
  EXPECT_EQ(frm->lblFreeTiles.Caption(), "9");
}

}  // namespace
