#include "rules/ModMemory.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "rules/ModDeal.h"
#include "stored/ModHallFame.h"

namespace {

class MemoryClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoard();
    memoryPick[1] = MemoryPick{};
    memoryPick[2] = MemoryPick{};
    // A row of four on layer 1: "F1", "F2" (blocked on both sides by the
    // mahjongg rule), "A1", "A1".
    const char* codes[] = {"F1", "F2", "A1", "A1"};
    for (int i = 0; i < 4; ++i) {
      boardGrid[3 + 2 * i][3][1] = 1;
      tileCodeGrid[3 + 2 * i][3][1] = codes[i];
    }
    tileCount = 4;
  }
  void TearDown() override {
    ResetBoard();
    memoryPick[1] = MemoryPick{};
    memoryPick[2] = MemoryPick{};
  }
};

TEST_F(MemoryClickTest, TurnTurnBackMismatchAndPair) {
  struct Step {
    int col;
    int16_t image;
    MemoryClickOutcome outcome;
    bool turned;    // element 1 after the click
    int turnedCol;  // its column when turned
    const char* turnedCode;
    int tiles;
  };
  const Step steps[] = {
      {5, 2, MemoryClickOutcome::Turned, true, 5, "F2", 4},  // a blocked tile turns too
      {5, 2, MemoryClickOutcome::TurnedBack, false, 0, "", 4},
      {3, 1, MemoryClickOutcome::Turned, true, 3, "F1", 4},
      {5, 2, MemoryClickOutcome::Mismatch, true, 5, "F2", 4},  // F1 then F2 is no pair
      {7, 3, MemoryClickOutcome::Mismatch, true, 7, "A1", 4},  // only the last card shows
      {9, 4, MemoryClickOutcome::PairTaken, false, 0, "", 2},
      {9, 4, MemoryClickOutcome::Ignored, false, 0, "", 2},  // the tile has gone
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.col);
    EXPECT_EQ(MemoryTileClick(BoardCell{static_cast<int16_t>(s.col), 3, 1}, s.image), s.outcome);
    EXPECT_EQ(memoryPick[1].turned != 0, s.turned);
    EXPECT_EQ(memoryPick[2].turned, kFalse);
    if (s.turned) {
      EXPECT_EQ(memoryPick[1].pickCol, s.turnedCol);
      EXPECT_EQ(memoryPick[1].pickRow, 3);
      EXPECT_EQ(memoryPick[1].pickCode, s.turnedCode);
      EXPECT_EQ(memoryPick[1].pickImage, s.image);
    }
    EXPECT_EQ(tileCount, s.tiles);
  }
  // The pair left the board, the others stay; the hit areas to hide are
  // the first card's and the clicked one's.
  EXPECT_EQ(boardGrid[7][3][1], 0);
  EXPECT_EQ(boardGrid[9][3][1], 0);
  EXPECT_EQ(boardGrid[3][3][1], 1);
  EXPECT_EQ(boardGrid[5][3][1], 1);
  EXPECT_EQ(memoryPick[1].pickImage, 3);
}

TEST_F(MemoryClickTest, ASecondCardStillComparedTakesNoClick) {
  MemoryTileClick(BoardCell{3, 3, 1}, 1);
  memoryPick[2].turned = kTrue;
  EXPECT_EQ(MemoryTileClick(BoardCell{5, 3, 1}, 2), MemoryClickOutcome::Waiting);
  EXPECT_EQ(memoryPick[1].pickCol, 3);
  EXPECT_EQ(tileCount, 4);
}

// The scramble takes 735 codes from the deal's pool, refilled first: each
// run of 72 draws holds every kind once, 15 kinds are taken from the last
// refill and the next deal goes on from the 57 left.
TEST(ScrambleMemoryFaces, DrawsFromTheDealsPoolWithoutRepeatsPerRun) {
  plat::SeedRandomForTests(7);
  ResetBoard();
  tileKindPool.resize(10);  // whatever an earlier deal left
  ScrambleMemoryFaces();
  EXPECT_EQ(tileKindPool.size(), 58u);
  std::vector<std::string> drawn;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) drawn.push_back(memoryFaceGrid[c][r][1]);
  ASSERT_EQ(drawn.size(), 735u);
  std::multiset<std::string> kinds;
  for (int k = 1; k <= kKindCount; ++k) kinds.insert(TileCodeOfKind(k));
  for (size_t run = 0; run + 72 <= drawn.size(); run += 72)
    EXPECT_EQ(std::multiset<std::string>(drawn.begin() + run, drawn.begin() + run + 72), kinds) << run;
  for (const std::string& code : drawn) ASSERT_TRUE(kinds.count(code)) << code;
  // A deal of two tiles side by side takes one more kind.
  boardGrid[3][3][1] = 1;
  boardGrid[5][3][1] = 1;
  ASSERT_TRUE(DealTiles());
  EXPECT_EQ(tileKindPool.size(), 57u);
  plat::ReleaseRandomSeed();
  ResetBoard();
}

// Level -> board -> ranking; a mahjongg layout described like a memory
// ranking keeps a ranking of its own.
TEST(MemoryLevels, BoardAndRankingOfEachLevel) {
  struct Case {
    int32_t level;
    const char* board;
    const char* ranking;
  };
  const Case cases[] = {{0, "Memory easy.lay", "Memory Easy"},
                        {1, "Memory Hard.lay", "Memory Hard"},
                        {2, "Memory Hard.lay", "Memory Hard"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MemoryBoardFile(c.level), c.board) << c.level;
    EXPECT_EQ(RankingSectionFor(2, c.level, "Memory Easy"), c.ranking) << c.level;
  }
  struct Layout {
    const char* description;
    const char* ranking;
  };
  const Layout layouts[] = {{"Memory Easy", "Memory Easy (Mahjongg)"},
                            {"memory HARD", "memory HARD (Mahjongg)"},
                            {"Memory board (easy)", "Memory board (easy)"},
                            {"Traditional", "Traditional"}};
  for (const Layout& l : layouts) EXPECT_EQ(RankingSectionFor(1, 0, l.description), l.ranking) << l.description;
}

}  // namespace
