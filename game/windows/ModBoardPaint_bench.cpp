// The play tick repaints the board every 50 ms. Measured on a full
// Traditional board (144 tiles, labels on): the tick as the game runs it
// (inputs unchanged, so the last repaint is reused; or after a pair is
// taken or put back; or after the pointer moves to another tile), a
// repaint drawn afresh (after a deal, the pause or a new picture), alone
// and in turn with a plain copy, and a plain copy of the 933 x 677 board
// picture to compare them with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui_headless.h"
#include "rules/ModDeal.h"
#include "rules/ModGame.h"
#include "rules/ModLayout.h"
#include "rules/ModRules.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"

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

// The first two free tiles that match, from the last repaint's lists.
std::pair<BoardCell, BoardCell> FirstFreePair() {
  for (size_t i = 1; i < freeCodes.size(); ++i)
    for (size_t j = i + 1; j < freeCodes.size(); ++j)
      if (TileCodesMatch(freeCodes[i], freeCodes[j]))
        return {BoardCell{freeCols[i], freeRows[i], freeLayers[i]}, BoardCell{freeCols[j], freeRows[j], freeLayers[j]}};
  std::abort();
}

// Each tick takes a free pair or puts it back.
void BM_TickAfterAPairIsTaken(benchmark::State& state) {
  plat::Headless hl;
  SetUpTraditionalGame();
  PaintPlayBoard();
  auto [a, b] = FirstFreePair();
  int16_t present = 1;
  for (auto _ : state) {
    present = static_cast<int16_t>(1 - present);
    boardGrid[a.col][a.row][a.layer] = present;
    boardGrid[b.col][b.row][b.layer] = present;
    PaintPlayBoard();
    benchmark::DoNotOptimize(movesAvailable);
  }
}
BENCHMARK(BM_TickAfterAPairIsTaken)->Unit(benchmark::kMicrosecond);

// Each tick the pointer is over the other of two free tiles.
void BM_TickAfterThePointerMoves(benchmark::State& state) {
  plat::Headless hl;
  SetUpTraditionalGame();
  PaintPlayBoard();
  auto [a, b] = FirstFreePair();
  hoverActive = kTrue;
  bool onFirst = false;
  for (auto _ : state) {
    onFirst = !onFirst;
    const BoardCell& at = onFirst ? a : b;
    hoverCol = at.col, hoverRow = at.row, hoverLayer = at.layer;
    PaintPlayBoard();
    benchmark::DoNotOptimize(movesAvailable);
  }
  hoverActive = kFalse;
}
BENCHMARK(BM_TickAfterThePointerMoves)->Unit(benchmark::kMicrosecond);

// The afresh repaint and the yardstick's copy taken in turns, so that both
// meet the same machine: on a shared one, its speed changes between two
// benchmarks of one run. The counter is the repaint's time over the copy's.
void BM_RepaintAfreshInTurnWithAPlainCopy(benchmark::State& state) {
  plat::Headless hl;
  SetUpTraditionalGame();
  using Clock = std::chrono::steady_clock;
  Clock::duration repaint{}, copy{};
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    ClearWorkBuffer();
    Clock::time_point t1 = Clock::now();
    RepaintPlayBoard();
    Clock::time_point t2 = Clock::now();
    copy += t1 - t0;
    repaint += t2 - t1;
    benchmark::DoNotOptimize(movesAvailable);
  }
  state.counters["times_a_plain_copy"] = std::chrono::duration<double>(repaint) / std::chrono::duration<double>(copy);
}
BENCHMARK(BM_RepaintAfreshInTurnWithAPlainCopy)->Unit(benchmark::kMicrosecond);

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
