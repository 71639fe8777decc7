/*
 * Holds the board model's globals and the operations that reset, read, count and sort them.
 * ResetBoard refills the code list and the kind pool together, because a kind number from the pool
 * gets its code by its place in that list. GridCell checks its indexes; code that indexes the
 * grids directly must keep to the bounds itself.
 */
#include "rules/ModBoard.h"

#include <algorithm>
#include <utility>

BoardGrid boardGrid = {};
BoardGrid previewGrid = {};
std::string tileCodeGrid[kLastColumn + 1][kLastRow + 1][kTopLayer + 1];
std::string memoryFaceGrid[kLastColumn + 1][kLastRow + 1][2];

std::string tileCodeList;
std::vector<int16_t> tileKindPool;

int16_t tileCount = 0;
int16_t neededTiles = 0;
int16_t paintTally = 0;
int32_t elapsedSeconds = 0;
int16_t hintsUsed = 0;
int32_t gameMode = 0;
int32_t layoutChoice = 0;
int16_t designLayer = 0;
int32_t boardWidth = 0;
int32_t boardHeight = 0;
int16_t movesAvailable = 0;
Flag noMovesWarned = kFalse;
Flag midiAvailable = kFalse;
Flag waveAvailable = kFalse;

// Every entry takes three characters, so the comma of kind k stands at 3 * (k - 1). The F, S and W
// codes are listed once and the others twice: 54 + 12 + 6 = 72 kinds.
const char* const kTileCodeList =
    ",A1,A1,A2,A2,A3,A3,A4,A4,A5,A5,A6,A6,A7,A7,A8,A8,A9,A9"
    ",V1,V1,V2,V2,V3,V3,V4,V4,V5,V5,V6,V6,V7,V7,V8,V8,V9,V9"
    ",R1,R1,R2,R2,R3,R3,R4,R4,R5,R5,R6,R6,R7,R7,R8,R8,R9,R9"
    ",F1,F2,F3,F4"
    ",S1,S2,S3,S4"
    ",W1,W2,W3,W4"
    ",D1,D1,D2,D2,D3,D3";

int16_t GridCell(const BoardGrid& grid, int column, int row, int layer) {
  if (column < 0 || column > kLastColumn || row < 0 || row > kLastRow || layer < 0 ||
      layer > kLastLayer)
    return 0;
  return grid[column][row][layer];
}

bool IsAnchorCell(int column, int row, int layer) {
  return column >= kFirstAnchorColumn && column <= kLastAnchorColumn && row >= kFirstAnchorRow &&
         row <= kLastAnchorRow && layer >= 1 && layer <= kTopLayer;
}

// Layer 6, the dealt codes, the clock, the hint count and the game mode keep their values; a
// caller that needs them fresh sets them itself.
void ResetBoard() {
  boardWidth = kBoardPictureWidth;
  boardHeight = kBoardPictureHeight;
  for (int c = 0; c <= kLastColumn; ++c) {
    for (int r = 0; r <= kLastRow; ++r) {
      for (int l = 1; l <= kTopLayer; ++l) boardGrid[c][r][l] = 0;
      // Below zero, so that a count of values above zero finds no tile on the floor.
      boardGrid[c][r][0] = -1;
    }
  }
  designLayer = 1;
  tileCount = 0;
  paintTally = 0;
  neededTiles = 4;
  tileCodeList = kTileCodeList;
  FillTileKindPool();
}

void FillTileKindPool() {
  tileKindPool.resize(kKindCount + 1);
  for (int i = 0; i <= kKindCount; ++i) tileKindPool[i] = static_cast<int16_t>(i);
}

int16_t CountTilesOnLayer(const BoardGrid& grid, int32_t layer) {
  if (layer < 0 || layer > kLastLayer) return 0;
  int16_t count = 0;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      if (grid[c][r][layer] > 0) ++count;
  return count;
}

namespace {

// Partitions around the middle value. Both scans stop at values equal to it, which keeps them
// inside the range. {5, 3, 1} swaps 5 and 1, then 3 with itself, and ends with i = 2 and j = 0, so
// both parts are single elements.
void QuickSort(std::vector<int16_t>& values, int32_t lo, int32_t hi) {
  if (lo >= hi) return;
  int16_t pivot = values[(lo + hi) / 2];
  int32_t i = lo;
  int32_t j = hi;
  do {
    while (values[i] < pivot) ++i;
    while (values[j] > pivot) --j;
    if (j < i) break;
    std::swap(values[i], values[j]);
    ++i;
    --j;
  } while (j >= i);
  QuickSort(values, lo, j);
  QuickSort(values, i, hi);
}

}  // namespace

void SortIntegers(std::vector<int16_t>& values, int32_t lo, int32_t hi) {
  // Indexes beyond the array are brought back inside it.
  lo = std::max<int32_t>(lo, 0);
  // The size is made signed before the subtraction: an empty array gives hi = -1, below lo, and
  // nothing is sorted.
  hi = std::min<int32_t>(hi, static_cast<int32_t>(values.size()) - 1);
  QuickSort(values, lo, hi);
}

// Steps from comma to comma in tileCodeList, so the list must be filled first. Kind 19 stops at
// offset 54 and gives V1.
std::string TileCodeOfKind(int kind) {
  if (kind < 1) return {};
  size_t pos = std::string::npos;
  for (int k = 0; k < kind; ++k) {
    pos = tileCodeList.find(',', pos == std::string::npos ? 0 : pos + 1);
    if (pos == std::string::npos) return {};
  }
  return tileCodeList.substr(pos + 1, 2);
}

// The comma in front ties the match to the start of an entry; without it "1," would be found too.
bool IsTileCode(const std::string& code) {
  return code.size() == 2 && std::string(kTileCodeList).find("," + code) != std::string::npos;
}
