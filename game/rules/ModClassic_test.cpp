/*
 * Plays the mahjongg rules on a small hand-laid board, without a window. SetUp lays nine tiles and
 * resets the selection, history and counters before each test, since all of this is global state.
 * The click and undo tests go through ClassicTileClick and UndoLastPair and then read the globals.
 * The hint tests pass their own free-tile lists instead of the board's, and the verdict tests set
 * the counters directly.
 */
#include "rules/ModClassic.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "rules/ModTimeAttack.h"

namespace {

// Raises tileCount even if the cell already holds a tile, so each cell is to be laid once per
// reset.
void Place(int c, int r, int l, const std::string& code) {
  boardGrid[c][r][l] = 1;
  tileCodeGrid[c][r][l] = code;
  ++tileCount;
}

// Row 1: F1 A1 A2 F4 side by side (the outer two free); row 5: W1 W3 (both
// free); row 9: A5 under V5; row 13: V5 alone.
class ClassicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the tiles are laid, because it empties the grid and sets tileCount to 0.
    ResetBoard();
    Place(1, 1, 1, "F1");
    Place(3, 1, 1, "A1");
    Place(5, 1, 1, "A2");
    Place(7, 1, 1, "F4");
    Place(1, 5, 1, "W1");
    Place(3, 5, 1, "W3");
    Place(1, 9, 1, "A5");
    Place(1, 9, 2, "V5");
    Place(1, 13, 1, "V5");
    selActive = kFalse;
    hintActive = kFalse;
    // The blank entry fills element 0, which undo does not read, so the first pair taken lands in
    // element 1.
    undoHistory.assign(1, UndoEntry{});
    noMovesWarned = kFalse;
    elapsedSeconds = 0;
    hintsUsed = 0;
    // Not zero, so that a test can see a taken pair set it back.
    timeAttackProgress = 40;
  }
  // Runs after every test, so that a seed fixed by one of them does not carry over to the next.
  void TearDown() override { plat::ReleaseRandomSeed(); }
};

struct ClickCase {
  const char* name;
  std::vector<BoardCell> clicks;  // all but the last set the scene
  TileClickOutcome outcome;
  bool selectedAfter;
  const char* wave;
};

TEST_F(ClassicTest, ClickOutcomeTable) {
  // F1 and F4 match with different digits while W1 and W3 do not, so sharing a letter is not
  // enough by itself.
  const ClickCase cases[] = {
      {"blocked tile, nothing selected", {{3, 1, 1}}, TileClickOutcome::NotFree, false, kNoFreeWave},
      {"blocked tile drops the selection", {{1, 1, 1}, {3, 1, 1}}, TileClickOutcome::NotFree, false, kNoFreeWave},
      {"covered tile is blocked", {{1, 9, 1}}, TileClickOutcome::NotFree, false, kNoFreeWave},
      {"free tile, nothing selected", {{1, 1, 1}}, TileClickOutcome::Selected, true, kSelectWave},
      {"the selected tile again", {{1, 1, 1}, {1, 1, 1}}, TileClickOutcome::Unselected, false, kSelectWave},
      {"W1 then W3 do not match", {{1, 5, 1}, {3, 5, 1}}, TileClickOutcome::NoMatch, false, kNoFreeWave},
      {"F1 then F4 match", {{1, 1, 1}, {7, 1, 1}}, TileClickOutcome::PairTaken, false, kRemoveWave},
      {"V5 on top then V5 below", {{1, 9, 2}, {1, 13, 1}}, TileClickOutcome::PairTaken, false, kRemoveWave},
      {"an empty cell", {{9, 9, 1}}, TileClickOutcome::Ignored, false, nullptr},
      {"outside the anchor cells", {{34, 1, 1}}, TileClickOutcome::Ignored, false, nullptr},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lays the board afresh for each case, because earlier cases take tiles away or leave a
    // selection behind.
    SetUp();
    TileClickOutcome outcome = TileClickOutcome::Ignored;
    int16_t image = 1;
    // Only the outcome of the last click is kept; the clicks before it set the scene. The hit
    // areas are simply numbered from 1.
    for (const BoardCell& cell : c.clicks) outcome = ClassicTileClick(cell, image++);
    EXPECT_EQ(outcome, c.outcome);
    // A set flag is -1, which does not equal true, so it is turned into a bool before the
    // comparison.
    EXPECT_EQ(selActive != 0, c.selectedAfter);
    // The sound is named by its text; equal names need not share an address.
    EXPECT_STREQ(OutcomeWave(outcome), c.wave);
  }
}

