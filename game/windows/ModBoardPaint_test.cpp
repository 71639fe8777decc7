#include "windows/ModBoardPaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/ui_headless.h"
#include "rules/ModDeal.h"
#include "rules/ModGame.h"
#include "rules/ModLayout.h"
#include "rules/ModRules.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"

namespace {

// A main window whose load and paint do nothing, so the painters can be
// watched alone.
class QuietMain : public FrmMain {
 public:
  void Form_Load() override {}
  void Form_Paint() override {}
};

plat::Picture Filled(int width, int height, uint32_t pixel) {
  return std::make_shared<const plat::Surface>(width, height, pixel);
}

void ClearGameState() {
  ResetBoard();
  selActive = kFalse;
  hoverActive = kFalse;
  hintActive = kFalse;
  elapsedSeconds = 0;
  SetDefaultParameters();
  parameters.showNumbers = kFalse;
}

class BoardPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHiddenWindows();
    frm_ = &SetMainWindow(std::make_unique<QuietMain>());
    ClearGameState();
  }
  void TearDown() override {
    previewBuffers = PreviewBuffers{};
    ClearGameState();
  }
  plat::Headless hl_;
  FrmMain* frm_ = nullptr;
};

uint32_t WorkPixel(int x, int y) { return WorkWindow().PicWork.Canvas().At(x, y); }
// The play board draws straight onto the board.
uint32_t BoardPixel(int x, int y) { return MainWindow().PicMain.Canvas().At(x, y); }

// ---------------------------------------------------------------- geometry

TEST(BoardGeometry, FaceBodyAndHitAreaOfCells) {
  struct Case {
    int c, r, l;
    int faceX, faceY;
  };
  const Case cases[] = {
      {1, 1, 1, 27, 14},     // the first anchor
      {5, 12, 1, 135, 388},  // hit area left 125, top 388
      {5, 12, 2, 145, 378},  // one layer up: 10 right, 10 up
      {33, 19, 1, 891, 626}, // reaches past the board's right and bottom edges
      {1, 1, 5, 67, -26},    // cut off at the top
  };
  for (const Case& k : cases) {
    plat::POINT face = TileFaceCorner(k.c, k.r, k.l);
    EXPECT_EQ(face.x, k.faceX) << k.c << "," << k.r << "," << k.l;
    EXPECT_EQ(face.y, k.faceY) << k.c << "," << k.r << "," << k.l;
    plat::RECT body = TileBodyRect(k.c, k.r, k.l);
    EXPECT_EQ(body.left, k.faceX - 10);
    EXPECT_EQ(body.top, k.faceY);
    EXPECT_EQ(body.Width(), 64);
    EXPECT_EQ(body.Height(), 78);
  }
  EXPECT_EQ(TileFaceCorner(33, 19, 1).x + kFaceWidth, 945);
  EXPECT_EQ(TileFaceCorner(33, 19, 1).y + kFaceHeight, 694);
  plat::POINT mini = PreviewFaceCorner(1, 1, 1);
  EXPECT_EQ(mini.x, 6);
  EXPECT_EQ(mini.y, 7);
  EXPECT_EQ(PreviewFaceCorner(10, 4, 3).x, 3 * 2 + 10 * 6 - 2);
  EXPECT_EQ(PreviewFaceCorner(10, 4, 3).y, 4 * 7 - 3 * 2 + 2);
}

TEST(BoardGeometry, PaintOrderVisitsEveryCellOnceByDiagonals) {
  const std::vector<BoardCell>& order = PaintOrder();
  ASSERT_EQ(order.size(), 627u);
  const std::pair<int, int> first[] = {{33, 1}, {32, 1}, {33, 2}, {31, 1}, {32, 2}, {33, 3}};
  for (size_t i = 0; i < std::size(first); ++i) {
    EXPECT_EQ(order[i].col, first[i].first) << i;
    EXPECT_EQ(order[i].row, first[i].second) << i;
  }
  const std::pair<int, int> last[] = {{3, 19}, {1, 18}, {2, 19}, {1, 19}};
  for (size_t i = 0; i < std::size(last); ++i) {
    const BoardCell& cell = order[order.size() - 4 + i];
    EXPECT_EQ(cell.col, last[i].first) << i;
    EXPECT_EQ(cell.row, last[i].second) << i;
  }
  std::set<std::pair<int, int>> seen;
  for (size_t i = 0; i < order.size(); ++i) {
    const BoardCell& cell = order[i];
    EXPECT_GE(cell.col, 1);
    EXPECT_LE(cell.col, 33);
    EXPECT_GE(cell.row, 1);
    EXPECT_LE(cell.row, 19);
    EXPECT_TRUE(seen.insert({cell.col, cell.row}).second) << cell.col << "," << cell.row;
    if (i > 0) {
      // Column minus row never grows; along a diagonal the row ascends.
      int before = order[i - 1].col - order[i - 1].row;
      int now = cell.col - cell.row;
      EXPECT_LE(now, before);
      if (now == before) {
        EXPECT_EQ(cell.row, order[i - 1].row + 1);
      }
    }
  }
}

