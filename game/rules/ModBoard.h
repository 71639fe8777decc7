// The board model every part of the game reads and changes: where tiles
// stand, which code each carries, the code list and kind pool the deal draws
// from, and the counters of the running game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Flag.h"

// Grid bounds. Tiles are anchored only in columns 1-33, rows 1-19, layers 1-5;
// the outer cells exist so that the neighbour tests never leave the grid.
constexpr int kLastColumn = 34;
constexpr int kLastRow = 20;
constexpr int kLastLayer = 6;
constexpr int kFirstAnchorColumn = 1;
constexpr int kLastAnchorColumn = 33;
constexpr int kFirstAnchorRow = 1;
constexpr int kLastAnchorRow = 19;
constexpr int kTopLayer = 5;
constexpr int kKindCount = 72;

// Inner size of the board picture in pixels.
constexpr int32_t kBoardPictureWidth = 933;
constexpr int32_t kBoardPictureHeight = 677;

// A board grid indexed [column][row][layer]. Layers 1-5: 1 where a tile is
// anchored, 0 elsewhere; layer 0 is the floor (-1); layer 6 stays 0.
using BoardGrid = int16_t[kLastColumn + 1][kLastRow + 1][kLastLayer + 1];

// One cell of the board: the anchor of a tile.
struct BoardCell {
  int16_t col = 0;
  int16_t row = 0;
  int16_t layer = 0;
  bool operator==(const BoardCell&) const = default;
};

extern BoardGrid boardGrid;
// The board the layout chooser previews; same shape as boardGrid.
extern BoardGrid previewGrid;
// Code dealt to each anchored tile, layers 0-5; left in place when a tile is
// removed.
extern std::string tileCodeGrid[kLastColumn + 1][kLastRow + 1][kTopLayer + 1];
// Layer 1: the decoy faces of the memory game's extreme level.
extern std::string memoryFaceGrid[kLastColumn + 1][kLastRow + 1][2];

// The 72 codes, each preceded by a comma; kind k is the code after the k-th comma.
extern std::string tileCodeList;
// Kinds not yet drawn, ascending, in elements 1..n; element 0 holds 0.
extern std::vector<int16_t> tileKindPool;

extern int16_t tileCount;
extern int16_t neededTiles;
extern int16_t paintTally;
extern int32_t elapsedSeconds;
extern int16_t hintsUsed;
// 0 designer, 1 mahjongg game, 2 memory game, 99 ending.
extern int32_t gameMode;
// How the layout chooser was closed: 0 play, 1 edit, 2 new, 3 cancel.
extern int32_t layoutChoice;
extern int16_t designLayer;
extern int32_t boardWidth;
extern int32_t boardHeight;
extern int16_t movesAvailable;
extern Flag noMovesWarned;
extern Flag midiAvailable;
extern Flag waveAvailable;

// The full code list, in kind order.
extern const char* const kTileCodeList;

// Value of a grid cell, 0 for any cell outside the grid.
int16_t GridCell(const BoardGrid& grid, int column, int row, int layer);
bool IsAnchorCell(int column, int row, int layer);

void ResetBoard();
// The kind pool full again: kinds 1-72 in elements 1-72, 0 in element 0.
void FillTileKindPool();
int16_t CountTilesOnLayer(const BoardGrid& grid, int32_t layer);
void SortIntegers(std::vector<int16_t>& values, int32_t lo, int32_t hi);
// True for one of the 42 codes of the list ("A1", "F4", "D3"...).
bool IsTileCode(const std::string& code);
// The code of kind 1-72 ("A1" ... "D3"), empty for any other number.
std::string TileCodeOfKind(int kind);
