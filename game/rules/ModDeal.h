// The solvable deal: the game is played backwards on a copy of the loaded
// layout, each removed pair getting one code from the kind pool, so taking
// the pairs in the order they were dealt always clears the board.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ModBoard.h"

// Why the last layout check or deal failed: 1 the layout cannot be dealt,
// 0 tiles are still needed.
extern int32_t dealError;
// The music has been started by a deal in this run.
extern Flag musicStartedByDeal;

// A random backward pass can run into a dead end on a dealable layout; the
// deal then starts over from the same layout and pool, up to this many passes.
constexpr int kDefaultDealAttempts = 50;
extern int maxDealAttempts;

// A pair as the deal gave it its code.
struct DealtPair {
  BoardCell first;
  BoardCell second;
  std::string code;
};
// The pairs of the last deal that assigned codes, in the order dealt; at the
// hard level only the tiles that had no code are dealt, so it is empty when
// every tile kept its code.
extern std::vector<DealtPair> dealtPairs;

// Deals boardGrid and resets the counters of a new game: kTrue. At the hard
// level (hardLevel not 0) tiles keep the codes of the previous deal; only
// tiles without a code are dealt. On failure
// (odd tile count, or every pass met a dead end) dealError := 1 and kFalse,
// and the codes, pool and running game stay exactly as they were.
Flag DealTiles();
// The code of the kind at position (1 to the pool's last index), removed from
// the pool; the pool is filled again with 1-72 once empty. An invalid position
// gives an empty code and leaves the pool alone.
std::string TakeTileKind(int16_t position);
// Re-seeds the generator and takes the code of a random pool position, each
// position with equal chance.
std::string DrawTileKind();