TEST(BoardGeometry, FaceAndLabelLookup) {
  struct Face {
    const char* code;
    int x, y;
  };
  const Face faces[] = {
      {"A5", 216, 136}, {"W3", 324, 204}, {"D2", 270, 272}, {"F4", 162, 272}, {"S1", 0, 204},
      {"a5", 216, 136}, {"R1", 0, 0},     {"V9", 432, 68},  {"w1", 216, 204},
      // Not tile codes: the face at (0, 0), never outside the sheet.
      {"X3", 0, 0}, {"", 0, 0}, {"A", 0, 0}, {"A0", 0, 0}, {"W9", 0, 0}, {"D4", 0, 0}, {"S5", 0, 0}, {"1A", 0, 0},
  };
  for (const Face& f : faces) {
    plat::POINT p = FaceSheetPosition(f.code, kFaceWidth, kFaceHeight);
    EXPECT_EQ(p.x, f.x) << f.code;
    EXPECT_EQ(p.y, f.y) << f.code;
  }
  EXPECT_EQ(FaceSheetPosition("A5", kPreviewFaceWidth, kPreviewFaceHeight).x, 4 * 12);

  struct Label {
    const char* letter;
    int digit;
    int index;
  };
  const Label labels[] = {
      {"A", 9, 8}, {"V", 9, 8}, {"R", 9, 8}, {"A", 1, 0}, {"S", 1, 9}, {"S", 4, 12}, {"W", 1, 13},
      {"W", 4, 16}, {"F", 1, 17}, {"F", 4, 20}, {"D", 1, 21}, {"D", 3, 23}, {"d", 3, 23},
      {"X", 1, 0}, {"", 0, 0}, {"A", 0, 0}, {"D", 9, 0},
  };
  for (const Label& l : labels) EXPECT_EQ(NumberLabelIndex(l.letter, l.digit), l.index) << l.letter << l.digit;
}

// ---------------------------------------------------------------- painters

// Sheets whose pixels tell where they came from. Body of layer L is
// 0x010101 * L; the body mask keeps the work buffer in its first 5 columns
// and blanks the rest; face (row, column) of the tile set is
// (row << 8 | column) + 1, decoys carry 0x800000 on top.
class PainterTest : public BoardPaintTest {
 protected:
  static constexpr uint32_t kWork = 0xA0A0A0;
  static constexpr uint32_t kBack = 0x777777;
  static constexpr uint32_t kSel = 0x0F0F0F;
  static constexpr uint32_t kLabel = 0xF0F0C3;

  void SetUp() override {
    BoardPaintTest::SetUp();
    FrmSprites& s = SpritesWindow();
    plat::Surface shadow(64 * 6, 156, 0);
    for (int layer = 1; layer <= 6; ++layer)
      for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 64; ++x) shadow.At((layer - 1) * 64 + x, y) = 0x010101u * layer;
    for (int y = 78; y < 156; ++y)
      for (int x = 0; x < 64; ++x) shadow.At(x, y) = x < 5 ? 0xFFFFFF : 0;
    s.PicShadow.SetPicture(std::make_shared<const plat::Surface>(shadow));
    plat::Surface faces(486, 340, 0), decoys(486, 340, 0);
    for (int y = 0; y < 340; ++y)
      for (int x = 0; x < 486; ++x) {
        uint32_t id = ((y / 68) << 8 | (x / 54)) + 1;
        faces.At(x, y) = id;
        decoys.At(x, y) = id | 0x800000;
      }
    s.PicTileSet.SetPicture(std::make_shared<const plat::Surface>(faces));
    s.PicTileSetMemoryExtreme.SetPicture(std::make_shared<const plat::Surface>(decoys));
    s.PicBackTileSet.SetPicture(Filled(54, 68, kBack));
    s.PicSel.SetPicture(Filled(54, 68, kSel));
    plat::Surface numbers(505, 10, 0xFFFFFF);
    for (int i = 0; i < 24; ++i)
      for (int y = 1; y < 9; ++y)
        for (int x = 0; x < 20; ++x) numbers.At(i * 21 + 1 + x, y) = kLabel - static_cast<uint32_t>(i);
    s.PicNumbers.SetPicture(std::make_shared<const plat::Surface>(numbers));
    WorkWindow().PicWork.Canvas().Fill(kWork);
  }
  static uint32_t FaceId(int row, int column) { return static_cast<uint32_t>((row << 8 | column) + 1); }
};

