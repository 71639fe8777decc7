/*
 * Plays the mahjongg game on the shared board model. A tile click changes the selection or takes a
 * pair; the pair is appended to undoHistory, from which an undo puts it back. The sel globals
 * describe the selected tile and count only while selActive is set. Element 0 of undoHistory and
 * of the free-tile lists holds no entry, so loops cover elements from 1 on. The tick's verdict
 * reads tileCount and movesAvailable, and movesAvailable must be brought up to date elsewhere
 * first.
 */
#include "rules/ModClassic.h"

#include <cstdio>

#include "platform/random.h"
#include "rules/ModRules.h"
#include "rules/ModTimeAttack.h"

Flag gameEnded = kFalse;
int16_t startTileCount = 0;

namespace {

// The caller makes sure that at + 1 lies inside text. "12" gives 1 * 10 + 2; on failure value
// keeps what it held.
bool ReadTwoDigits(const std::string& text, size_t at, int& value) {
  if (text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9') return false;
  value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  return true;
}

// Indexes the grid unchecked, so the cell must have passed IsAnchorCell.
bool HoldsTile(const BoardCell& cell) { return boardGrid[cell.col][cell.row][cell.layer] == 1; }

bool SameCell(const BoardCell& cell, int16_t col, int16_t row, int16_t layer) {
  return cell.col == col && cell.row == row && cell.layer == layer;
}

// Joins the two stored parts again: "F" and 4 give "F4".
std::string SelectedCode() { return selSuit + std::to_string(selRank); }

void SelectTile(const BoardCell& cell, int16_t image) {
  const std::string& code = tileCodeGrid[cell.col][cell.row][cell.layer];
  selActive = kTrue;
  selCol = cell.col;
  selRow = cell.row;
  selLayer = cell.layer;
  selSuit = code.substr(0, 1);
  // A code without a digit in second place gets rank 0.
  selRank = static_cast<int16_t>(code.size() >= 2 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0);
  selImage = image;
}

// The selected tile becomes the first of the entry and the clicked one the second. Only the grid
// cells are cleared; the codes stay in tileCodeGrid, so the second code can still be read.
void TakePair(const BoardCell& cell, int16_t image) {
  boardGrid[cell.col][cell.row][cell.layer] = 0;
  boardGrid[selCol][selRow][selLayer] = 0;
  // Ends the selection but leaves its other values, from which the entry below is filled.
  selActive = kFalse;
  tileCount = static_cast<int16_t>(tileCount - 2);
  timeAttackProgress = 0;
  UndoEntry entry;
  entry.firstCol = selCol;
  entry.firstRow = selRow;
  entry.firstLayer = selLayer;
  entry.firstImage = selImage;
  entry.firstCode = SelectedCode();
  entry.secondCol = cell.col;
  entry.secondRow = cell.row;
  entry.secondLayer = cell.layer;
  entry.secondImage = image;
  entry.secondCode = tileCodeGrid[cell.col][cell.row][cell.layer];
  undoHistory.push_back(entry);
}

}  // namespace

bool ParseTileTag(const std::string& tag, BoardCell& cell) {
  // The length is tested first so that the fixed positions can be read. In "(05,12,1)" the digits
  // stand at 1-2, 4-5 and 7.
  if (tag.size() != 9 || tag[0] != '(' || tag[3] != ',' || tag[6] != ',' || tag[8] != ')') return false;
  int col = 0;
  int row = 0;
  if (!ReadTwoDigits(tag, 1, col) || !ReadTwoDigits(tag, 4, row)) return false;
  if (tag[7] < '0' || tag[7] > '9') return false;
  int layer = tag[7] - '0';
  if (!IsAnchorCell(col, row, layer)) return false;
  // Written only after every check, so a refused tag leaves the caller's cell as it was.
  cell = {static_cast<int16_t>(col), static_cast<int16_t>(row), static_cast<int16_t>(layer)};
  return true;
}

TileClickOutcome ClassicTileClick(const BoardCell& cell, int16_t image) {
  // The bounds test has to come first because HoldsTile does not check its indexes.
  if (!IsAnchorCell(cell.col, cell.row, cell.layer) || !HoldsTile(cell)) return TileClickOutcome::Ignored;
  if (!IsTileFree(cell.col, cell.row, cell.layer, boardGrid)) {
    selActive = kFalse;
    return TileClickOutcome::NotFree;
  }
  if (!selActive) {
    SelectTile(cell, image);
    return TileClickOutcome::Selected;
  }
  // Has to come before the code comparison: the tile would match its own code and be taken as a
  // pair with itself, lowering tileCount by two for one tile.
  if (SameCell(cell, selCol, selRow, selLayer)) {
    selActive = kFalse;
    return TileClickOutcome::Unselected;
  }
  if (!TileCodesMatch(SelectedCode(), tileCodeGrid[cell.col][cell.row][cell.layer])) {
    selActive = kFalse;
    return TileClickOutcome::NoMatch;
  }
  TakePair(cell, image);
  return TileClickOutcome::PairTaken;
}

const char* OutcomeWave(TileClickOutcome outcome) {
  switch (outcome) {
    case TileClickOutcome::NotFree:
    case TileClickOutcome::NoMatch:
      return kNoFreeWave;
    case TileClickOutcome::Selected:
    case TileClickOutcome::Unselected:
      return kSelectWave;
    case TileClickOutcome::PairTaken:
      return kRemoveWave;
    case TileClickOutcome::Ignored:
      break;
  }
  return nullptr;
}

std::optional<UndoEntry> UndoLastPair() {
  // The test runs before the decrement, so the body sees size - 1 down to 1, newest first. A
  // history of size 0 or 1 is not entered.
  for (size_t i = undoHistory.size(); i-- > 1;) {
    UndoEntry& entry = undoHistory[i];
    if (entry.firstCol == -1) continue;
    // Copied before firstCol is overwritten below, so the caller gets the real column.
    UndoEntry restored = entry;
    tileCodeGrid[entry.firstCol][entry.firstRow][entry.firstLayer] = entry.firstCode;
    tileCodeGrid[entry.secondCol][entry.secondRow][entry.secondLayer] = entry.secondCode;
    boardGrid[entry.firstCol][entry.firstRow][entry.firstLayer] = 1;
    boardGrid[entry.secondCol][entry.secondRow][entry.secondLayer] = 1;
    // No tile is anchored in column -1, so it marks the entry as undone. The entry stays in the
    // history and later undos skip it.
    entry.firstCol = -1;
    // The position has changed, so the warning may be given again.
    noMovesWarned = kFalse;
    tileCount = static_cast<int16_t>(tileCount + 2);
    // A tile put back over (or beside) the selected one may have blocked it.
    if (selActive && !IsTileFree(selCol, selRow, selLayer, boardGrid)) selActive = kFalse;
    return restored;
  }
  return std::nullopt;
}

bool PickHintPair(const std::vector<std::string>& codes, const std::vector<int16_t>& cols,
                  const std::vector<int16_t>& rows, const std::vector<int16_t>& layers,
                  BoardCell& first, BoardCell& second) {
  size_t n = codes.size();
  if (cols.size() < n) n = cols.size();
  if (rows.size() < n) n = rows.size();
  if (layers.size() < n) n = layers.size();
  // Drawing a free tile until one has a partner of identical code picks each
  // such tile with equal chance; drawing among those tiles does the same
  // without looping when there is none.
  std::vector<size_t> partnerOf(n, 0);
  std::vector<size_t> candidates;
  // Codes "", F1, A3, F2, A3 give candidates 2 and 4, each the other's partner. F1 and F2 stay out
  // because a hint needs identical codes, although a click may accept more.
  for (size_t a = 1; a < n; ++a)
    for (size_t i = 1; i < n; ++i)
      if (i != a && codes[i] == codes[a]) {
        partnerOf[a] = i;
        candidates.push_back(a);
        break;
      }
  if (candidates.empty()) return false;
  plat::Randomize();
  size_t pick = static_cast<size_t>(plat::Rnd() * static_cast<double>(candidates.size()));
  // Keeps the index inside the list even if the draw came to 1.
  if (pick >= candidates.size()) pick = candidates.size() - 1;
  size_t a = candidates[pick];
  size_t i = partnerOf[a];
  first = {cols[a], rows[a], layers[a]};
  second = {cols[i], rows[i], layers[i]};
  return true;
}

// Every successful call charges again, even while a hint is already marked: from 65 seconds two
// calls lead to 95 and then 125.
Flag ShowHintFrom(const std::vector<std::string>& codes, const std::vector<int16_t>& cols,
                  const std::vector<int16_t>& rows, const std::vector<int16_t>& layers) {
  BoardCell first;
  BoardCell second;
  if (!PickHintPair(codes, cols, rows, layers, first, second)) {
    hintActive = kFalse;
    return kFalse;
  }
  hintFirst = first;
  hintSecond = second;
  hintActive = kTrue;
  elapsedSeconds += kHintPenaltySeconds;
  hintsUsed = static_cast<int16_t>(hintsUsed + 1);
  return kTrue;
}

TickVerdict JudgeClassicPosition() {
  if (tileCount == 0) return startTileCount > 0 ? TickVerdict::Won : TickVerdict::Playing;
  if (movesAvailable == 0 && tileCount > 0 && !noMovesWarned) {
    // Makes the next tick on this position report Playing; UndoLastPair clears the flag.
    noMovesWarned = kTrue;
    return TickVerdict::NoMovesWarning;
  }
  return TickVerdict::Playing;
}

std::string ElapsedTimeText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  // The longest result, for the largest 32-bit value, has 8 digits of minutes and takes 12 bytes
  // with its end mark.
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
  return text;
}
