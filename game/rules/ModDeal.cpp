#include "rules/ModDeal.h"

#include <algorithm>

#include "platform/random.h"
#include "rules/ModGame.h"
#include "rules/ModHooks.h"
#include "rules/ModMemory.h"
#include "rules/ModRules.h"
#include "rules/ModTimeAttack.h"

int32_t dealError = 0;
Flag musicStartedByDeal = kFalse;
int maxDealAttempts = kDefaultDealAttempts;
std::vector<DealtPair> dealtPairs;

namespace {

// A partner draw that keeps being rejected gives up at this draw.
constexpr int kPartnerDrawLimit = 1000;

void CopyLayout(const BoardGrid& layout, BoardGrid& work) {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) {
      work[c][r][0] = 0;
      for (int l = 1; l <= kTopLayer; ++l) work[c][r][l] = layout[c][r][l];
      work[c][r][kLastLayer] = 0;
    }
}

int CountLayoutTiles(const BoardGrid& grid) {
  int n = 0;
  for (int l = 1; l <= kTopLayer; ++l)
    for (int c = 0; c <= kLastColumn; ++c)
      for (int r = 0; r <= kLastRow; ++r)
        if (grid[c][r][l] == 1) ++n;
  return n;
}

// Highest layer first, then lowest column, then lowest row.
void ListFreeTiles(const BoardGrid& work, std::vector<BoardCell>& freeTiles) {
  freeTiles.clear();
  for (int16_t l = kTopLayer; l >= 1; --l)
    for (int16_t c = 0; c <= kLastColumn; ++c)
      for (int16_t r = 0; r <= kLastRow; ++r)
        if (work[c][r][l] == 1 && IsTileFree(c, r, l, work)) freeTiles.push_back({c, r, l});
}

// Draws the first tile's partner from freeTiles[1..k-1]; false when the draws
// of this pair reach the limit.
bool DrawPartner(const BoardGrid& work, const std::vector<BoardCell>& freeTiles,
                 BoardCell& partner) {
  int k = static_cast<int>(freeTiles.size());
  if (k == 2) {
    partner = freeTiles[1];
    return true;
  }
  // With two tiles left on the bottom layer, the partner is taken from above.
  bool keepBottomPair = CountTilesOnLayer(work, 1) == 2;
  for (int draws = 1; draws < kPartnerDrawLimit; ++draws) {
    plat::Randomize();
    int p = std::min(static_cast<int>(plat::Rnd() * (k - 1) + 2), k);
    partner = freeTiles[p - 1];
    if (!(keepBottomPair && partner.layer == 1)) return true;
  }
  return false;
}

// One backward pass over the whole layout. The codes go to pairs only; the
// pool is used up as the pass draws.
bool DealOnePass(const BoardGrid& layout, std::vector<DealtPair>& pairs) {
  BoardGrid work;
  CopyLayout(layout, work);
  int n = CountLayoutTiles(work);
  std::vector<BoardCell> freeTiles;
  pairs.clear();
  while (n > 0) {
    ListFreeTiles(work, freeTiles);
    if (freeTiles.size() < 2) return false;
    BoardCell first = freeTiles[0];
    BoardCell partner;
    if (!DrawPartner(work, freeTiles, partner)) return false;
    work[first.col][first.row][first.layer] = 0;
    work[partner.col][partner.row][partner.layer] = 0;
    pairs.push_back({first, partner, DrawTileKind()});
    n -= 2;
  }
  return true;
}

// Deals codes to the tiles of layout, which are tiles of boardGrid.
bool DealCodes(const BoardGrid& layout) {
  if (CountLayoutTiles(layout) % 2 != 0) return false;
  const std::vector<int16_t> poolBefore = tileKindPool;
  std::vector<DealtPair> pairs;
  for (int attempt = 0; attempt < maxDealAttempts; ++attempt) {
    tileKindPool = poolBefore;
    if (DealOnePass(layout, pairs)) {
      for (const DealtPair& pair : pairs) {
        tileCodeGrid[pair.first.col][pair.first.row][pair.first.layer] = pair.code;
        tileCodeGrid[pair.second.col][pair.second.row][pair.second.layer] = pair.code;
      }
      dealtPairs = pairs;
      return true;
    }
  }
  tileKindPool = poolBefore;
  return false;
}

void ResetNewGame() {
  if (gameHooks.stopGameTimers) gameHooks.stopGameTimers();
  selActive = kFalse;
  hintActive = kFalse;
  memoryPick[1].turned = kFalse;
  memoryPick[2].turned = kFalse;
  elapsedSeconds = 0;
  hintsUsed = 0;
  timeAttackLives = kTimeAttackStartLives;
  timeAttackProgress = 0;
  if (gameHooks.showPlayLabels) gameHooks.showPlayLabels(kTrue);
  if (gameHooks.showMainHallFame) gameHooks.showMainHallFame();
  undoHistory.assign(1, UndoEntry{});
  noMovesWarned = kFalse;
  if (gameHooks.musicWaitsForDeal && gameHooks.musicWaitsForDeal() && midiAvailable && !musicStartedByDeal) {
    musicStartedByDeal = kTrue;
    if (gameHooks.playMusic) gameHooks.playMusic();
  }
}

// The tiles of boardGrid that carry no code of the list: at the first game
// of a run, or where a larger layout reaches past the one dealt before.
// False when every tile has a code.
bool FindTilesWithoutCode(BoardGrid& codeless) {
  bool found = false;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) {
        bool without = l >= 1 && l <= kTopLayer && boardGrid[c][r][l] == 1 && !IsTileCode(tileCodeGrid[c][r][l]);
        codeless[c][r][l] = without ? 1 : 0;
        found = found || without;
      }
  return found;
}

// The hard level keeps the codes of the previous deal where a tile has one;
// the tiles without one are dealt among themselves, or, when they cannot be
// paired alone, the whole board is dealt.
bool DealHardLevel() {
  dealtPairs.clear();
  BoardGrid codeless;
  if (!FindTilesWithoutCode(codeless)) return true;
  return DealCodes(codeless) || DealCodes(boardGrid);
}

}  // namespace

Flag DealTiles() {
  bool dealt = gameHooks.hardLevelOn && gameHooks.hardLevelOn() ? DealHardLevel() : DealCodes(boardGrid);
  if (!dealt) {
    dealError = 1;
    return kFalse;
  }
  ResetNewGame();
  return kTrue;
}

std::string TakeTileKind(int16_t position) {
  int m = static_cast<int>(tileKindPool.size()) - 1;
  if (position < 1 || position > m) return {};
  std::string code = TileCodeOfKind(tileKindPool[position]);
  tileKindPool[position] = -1;
  SortIntegers(tileKindPool, 1, m);
  tileKindPool.erase(tileKindPool.begin() + 1);
  if (tileKindPool.size() == 1) FillTileKindPool();
  return code;
}

std::string DrawTileKind() {
  plat::Randomize();
  int m = static_cast<int>(tileKindPool.size()) - 1;
  int q = std::min(static_cast<int>(plat::Rnd() * m + 1), m);
  return TakeTileKind(static_cast<int16_t>(q));
}