TEST_F(PainterTest, FaceIsMaskThenBodyThenFace) {
  const int x = 100, y = 50;
  DrawTileFace(x, y, 3, "A5", 68, 54, 78, 64, 10, kFalse);
  // Left edge of the body: where the mask is white the buffer shows
  // through under the ORed body; where it is black only the body is left.
  EXPECT_EQ(WorkPixel(x - 10 + 2, y + 10), kWork | 0x030303u);
  EXPECT_EQ(WorkPixel(x - 10 + 7, y + 10), 0x030303u);
  EXPECT_EQ(WorkPixel(x + 30, y + 72), 0x030303u);  // bottom edge
  EXPECT_EQ(WorkPixel(x, y), FaceId(2, 4));
  EXPECT_EQ(WorkPixel(x + 53, y + 67), FaceId(2, 4));
  EXPECT_EQ(WorkPixel(x + 54, y + 5), kWork);  // nothing right of the face
  EXPECT_EQ(WorkPixel(x + 5, y + 78), kWork);  // nor below the body
}

TEST_F(PainterTest, LabelsDecoysBacksHighlights) {
  parameters.showNumbers = kTrue;
  DrawTileFace(100, 50, 1, "W1", 68, 54, 78, 64, 10, kFalse);
  EXPECT_EQ(WorkPixel(102, 52), FaceId(3, 4) & (kLabel - 13));
  EXPECT_EQ(WorkPixel(121, 59), FaceId(3, 4) & (kLabel - 13));
  EXPECT_EQ(WorkPixel(122, 52), FaceId(3, 4));  // the label is 20 x 8

  DrawTileFace(300, 50, 1, "D3", 68, 54, 78, 64, 10, kTrue);
  EXPECT_EQ(WorkPixel(310, 70), FaceId(4, 6) | 0x800000u);
  EXPECT_EQ(WorkPixel(302, 52), (FaceId(4, 6) | 0x800000u) & (kLabel - 23));

  // A stale, malformed code draws the first face and the first label.
  DrawTileFace(500, 50, 1, "", 68, 54, 78, 64, 10, kFalse);
  EXPECT_EQ(WorkPixel(510, 70), FaceId(0, 0));
  EXPECT_EQ(WorkPixel(502, 52), FaceId(0, 0) & kLabel);

  DrawTileBack(100, 300, 2, 68, 54, 78, 64, 10);
  EXPECT_EQ(WorkPixel(102, 302), kBack);  // no label on a face-down tile
  EXPECT_EQ(WorkPixel(97, 310), 0x020202u);

  DrawHighlight(100, 300, 68, 54);
  EXPECT_EQ(WorkPixel(120, 320), kBack & kSel);
  EXPECT_EQ(WorkPixel(97, 310), 0x020202u);  // the body is not touched
}

TEST_F(PainterTest, PreviewTilesGoToThePreviewBuffers) {
  plat::Form chooser;
  plat::PictureBox mainPrev(&chooser, "PicMainPrev"), workPrev(&chooser, "PicWorkPrev"),
      cleanPrev(&chooser, "PicCleanPrev");
  for (plat::PictureBox* box : {&mainPrev, &workPrev, &cleanPrev}) {
    box->SetBorderStyle(0);
    box->Move(0, 0, 220, 150);
  }
  mainPrev.SetBorderStyle(1);  // inner 216 x 146
  cleanPrev.Canvas().Fill(0x336699);
  ClearPreviewBuffer();  // unset buffers: nothing happens
  previewBuffers = PreviewBuffers{&mainPrev, &workPrev, &cleanPrev};

  plat::Surface tiles(70, 46, 0);
  for (int y = 0; y < 46; ++y)
    for (int x = 0; x < 70; ++x) {
      if (y < 14) tiles.At(x, y) = 0x100000u * (x / 12 + 1);        // faces
      else if (y < 30) tiles.At(x, y) = 0x000100u * (x / 14 + 1);   // bodies
      else tiles.At(x, y) = x < 1 ? 0xFFFFFF : 0;                   // mask
    }
  SpritesWindow().PicPrevTiles.SetPicture(std::make_shared<const plat::Surface>(tiles));

  uint32_t outside = workPrev.Canvas().At(216, 146);
  ClearPreviewBuffer();
  EXPECT_EQ(workPrev.Canvas().At(215, 145), 0x336699u);
  EXPECT_EQ(workPrev.Canvas().At(216, 146), outside);  // beyond the preview's inner size
  plat::POINT p = PreviewFaceCorner(5, 5, 2);
  DrawPreviewTile(p.x, p.y, 2, 14, 12, 16, 14, 2);
  EXPECT_EQ(workPrev.Canvas().At(p.x - 2, p.y + 5), 0x336699u | 0x000200u);
  EXPECT_EQ(workPrev.Canvas().At(p.x - 1, p.y + 5), 0x000200u);
  EXPECT_EQ(workPrev.Canvas().At(p.x + 3, p.y + 3), 0x200000u);
  CopyPreviewToScreen();
  EXPECT_EQ(mainPrev.Canvas().At(p.x + 3, p.y + 3), 0x200000u);
}

// ---------------------------------------------------------------- play repaint

void PutTile(int c, int r, int l, const char* code) {
  boardGrid[c][r][l] = 1;
  tileCodeGrid[c][r][l] = code;
  ++tileCount;
}