TEST_F(ClassicTest, SelectionRecordsCellCodeAndHitArea) {
  // F4 ends its row and is free on its outer side, so the first click selects it.
  ASSERT_EQ(ClassicTileClick({7, 1, 1}, 12), TileClickOutcome::Selected);
  EXPECT_EQ(selCol, 7);
  EXPECT_EQ(selRow, 1);
  EXPECT_EQ(selLayer, 1);
  EXPECT_EQ(selSuit, "F");
  EXPECT_EQ(selRank, 4);
  EXPECT_EQ(selImage, 12);
  // A non-matching free tile is not selected in its place.
  EXPECT_EQ(ClassicTileClick({1, 5, 1}, 3), TileClickOutcome::NoMatch);
  EXPECT_FALSE(selActive);
}

TEST_F(ClassicTest, TakingAPairClearsBothCellsAndRecordsIt) {
  ClassicTileClick({1, 1, 1}, 4);
  ASSERT_EQ(ClassicTileClick({7, 1, 1}, 9), TileClickOutcome::PairTaken);
  EXPECT_EQ(boardGrid[1][1][1], 0);
  EXPECT_EQ(boardGrid[7][1][1], 0);
  // Nine tiles were laid and two are gone.
  EXPECT_EQ(tileCount, 7);
  EXPECT_EQ(timeAttackProgress, 0);
  EXPECT_EQ(tileCodeGrid[1][1][1], "F1");  // codes stay
  // The blank entry of SetUp and the new pair.
  ASSERT_EQ(undoHistory.size(), 2u);
  const UndoEntry& e = undoHistory[1];
  EXPECT_EQ(e.firstCol, 1);
  EXPECT_EQ(e.firstImage, 4);
  EXPECT_EQ(e.firstCode, "F1");
  EXPECT_EQ(e.secondCol, 7);
  EXPECT_EQ(e.secondImage, 9);
  EXPECT_EQ(e.secondCode, "F4");
  // The removed tile no longer takes clicks.
  EXPECT_EQ(ClassicTileClick({1, 1, 1}, 4), TileClickOutcome::Ignored);
}

TEST_F(ClassicTest, UndoBringsPairsBackInReverseOrder) {
  ClassicTileClick({1, 1, 1}, 1);
  ClassicTileClick({7, 1, 1}, 2);  // F1 F4
  ClassicTileClick({1, 9, 2}, 3);
  ClassicTileClick({1, 13, 1}, 4);  // V5 V5
  // Two pairs off the nine tiles leave five.
  EXPECT_EQ(tileCount, 5);
  // A later deal may have left other codes in the cells; undo restores them.
  tileCodeGrid[1][1][1] = "D3";

  auto undone = UndoLastPair();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->firstCode, "V5");
  // Hit area 3 belongs to the first click of the later pair, so the newest entry came back first.
  EXPECT_EQ(undone->firstImage, 3);
  EXPECT_EQ(boardGrid[1][9][2], 1);
  EXPECT_EQ(boardGrid[1][13][1], 1);
  EXPECT_EQ(tileCount, 7);

  undone = UndoLastPair();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->secondCode, "F4");
  EXPECT_EQ(tileCodeGrid[1][1][1], "F1");
  EXPECT_EQ(tileCount, 9);
  // Both entries carry the undone mark by now, so the search runs down to element 0 and finds
  // nothing; the count stays at nine.
  EXPECT_FALSE(UndoLastPair());
  EXPECT_EQ(tileCount, 9);
  EXPECT_EQ(undoHistory.size(), 3u);  // entries stay, marked
  EXPECT_EQ(undoHistory[1].firstCol, -1);
  EXPECT_EQ(undoHistory[2].firstCol, -1);
}

