/*
 * Runs the backward deal on the real board globals: the fixture places tiles in boardGrid, fixes
 * the random seed and records hook calls, then DealTiles runs and the tests read tileCodeGrid,
 * dealtPairs, tileKindPool and the game counters. Because that state is global, SetUp and TearDown
 * put it back around each test, and a test that goes through several layouts calls ResetBoard
 * before placing the next. Solvability is checked by replaying dealtPairs on a copy of the board.
 */
#include "rules/ModDeal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/random.h"
#include "rules/ModGame.h"
#include "rules/ModHooks.h"
#include "rules/ModMemory.h"
#include "rules/ModRules.h"
#include "rules/ModTimeAttack.h"
#include "stored/ModParams.h"

namespace {

// The classic five-layer turtle.
const std::vector<BoardCell>& Turtle() {
  static std::vector<BoardCell> cells = [] {
    std::vector<BoardCell> t;
    // Anchors step by two columns because a tile is two cells wide; tiles two apart touch without
    // overlapping.
    auto row = [&](int layer, int row, int firstCol, int count) {
      for (int i = 0; i < count; ++i)
        t.push_back({static_cast<int16_t>(firstCol + 2 * i), static_cast<int16_t>(row),
                     static_cast<int16_t>(layer)});
    };
    const int widths[] = {12, 8, 10, 12, 12, 10, 8, 12};
    // Centres each row on the widest one: width 12 starts at column 4 and ends at 26, width 8
    // starts at 8 and ends at 22, so both have their middle at 15.
    for (int i = 0; i < 8; ++i) row(1, 2 + 2 * i, 4 + (12 - widths[i]), widths[i]);
    // Row 9 lies half a tile between rows 8 and 10, so these three end tiles each touch two rows.
    // They bring the bottom layer to 84 + 3 = 87.
    row(1, 9, 2, 1);
    row(1, 9, 28, 2);
    for (int i = 0; i < 6; ++i) row(2, 4 + 2 * i, 10, 6);
    for (int i = 0; i < 4; ++i) row(3, 6 + 2 * i, 12, 4);
    for (int i = 0; i < 2; ++i) row(4, 8 + 2 * i, 14, 2);
    // The cap overlaps all four tiles of layer 4 (columns 14 and 16, rows 8 and 10). The total is
    // 87 + 36 + 16 + 4 + 1 = 144, two tiles for each of the 72 kinds.
    row(5, 9, 15, 1);
    return t;
  }();
  return cells;
}

// Six tiles on three layers that a single random pass deals only about
// half of the time.
const std::vector<BoardCell> kFlakySix = {{4, 3, 1}, {6, 2, 1}, {2, 3, 1},
                                          {6, 1, 2}, {7, 1, 3}, {5, 1, 3}};

// What the deal reported through gameHooks; a failed deal must leave it untouched, since the hooks
// are called from the reset that follows a success.
struct HookCalls {
  std::vector<Flag> playLabels;
  int hallFame = 0;
  int music = 0;
};

class Deal : public testing::Test {
 protected:
  void SetUp() override {
    ResetBoard();
    SetDefaultParameters();
    // RetriesOvercomeRandomDeadEnds lowers this global to 1, so each test sets it again.
    maxDealAttempts = kDefaultDealAttempts;
    musicStartedByDeal = kFalse;
    midiAvailable = kFalse;
    dealError = 0;
    // The deal calls Randomize before every draw; the fixed seed keeps the results repeatable all
    // the same.
    plat::SeedRandomForTests(1234);
    calls_ = HookCalls{};
    gameHooks.showPlayLabels = [this](Flag shown) { calls_.playLabels.push_back(shown); };
    gameHooks.showMainHallFame = [this] { ++calls_.hallFame; };
    gameHooks.playMusic = [this] { ++calls_.music; };
    InstallParameterHooks();  // the deal reads the settings below
  }
  void TearDown() override {
    plat::ReleaseRandomSeed();
    // The hooks capture this fixture, which is destroyed after the test, so they must not outlive
    // it.
    gameHooks = GameHooks{};
    parameters = ParameterRecord{};
    midiAvailable = kFalse;
    musicStartedByDeal = kFalse;
    ResetBoard();
  }
  // Adds tiles without clearing the board or touching any code. Call ResetBoard first when another
  // layout was placed before, or the deal counts the tiles of both.
  void Place(const std::vector<BoardCell>& cells) {
    for (const BoardCell& c : cells) boardGrid[c.col][c.row][c.layer] = 1;
    tileCount = static_cast<int16_t>(cells.size());
  }
  // A game in progress that a deal must reset, or leave alone when it fails.
  void StartSomeGame() {
    // Each value differs from what a new game sets (lives 2 against 5, three undo entries against
    // one), so both a reset and its absence can be seen.
    elapsedSeconds = 321;
    hintsUsed = 2;
    selActive = kTrue;
    hintActive = kTrue;
    memoryPick[1].turned = kTrue;
    memoryPick[2].turned = kTrue;
    timeAttackLives = 2;
    timeAttackProgress = 64;
    noMovesWarned = kTrue;
    undoHistory.resize(3);
    undoHistory[1].firstCode = "A1";
  }
  HookCalls calls_;
};

// Returns a reference, so tests also use it to overwrite a code.
std::string& CodeAt(const BoardCell& c) { return tileCodeGrid[c.col][c.row][c.layer]; }

TEST_F(Deal, TakeTileKindDrawsFromThePoolInOrderAndRefills) {
  EXPECT_EQ(TakeTileKind(1), "A1");  // kind 1
  // Slot 0 is not a kind and counts in the size: 72 means 71 kinds are left.
  ASSERT_EQ(tileKindPool.size(), 72u);
  EXPECT_EQ(tileKindPool[0], 0);
  EXPECT_EQ(tileKindPool[1], 2);
  // Taking a kind closes the gap, so every later kind moves down one position.
  EXPECT_EQ(TakeTileKind(54), "F1");  // kind 55 now sits at 54
  EXPECT_EQ(TakeTileKind(70), "D3");  // the last kind
  ASSERT_EQ(tileKindPool.size(), 70u);
  for (size_t i = 1; i + 1 < tileKindPool.size(); ++i) EXPECT_LT(tileKindPool[i], tileKindPool[i + 1]);

  std::vector<int16_t> before = tileKindPool;
  EXPECT_EQ(TakeTileKind(0), "");
  // After three draws 69 kinds are left, so 70 is the first position past the end.
  EXPECT_EQ(TakeTileKind(70), "");
  EXPECT_EQ(TakeTileKind(-3), "");
  EXPECT_EQ(tileKindPool, before);

  // Emptying the pool hands out the rest of the 72 codes, then refills it.
  std::map<std::string, int> seen = {{"A1", 1}, {"F1", 1}, {"D3", 1}};
  for (int left = 69, i = 0; left >= 1; --left, ++i) {
    // The step of 17 spreads the draws over the pool, and the remainder keeps the position within
    // 1 to left.
    seen[TakeTileKind(static_cast<int16_t>(1 + (i * 17) % left))]++;
    if (left > 1) {
      // The last draw is left out because it refills the pool at once, which the check after the
      // loop covers.
      EXPECT_EQ(tileKindPool.size(), static_cast<size_t>(left));
    }
  }
  ASSERT_EQ(tileKindPool.size(), 73u);
  for (int i = 0; i <= 72; ++i) EXPECT_EQ(tileKindPool[i], i);
  for (int kind = 1; kind <= 72; ++kind) {
    std::string code = TileCodeOfKind(kind);
    // Codes starting with F, S or W belong to one kind, the others to two. With 42 distinct codes
    // that gives 12 + 2 * 30 = 72 kinds.
    int copies = code[0] == 'F' || code[0] == 'S' || code[0] == 'W' ? 1 : 2;
    EXPECT_EQ(seen[code], copies) << code;
  }
}

TEST_F(Deal, FixedLayouts) {
  struct Case {
    const char* name;
    std::vector<BoardCell> cells;
    bool dealt;
  } cases[] = {
      {"empty layout", {}, true},
      {"two side by side", {{5, 5, 1}, {7, 5, 1}}, true},
      {"two far apart", {{1, 1, 1}, {33, 19, 1}}, true},
      {"odd count", {{5, 5, 1}, {7, 5, 1}, {9, 5, 1}}, false},
      {"single tile", {{5, 5, 1}}, false},
      {"two stacked", {{5, 5, 1}, {5, 5, 2}}, false},
      {"three rows of two", {{5, 5, 1}, {7, 5, 1}, {5, 7, 1}, {7, 7, 1}, {5, 9, 1}, {7, 9, 1}},
       true},
  };
  for (const Case& c : cases) {
    ResetBoard();
    Place(c.cells);
    dealError = 0;
    EXPECT_EQ(DealTiles(), c.dealt ? kTrue : kFalse) << c.name;
    EXPECT_EQ(dealError, c.dealt ? 0 : 1) << c.name;
    if (c.dealt) {
      EXPECT_EQ(dealtPairs.size() * 2, c.cells.size()) << c.name;
      // A pair uses up one kind, not two: six tiles take three kinds from the full pool and leave
      // 73 - 3 = 70 entries.
      EXPECT_EQ(tileKindPool.size(), 73 - c.cells.size() / 2) << c.name;
    }
  }
}

TEST_F(Deal, TwoSideBySideShareOneCode) {
  Place({{5, 5, 1}, {7, 5, 1}});
  ASSERT_EQ(DealTiles(), kTrue);
  EXPECT_EQ(tileCodeGrid[5][5][1].size(), 2u);
  EXPECT_EQ(tileCodeGrid[5][5][1], tileCodeGrid[7][5][1]);
}

TEST_F(Deal, TheLastTwoBottomTilesAreNotTakenAsAPartner) {
  // Free list: C, D (layer 2), then A, B, the only tiles of layer 1. C is
  // the first tile; its partner is never A or B.
  const BoardCell c{20, 5, 2}, d{24, 5, 2}, a{5, 5, 1}, b{9, 5, 1};
  // A single seed could draw D by luck. The draw is among D, A and B, so 40 seeds make it very
  // likely that A or B comes up and has to be rejected.
  for (int seed = 0; seed < 40; ++seed) {
    plat::SeedRandomForTests(seed);
    ResetBoard();
    Place({c, d, a, b});
    ASSERT_EQ(DealTiles(), kTrue) << seed;
    // The second pair is A and B themselves: with just two free tiles left, the partner is taken
    // without the bottom-layer rule.
    ASSERT_EQ(dealtPairs.size(), 2u);
    const DealtPair& top = dealtPairs[0];
    EXPECT_EQ(std::tie(top.first.col, top.first.row, top.first.layer),
              std::tie(c.col, c.row, c.layer));
    EXPECT_EQ(std::tie(top.second.col, top.second.row, top.second.layer),
              std::tie(d.col, d.row, d.layer))
        << seed;
  }
}

TEST_F(Deal, APartnerThatIsAlwaysRejectedEndsTheDeal) {
  // H covers G; the only other free tiles are the two of layer 1, which the
  // rule keeps from H, so every draw is rejected until the draw limit.
  Place({{10, 5, 3}, {10, 5, 2}, {20, 5, 1}, {24, 5, 1}});
  StartSomeGame();
  // Each pass gives up after 999 rejected draws, and all 50 passes end the same way, as the free
  // list does not change between draws.
  EXPECT_EQ(DealTiles(), kFalse);
  EXPECT_EQ(dealError, 1);
  EXPECT_EQ(elapsedSeconds, 321);
  EXPECT_TRUE(calls_.playLabels.empty());
}

TEST_F(Deal, SuccessResetsTheNewGame) {
  Place({{5, 5, 1}, {7, 5, 1}});
  StartSomeGame();
  ASSERT_EQ(DealTiles(), kTrue);
  EXPECT_EQ(elapsedSeconds, 0);
  EXPECT_EQ(hintsUsed, 0);
  EXPECT_EQ(selActive, kFalse);
  EXPECT_EQ(hintActive, kFalse);
  EXPECT_EQ(memoryPick[1].turned, kFalse);
  EXPECT_EQ(memoryPick[2].turned, kFalse);
  EXPECT_EQ(timeAttackLives, 5);
  EXPECT_EQ(timeAttackProgress, 0);
  EXPECT_EQ(noMovesWarned, kFalse);
  ASSERT_EQ(undoHistory.size(), 1u);
  EXPECT_EQ(undoHistory[0].firstCode, "");
  EXPECT_EQ(calls_.playLabels, std::vector<Flag>{kTrue});
  EXPECT_EQ(calls_.hallFame, 1);
}

TEST_F(Deal, FailureLeavesTheRunningGameAsItWas) {
  ResetBoard();
  Place(Turtle());
  ASSERT_EQ(DealTiles(), kTrue);
  StartSomeGame();
  // The successful deal above already called the hooks; clearing the record leaves just the calls
  // of the failing deals.
  calls_ = HookCalls{};
  std::string codes[kLastColumn + 1][kLastRow + 1][kTopLayer + 1];
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kTopLayer; ++l) codes[c][r][l] = tileCodeGrid[c][r][l];
  // The turtle used up the pool and so refilled it. Taking one kind makes it partial, which tells
  // a restored pool from a freshly filled one.
  TakeTileKind(3);
  std::vector<int16_t> pool = tileKindPool;
  std::vector<DealtPair> pairs = dealtPairs;