TEST_F(PainterTest, PlayBoardFreeListsInPaintOrderAndMoves) {
  PutTile(5, 5, 1, "A1");
  PutTile(7, 5, 1, "A1");
  PutTile(20, 10, 1, "W2");
  PutTile(20, 10, 2, "F1");
  elapsedSeconds = 65;
  PaintPlayBoard();
  EXPECT_EQ(freeCodes, (std::vector<std::string>{"", "A1", "A1", "F1"}));
  EXPECT_EQ(freeCols, (std::vector<int16_t>{0, 7, 5, 20}));
  EXPECT_EQ(freeRows, (std::vector<int16_t>{0, 5, 5, 10}));
  EXPECT_EQ(freeLayers, (std::vector<int16_t>{0, 1, 1, 2}));
  EXPECT_EQ(paintTally, 4);
  EXPECT_EQ(movesAvailable, 1);
  EXPECT_EQ(frm_->lblCountTiles.Caption(), "4");
  EXPECT_EQ(frm_->lblMoves.Caption(), "1");
  EXPECT_EQ(frm_->lblTime.Caption(), "01:05");
  // What was composed is on the board picture.
  plat::POINT face = TileFaceCorner(20, 10, 2);
  EXPECT_EQ(frm_->PicMain.Canvas().At(face.x + 5, face.y + 5), FaceId(4, 0));

  ResetBoard();
  elapsedSeconds = 0;
  PaintPlayBoard();
  EXPECT_EQ(freeCodes.size(), 1u);
  EXPECT_EQ(freeCols.size(), 1u);
  EXPECT_EQ(paintTally, 0);
  EXPECT_EQ(frm_->lblMoves.Caption(), "0");
  EXPECT_EQ(frm_->lblTime.Caption(), "00:00");
  // From an hour on the minutes go past 59, as in the hall of fame.
  elapsedSeconds = 4510;
  PaintPlayBoard();
  EXPECT_EQ(frm_->lblTime.Caption(), "75:10");
}

TEST_F(PainterTest, TilesOutsideTheAnchorCellsAreNeverDrawnNorGivenHitAreas) {
  CleanWindow().PicClean.Canvas().Fill(kWork);
  // Column 34 and row 20 are edge cells; column 0 and row 0 as well.
  const BoardCell outside[] = {{34, 5, 1}, {10, 20, 1}, {0, 5, 1}, {10, 0, 1}};
  for (const BoardCell& cell : outside) PutTile(cell.col, cell.row, cell.layer, "A1");
  PutTile(12, 8, 1, "A1");
  PaintPlayBoard();
  EXPECT_EQ(paintTally, 1);
  EXPECT_EQ(freeCodes.size(), 2u);
  EXPECT_EQ(frm_->lblCountTiles.Caption(), "1");
  for (const BoardCell& cell : outside) {
    plat::POINT face = TileFaceCorner(cell.col, cell.row, cell.layer);
    int x = std::clamp(face.x + 20, 0, 932), y = std::clamp(face.y + 20, 0, 676);
    EXPECT_EQ(BoardPixel(x, y), kWork) << cell.col << "," << cell.row;
  }
  CreateTileHotspots();
  ASSERT_EQ(frm_->imgTile.Count(), 2);
  EXPECT_EQ(frm_->imgTile(1).Tag(), "(12,08,1)");
}

TEST_F(PainterTest, HighlightsOfSelectionHoverAndHint) {
  CleanWindow().PicClean.Canvas().Fill(kWork);
  PutTile(10, 10, 1, "A1");
  auto at = [](int c, int r, int l) {
    plat::POINT p = TileFaceCorner(c, r, l);
    return BoardPixel(p.x + 20, p.y + 20);
  };
  // Selection on a tile, hover and hint on empty cells: all drawn.
  selActive = kTrue;
  selCol = 10, selRow = 10, selLayer = 1;
  hoverActive = kTrue;
  hoverCol = 20, hoverRow = 4, hoverLayer = 1;
  hintActive = kTrue;
  hintFirst = BoardCell{25, 15, 1};
  hintSecond = BoardCell{3, 3, 2};
  parameters.highlightStyle = 3;
  PaintPlayBoard();
  EXPECT_EQ(at(10, 10, 1), FaceId(2, 0) & kSel);
  EXPECT_EQ(at(20, 4, 1), kWork & kSel);
  EXPECT_EQ(at(25, 15, 1), kWork & kSel);
  EXPECT_EQ(at(3, 3, 2), kWork & kSel);
  // Style 0 leaves the hover out, never the selection or the hint.
  parameters.highlightStyle = 0;
  PaintPlayBoard();
  EXPECT_EQ(at(20, 4, 1), kWork);
  EXPECT_EQ(at(10, 10, 1), FaceId(2, 0) & kSel);
  EXPECT_EQ(at(25, 15, 1), kWork & kSel);
}

