// The play tick redraws the whole board every 50 ms: this measures one
// repaint of a full Traditional board (144 tiles, labels on).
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

void BM_PaintPlayBoardTraditional(benchmark::State& state) {
  plat::Headless hl;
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
  plat::SetProgramFolder("");
  parameters.showNumbers = kTrue;
  parameters.highlightStyle = 3;
  for (auto _ : state) {
    PaintPlayBoard();
    benchmark::DoNotOptimize(movesAvailable);
  }
  state.counters["tiles"] = paintTally;
}
BENCHMARK(BM_PaintPlayBoardTraditional)->Unit(benchmark::kMicrosecond);

}  // namespace