  // The second layout has an even count but unequal stacks of two and four. Taking one tile from
  // each stack twice leaves two tiles on top of each other, with one free, so every pass fails.
  const std::vector<BoardCell> layouts[] = {
      {{5, 5, 1}, {7, 5, 1}, {9, 5, 1}},                       // odd: fails at once
      {{4, 4, 1}, {4, 4, 2}, {10, 4, 1}, {10, 4, 2}, {10, 4, 3}, {10, 4, 4}},  // never dealable
  };
  for (const auto& layout : layouts) {
    ResetBoard();
    // Put back after ResetBoard, so that the comparison below sees the effect of the deal alone.
    tileKindPool = pool;
    Place(layout);
    EXPECT_EQ(DealTiles(), kFalse);
    EXPECT_EQ(dealError, 1);
    EXPECT_EQ(elapsedSeconds, 321);
    EXPECT_EQ(hintsUsed, 2);
    EXPECT_EQ(selActive, kTrue);
    EXPECT_EQ(timeAttackLives, 2);
    EXPECT_EQ(timeAttackProgress, 64);
    EXPECT_EQ(noMovesWarned, kTrue);
    EXPECT_EQ(undoHistory.size(), 3u);
    EXPECT_EQ(tileKindPool, pool);
    EXPECT_EQ(dealtPairs.size(), pairs.size());
    for (int c = 0; c <= kLastColumn; ++c)
      for (int r = 0; r <= kLastRow; ++r)
        for (int l = 0; l <= kTopLayer; ++l) ASSERT_EQ(tileCodeGrid[c][r][l], codes[c][r][l]);
  }
  EXPECT_TRUE(calls_.playLabels.empty());
  EXPECT_EQ(calls_.hallFame, 0);
}

