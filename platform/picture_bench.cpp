// The pictures the main window decodes while it opens: the tile set and the
// background (JPEG) and the GIF sprites of MiscGFX, each read from the run
// folder the build generated, and all of them together as the start pays
// for them. The run folder comes in KORVANE_RUN_DIR, else it lies beside
// the benchmark's own folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"

namespace {

std::string RunFolder() {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  return dir ? std::string(dir) : plat::ProgramFolder() + "/../run";
}

const std::vector<std::string>& Sprites() {
  static const std::vector<std::string> names = {
      "MiscGFX/Numbers.gif",   "MiscGFX/Pause.gif",     "MiscGFX/Backface1.gif", "MiscGFX/Shadow1.gif",
      "MiscGFX/BackfaceP1.gif", "MiscGFX/PicAnime1.gif", "MiscGFX/PicAnime2.gif", "MiscGFX/PicAnime3.gif",
      "MiscGFX/BarFull.gif",   "MiscGFX/BarEmpty.gif",  "MiscGFX/GreenHlight.gif"};
  return names;
}

// The files' bytes are read once: the decoding is what is measured.
std::vector<std::string> ReadAll(const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    std::string bytes;
    if (!plat::ReadFileBytes(RunFolder() + "/" + name, bytes, 64u << 20)) std::abort();
    files.push_back(bytes);
  }
  return files;
}

void DecodeEach(benchmark::State& state, const std::vector<std::string>& names) {
  const std::vector<std::string> files = ReadAll(names);
  for (auto _ : state) {
    for (const std::string& bytes : files) {
      plat::Surface picture;
      if (!plat::DecodePicture(bytes, picture)) std::abort();
      benchmark::DoNotOptimize(picture.pixels.data());
    }
  }
}

void BM_DecodeTileSetJpeg(benchmark::State& state) { DecodeEach(state, {"Tilesets/WoodT.jpg"}); }
BENCHMARK(BM_DecodeTileSetJpeg)->Unit(benchmark::kMicrosecond);

void BM_DecodeBackgroundJpeg(benchmark::State& state) { DecodeEach(state, {"BackGrounds/Classic.jpg"}); }
BENCHMARK(BM_DecodeBackgroundJpeg)->Unit(benchmark::kMicrosecond);

void BM_DecodeGifSprites(benchmark::State& state) { DecodeEach(state, Sprites()); }
BENCHMARK(BM_DecodeGifSprites)->Unit(benchmark::kMicrosecond);

void BM_DecodeMainWindowPictures(benchmark::State& state) {
  std::vector<std::string> all = {"Tilesets/WoodT.jpg", "BackGrounds/Classic.jpg"};
  all.insert(all.end(), Sprites().begin(), Sprites().end());
  DecodeEach(state, all);
}
BENCHMARK(BM_DecodeMainWindowPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
