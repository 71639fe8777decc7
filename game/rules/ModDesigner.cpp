#include "rules/ModDesigner.h"

#include <string>

#include "rules/ModDeal.h"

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

// True when a tile anchored on the layer overlaps a tile at the cell: one
// of the nine anchors around it.
bool LayerOverlapsCell(int column, int row, int layer) {
  for (int c = column - 1; c <= column + 1; ++c)
    for (int r = row - 1; r <= row + 1; ++r)
      if (GridCell(boardGrid, c, r, layer) > 0) return true;
  return false;
}

// True when a tile anchored above the layer overlaps a tile at the cell.
bool TileAboveCell(int column, int row, int layer) {
  for (int l = layer + 1; l <= kTopLayer; ++l)
    if (LayerOverlapsCell(column, row, l)) return true;
  return false;
}

}  // namespace

void FindPlacementLayer(int32_t column, int32_t row) {
  designLayer = 1;
  for (int l = kTopLayer; l >= 0; --l)
    if (LayerOverlapsCell(column, row, l)) {
      designLayer = static_cast<int16_t>(l + 1);
      return;
    }
}

void DesignerPress(int button) {
  if (!IsAnchorCell(designCursorCol, designCursorRow, 1)) return;
  // designLayer is the last repaint's until the next one, so a second press
  // in between finds its own tile there and adds nothing. The layer may be
  // that of the cell the pointer left: it never stacks overlapping tiles on
  // one layer, nor takes away a tile from under another.
  const int c = designCursorCol;
  const int r = designCursorRow;
  const int l = designLayer;
  if (button == kPlaceTileButton && l >= 1 && l <= kTopLayer && !LayerOverlapsCell(c, r, l)) {
    boardGrid[c][r][l] = 1;
    ++tileCount;
  } else if (button == kTakeTileButton && l >= 2 && boardGrid[c][r][l - 1] != 0 &&
             !TileAboveCell(c, r, l - 1)) {
    boardGrid[c][r][l - 1] = 0;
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
