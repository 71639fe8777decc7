// The play tick repaints the board every 50 ms. Measured on a full
// Traditional board (144 tiles, labels on): the tick as the game runs it
// (inputs unchanged, so the last repaint is reused), a repaint drawn afresh,
// and a plain copy of the 933 x 677 board picture to compare them with.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/FrmMain.h"
#include "core/FrmSprites.h"
#include "core/ModBoardPaint.h"
#include "core/ModDeal.h"
#include "core/ModLayout.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui_headless.h"
#include "services/ModParams.h"

namespace {

std::string RunFolder() {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  return dir ? std::string(dir) : plat::ProgramFolder() + "/../run";
}

void LoadSheet(plat::PictureBox& box, const char* file) {
  if (!box.LoadPicture(plat::ProgramPath(file))) std::abort();
}

// Each benchmark sets up its own game: windows, pictures, a fixed deal, and
// the clock seeding back for whatever runs next.
void SetUpTraditionalGame() {
  ResetHiddenWindows();
  CreateMainWindow(MainWindowDesign::Themed);
  plat::SetProgramFolder(RunFolder());
  FrmSprites& s = SpritesWindow();
  LoadSheet(s.PicTileSet, "\\Tilesets\\WoodT.jpg");
  LoadSheet(s.PicShadow, "\\MiscGFX\\Shadow1.gif");
  LoadSheet(s.PicNumbers, "\\MiscGFX\\Numbers.gif");
  LoadSheet(s.PicSel, "\\MiscGFX\\RedHlight.gif");
  LoadSheet(CleanWindow().PicClean, "\\BackGrounds\\Classic.jpg");
  ResetBoard();
  if (!LoadLayoutFile("Traditional.lay")) std::abort();
  plat::SeedRandomForTests(7);
  if (!DealTiles()) std::abort();
  plat::ReleaseRandomSeed();
  plat::SetProgramFolder("");
  parameters.showNumbers = kTrue;
  parameters.highlightStyle = 3;
}

// paint: the tick's PaintPlayBoard, or RepaintPlayBoard drawing afresh.
void BM_PlayBoardTraditional(benchmark::State& state, void (*paint)()) {
  plat::Headless hl;
  SetUpTraditionalGame();
  for (auto _ : state) {
    paint();
    benchmark::DoNotOptimize(movesAvailable);
  }
  state.counters["tiles"] = paintTally;
}
BENCHMARK_CAPTURE(BM_PlayBoardTraditional, TickOfAnUnchangedBoard, PaintPlayBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayBoardTraditional, RepaintAfresh, RepaintPlayBoard)->Unit(benchmark::kMicrosecond);

// The yardstick: one copy of the whole board picture.
void BM_PlainBoardCopy(benchmark::State& state) {
  plat::Headless hl;
  SetUpTraditionalGame();
  for (auto _ : state) {
    ClearWorkBuffer();
    benchmark::DoNotOptimize(WorkWindow().PicWork.Canvas().pixels.data());
  }
  state.counters["pixels"] = boardWidth * boardHeight;
}
BENCHMARK(BM_PlainBoardCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
