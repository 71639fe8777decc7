// One play repaint as the game does it: the clean background copied into
// the work buffer, every tile drawn as body mask AND, body OR and face copy,
// then the work buffer presented on the board area of the screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi.h"

namespace {

using namespace plat;

struct TilePlace {
  int x, y, layer, faceX, faceY;
};

// 144 tiles on three layers in the board geometry: face at
// (layer*10 + col*27 - 10, row*34 - layer*10 - 10).
std::vector<TilePlace> BoardTiles() {
  std::vector<TilePlace> tiles;
  auto add = [&](int layer, int c0, int r0, int cols, int rows) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        int col = c0 + 2 * c, row = r0 + 2 * r;
        int n = static_cast<int>(tiles.size());
        tiles.push_back({layer * 10 + col * 27 - 10, row * 34 - layer * 10 - 10, layer, (n % 9) * 54, (n % 5) * 68});
      }
  };
  add(1, 3, 2, 12, 8);  // 96
  add(2, 9, 5, 6, 6);   // 36
  add(3, 13, 7, 4, 3);  // 12
  return tiles;
}

Surface Noise(int w, int h, uint32_t seed) {
  Surface s(w, h);
  for (uint32_t& p : s.pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = seed >> 8;
  }
  return s;
}

void BM_ComposeAndPresentBoard(benchmark::State& state) {
  const int boardW = 933, boardH = 677;
  Surface clean = Noise(boardW, boardH, 1), work(boardW, boardH), screen(1024, 768);
  Surface shadow = Noise(5 * 64, 2 * 78, 2), tileSet = Noise(9 * 54, 5 * 68, 3);
  Dc cleanDc(clean), workDc(work), shadowDc(shadow), tileDc(tileSet);
  // The board picture sits at (0, 26) of the main window on the screen.
  Dc boardDc(screen, POINT{3, 29}, RECT{3, 29, 3 + boardW, 29 + boardH});
  const std::vector<TilePlace> tiles = BoardTiles();
  for (auto _ : state) {
    BitBlt(&workDc, 0, 0, boardW, boardH, &cleanDc, 0, 0, SRCCOPY);
    for (const TilePlace& t : tiles) {
      BitBlt(&workDc, t.x - 10, t.y, 64, 78, &shadowDc, 0, 78, SRCAND);
      BitBlt(&workDc, t.x - 10, t.y, 64, 78, &shadowDc, 64 * (t.layer - 1), 0, SRCPAINT);
      BitBlt(&workDc, t.x, t.y, 54, 68, &tileDc, t.faceX, t.faceY, SRCCOPY);
    }
    BitBlt(&boardDc, 0, 0, boardW, boardH, &workDc, 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(screen.pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["tiles"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_ComposeAndPresentBoard)->Unit(benchmark::kMicrosecond);

void BM_DrawTextMenuItem(benchmark::State& state) {
  Surface item(180, 20);
  Dc dc(item);
  HFONT font = CreateFont("MS Sans Serif", 15);
  SelectObject(&dc, font);
  SetBkMode(&dc, TRANSPARENT);
  for (auto _ : state) {
    RECT r{26, 0, 180, 20};
    DrawText(&dc, "&Nuevo juego", &r, DT_SINGLELINE | DT_VCENTER);
    benchmark::DoNotOptimize(item.pixels.data());
  }
}
BENCHMARK(BM_DrawTextMenuItem)->Unit(benchmark::kMicrosecond);

}  // namespace