TEST_F(Deal, HardLevelKeepsThePreviousCodes) {
  Place(Turtle());
  ASSERT_EQ(DealTiles(), kTrue);
  std::vector<std::string> before;
  for (const BoardCell& c : Turtle()) before.push_back(CodeAt(c));
  std::vector<int16_t> pool = tileKindPool;
  parameters.hardLevel = 1;
  StartSomeGame();
  EXPECT_EQ(DealTiles(), kTrue);
  EXPECT_EQ(elapsedSeconds, 0);
  EXPECT_EQ(undoHistory.size(), 1u);
  // No tile lacks a code, so nothing is drawn, yet the new game is still reset.
  EXPECT_EQ(tileKindPool, pool);
  EXPECT_TRUE(dealtPairs.empty());
  for (size_t i = 0; i < Turtle().size(); ++i) EXPECT_EQ(CodeAt(Turtle()[i]), before[i]);

  // Two tiles beyond the earlier layout have no code: they are dealt as a
  // pair, the others keep theirs.
  const BoardCell added[] = {{1, 18, 1}, {3, 18, 1}};
  for (const BoardCell& c : added) {
    boardGrid[c.col][c.row][c.layer] = 1;
    CodeAt(c) = "";
  }
  EXPECT_EQ(DealTiles(), kTrue);
  EXPECT_TRUE(IsTileCode(CodeAt(added[0])));
  EXPECT_EQ(CodeAt(added[0]), CodeAt(added[1]));
  // dealtPairs holds just the pair dealt now, not the 72 pairs of the turtle.
  ASSERT_EQ(dealtPairs.size(), 1u);
  for (size_t i = 0; i < Turtle().size(); ++i) EXPECT_EQ(CodeAt(Turtle()[i]), before[i]);

  // One more such tile cannot be paired, nor can the whole odd board.
  boardGrid[1][1][1] = 1;
  CodeAt({1, 1, 1}) = "";
  StartSomeGame();
  // The deal first tries the one codeless tile alone, then the whole board of 147 tiles; both
  // counts are odd.
  EXPECT_EQ(DealTiles(), kFalse);
  EXPECT_EQ(dealError, 1);
  EXPECT_EQ(CodeAt({1, 1, 1}), "");
  EXPECT_EQ(elapsedSeconds, 321);
}

