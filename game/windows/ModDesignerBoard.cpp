/*
 * Turns pointer positions into a clamped anchor cell and paints the designed board face down, with
 * a preview tile at that cell. SetDesignCursor stores the cell in shared globals that
 * PaintDesigner reads, so a move shows only at the next paint.
 */
#include "windows/ModDesignerBoard.h"

#include <algorithm>
#include <string>

#include "platform/ui.h"
#include "rules/ModBoard.h"
#include "rules/ModDesigner.h"
#include "rules/ModRules.h"
#include "windows/FrmMain.h"
#include "windows/ModBoardPaint.h"

static_assert(kPlaceTileButton == plat::vbLeftButton && kTakeTileButton == plat::vbRightButton,
              "the designer's presses take the buttons as the windows report them");

namespace {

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
  // Division truncates toward zero, so a negative rest is shifted to floor the quotient: -3 over 2
  // gives -1 rest -1, then -2 rest 1, a tie that stays at even -2. The divisor must be positive.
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
        // Drawn within the layer loop so that tiles painted later can cover the preview, which
        // adds nothing to paintTally.
        if (designLayer == layer) DrawFaceDown(cell.col, cell.row, layer);
      }
    }
    PresentBoard();
  }
  // With the pointer off the board, this shows the tally left by an earlier paint.
  frm.lblFreeTiles.SetCaption(std::to_string(paintTally));
}
