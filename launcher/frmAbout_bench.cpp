// The credits scroller's 10 ms tick with a large credits file (3.4 MB,
// about 100 000 lines): as the launcher runs it (the box hidden), with the
// box shown, and what measuring every line costs, which each tick did
// before the lines were measured once per file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "launcher/frmAbout.h"
#include "platform/files.h"
#include "platform/ui_headless.h"

namespace {

// A launcher folder of its own with a credits text of about 3.4 MB.
class LargeCredits {
 public:
  LargeCredits() : saved_(plat::ProgramFolder()) {
    char tmpl[] = "/tmp/korvane_credits_bench_XXXXXX";
    dir_ = mkdtemp(tmpl);
    plat::SetProgramFolder(dir_);
    std::string text;
    for (int i = 0; text.size() < 3400000; ++i)
      text += "Line " + std::to_string(i) + " of the thanks, & friends of the game\r\n";
    if (!plat::WriteFileAtomic(dir_ + "/Credits.txt", text)) std::abort();
  }
  ~LargeCredits() {
    plat::SetProgramFolder(saved_);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

 private:
  std::string saved_;
  std::string dir_;
};

frmAbout& OpenLauncher(plat::Headless& hl) {
  frmAbout& frm = LauncherWindow();
  frm.Show();
  hl.Pump();
  return frm;
}

void BM_CreditsTickHiddenBox(benchmark::State& state) {
  LargeCredits credits;
  plat::Headless hl;
  frmAbout& frm = OpenLauncher(hl);
  for (auto _ : state) frm.tmrUpdate_Timer();
  benchmark::DoNotOptimize(frm.scrollTop);
  state.counters["lines"] = static_cast<double>(frm.creditLines.size());
}
BENCHMARK(BM_CreditsTickHiddenBox);

// Shown, while the text passes through the box.
void BM_CreditsTickShownBox(benchmark::State& state) {
  LargeCredits credits;
  plat::Headless hl;
  frmAbout& frm = OpenLauncher(hl);
  frm.PicShow.SetVisible(true);
  for (auto _ : state) {
    if (frm.scrollTop < -200000) frm.scrollTop = 31;
    frm.tmrUpdate_Timer();
  }
  benchmark::DoNotOptimize(frm.scrollTop);
}
BENCHMARK(BM_CreditsTickShownBox);

// Every line measured in the box's font: once per file now, every tick
// before.
void BM_MeasureEveryCreditLine(benchmark::State& state) {
  LargeCredits credits;
  plat::Headless hl;
  frmAbout& frm = OpenLauncher(hl);
  const plat::HFONT font = frm.PicShow.GetFont().Handle();
  for (auto _ : state) {
    int total = 0;
    for (const std::string& line : frm.creditLines) total += plat::MeasureText(font, line).cy;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_MeasureEveryCreditLine)->Unit(benchmark::kMillisecond);

}  // namespace