// A stored hard level on the first game of a run, with no code dealt yet:
// every tile is dealt, so no two tiles show one blank face and match.
TEST_F(Deal, HardLevelDealsABoardThatHasNoCodesYet) {
  Place(Turtle());
  for (const BoardCell& c : Turtle()) CodeAt(c) = "";
  // Shows that a tile counts as dealt by IsTileCode, not by having some text in its cell.
  CodeAt(Turtle()[7]) = "Q9";  // not a tile code either
  parameters.hardLevel = 1;
  ASSERT_EQ(DealTiles(), kTrue);
  EXPECT_EQ(dealtPairs.size(), Turtle().size() / 2);
  std::map<std::string, int> perCode;
  for (const BoardCell& c : Turtle()) {
    EXPECT_TRUE(IsTileCode(CodeAt(c))) << c.col << "," << c.row << "," << c.layer;
    ++perCode[CodeAt(c)];
  }
  // 72 pairs draw every kind of a full pool once, which gives all 42 distinct codes.
  EXPECT_EQ(perCode.size(), 42u);
  for (const DealtPair& pair : dealtPairs) EXPECT_EQ(CodeAt(pair.first), CodeAt(pair.second));
}

TEST_F(Deal, MusicStartsWithTheFirstDealOnlyWhenNotStartedAtStartUp) {
  struct Case {
    Flag enabled, atStart, midi;
    int starts;
  } cases[] = {
      {kTrue, kFalse, kTrue, 1},  {kTrue, kTrue, kTrue, 0},   {kFalse, kFalse, kTrue, 0},
      {kTrue, kFalse, kFalse, 0},
  };
  // No tiles are placed: an empty board deals successfully, which is all the music start needs.
  for (const Case& c : cases) {
    musicStartedByDeal = kFalse;
    calls_ = HookCalls{};
    parameters.musicEnabled = c.enabled;
    parameters.musicAtStart = c.atStart;
    midiAvailable = c.midi;
    ASSERT_EQ(DealTiles(), kTrue);
    // The second deal must not start the music again, so a count of 1 also proves that
    // musicStartedByDeal holds it back.
    ASSERT_EQ(DealTiles(), kTrue);
    EXPECT_EQ(calls_.music, c.starts);
    EXPECT_EQ(musicStartedByDeal, c.starts ? kTrue : kFalse);
  }
}

