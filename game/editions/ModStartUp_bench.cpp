// Start-up of a themed edition until its first board is drawn: settings,
// folder menus, every picture, the deal and the first game tick, headless.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "editions/ModStartUp.h"
#include "platform/files.h"
#include "platform/ui_headless.h"
#include "stored/ModEditions.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"

namespace fs = std::filesystem;

namespace {

// The run folder's assets linked into a folder of the benchmark's own, so
// the settings the start-up writes do not land in the player's folder.
std::string BenchProgramFolder() {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  fs::path source = run ? fs::path(run) : fs::path(plat::ProgramFolder()) / ".." / "run";
  fs::path folder = fs::temp_directory_path() / ("korvane-startup-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(source))
    if (entry.is_directory()) fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  return folder.string();
}

void BM_ThemedStartUpToFirstBoard(benchmark::State& state) {
  const std::string folder = BenchProgramFolder();
  const std::string previous = plat::ProgramFolder();
  plat::SetProgramFolder(folder);
  for (auto _ : state) {
    plat::Headless hl;
    ResetHiddenWindows();
    FrmMain& frm = PrepareEdition(0);
    frm.Show();
    hl.Run(60, 10);  // the first game tick draws the board
    if (frm.lblCountTiles.Caption() != "144") state.SkipWithError("no board was drawn");
    frm.Unload();
  }
  plat::SetProgramFolder(previous);
  fs::remove_all(folder);
}
BENCHMARK(BM_ThemedStartUpToFirstBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
