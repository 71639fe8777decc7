/*
 * Checks the free-tile rule, the matching rule and the count of available moves, mostly with
 * tables of cases. The IsTileFree tests place tiles straight into the global boardGrid, so they
 * reset it around their work to keep one test's tiles out of the next. The code tests need no
 * board.
 */
#include "rules/ModRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One tile under test, the other tiles around it, and whether it should be free. The name is
// printed when the case fails.
struct FreeCase {
  const char* name;
  BoardCell tile;
  std::vector<BoardCell> others;
  bool free;
};

TEST(IsTileFree, NeighboursAndCovers) {
  const FreeCase cases[] = {
      {"alone", {10, 10, 1}, {}, true},
      {"left neighbour only", {10, 10, 1}, {{8, 10, 1}}, true},
      {"right neighbour only", {10, 10, 1}, {{12, 10, 1}}, true},
      {"both sides level", {10, 10, 1}, {{8, 10, 1}, {12, 10, 1}}, false},
      {"half offset both sides", {10, 10, 1}, {{8, 11, 1}, {12, 9, 1}}, false},
      {"half offset other way", {10, 10, 1}, {{8, 9, 1}, {12, 11, 1}}, false},
      {"left two rows down does not touch", {10, 10, 1}, {{8, 12, 1}, {12, 10, 1}}, true},
      {"right two rows up does not touch", {10, 10, 1}, {{8, 10, 1}, {12, 8, 1}}, true},
      {"side tiles on another layer", {10, 10, 2}, {{8, 10, 1}, {12, 10, 1}, {10, 10, 1}}, true},
      {"covered exactly", {10, 10, 1}, {{10, 10, 2}}, false},
      {"top-left quarter covered", {10, 10, 1}, {{9, 9, 2}}, false},
      {"bottom-right quarter covered", {10, 10, 1}, {{11, 11, 2}}, false},
      {"half covered from the left", {10, 10, 1}, {{9, 10, 2}}, false},
      {"layer above two columns right", {10, 10, 1}, {{12, 10, 2}}, true},
      {"layer above two rows up", {10, 10, 1}, {{10, 8, 2}}, true},
      {"two layers above does not cover", {10, 10, 1}, {{10, 10, 3}}, true},
      {"column 1 with right neighbour", {1, 10, 1}, {{3, 10, 1}}, true},
      {"column 1 covered", {1, 10, 1}, {{1, 10, 2}}, false},
      {"column 33 with left neighbour", {33, 10, 1}, {{31, 10, 1}}, true},
      {"column 33 ignores column 34 above", {33, 10, 1}, {{34, 10, 2}}, true},
      {"column 33 covered from column 32", {33, 10, 1}, {{32, 11, 2}}, false},
      {"layer 5 is never covered", {10, 10, 5}, {{10, 10, 6}, {8, 10, 5}}, true},
      {"layer 5 blocked both sides", {10, 10, 5}, {{8, 10, 5}, {12, 10, 5}}, false},
  };
  for (const FreeCase& fc : cases) {
    ResetBoard();
    for (const BoardCell& o : fc.others) boardGrid[o.col][o.row][o.layer] = 1;
    boardGrid[fc.tile.col][fc.tile.row][fc.tile.layer] = 1;
    // The grid is passed in explicitly; the anchor cell's own value plays no part in the answer.
    EXPECT_EQ(IsTileFree(fc.tile.col, fc.tile.row, fc.tile.layer, boardGrid),
              fc.free ? kTrue : kFalse)
        << fc.name;
  }
  ResetBoard();
}

TEST(IsTileFree, FloorAndNegativeCellsReadAsEmpty) {
  ResetBoard();
  boardGrid[10][10][1] = 1;
  // Both sides and the top hold -1, the floor's value. Testing for non-zero instead of at least 1
  // would report this tile as blocked and covered.
  boardGrid[8][10][1] = -1;
  boardGrid[12][10][1] = -1;
  boardGrid[10][10][2] = -1;
  EXPECT_EQ(IsTileFree(10, 10, 1, boardGrid), kTrue);
  ResetBoard();
}