TEST_F(Deal, AFullPoolGivesEachKindOnceToTheTurtle) {
  Place(Turtle());
  ASSERT_EQ(Turtle().size(), 144u);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(DealTiles(), kTrue);
    std::map<std::string, int> counts;
    for (const BoardCell& c : Turtle()) counts[CodeAt(c)]++;
    EXPECT_EQ(counts.size(), 42u);
    for (const auto& [code, n] : counts) {
      bool single = code[0] == 'F' || code[0] == 'S' || code[0] == 'W';
      // Each kind goes to two tiles, so a code with one kind shows up twice and a code with two
      // kinds four times: 12 * 2 + 30 * 4 = 144.
      EXPECT_EQ(n, single ? 2 : 4) << code;
    }
    EXPECT_EQ(tileKindPool.size(), 73u);  // the next deal starts from a full pool again
  }
}

// Takes the pairs in the order dealt on a copy of the board: every pair must
// be free, match and carry one code, and the board must end empty.
void ExpectLegalGame(const std::vector<BoardCell>& layout) {
  // All layers are copied, the empty border ones included, so IsTileFree meets no unset cell.
  BoardGrid board;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) board[c][r][l] = boardGrid[c][r][l];
  ASSERT_EQ(dealtPairs.size() * 2, layout.size());
  std::set<std::tuple<int, int, int>> used;
  for (const DealtPair& p : dealtPairs) {
    // Both tiles are checked before either is removed: they have to be free at the same time, as a
    // player takes them together.
    for (const BoardCell& t : {p.first, p.second}) {
      ASSERT_EQ(board[t.col][t.row][t.layer], 1);
      ASSERT_EQ(IsTileFree(t.col, t.row, t.layer, board), kTrue);
      ASSERT_EQ(CodeAt(t), p.code);
      used.insert({t.col, t.row, t.layer});
    }
    ASSERT_TRUE(TileCodesMatch(CodeAt(p.first), CodeAt(p.second)));
    board[p.first.col][p.first.row][p.first.layer] = 0;
    board[p.second.col][p.second.row][p.second.layer] = 0;
  }
  // Catches a pair that names one tile twice, which the checks above would let through because the
  // tile is still on the board for both.
  EXPECT_EQ(used.size(), layout.size());
}

