// Speed of the deal and of the per-tick free-tile and move count, and the
// share of deals that fail per shipped layout (run with
// --benchmark_filter=DealFailureRate to see the rates alone).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/random.h"
#include "rules/ModDeal.h"
#include "rules/ModLayout.h"
#include "rules/ModRules.h"
#include "stored/ModParams.h"

namespace {

std::string LayoutsFolder() {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  std::string folder = run ? run : plat::ProgramFolder() + "/../run";
  return folder + "/Layouts";
}

// Each benchmark starts from its own state: the shipped layout and the
// clock seeding the game deals with (not a seed another one left fixed).
bool LoadShipped(const std::string& fileName) {
  plat::ReleaseRandomSeed();
  ResetBoard();
  SetDefaultParameters();
  int16_t tiles = 0;
  if (!ReadLayoutFile(LayoutsFolder() + "/" + fileName, boardGrid, tiles, nullptr)) return false;
  tileCount = tiles;
  return true;
}

void BM_DealTraditional(benchmark::State& state) {
  if (!LoadShipped("Traditional.lay")) {
    state.SkipWithError("Traditional.lay not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DealTiles());
}
BENCHMARK(BM_DealTraditional);

void BM_FreeTilesAndMovesFullTraditional(benchmark::State& state) {
  if (!LoadShipped("Traditional.lay") || DealTiles() != kTrue) {
    state.SkipWithError("Traditional.lay not dealt");
    return;
  }
  std::vector<std::string> freeCodes;
  for (auto _ : state) {
    freeCodes.assign(1, std::string());
    for (int16_t l = 1; l <= kTopLayer; ++l)
      for (int16_t c = kFirstAnchorColumn; c <= kLastAnchorColumn; ++c)
        for (int16_t r = kFirstAnchorRow; r <= kLastAnchorRow; ++r)
          if (boardGrid[c][r][l] == 1 && IsTileFree(c, r, l, boardGrid))
            freeCodes.push_back(tileCodeGrid[c][r][l]);
    benchmark::DoNotOptimize(CountAvailableMoves(freeCodes));
  }
}
BENCHMARK(BM_FreeTilesAndMovesFullTraditional);

// 10,000 deals of one layout with a fixed seed: one pass per deal as first
// specified, or with the retries.
void DealFailureRate(benchmark::State& state, std::string fileName, int attempts) {
  constexpr int kDeals = 10000;
  if (!LoadShipped(fileName)) {
    state.SkipWithError("layout not found");
    return;
  }
  int failures = 0;
  for (auto _ : state) {
    plat::SeedRandomForTests(20240611);
    maxDealAttempts = attempts;
    failures = 0;
    for (int i = 0; i < kDeals; ++i)
      if (DealTiles() != kTrue) ++failures;
    maxDealAttempts = kDefaultDealAttempts;
    plat::ReleaseRandomSeed();
  }
  state.counters["failures"] = failures;
  state.counters["failure_percent"] = 100.0 * failures / kDeals;
}

const bool registered = [] {
  for (const std::string& name : plat::ListFiles(LayoutsFolder(), "*.lay")) {
    for (int attempts : {1, kDefaultDealAttempts}) {
      std::string label = "DealFailureRate/" + name + "/attempts:" + std::to_string(attempts);
      benchmark::RegisterBenchmark(label.c_str(), DealFailureRate, name, attempts)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
