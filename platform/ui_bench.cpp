// Composing the whole screen as the main window needs it: a borderless
// 1018 x 743 window, a 933 x 677 board picture holding 144 tile hit areas,
// and a toolbar of labels on picture boxes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace {

using namespace plat;

// Form measures come in twips, fifteen to the pixel: 15270 / 15 = 1018 and 11145 / 15 = 743.
// PicMain's 390 twips put it 26 pixels down, just below the 25-pixel toolbar.
class FrmBench : public Form {
 public:
  ControlArray<PictureBox> Picture1{this, "Picture1"};
  ControlArray<Label> lblTool{this, "lblTool"};
  PictureBox PicMain{this, "PicMain"};
  ControlArray<Image> imgTile{&PicMain, "imgTile"};
  FrmBench() {
    SetBorderStyle(BorderStyle::None);
    SetSizeTwips(15270, 11145);
    for (int i = 0; i < 4; ++i) {
      auto& p = Picture1.Create(i);
      p.Move(i * 250, 0, 250, 25);
      p.SetBorderStyle(0);
      auto& l = lblTool.Create(i);
      l.Move(i * 250 + 30, 5, 80, 16);
      l.SetBackStyle(BackStyle::Transparent);
      l.SetCaption("Nuevo");
    }
    PicMain.MoveTwips(0, 390, 13995, 10155);
    PicMain.SetBorderStyle(0);
    imgTile.Create(0).Move(0, 0, 64, 78);
    // Element 0 stays hidden, so the tiles on show are 1 to 144.
    imgTile[0].SetVisible(false);
    for (int i = 1; i <= 144; ++i) {
      auto& t = imgTile.Load(i);
      // Thirty tiles go to a row. Tile 144 falls in column 24 of row 4, at x 648 and y 156.
      t.Move((i % 30) * 27, (i / 30) * 34 + 20);
      t.SetVisible(true);
      t.ZOrder();
    }
  }
};

void BM_ComposeMainWindowScreen(benchmark::State& state) {
  Headless hl;
  // The form is built and shown outside the loop, so its cost stays out of the timing.
  FrmBench frm;
  frm.Show();
  for (auto _ : state) {
    const Surface& s = App::Get().ComposeScreen();
    benchmark::DoNotOptimize(s.pixels.data());
  }
}
BENCHMARK(BM_ComposeMainWindowScreen)->Unit(benchmark::kMillisecond);

void BM_HitTestUnderPointer(benchmark::State& state) {
  Headless hl;
  FrmBench frm;
  frm.Show();
  int x = 0;
  for (auto _ : state) {
    // 7 and 900 share no factor, so x visits all 900 columns before repeating, and the pointer
    // really moves on each pass.
    x = (x + 7) % 900;
    hl.MoveTo(frm.Left() + x, frm.Top() + 200);
    DoEvents();
  }
}
BENCHMARK(BM_HitTestUnderPointer)->Unit(benchmark::kMicrosecond);

}  // namespace
