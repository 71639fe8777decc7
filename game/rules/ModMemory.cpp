#include "rules/ModMemory.h"

#include "windows/FrmMain.h"
#include "windows/ModBoardPaint.h"
#include "rules/ModClassic.h"
#include "rules/ModDeal.h"
#include "rules/ModGame.h"
#include "stored/ModParams.h"

int32_t memoryLevel = 0;
MemoryPick memoryPick[3];

namespace {

constexpr int kMemoryLayer = 1;

void TurnCard(MemoryPick& pick, const BoardCell& cell, int16_t image) {
  pick.turned = kTrue;
  pick.pickCol = cell.col;
  pick.pickRow = cell.row;
  pick.pickLayer = cell.layer;
  pick.pickCode = tileCodeGrid[cell.col][cell.row][cell.layer];
  pick.pickImage = image;
}

bool IsPickedCell(const MemoryPick& pick, int column, int row) {
  return pick.turned && pick.pickCol == column && pick.pickRow == row && pick.pickLayer == kMemoryLayer;
}

void DrawFace(const plat::POINT& face, const std::string& code, Flag decoy) {
  DrawTileFace(face.x, face.y, kMemoryLayer, code, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth,
               decoy);
}

}  // namespace

std::string MemoryBoardFile(int32_t level) { return level == 0 ? "Memory easy.lay" : "Memory Hard.lay"; }

void ScrambleMemoryFaces() {
  FillTileKindPool();
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) memoryFaceGrid[c][r][kMemoryLayer] = DrawTileKind();
}

MemoryClickOutcome MemoryTileClick(const BoardCell& cell, int16_t image) {
  if (!IsAnchorCell(cell.col, cell.row, cell.layer) || boardGrid[cell.col][cell.row][cell.layer] != 1)
    return MemoryClickOutcome::Ignored;
  MemoryPick& first = memoryPick[1];
  MemoryPick& second = memoryPick[2];
  if (!first.turned) {
    TurnCard(first, cell, image);
    return MemoryClickOutcome::Turned;
  }
  if (first.pickCol == cell.col && first.pickRow == cell.row) {
    first.turned = kFalse;
    return MemoryClickOutcome::TurnedBack;
  }
  if (second.turned) return MemoryClickOutcome::Waiting;
  TurnCard(second, cell, image);
  if (first.pickCode == second.pickCode) {
    boardGrid[first.pickCol][first.pickRow][first.pickLayer] = 0;
    boardGrid[second.pickCol][second.pickRow][second.pickLayer] = 0;
    tileCount = static_cast<int16_t>(tileCount - 2);
    first.turned = kFalse;
    second.turned = kFalse;
    return MemoryClickOutcome::PairTaken;
  }
  second.turned = kFalse;
  TurnCard(first, cell, image);
  return MemoryClickOutcome::Mismatch;
}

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
        DrawFace(face, memoryFaceGrid[c][r][kMemoryLayer], kTrue);
      } else {
        DrawTileBack(face.x, face.y, kMemoryLayer, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth);
      }
      ++count;
    }
    for (int k = 1; k <= 2; ++k)
      if (IsPickedCell(memoryPick[k], c, r)) DrawFace(face, tileCodeGrid[c][r][kMemoryLayer], kFalse);
    if (parameters.highlightStyle != 0 && hoverActive && c == hoverCol && r == hoverRow && hoverLayer == kMemoryLayer)
      DrawHighlight(face.x, face.y, kFaceHeight, kFaceWidth);
  }
  paintTally = count;
  FrmMain& frm = MainWindow();
  frm.lblCountTiles.SetCaption(std::to_string(count));
  frm.lblTime.SetCaption(ElapsedTimeText(elapsedSeconds));
  PresentBoard();
}
