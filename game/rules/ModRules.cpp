/*
 * Decides which tiles are free and which codes match. A tile covers two columns and two rows from
 * its anchor cell, so neighbours are found by looking at nearby anchors.
 */
#include "rules/ModRules.h"

namespace {

bool HoldsTile(const BoardGrid& grid, int column, int row, int layer) {
  return GridCell(grid, column, row, layer) >= 1;
}

// A neighbour two columns away touches this tile when its anchor row differs by at most one.
bool SideOpen(const BoardGrid& grid, int column, int row, int layer) {
  for (int r = row - 1; r <= row + 1; ++r)
    if (HoldsTile(grid, column, r, layer)) return false;
  return true;
}

int Digit(const std::string& code) {
  if (code.size() < 2 || code[1] < '0' || code[1] > '9') return 0;
  return code[1] - '0';
}

}  // namespace

Flag IsTileFree(int16_t column, int16_t row, int16_t layer, const BoardGrid& grid) {
  bool leftOpen = column == kFirstAnchorColumn || SideOpen(grid, column - 2, row, layer);
  bool rightOpen = column == kLastAnchorColumn || SideOpen(grid, column + 2, row, layer);
  bool topOpen = true;
  // A covering tile is anchored at most one column and one row away, on the next layer only.
  if (layer < kTopLayer) {
    // Column 34 never holds a tile, so a tile of column 33 looks only at 32 and 33.
    int lastColumn = column == kLastAnchorColumn ? column : column + 1;
    for (int c = column - 1; c <= lastColumn && topOpen; ++c)
      for (int r = row - 1; r <= row + 1; ++r)
        if (HoldsTile(grid, c, r, layer + 1)) topOpen = false;
  }
  return ToFlag(topOpen && (leftOpen || rightOpen));
}

// Codes without a digit in second place count as digit 0, so two empty codes match.
bool TileCodesMatch(const std::string& a, const std::string& b) {
  std::string letterA = a.substr(0, 1);
  std::string letterB = b.substr(0, 1);
  if (letterA != letterB) return false;
  return Digit(a) == Digit(b) || letterA == "F" || letterA == "S";
}

int16_t CountAvailableMoves(const std::vector<std::string>& codes) {
  // The rule is symmetric, so each unordered pair is tested once.
  int count = 0;
  // Pairs may share a tile: three A5 give 3.
  for (size_t i = 1; i < codes.size(); ++i)
    for (size_t j = i + 1; j < codes.size(); ++j)
      if (TileCodesMatch(codes[i], codes[j])) ++count;
  return static_cast<int16_t>(count);
}
