#include "rules/ModDesigner.h"

#include <algorithm>
#include <string>

#include "windows/FrmMain.h"
#include "windows/ModBoardPaint.h"
#include "rules/ModDeal.h"
#include "rules/ModRules.h"

int32_t designCursorCol = 0;
int32_t designCursorRow = 0;
Flag designerActive = kFalse;

namespace {

// Copies the cell of every layer 1-5 from its neighbour at (dc, dr). The
// loops run away from the neighbour, so each cell is read before it is
// overwritten; the border beyond holds no tile and empties what is left.
void CopyLayoutCells(int dc, int dr) {
  const int firstCol = dc > 0 ? kFirstAnchorColumn : kLastAnchorColumn;
  const int stepCol = dc > 0 ? 1 : -1;
  const int firstRow = dr > 0 ? kFirstAnchorRow : kLastAnchorRow;
  const int stepRow = dr > 0 ? 1 : -1;
  for (int l = 1; l <= kTopLayer; ++l)
    for (int c = firstCol; c >= kFirstAnchorColumn && c <= kLastAnchorColumn; c += stepCol)
      for (int r = firstRow; r >= kFirstAnchorRow && r <= kLastAnchorRow; r += stepRow)
        boardGrid[c][r][l] = boardGrid[c + dc][r + dr][l];
}

// True when a tile of layers 1-5 stands in the column (or, with column 0,
// the row) that a shift would push over the edge.
bool BorderHoldsTile(int column, int row) {
  for (int l = 1; l <= kTopLayer; ++l)
    for (int c = kFirstAnchorColumn; c <= kLastAnchorColumn; ++c)
      for (int r = kFirstAnchorRow; r <= kLastAnchorRow; ++r)
        if ((column == 0 || c == column) && (row == 0 || r == row) && boardGrid[c][r][l] != 0) return true;
  return false;
}

// Moves the layout one cell towards (dc, dr) unless the border it leaves
// by holds a tile.
bool ShiftLayout(int dc, int dr) {
  int column = dc > 0 ? kFirstAnchorColumn : dc < 0 ? kLastAnchorColumn : 0;
  int row = dr > 0 ? kFirstAnchorRow : dr < 0 ? kLastAnchorRow : 0;
  if (BorderHoldsTile(column, row)) return false;
  CopyLayoutCells(dc, dr);
  return true;
}

void DrawFaceDown(int column, int row, int layer) {
  plat::POINT face = TileFaceCorner(column, row, layer);
  DrawTileBack(face.x, face.y, layer, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth);
}

bool PointerOverBoard() {
  plat::App& app = plat::App::Get();
  return app.ControlAt(app.CursorPos()) == &MainWindow().PicMain;
}

}  // namespace

int32_t RoundHalfToEven(int32_t value, int32_t divisor) {
  int32_t quotient = value / divisor;
  int32_t rest = value % divisor;
  if (rest < 0) {
    rest += divisor;
    --quotient;
  }
  if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

void SetDesignCursor(int32_t x, int32_t y) {
  designCursorCol = std::clamp(RoundHalfToEven(x, kCellWidth), kFirstAnchorColumn, kLastAnchorColumn);
  designCursorRow = std::clamp(RoundHalfToEven(y, kCellHeight), kFirstAnchorRow, kLastAnchorRow);
}

void FindPlacementLayer(int32_t column, int32_t row) {
  designLayer = 1;
  for (int l = kTopLayer; l >= 0; --l)
    for (int c = column - 1; c <= column + 1; ++c)
      for (int r = row - 1; r <= row + 1; ++r)
        if (GridCell(boardGrid, c, r, l) > 0) {
          designLayer = static_cast<int16_t>(l + 1);
          return;
        }
}

void DesignerPress(int button) {
  if (!IsAnchorCell(designCursorCol, designCursorRow, 1)) return;
  // The layer of the last repaint may belong to the cell the pointer left.
  FindPlacementLayer(designCursorCol, designCursorRow);
  const int c = designCursorCol;
  const int r = designCursorRow;
  if (button == plat::vbLeftButton && designLayer <= kTopLayer && boardGrid[c][r][designLayer] == 0) {
    boardGrid[c][r][designLayer] = 1;
    ++tileCount;
  } else if (button == plat::vbRightButton && designLayer >= 2 && boardGrid[c][r][designLayer - 1] != 0) {
    boardGrid[c][r][designLayer - 1] = 0;
    --tileCount;
  }
  neededTiles = NeededTilesFor(tileCount);
}

int16_t NeededTilesFor(int16_t tiles) {
  if (tiles <= 0) return 4;
  return static_cast<int16_t>((4 - tiles % 4) % 4);
}

bool ShiftLayoutLeft() { return ShiftLayout(1, 0); }
bool ShiftLayoutRight() { return ShiftLayout(-1, 0); }
bool ShiftLayoutUp() { return ShiftLayout(0, 1); }
bool ShiftLayoutDown() { return ShiftLayout(0, -1); }

Flag ValidateLayout(int16_t& needed) {
  Flag result = kTrue;
  if (needed != 0) {
    dealError = 0;
    result = kFalse;
  }
  if (CountTilesOnLayer(boardGrid, 1) == 1) {
    dealError = 1;
    return kFalse;
  }
  return result;
}

void PaintDesigner() {
  FrmMain& frm = MainWindow();
  if (PointerOverBoard()) {
    ClearWorkBuffer();
    paintTally = 0;
    for (int layer = 1; layer <= kLastLayer; ++layer) {
      for (const BoardCell& cell : PaintOrder()) {
        if (boardGrid[cell.col][cell.row][layer] == 1) {
          DrawFaceDown(cell.col, cell.row, layer);
          if (IsTileFree(cell.col, cell.row, static_cast<int16_t>(layer), boardGrid)) ++paintTally;
        }
        if (cell.col != designCursorCol || cell.row != designCursorRow) continue;
        FindPlacementLayer(cell.col, cell.row);
        if (designLayer == layer) DrawFaceDown(cell.col, cell.row, layer);
      }
    }
    PresentBoard();
  }
  frm.lblFreeTiles.SetCaption(std::to_string(paintTally));
}