TEST(IsTileFree, SafeAtTheEdgesOfTheGrid) {
  ResetBoard();
  // Fills the floor and layer 6 as well, so any neighbour inside the grid counts as a tile and
  // only the edge rules can leave a side or the top open.
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) boardGrid[c][r][l] = 1;
  // Every cell, also the outer ones, is answered without leaving the grid.
  const BoardCell edges[] = {{0, 0, 0},  {34, 20, 6}, {0, 20, 1}, {34, 0, 1},
                             {1, 0, 1},  {33, 20, 1}, {17, 10, 0}, {17, 10, 6}};
  // The results are dropped on purpose; these calls only exercise the lookups around the border,
  // such as column -2 for a tile in column 0.
  for (const BoardCell& e : edges) (void)IsTileFree(e.col, e.row, e.layer, boardGrid);
  EXPECT_EQ(IsTileFree(17, 10, 6, boardGrid), kFalse);  // both sides taken on layer 6
  // Layer 6 is full here, but a tile on the top layer is not checked for covers, and column 1
  // counts as open on its left.
  EXPECT_EQ(IsTileFree(1, 10, 5, boardGrid), kTrue);    // column 1, top layer
  EXPECT_EQ(IsTileFree(0, 10, 1, boardGrid), kFalse);   // covered by layer 2
  ResetBoard();
  // The reset leaves layer 6 alone, where no tile ever stands.
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) boardGrid[c][r][kLastLayer] = 0;
}

TEST(IsTileFree, WorksOnAnyBoardShapedGrid) {
  ResetBoard();
  BoardGrid other = {};
  other[5][5][1] = 1;
  other[5][5][2] = 1;
  EXPECT_EQ(IsTileFree(5, 5, 1, other), kFalse);
  // The same cell is empty on the global board and has nothing around it, so it reads as free. A
  // differing answer proves the grid argument is the one used.
  EXPECT_EQ(IsTileFree(5, 5, 1, boardGrid), kTrue);
}

TEST(TileCodesMatch, MatchingRule) {
  struct Case {
    const char* a;
    const char* b;
    bool match;
  } cases[] = {
      {"A5", "A5", true},  {"A5", "A6", false}, {"A5", "V5", false}, {"F1", "F3", true},
      {"F2", "F2", true},  {"S1", "S4", true},  {"F1", "S1", false}, {"W1", "W2", false},
      {"W3", "W3", true},  {"D1", "D2", false}, {"D3", "D3", true},  {"R9", "R9", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileCodesMatch(c.a, c.b), c.match) << c.a << " " << c.b;
    // The swapped call checks that the order does not matter, which CountAvailableMoves relies on
    // when it tests each pair once.
    EXPECT_EQ(TileCodesMatch(c.b, c.a), c.match) << c.b << " " << c.a;
  }
}

// The result is the number of matching pairs, not how many pairs can be taken one after another:
// four flowers give 3 + 2 + 1 = 6 moves, though only two pairs could leave the board.
TEST(CountAvailableMoves, CountsPairsNotDisjointPairs) {
  struct Case {
    std::vector<std::string> free;  // elements 1..n
    int moves;
  } cases[] = {
      {{}, 0},
      {{"A1"}, 0},
      {{"F1", "F3"}, 1},
      {{"W1", "W2"}, 0},
      {{"A5", "V5"}, 0},
      {{"A5", "A5", "A5"}, 3},
      {{"F1", "F2", "F3", "F4"}, 6},
      {{"S1", "S2", "F1"}, 1},
      {{"D1", "D1", "D2", "D2", "R3"}, 2},
      {{"A1", "B1", "A1", "A2"}, 1},
  };
  for (const Case& c : cases) {
    // A real code is used as the filler: if element 0 were read, the case with a single A1 would
    // count 1 instead of 0.
    std::vector<std::string> codes = {"A1"};  // element 0 is never read
    codes.insert(codes.end(), c.free.begin(), c.free.end());
    EXPECT_EQ(CountAvailableMoves(codes), c.moves) << testing::PrintToString(c.free);
  }
  // Here even element 0 is absent, and the count must still be 0.
  EXPECT_EQ(CountAvailableMoves({}), 0);
}

}  // namespace