TEST_F(ClassicTest, UndoAfterANewPairBringsTheNewPairFirst) {
  ClassicTileClick({1, 1, 1}, 1);
  ClassicTileClick({7, 1, 1}, 2);
  ASSERT_TRUE(UndoLastPair());
  // The history now holds the undone pair in element 1 and gets the new one in element 2. The
  // search from the end meets the new pair first and on the next call skips the marked one.
  ClassicTileClick({1, 9, 2}, 3);
  ClassicTileClick({1, 13, 1}, 4);
  auto undone = UndoLastPair();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->firstCode, "V5");
  EXPECT_FALSE(UndoLastPair());  // F1 F4 was undone already
}

TEST_F(ClassicTest, UndoReArmsTheWarningAndKeepsClockHintAndUncoveredSelection) {
  ClassicTileClick({1, 1, 1}, 1);
  ClassicTileClick({7, 1, 1}, 2);
  // These values differ from those of SetUp, so the checks can tell what an undo changes, the
  // warning flag, from what it keeps.
  noMovesWarned = kTrue;
  elapsedSeconds = 77;
  hintsUsed = 2;
  hintActive = kTrue;
  ClassicTileClick({1, 5, 1}, 5);  // W1 selected, far from the pair
  ASSERT_TRUE(UndoLastPair());
  EXPECT_FALSE(noMovesWarned);
  EXPECT_EQ(elapsedSeconds, 77);
  EXPECT_EQ(hintsUsed, 2);
  EXPECT_TRUE(hintActive);
  EXPECT_TRUE(selActive);
}

TEST_F(ClassicTest, UndoThatCoversTheSelectedTileDropsTheSelection) {
  ClassicTileClick({1, 9, 2}, 1);
  ClassicTileClick({1, 13, 1}, 2);  // V5 on top of A5 is gone
  ASSERT_EQ(ClassicTileClick({1, 9, 1}, 3), TileClickOutcome::Selected);  // A5 now free
  // V5 returns to layer 2 above the selected A5 at column 1, row 9, which is blocked again and may
  // not stay selected.
  ASSERT_TRUE(UndoLastPair());
  EXPECT_FALSE(selActive);
}