// A highlight is drawn right after its tile: the tile of the layer above,
// drawn later, covers it where it lies over the face.
TEST_F(PainterTest, AHigherTileCoversTheHighlightOfTheOneBelow) {
  CleanWindow().PicClean.Canvas().Fill(kWork);
  PutTile(10, 10, 1, "A1");
  PutTile(10, 10, 2, "V3");
  // A mask that changes every face it is ANDed over (odd face numbers).
  constexpr uint32_t kMark = 0xFFFFFE;
  SpritesWindow().PicSel.SetPicture(Filled(54, 68, kMark));
  const plat::POINT low = TileFaceCorner(10, 10, 1);
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    selActive = kind == 0 ? kTrue : kFalse;
    selCol = 10, selRow = 10, selLayer = 1;
    hoverActive = kind == 1 ? kTrue : kFalse;
    hoverCol = 10, hoverRow = 10, hoverLayer = 1;
    hintActive = kind == 2 ? kTrue : kFalse;
    hintFirst = BoardCell{10, 10, 1};
    hintSecond = BoardCell{10, 10, 1};
    parameters.highlightStyle = 3;
    PaintPlayBoard();
    // Under the upper tile's face: that face alone, no highlight on it.
    EXPECT_EQ(BoardPixel(low.x + 20, low.y + 20), FaceId(1, 2));
    // Where the upper body's mask keeps what lies below, the lower face
    // shows with its highlight, under the upper body ORed.
    EXPECT_EQ(BoardPixel(low.x + 2, low.y + 20), (FaceId(2, 0) & kMark) | 0x020202u);
  }
}

TEST_F(PainterTest, BoardShowsItsLastPictureAfterTheWindowRepaints) {
  PutTile(10, 10, 1, "A1");
  PaintPlayBoard();
  plat::Surface shown = frm_->PicMain.Canvas();
  frm_->Show();
  frm_->Refresh();
  frm_->PicMain.Refresh();
  plat::DoEvents();
  EXPECT_EQ(frm_->PicMain.Canvas(), shown);
  plat::POINT face = TileFaceCorner(10, 10, 1);
  plat::POINT screen = hl_.ScreenPoint(frm_->PicMain, face.x + 5, face.y + 5);
  EXPECT_EQ(hl_.PixelAt(screen.x, screen.y), FaceId(2, 0));
}

// ---------------------------------------------------------------- hit areas

std::string RunFolder() {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  return dir ? dir : "";
}

TEST_F(BoardPaintTest, HitAreasOnePerTileInPaintOrderWithTags) {
  plat::SetProgramFolder(RunFolder());
  ASSERT_TRUE(LoadLayoutFile("Traditional.lay"));
  plat::SetProgramFolder("");
  ASSERT_EQ(tileCount, 144);
  CreateTileHotspots();
  EXPECT_EQ(paintTally, 0);
  ASSERT_EQ(frm_->imgTile.Count(), 145);
  EXPECT_EQ(frm_->imgTile.UBound(), 144);
  EXPECT_FALSE(frm_->imgTile(0).Visible());

  int i = 0;
  for (int layer = 1; layer <= 6; ++layer)
    for (const BoardCell& cell : PaintOrder()) {
      if (boardGrid[cell.col][cell.row][layer] != 1) continue;
      plat::Image& area = frm_->imgTile(++i);
      const std::string& tag = area.Tag();
      ASSERT_EQ(tag.size(), 9u);
      EXPECT_EQ(std::stoi(tag.substr(1, 2)), cell.col);
      EXPECT_EQ(std::stoi(tag.substr(4, 2)), cell.row);
      EXPECT_EQ(tag[7] - '0', layer);
      EXPECT_EQ(tag, TileTag(cell.col, cell.row, layer));
      plat::RECT body = TileBodyRect(cell.col, cell.row, layer);
      EXPECT_EQ(area.Left(), body.left);
      EXPECT_EQ(area.Top(), body.top);
      EXPECT_EQ(area.Width(), 64);
      EXPECT_EQ(area.Height(), 78);
      EXPECT_TRUE(area.Visible());
    }
  EXPECT_EQ(i, 144);
  EXPECT_EQ(TileTag(5, 12, 1), "(05,12,1)");
}

TEST_F(BoardPaintTest, LaterHitAreaTakesTheClickAndAHiddenOnePassesIt) {
  boardGrid[5][12][1] = 1;
  boardGrid[5][12][2] = 1;
  CreateTileHotspots();
  ASSERT_EQ(frm_->imgTile.Count(), 3);
  EXPECT_EQ(frm_->imgTile(1).Left(), 125);
  EXPECT_EQ(frm_->imgTile(1).Top(), 388);
  EXPECT_EQ(frm_->imgTile(2).Left(), 135);
  EXPECT_EQ(frm_->imgTile(2).Top(), 378);

  std::vector<int> clicks;
  frm_->imgTile.Click = [&](int index) { clicks.push_back(index); };
  frm_->Show();
  plat::POINT both = hl_.ScreenPoint(frm_->PicMain, 150, 400);
  hl_.ClickAt(both.x, both.y);
  hl_.Pump();
  frm_->imgTile(2).SetVisible(false);
  hl_.ClickAt(both.x, both.y);
  hl_.Pump();
  EXPECT_EQ(clicks, (std::vector<int>{2, 1}));
}

