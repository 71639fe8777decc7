// How soon a click is heard: the time from the wave call to the first loud
// sample of the mixer's output, on SDL's disk driver (no sound card needed;
// it takes the buffers at the pace of a real one). A real card adds its own
// output queue on top.
//
// Run: build/platform/platform_bench --benchmark_filter=WaveLatency
#include <SDL2/SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/files.h"
#include "platform/sound.h"

namespace {

using Clock = std::chrono::steady_clock;

int outputRate = 0;
int outputChannels = 0;
// When the first loud sample of the output was mixed, in clock ticks since
// the epoch; 0 until one is.
std::atomic<int64_t> loudAt{0};

void WatchOutput(void*, Uint8* stream, int length) {
  if (loudAt.load() != 0 || outputRate == 0) return;
  const auto now = Clock::now();
  const int16_t* samples = reinterpret_cast<const int16_t*>(stream);
  const int count = length / 2;
  for (int i = 0; i < count; ++i) {
    if (std::abs(samples[i]) <= 300) continue;
    auto offset = std::chrono::duration<double>(double(i / outputChannels) / outputRate);
    loudAt = (now + std::chrono::duration_cast<Clock::duration>(offset)).time_since_epoch().count();
    return;
  }
}

std::string ClickWave() {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  return (run ? std::string(run) : plat::ProgramFolder() + "/../run") + "/select.wav";
}

void BM_WaveLatency(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const std::string raw = "/tmp/korvane-latency-" + std::to_string(::getpid()) + ".raw";
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  plat::CloseSound();
  Uint16 format = 0;
  if (!plat::OpenSound() || !Mix_QuerySpec(&outputRate, &format, &outputChannels)) {
    state.SkipWithError("the mixer does not open on the disk driver");
    return;
  }
  Mix_SetPostMix(WatchOutput, nullptr);
  const std::string wave = ClickWave();
  double slowest = 0;
  for (auto _ : state) {
    loudAt = 0;
    const auto start = Clock::now();
    if (!plat::PlaySound(wave, plat::SND_ASYNC | plat::SND_FILENAME)) {
      state.SkipWithError(("cannot play " + wave).c_str());
      break;
    }
    while (loudAt.load() == 0 && Clock::now() - start < std::chrono::seconds(1))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (loudAt.load() == 0) {
      state.SkipWithError("the click was not heard within a second");
      break;
    }
    const Clock::time_point heard{Clock::duration(loudAt.load())};
    const double latency = std::chrono::duration<double>(heard - start).count();
    slowest = std::max(slowest, latency);
    state.SetIterationTime(latency);
    // Let the click die away so that the next one starts from silence.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  Mix_SetPostMix(nullptr, nullptr);
  state.counters["slowest_ms"] = slowest * 1000.0;
  state.counters["buffer_ms"] = plat::kSoundBufferFrames * 1000.0 / outputRate;
  plat::CloseSound();
  std::remove(raw.c_str());
}
BENCHMARK(BM_WaveLatency)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
