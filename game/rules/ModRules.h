// The two rules of the game: a tile may be taken only when it is free, and
// two tiles only together when they match.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ModBoard.h"

// kTrue when the tile anchored at the cell has its top open and at least one
// side open. Works on any board-shaped grid; cells outside the grid read as
// empty.
Flag IsTileFree(int16_t column, int16_t row, int16_t layer, const BoardGrid& grid);

// Matching rule of the mahjongg game: same letter and same digit, or two
// flowers, or two seasons.
bool TileCodesMatch(const std::string& a, const std::string& b);

// Matching pairs among elements 1..n of codes (element 0 is not read).
int16_t CountAvailableMoves(const std::vector<std::string>& codes);