TEST_F(BoardPaintTest, StatusLineOfTheGameAndOfTheDesigner) {
  std::vector<plat::Control*> game = {&frm_->lblInfoMoves, &frm_->lblMoves, &frm_->lblInfoTime, &frm_->lblTime};
  std::vector<plat::Control*> designer = {&frm_->lblInfoFreeTiles,   &frm_->lblFreeTiles,  &frm_->lblInfoNeededTiles,
                                          &frm_->lblNeededTiles,     &frm_->lblDescLayout, &frm_->txtDescLayout};
  for (Flag shown : {kFalse, kTrue, kFalse}) {
    ShowPlayLabels(shown);
    EXPECT_TRUE(frm_->lblInfoCountTiles.Visible());
    EXPECT_TRUE(frm_->lblCountTiles.Visible());
    for (plat::Control* c : game) EXPECT_EQ(c->Visible(), shown == kTrue) << c->Name();
    for (plat::Control* c : designer) EXPECT_EQ(c->Visible(), shown != kTrue) << c->Name();
  }
}

// ---------------------------------------------------------------- a real board

// Deals the shipped Traditional layout and draws it with the shipped
// pictures, for a person to look at: <build>/board-traditional.png.
// The shipped pictures and a fixed deal of the shipped Traditional layout.
void DealShippedTraditionalBoard() {
  std::string run = RunFolder();
  ASSERT_FALSE(run.empty());
  plat::SetProgramFolder(run);
  FrmSprites& s = SpritesWindow();
  ASSERT_TRUE(s.PicTileSet.LoadPicture(plat::ProgramPath("\\Tilesets\\WoodT.jpg")));
  ASSERT_TRUE(s.PicShadow.LoadPicture(plat::ProgramPath("\\MiscGFX\\Shadow1.gif")));
  ASSERT_TRUE(s.PicBackTileSet.LoadPicture(plat::ProgramPath("\\MiscGFX\\Backface1.gif")));
  ASSERT_TRUE(s.PicNumbers.LoadPicture(plat::ProgramPath("\\MiscGFX\\Numbers.gif")));
  ASSERT_TRUE(s.PicSel.LoadPicture(plat::ProgramPath("\\MiscGFX\\RedHlight.gif")));
  ASSERT_TRUE(CleanWindow().PicClean.LoadPicture(plat::ProgramPath("\\BackGrounds\\Classic.jpg")));
  ASSERT_TRUE(LoadLayoutFile("Traditional.lay"));
  plat::SeedRandomForTests(7);
  ASSERT_EQ(DealTiles(), kTrue);
  plat::SetProgramFolder("");
}

void PaintWithLabelsAndAFreeTileSelected() {
  parameters.showNumbers = kTrue;
  PaintPlayBoard();
  ASSERT_GT(freeCodes.size(), 1u);
  selActive = kTrue;
  selCol = freeCols[1], selRow = freeRows[1], selLayer = freeLayers[1];
  PaintPlayBoard();
}

TEST_F(BoardPaintTest, RendersADealtTraditionalBoard) {
  ASSERT_NO_FATAL_FAILURE(DealShippedTraditionalBoard());
  std::string run = RunFolder();
  ASSERT_NO_FATAL_FAILURE(PaintWithLabelsAndAFreeTileSelected());
  EXPECT_EQ(paintTally, 144);
  EXPECT_GT(movesAvailable, 0);
  for (size_t i = 1; i < freeCodes.size(); ++i)
    EXPECT_EQ(freeCodes[i], tileCodeGrid[freeCols[i]][freeRows[i]][freeLayers[i]]);
  std::string png = run + "/../board-traditional.png";
  EXPECT_TRUE(plat::SavePng(frm_->PicMain.Canvas(), png));
  // The whole window around it, as the screen shows it.
  frm_->Show();
  EXPECT_TRUE(plat::SavePng(hl_.Screen(), run + "/../board-window.png"));
}

// One picture drawn on another pixel by pixel, without the raster
// operations: '&' ANDs, '|' ORs, anything else copies. Pixels outside
// either picture are left alone.
void DrawPixelByPixel(plat::Surface& to, int x, int y, int w, int h, const plat::Surface& from, int fromX, int fromY,
                      char how) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int tx = x + i, ty = y + j, fx = fromX + i, fy = fromY + j;
      if (tx < 0 || ty < 0 || tx >= to.width || ty >= to.height) continue;
      if (fx < 0 || fy < 0 || fx >= from.width || fy >= from.height) continue;
      uint32_t f = from.At(fx, fy);
      uint32_t& t = to.At(tx, ty);
      t = how == '&' ? (t & f) : how == '|' ? (t | f) : f;
    }
}