TEST_F(Deal, EveryDealCanBeCleared) {
  const std::vector<BoardCell> layouts[] = {
      Turtle(),
      kFlakySix,
      {{5, 5, 1}, {7, 6, 1}, {9, 5, 1}, {11, 4, 1}, {6, 5, 2}, {10, 5, 2}, {8, 5, 3}, {8, 5, 4}},
  };
  for (const auto& layout : layouts) {
    for (int seed = 0; seed < 150; ++seed) {
      plat::SeedRandomForTests(seed);
      ResetBoard();
      Place(layout);
      ASSERT_EQ(DealTiles(), kTrue) << "seed " << seed;
      ExpectLegalGame(layout);
    }
  }
}

TEST_F(Deal, RetriesOvercomeRandomDeadEnds) {
  // The first draw decides. (5,1,3) goes with (7,1,3) or (2,3,1), each half of the time; the
  // second choice ends with (6,1,2) lying on (6,2,1), a dead end. One placement serves all the
  // deals, since a deal removes tiles from its own copy.
  Place(kFlakySix);
  maxDealAttempts = 1;
  int failures = 0;
  for (int i = 0; i < 400; ++i) {
    std::vector<int16_t> pool = tileKindPool;
    if (DealTiles() == kFalse) {
      ++failures;
      EXPECT_EQ(tileKindPool, pool);
    }
  }
  // One pass alone fails often on this layout.
  EXPECT_GT(failures, 100);
  maxDealAttempts = kDefaultDealAttempts;
  // With 50 passes that each succeed about half of the time, a complete failure is practically
  // ruled out.
  for (int i = 0; i < 400; ++i) ASSERT_EQ(DealTiles(), kTrue) << i;
}

TEST_F(Deal, SameSeedSameDeal) {
  Place(Turtle());
  plat::SeedRandomForTests(99);
  ASSERT_EQ(DealTiles(), kTrue);
  std::vector<std::string> first;
  for (const BoardCell& c : Turtle()) first.push_back(CodeAt(c));
  ResetBoard();
  Place(Turtle());
  // The seed alone is not enough: the pool must match too. Both deals start from a full one.
  plat::SeedRandomForTests(99);
  ASSERT_EQ(DealTiles(), kTrue);
  for (size_t i = 0; i < Turtle().size(); ++i) EXPECT_EQ(CodeAt(Turtle()[i]), first[i]);
}

}  // namespace
