/*
 * Runs the memory game on the global board. MemoryTileClick keeps the face-up card in
 * memoryPick[1] and uses memoryPick[2] only while comparing, and ScrambleMemoryFaces redraws the
 * decoys without touching the real codes in tileCodeGrid.
 */
#include "rules/ModMemory.h"

#include "rules/ModClassic.h"
#include "rules/ModDeal.h"

int32_t memoryLevel = 0;
MemoryPick memoryPick[3];

namespace {

void TurnCard(MemoryPick& pick, const BoardCell& cell, int16_t image) {
  pick.turned = kTrue;
  pick.pickCol = cell.col;
  pick.pickRow = cell.row;
  pick.pickLayer = cell.layer;
  pick.pickCode = tileCodeGrid[cell.col][cell.row][cell.layer];
  pick.pickImage = image;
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
  // The layer is not compared because the memory boards use only one. This test precedes the
  // waiting test, so the turned card can be turned back even then.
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
    // Only the flag is cleared; pickImage stays for the caller, which still has to hide that hit
    // area.
    first.turned = kFalse;
    second.turned = kFalse;
    return MemoryClickOutcome::PairTaken;
  }
  // The clicked card takes over element 1, so the next click is compared with it.
  second.turned = kFalse;
  TurnCard(first, cell, image);
  return MemoryClickOutcome::Mismatch;
}