TEST_F(ClassicTest, NoHintWithoutAFreePairOfIdenticalCodes) {
  struct Case {
    const char* name;
    std::vector<std::string> codes;
  };
  // The flower and season cases hold different codes of one letter: a click accepts F1 with F4,
  // but a hint needs identical codes. The first case has just the unused element 0.
  const Case cases[] = {
      {"no free tile", {""}},
      {"one free tile", {"", "A1"}},
      {"two different flowers", {"", "F1", "F2"}},
      {"two different seasons", {"", "S1", "S2"}},
      {"no move at all", {"", "A1", "V1", "W2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One list serves as columns, rows and layers, since no cell is looked up when there is no
    // pair. It is as long as the codes because the shortest list limits the search.
    std::vector<int16_t> cells(c.codes.size(), 1);
    // Set before every call, so the check shows that a failed hint clears an older mark.
    hintActive = kTrue;
    EXPECT_FALSE(ShowHintFrom(c.codes, cells, cells, cells));
    EXPECT_FALSE(hintActive);
    EXPECT_EQ(elapsedSeconds, 0);
    EXPECT_EQ(hintsUsed, 0);
  }
}

TEST_F(ClassicTest, HintMarksAnIdenticalPairAndCharges) {
  const std::vector<std::string> codes = {"", "F1", "A3", "F2", "A3"};
  const std::vector<int16_t> cols = {0, 1, 3, 5, 7};
  const std::vector<int16_t> rows = {0, 1, 1, 1, 1};
  const std::vector<int16_t> layers = {0, 1, 1, 1, 1};
  elapsedSeconds = 65;
  ASSERT_TRUE(ShowHintFrom(codes, cols, rows, layers));
  EXPECT_TRUE(hintActive);
  // 65 seconds and the penalty of 30.
  EXPECT_EQ(elapsedSeconds, 95);
  EXPECT_EQ(hintsUsed, 1);
  // Either A3 may be drawn as the first tile, so the columns are compared as a set. F1 and F2 in
  // columns 1 and 5 must not appear.
  std::set<int> marked = {hintFirst.col, hintSecond.col};
  EXPECT_EQ(marked, (std::set<int>{3, 7}));
  // A second hint costs the same again, even though these lists hold only the one pair.
  ASSERT_TRUE(ShowHintFrom(codes, cols, rows, layers));
  EXPECT_EQ(elapsedSeconds, 125);
  EXPECT_EQ(hintsUsed, 2);
}

TEST_F(ClassicTest, HintDrawsEachTileWithAPartnerAsFirst) {
  const std::vector<std::string> codes = {"", "D1", "W1", "D1"};
  const std::vector<int16_t> cols = {0, 1, 3, 5};
  const std::vector<int16_t> ones = {0, 1, 1, 1};
  std::set<int> firsts;
  // Forty seeds make it very unlikely that one of two equally likely tiles is never drawn first.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    plat::SeedRandomForTests(seed);
    BoardCell a, b;
    ASSERT_TRUE(PickHintPair(codes, cols, ones, ones, a, b));
    EXPECT_NE(a.col, b.col);
    // Column 3 holds W1, which has no partner.
    EXPECT_NE(a.col, 3);
    firsts.insert(a.col);
  }
  EXPECT_EQ(firsts, (std::set<int>{1, 5}));
}

TEST_F(ClassicTest, TickWarnsOncePerPositionAndWinsOnAClearedBoard) {
  startTileCount = 4;
  // Two tiles left and no move is the position that calls for the warning.
  tileCount = 2;
  movesAvailable = 0;
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::NoMovesWarning);
  EXPECT_TRUE(noMovesWarned);
  // The same position again: the flag set by the first call holds the warning back.
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::Playing);
  noMovesWarned = kFalse;  // as an undo does
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::NoMovesWarning);
  movesAvailable = 1;
  noMovesWarned = kFalse;
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::Playing);
  // No moves are left here either, yet an empty board is judged a win and not a warning.
  tileCount = 0;
  movesAvailable = 0;
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::Won);
}

TEST_F(ClassicTest, AnEmptyLayoutIsNotAWin) {
  // Apart from the warning flag, only this value separates the case from the win above, which
  // started with 4 tiles.
  startTileCount = 0;
  tileCount = 0;
  movesAvailable = 0;
  EXPECT_EQ(JudgeClassicPosition(), TickVerdict::Playing);
}

TEST_F(ClassicTest, TileTagsRoundTripAndRefuseStrangers) {
  BoardCell cell;
  ASSERT_TRUE(ParseTileTag("(05,12,1)", cell));
  EXPECT_EQ(cell.col, 5);
  EXPECT_EQ(cell.row, 12);
  EXPECT_EQ(cell.layer, 1);
  // The highest column, row and layer that can anchor a tile.
  ASSERT_TRUE(ParseTileTag("(33,19,5)", cell));
  // Each tag breaks one rule: the length, a separator, a digit, or the range of column, row or
  // layer. Column 34, row 20 and layer 6 exist in the grid but cannot anchor a tile.
  for (const char* bad : {"", "(5,12,1)", "(05,12,1", "(05,12,6)", "(34,01,1)", "(00,01,1)",
                          "(05,20,1)", "(0a,12,1)", "(05;12,1)", "(05,12,0)"})
    EXPECT_FALSE(ParseTileTag(bad, cell)) << bad;
}

TEST(ElapsedTimeText, MinutesAndSecondsWithMinutesPastAnHour) {
  // 754 is 12 * 60 + 34 and 4510 is 75 * 60 + 10. Two digits are the least width, so 40000 gives
  // three digits of minutes, and a negative time counts as zero.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00:00"}, {65, "01:05"}, {754, "12:34"}, {3599, "59:59"},
      {4510, "75:10"}, {40000, "666:40"}, {-5, "00:00"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(ElapsedTimeText(seconds), text) << seconds;
}

}  // namespace
