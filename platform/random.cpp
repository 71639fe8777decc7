/*
 * Draws uniform numbers from one shared Mersenne Twister; the engine and its seeding state have no
 * lock, so threads must take turns.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace plat {
namespace {

std::mt19937_64& Engine() {
  static std::mt19937_64 engine{0x9E3779B97F4A7C15ull};
  return engine;
}
bool fixedSeed = false;
uint64_t reseedCounter = 0;

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

}  // namespace

double Rnd() {
  return std::generate_canonical<double, 53>(Engine());
}

void Randomize() {
  if (fixedSeed) return;
  uint64_t now = static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Mix is one-to-one, so two calls that read the same clock value still get different seeds from
  // the counter.
  Engine().seed(Mix(now ^ Mix(++reseedCounter)));
}

void SeedRandomForTests(uint64_t seed) {
  fixedSeed = true;
  Engine().seed(seed);
}

void ReleaseRandomSeed() { fixedSeed = false; }

}  // namespace plat