// The board as the masks, bodies, faces, labels and highlights of the game
// laid down one by one, pixel by pixel, give it.
plat::Surface LaidDownOneByOne() {
  FrmSprites& s = SpritesWindow();
  const plat::Surface& shadow = std::as_const(s.PicShadow).Canvas();
  const plat::Surface& faces = std::as_const(s.PicTileSet).Canvas();
  const plat::Surface& numbers = std::as_const(s.PicNumbers).Canvas();
  const plat::Surface& sel = std::as_const(s.PicSel).Canvas();
  auto is = [](const BoardCell& a, int c, int r, int l) { return a.col == c && a.row == r && a.layer == l; };
  auto lit = [&](int c, int r, int l) {
    return (selActive && is(BoardCell{selCol, selRow, selLayer}, c, r, l)) ||
           (hoverActive && parameters.highlightStyle != 0 && is(BoardCell{hoverCol, hoverRow, hoverLayer}, c, r, l)) ||
           (hintActive && (is(hintFirst, c, r, l) || is(hintSecond, c, r, l)));
  };
  plat::Surface expected(boardWidth, boardHeight);
  DrawPixelByPixel(expected, 0, 0, boardWidth, boardHeight, std::as_const(CleanWindow().PicClean).Canvas(), 0, 0,
                   '=');
  for (int layer = 1; layer <= kTopLayer; ++layer)
    for (const BoardCell& cell : PaintOrder()) {
      plat::POINT at = TileFaceCorner(cell.col, cell.row, layer);
      if (boardGrid[cell.col][cell.row][layer] == 1) {
        const std::string& code = tileCodeGrid[cell.col][cell.row][layer];
        DrawPixelByPixel(expected, at.x - kLayerDepth, at.y, kBodyWidth, kBodyHeight, shadow, 0, kBodyHeight, '&');
        DrawPixelByPixel(expected, at.x - kLayerDepth, at.y, kBodyWidth, kBodyHeight, shadow,
                         kBodyWidth * (layer - 1), 0, '|');
        plat::POINT face = FaceSheetPosition(code, kFaceWidth, kFaceHeight);
        DrawPixelByPixel(expected, at.x, at.y, kFaceWidth, kFaceHeight, faces, face.x, face.y, '=');
        if (parameters.showNumbers) {
          int digit = code.size() > 1 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
          int label = NumberLabelIndex(code.substr(0, 1), digit);
          DrawPixelByPixel(expected, at.x + 2, at.y + 2, 20, 8, numbers, label * 21 + 1, 1, '&');
        }
      }
      if (lit(cell.col, cell.row, layer))
        DrawPixelByPixel(expected, at.x, at.y, kFaceWidth, kFaceHeight, sel, 0, 0, '&');
    }
  return expected;
}

// A full board: the repaint leaves out what later faces cover, and every
// pixel must still be as the tiles laid down one by one give it.
TEST_F(BoardPaintTest, FullBoardEqualsTheTilesLaidDownPixelByPixel) {
  ASSERT_NO_FATAL_FAILURE(DealShippedTraditionalBoard());
  ASSERT_NO_FATAL_FAILURE(PaintWithLabelsAndAFreeTileSelected());
  const BoardCell top{freeCols[1], freeRows[1], freeLayers[1]};
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"labels and a free tile selected", [] {}},
      {"a tile set too short for the lower faces, and bodies that keep what lies below: the rows the sheet "
       "lacks show the tiles and background under them",
       [] {
         plat::PictureBox& sheet = SpritesWindow().PicTileSet;
         plat::Surface shortSheet(std::as_const(sheet).Canvas().width, 2 * kFaceHeight + 30);
         DrawPixelByPixel(shortSheet, 0, 0, shortSheet.width, shortSheet.height, std::as_const(sheet).Canvas(), 0,
                          0, '=');
         sheet.SetPicture(std::make_shared<const plat::Surface>(shortSheet));
         // Bodies ORed black over masks that keep every pixel.
         plat::Surface shadow(6 * kBodyWidth, 2 * kBodyHeight, 0);
         DrawPixelByPixel(shadow, 0, kBodyHeight, shadow.width, kBodyHeight, *Filled(shadow.width, kBodyHeight, 0xFFFFFF),
                          0, 0, '=');
         SpritesWindow().PicShadow.SetPicture(std::make_shared<const plat::Surface>(shadow));
       }},
      {"a hint on a covered tile and an empty cell, the pointer over the top tile, no labels",
       [&] {
         parameters.showNumbers = kFalse;
         parameters.highlightStyle = 3;
         hintActive = kTrue;
         hintFirst = BoardCell{top.col, top.row, static_cast<int16_t>(top.layer - 1)};
         hintSecond = BoardCell{2, 2, 1};
         hoverActive = kTrue;
         hoverCol = top.col, hoverRow = top.row, hoverLayer = top.layer;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    RepaintPlayBoard();
    EXPECT_EQ(paintTally, 144);
    plat::Surface expected = LaidDownOneByOne();
    const plat::Surface& board = std::as_const(frm_->PicMain).Canvas();
    int wrong = 0;
    for (int y = 0; y < boardHeight; ++y)
      for (int x = 0; x < boardWidth; ++x) wrong += board.At(x, y) != expected.At(x, y);
    EXPECT_EQ(wrong, 0) << "pixels of the shown board that differ";
  }
}

