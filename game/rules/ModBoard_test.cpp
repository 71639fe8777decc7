/*
 * Checks the board model through its globals, which the tests in this process share, so those that
 * read the board or the code list call ResetBoard first. SortIntegers is compared with std::sort
 * on random arrays and then tried on ranges that are empty, single or too long. The remaining
 * checks use fixed values at the edges of the grid and of the code list.
 */
#include "rules/ModBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(ResetBoard, LaysTheFloorAndEmptiesLayersOneToFive) {
  boardGrid[3][4][2] = 1;
  boardGrid[0][0][0] = 7;
  boardGrid[5][5][6] = 9;  // layer 6 is not written
  tileCount = 12;
  neededTiles = 0;
  designLayer = 4;
  paintTally = 3;
  ResetBoard();
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) {
      EXPECT_EQ(boardGrid[c][r][0], -1);
      for (int l = 1; l <= kTopLayer; ++l) EXPECT_EQ(boardGrid[c][r][l], 0);
    }
  EXPECT_EQ(boardGrid[5][5][6], 9);
  // A reset would leave the 9 in layer 6, so it is cleared by hand for the tests that follow.
  boardGrid[5][5][6] = 0;
  EXPECT_EQ(tileCount, 0);
  EXPECT_EQ(neededTiles, 4);
  EXPECT_EQ(designLayer, 1);
  EXPECT_EQ(paintTally, 0);
  EXPECT_EQ(boardWidth, 933);
  EXPECT_EQ(boardHeight, 677);
  ASSERT_EQ(tileKindPool.size(), 73u);
  for (int i = 0; i <= 72; ++i) EXPECT_EQ(tileKindPool[i], i);
  // 72 codes of two characters, each with its comma, make 216.
  EXPECT_EQ(tileCodeList.size(), 216u);
}

TEST(ResetBoard, LeavesCodesAndGameCountersAlone) {
  tileCodeGrid[4][4][1] = "R7";
  elapsedSeconds = 77;
  gameMode = 2;
  ResetBoard();
  EXPECT_EQ(tileCodeGrid[4][4][1], "R7");
  EXPECT_EQ(elapsedSeconds, 77);
  EXPECT_EQ(gameMode, 2);
  gameMode = 0;
}

TEST(TileCodeList, KindsNameTheCodeAfterTheirComma) {
  ResetBoard();
  // The kinds sit where the letter groups meet: A ends at 18, R starts at 37, F runs from 55 to 58
  // and D starts at 67. The numbers 0, 73 and -1 lie outside the list.
  struct Case {
    int kind;
    const char* code;
  } cases[] = {{1, "A1"}, {2, "A1"}, {18, "A9"}, {19, "V1"}, {37, "R1"}, {55, "F1"},
               {58, "F4"}, {59, "S1"}, {63, "W1"}, {66, "W4"}, {67, "D1"}, {72, "D3"},
               {0, ""},    {73, ""},   {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(TileCodeOfKind(c.kind), c.code) << c.kind;
}

TEST(CountTilesOnLayer, CountsCellsAboveZero) {
  ResetBoard();
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 0), 0);  // the floor's -1 is not counted
  boardGrid[1][1][1] = 1;
  boardGrid[33][19][1] = 1;
  boardGrid[0][20][1] = 1;  // outer cells count too
  boardGrid[5][5][2] = 1;
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 1), 3);
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 2), 1);
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 3), 0);
  // Layers 7 and -1 lie just outside 0-6 and are refused before the grid is read.
  EXPECT_EQ(CountTilesOnLayer(boardGrid, 7), 0);
  EXPECT_EQ(CountTilesOnLayer(boardGrid, -1), 0);
  ResetBoard();
}

TEST(GridCell, ReadsZeroOutsideTheGrid) {
  ResetBoard();
  // The corner is inside the grid and returns its floor value; each index below is one step past
  // an edge.
  EXPECT_EQ(GridCell(boardGrid, 0, 0, 0), -1);
  EXPECT_EQ(GridCell(boardGrid, -1, 5, 1), 0);
  EXPECT_EQ(GridCell(boardGrid, 35, 5, 1), 0);
  EXPECT_EQ(GridCell(boardGrid, 5, 21, 1), 0);
  EXPECT_EQ(GridCell(boardGrid, 5, -1, 1), 0);
  EXPECT_EQ(GridCell(boardGrid, 5, 5, 7), 0);
}

TEST(SortIntegers, AgreesWithStdSort) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 gen(7);
  for (int round = 0; round < 300; ++round) {
    int size = 1 + round % 40;
    std::vector<int16_t> values(size);
    // Every third round draws from -3 to 3, which fills the longer arrays with duplicates.
    std::uniform_int_distribution<int> dist(round % 3 == 0 ? -3 : -1000, round % 3 == 0 ? 3 : 1000);
    for (auto& v : values) v = static_cast<int16_t>(dist(gen));
    // The range at times leaves out the first or last element, which must then stay in place. The
    // size conditions keep lo from passing hi.
    int lo = size > 2 ? static_cast<int>(gen() % 2) : 0;
    int hi = size - 1 - (size > 3 ? static_cast<int>(gen() % 2) : 0);
    std::vector<int16_t> expected = values;
    std::sort(expected.begin() + lo, expected.begin() + hi + 1);
    SortIntegers(values, lo, hi);
    EXPECT_EQ(values, expected) << "round " << round;
  }
}

TEST(SortIntegers, EdgeCases) {
  ResetBoard();
  std::vector<int16_t> pool = tileKindPool;
  // The -1 moves to element 1 and kinds 1-39 shift up by one, while element 0 stays outside the
  // sorted range.
  pool[40] = -1;
  SortIntegers(pool, 1, 72);
  EXPECT_EQ(pool[0], 0);
  EXPECT_EQ(pool[1], -1);
  EXPECT_TRUE(std::is_sorted(pool.begin() + 1, pool.end()));

  std::vector<int16_t> same = {5, 3, 1};
  SortIntegers(same, 1, 1);
  EXPECT_EQ(same, (std::vector<int16_t>{5, 3, 1}));
  // A lower index above the upper one is an empty range and changes nothing.
  SortIntegers(same, 2, 0);
  EXPECT_EQ(same, (std::vector<int16_t>{5, 3, 1}));
  SortIntegers(same, 0, 10);  // an upper index past the end sorts to the end
  EXPECT_EQ(same, (std::vector<int16_t>{1, 3, 5}));
  std::vector<int16_t> empty;
  SortIntegers(empty, 0, 5);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
