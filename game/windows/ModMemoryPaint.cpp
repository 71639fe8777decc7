/*
 * Redraws the whole memory board from the shared grids on each call, cell by cell in paint order,
 * into a work buffer that is presented at the end.
 */
#include "windows/ModMemoryPaint.h"

#include <string>

#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModGame.h"
#include "rules/ModMemory.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/ModBoardPaint.h"

namespace {

// The turned flag is tested too, so coordinates left in a pick that is not turned match no cell.
bool IsPickedCell(const MemoryPick& pick, int column, int row) {
  return pick.turned && pick.pickCol == column && pick.pickRow == row && pick.pickLayer == kMemoryLayer;
}

void DrawFace(const plat::POINT& face, const std::string& code, Flag decoy) {
  DrawTileFace(face.x, face.y, kMemoryLayer, code, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth,
               decoy);
}

}  // namespace

void PaintMemoryBoard() {
  ClearWorkBuffer();
  int16_t count = 0;
  const bool decoys = memoryLevel == kMemoryExtremeLevel;
  for (const BoardCell& cell : PaintOrder()) {
    int c = cell.col;
    int r = cell.row;
    plat::POINT face = TileFaceCorner(c, r, kMemoryLayer);
    if (boardGrid[c][r][kMemoryLayer] == 1) {
      if (decoys) {
        // The decoy's code comes from memoryFaceGrid, the real face's below from tileCodeGrid.
        DrawFace(face, memoryFaceGrid[c][r][kMemoryLayer], kTrue);
      } else {
        DrawTileBack(face.x, face.y, kMemoryLayer, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth);
      }
      ++count;
    }
    // Stands outside the occupancy test, so a turned card shows its face even where the grid value
    // is not 1. It follows the back or decoy in order to cover it.
    for (int k = 1; k <= 2; ++k)
      if (IsPickedCell(memoryPick[k], c, r)) DrawFace(face, tileCodeGrid[c][r][kMemoryLayer], kFalse);
    // Drawn last, so the highlight lies over a turned face as well.
    if (parameters.highlightStyle != 0 && hoverActive && c == hoverCol && r == hoverRow && hoverLayer == kMemoryLayer)
      DrawHighlight(face.x, face.y, kFaceHeight, kFaceWidth);
  }
  paintTally = count;
  FrmMain& frm = MainWindow();
  frm.lblCountTiles.SetCaption(std::to_string(count));
  frm.lblTime.SetCaption(ElapsedTimeText(elapsedSeconds));
  PresentBoard();
}
