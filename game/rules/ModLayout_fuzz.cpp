// Layout files as a player or another program may leave them: the game's
// loader and the chooser's reading of lines 2 and 3 must refuse or read them
// without ever touching a cell outside layers 1-5.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "rules/ModBoard.h"
#include "rules/ModLayout.h"
#include "platform/files.h"

namespace {

std::string layoutPath;

void FillWithMark(BoardGrid& grid, int16_t mark) {
  for (auto& column : grid)
    for (auto& row : column)
      for (int16_t& cell : row) cell = mark;
}

bool SameGrid(const BoardGrid& a, const BoardGrid& b) { return std::memcmp(a, b, sizeof(BoardGrid)) == 0; }

// What a usable file must load as: every anchor cell from its character of
// line 3, every stored cell outside the anchors 0, every other cell untouched.
void CheckLoadedGrid(const BoardGrid& before, const BoardGrid& grid, const std::string& cells,
                     int16_t tiles) {
  int counted = 0;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) {
        bool stored = c >= 1 && r >= 1 && l >= 1 && l <= kTopLayer;
        if (!stored) {
          FUZZ_CHECK(grid[c][r][l] == before[c][r][l]);
          continue;
        }
        size_t index = (l - 1) * 680 + (r - 1) * 34 + (c - 1);
        int16_t expected = (cells[index] == '1' && IsAnchorCell(c, r, l)) ? 1 : 0;
        FUZZ_CHECK(grid[c][r][l] == expected);
        counted += expected;
      }
  FUZZ_CHECK(tiles == counted);
}

// The preview's grid: every anchor cell the value of its digit, every
// stored cell outside the anchors 0, every other cell untouched.
void CheckPreviewGrid(const BoardGrid& before, const BoardGrid& grid, const std::string& cells) {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) {
        bool stored = c >= 1 && r >= 1 && l >= 1 && l <= kTopLayer;
        if (!stored) {
          FUZZ_CHECK(grid[c][r][l] == before[c][r][l]);
          continue;
        }
        size_t index = (l - 1) * 680 + (r - 1) * 34 + (c - 1);
        FUZZ_CHECK(grid[c][r][l] == (IsAnchorCell(c, r, l) ? cells[index] - '0' : 0));
      }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = fuzz::MakeProgramFolder();
  std::string layouts = folder + "/Layouts";
  if (mkdir(layouts.c_str(), 0755) != 0) std::abort();
  layoutPath = layouts + "/Fuzzed.lay";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PutFile(layoutPath, bytes);
  const std::vector<std::string> lines = plat::SplitLines(bytes);
  const bool usable = lines.size() >= 3 && lines[2].size() >= static_cast<size_t>(kLayoutCellCount) &&
                      lines[2].find_first_not_of("01") >= static_cast<size_t>(kLayoutCellCount);

  // The game's loader, into boardGrid, found without regard to letter case.
  static BoardGrid before;
  FillWithMark(boardGrid, 7);
  std::memcpy(before, boardGrid, sizeof(BoardGrid));
  tileCount = 1234;
  neededTiles = 56;
  bool loaded = LoadLayoutFile("FUZZED.LAY");
  FUZZ_CHECK(loaded == usable);
  if (loaded) {
    CheckLoadedGrid(before, boardGrid, lines[2], tileCount);
    FUZZ_CHECK(neededTiles == 0);
  } else {
    FUZZ_CHECK(SameGrid(before, boardGrid));
    FUZZ_CHECK(tileCount == 1234 && neededTiles == 56);
  }

  // The chooser: the description alone for its list, then lines 2 and 3
  // into the preview grid.
  std::string description = "unchanged";
  bool described = ReadLayoutDescription(layoutPath, description);
  FUZZ_CHECK(described == (lines.size() >= 2));
  FUZZ_CHECK(described ? description == lines[1] : description == "unchanged");
  FUZZ_CHECK(description.find_first_of("\r\n") == std::string::npos);

  // The preview keeps any digit as its value.
  const bool digits = lines.size() >= 3 && lines[2].size() >= static_cast<size_t>(kLayoutCellCount) &&
                      lines[2].find_first_not_of("0123456789") >= static_cast<size_t>(kLayoutCellCount);
  FillWithMark(previewGrid, -3);
  std::memcpy(before, previewGrid, sizeof(BoardGrid));
  bool shown = ReadLayoutPreview(layoutPath, previewGrid);
  FUZZ_CHECK(shown == digits);
  if (shown) {
    CheckPreviewGrid(before, previewGrid, lines[2]);
  } else {
    FUZZ_CHECK(SameGrid(before, previewGrid));
  }
  FUZZ_CHECK(IsLayoutFileReadable(layoutPath) == usable);

  FillWithMark(previewGrid, -3);
  std::memcpy(before, previewGrid, sizeof(BoardGrid));
  int16_t previewTiles = -1;
  std::string previewDescription = "unchanged";
  bool previewed = ReadLayoutFile(layoutPath, previewGrid, previewTiles, &previewDescription);
  FUZZ_CHECK(previewed == usable);
  if (previewed) {
    CheckLoadedGrid(before, previewGrid, lines[2], previewTiles);
    FUZZ_CHECK(previewDescription == lines[1]);
    // What the designer would write back reads as the same board.
    std::string again = LayoutFileText(previewGrid, previewDescription);
    fuzz::PutFile(layoutPath, again);
    static BoardGrid reread;
    std::memcpy(reread, before, sizeof(BoardGrid));
    int16_t rereadTiles = -1;
    std::string rereadDescription;
    FUZZ_CHECK(ReadLayoutFile(layoutPath, reread, rereadTiles, &rereadDescription));
    FUZZ_CHECK(SameGrid(reread, previewGrid));
    FUZZ_CHECK(rereadTiles == previewTiles && rereadDescription == previewDescription);
  } else {
    FUZZ_CHECK(SameGrid(before, previewGrid));
    FUZZ_CHECK(previewTiles == -1 && previewDescription == "unchanged");
  }
  return 0;
}