// What a repaint leaves: the pixels of the board, the free lists and the
// counts.
struct PaintResult {
  plat::Surface board;
  std::vector<std::string> codes;
  std::vector<int16_t> cols, rows, layers;
  int16_t tally = 0, moves = 0;
  bool operator==(const PaintResult&) const = default;
};

PaintResult TakePaintResult(FrmMain& frm) {
  return PaintResult{frm.PicMain.Canvas(), freeCodes, freeCols, freeRows,
                     freeLayers, paintTally, movesAvailable};
}

// The pixels of the board a repaint wrote, as a share of the board.
double WrittenShare(FrmMain& frm) {
  long pixels = 0;
  for (const plat::RECT& r : frm.PicMain.TakeWritten()) pixels += static_cast<long>(r.Width()) * r.Height();
  return static_cast<double>(pixels) / (boardWidth * boardHeight);
}

// The first free pair of the last repaint, as indexes into the free lists.
std::pair<size_t, size_t> FirstFreePair() {
  for (size_t i = 1; i < freeCodes.size(); ++i)
    for (size_t j = i + 1; j < freeCodes.size(); ++j)
      if (TileCodesMatch(freeCodes[i], freeCodes[j])) return {i, j};
  return {0, 0};
}

// A game goes on tick by tick: each step changes what the board shows, and
// the tick's repaint, which draws again only what changed, must leave
// exactly what a repaint from scratch leaves, and (where it could) write
// only a small part of the board.
TEST_F(BoardPaintTest, ATickRedrawsOnlyWhatChangedAndEndsAsARepaintFromScratch) {
  ASSERT_NO_FATAL_FAILURE(DealShippedTraditionalBoard());
  parameters.showNumbers = kTrue;
  parameters.highlightStyle = 3;
  PaintPlayBoard();
  std::vector<BoardCell> taken;  // the last pair taken, to put back
  auto freeCell = [](size_t i) { return BoardCell{freeCols[i], freeRows[i], freeLayers[i]}; };
  auto takePair = [&] {
    auto [i, j] = FirstFreePair();
    ASSERT_NE(i, 0u);
    taken = {freeCell(i), freeCell(j)};
    for (const BoardCell& t : taken) boardGrid[t.col][t.row][t.layer] = 0;
  };
  auto hoverOver = [&](size_t i) {
    hoverActive = kTrue;
    hoverCol = freeCols[i], hoverRow = freeRows[i], hoverLayer = freeLayers[i];
  };
  auto drawOver = [](plat::PictureBox& box, uint32_t rop) {
    plat::BitBlt(box.hDC(), 100, 100, 300, 300, nullptr, 0, 0, rop);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool small;  // drawn again in a few tiles' bodies only
  };
  const std::vector<Step> steps = {
      {"a free tile selected",
       [&] { selActive = kTrue, selCol = freeCols[1], selRow = freeRows[1], selLayer = freeLayers[1]; }, true},
      {"the pointer over another tile", [&] { hoverOver(2); }, true},
      {"the pointer moved on", [&] { hoverOver(3); }, true},
      {"a hint shown",
       [&] {
         auto [i, j] = FirstFreePair();
         hintActive = kTrue, hintFirst = freeCell(i), hintSecond = freeCell(j);
       },
       true},
      {"the hint gone and a pair taken", [&] { hintActive = kFalse, selActive = kFalse, takePair(); }, true},
      {"a second pair taken", [&] { takePair(); }, true},
      {"the pair put back", [&] { for (const BoardCell& t : taken) boardGrid[t.col][t.row][t.layer] = 1; }, true},
      {"a tile's code changed", [&] { std::swap(tileCodeGrid[freeCols[1]][freeRows[1]][freeLayers[1]],
                                                tileCodeGrid[freeCols[4]][freeRows[4]][freeLayers[4]]); }, true},
      {"the hover style off", [&] { parameters.highlightStyle = 0; }, true},
      {"the work buffer of the other boards drawn on", [&] { drawOver(WorkWindow().PicWork, plat::BLACKNESS); },
       true},
      {"something else drew on the board", [&] { drawOver(frm_->PicMain, plat::WHITENESS); }, false},
      {"the numbers turned off", [&] { parameters.showNumbers = kFalse; }, false},
      {"the tile set changed", [&] { SpritesWindow().PicTileSet.Canvas().Fill(0x123456); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    frm_->PicMain.TakeWritten();
    PaintPlayBoard();
    double share = WrittenShare(*frm_);
    PaintResult tick = TakePaintResult(*frm_);
    RepaintPlayBoard();
    EXPECT_TRUE(tick == TakePaintResult(*frm_));
    if (step.small) {
      EXPECT_LT(share, 0.1);
    }
    // The next step starts from the tick's own state, not the check's.
    PaintPlayBoard();
  }
}

}  // namespace
