/*
 * Turns layout files into board grids and back. The game's loader and the preview both go through
 * ReadLayoutCells, which checks the cell line in full before it writes a cell, so a refused file
 * leaves the grid as it was. Reading and writing share ForEachStoredCell, which keeps the
 * character order the same in both directions. LoadLayoutFile and SaveLayoutFile work on the
 * global boardGrid.
 */
#include "rules/ModLayout.h"

#include <vector>

#include "platform/datafolder.h"
#include "platform/files.h"

namespace {

// Cell order of line 3: layer, then row, then column, each from 1.
template <typename Visit>
void ForEachStoredCell(Visit visit) {
  // Counts from 0, one less than the file's own numbering: cell (2, 1, 1) gets 1, (1, 2, 1) gets
  // 34 and (1, 1, 2) gets 680.
  int index = 0;
  for (int l = 1; l <= kTopLayer; ++l)
    for (int r = 1; r <= kLastRow; ++r)
      for (int c = 1; c <= kLastColumn; ++c) visit(c, r, l, index++);
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes)) return false;
  lines = plat::SplitLines(bytes);
  return true;
}

// Reads line 3 into layers 1-5 of grid, each cell the value of its digit,
// when every one of its first 3400 characters is a digit from 0 to highest.
// Anchors outside columns 1-33 / rows 1-19 stay 0; tiles counts the 1s.
bool ReadLayoutCells(const std::string& path, char highest, BoardGrid& grid, int16_t& tiles,
                     std::string* description) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines) || lines.size() < 3) return false;
  const std::string& cells = lines[2];
  if (cells.size() < static_cast<size_t>(kLayoutCellCount)) return false;
  for (int i = 0; i < kLayoutCellCount; ++i)
    if (cells[i] < '0' || cells[i] > highest) return false;

  int count = 0;
  // Only the value 1 counts as a tile: with highest '9' a digit 7 is stored as 7 but leaves count
  // alone.
  ForEachStoredCell([&](int c, int r, int l, int index) {
    int16_t value = IsAnchorCell(c, r, l) ? static_cast<int16_t>(cells[index] - '0') : 0;
    grid[c][r][l] = value;
    if (value == 1) ++count;
  });
  // At most 33 * 19 * 5 = 3135 anchors can hold a tile, so the count fits 16 bits.
  tiles = static_cast<int16_t>(count);
  if (description) *description = lines[1];
  return true;
}

}  // namespace

bool ReadLayoutFile(const std::string& path, BoardGrid& grid, int16_t& tiles,
                    std::string* description) {
  return ReadLayoutCells(path, '1', grid, tiles, description);
}

bool ReadLayoutPreview(const std::string& path, BoardGrid& grid) {
  int16_t tiles = 0;
  return ReadLayoutCells(path, '9', grid, tiles, nullptr);
}

bool IsLayoutFileReadable(const std::string& path) {
  BoardGrid scratch;
  int16_t tiles = 0;
  return ReadLayoutFile(path, scratch, tiles, nullptr);
}

// Needs only two lines, so a file whose cells are unusable can still give its description.
bool ReadLayoutDescription(const std::string& path, std::string& description) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines) || lines.size() < 2) return false;
  description = lines[1];
  return true;
}

std::string LayoutFilePath(const std::string& fileName) { return plat::StoredFilePath("\\Layouts\\" + fileName); }

std::string LayoutSavePath(const std::string& fileName) { return plat::SaveFilePath("\\Layouts\\" + fileName); }

std::vector<std::string> LayoutFileNames(const std::string& pattern) {
  return plat::ListStoredFiles("\\Layouts", pattern);
}

bool LoadLayoutFile(const std::string& fileName) {
  if (!plat::IsPlainFileName(fileName)) return false;
  int16_t tiles = 0;
  // Reads straight into the live board without a copy; the counters change only after success.
  if (!ReadLayoutFile(LayoutFilePath(fileName), boardGrid, tiles, nullptr))
    return false;
  tileCount = tiles;
  neededTiles = 0;
  return true;
}

std::string LayoutFileText(const BoardGrid& grid, const std::string& description) {
  std::string cells(kLayoutCellCount, '0');
  // Any value but 1 becomes '0', so a preview's other digits are lost. A 1 outside the anchor
  // cells is written, yet reading drops it.
  ForEachStoredCell([&](int c, int r, int l, int index) {
    if (grid[c][r][l] == 1) cells[index] = '1';
  });
  return std::string(kLayoutFormatMark) + "\r\n" + description + "\r\n" + cells + "\r\n";
}

bool IsLayoutDescriptionOk(const std::string& description) {
  return description.find_first_of("\r\n") == std::string::npos;
}

bool SaveLayoutFile(const std::string& path, const std::string& description) {
  // A line break would split the description and leave a file no reader takes.
  if (!IsLayoutDescriptionOk(description)) return false;
  return plat::WriteFileAtomic(path, LayoutFileText(boardGrid, description));
}
