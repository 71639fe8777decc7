// The uniform generator the game draws from. The game re-seeds it "from the
// clock" before draws; two re-seeds in quick succession still give different
// sequences because the seed mixes a high-resolution clock with a counter.
// Tests fix the seed so deals repeat exactly.
#pragma once
#include <cstdint>

namespace plat {

// Uniform in [0, 1).
double Rnd();
// Re-seeds from the clock, unless a test has fixed the seed.
void Randomize();
// Makes the generator deterministic: Randomize() no longer re-seeds.
void SeedRandomForTests(uint64_t seed);
// Back to clock seeding.
void ReleaseRandomSeed();

}  // namespace plat
