#include "windows/frmViewTilesets.h"

#include "stored/ModParams.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainHooks.h"
#include "windows/ModSkin.h"

namespace {

constexpr plat::COLORREF kBack = plat::RGB(64, 0, 0);
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
// Faces stand this far apart in their box.
constexpr int kFaceStep = 59;

// Where a box's faces come from: the sheet row's top and the sheet column
// of its first face; the others follow in the next columns.
struct FaceBox {
  plat::PictureBox frmViewTilesets::*box;
  int leftTw, topTw, widthTw;
  int faces;
  int sheetTop;
  int firstColumn;
};

// In the order the load fills them.
const FaceBox kFaceBoxes[] = {
    {&frmViewTilesets::PicWorkCracks, 60, 360, 7875, 9, 136, 0},
    {&frmViewTilesets::PicWorkBamboos, 60, 1740, 7875, 9, 68, 0},
    {&frmViewTilesets::PicWorkDots, 60, 3120, 7875, 9, 0, 0},
    {&frmViewTilesets::PicWorkFlowers, 60, 4500, 3435, 4, 272, 0},
    {&frmViewTilesets::PicWorkSeasons, 4500, 4500, 3435, 4, 204, 0},
    {&frmViewTilesets::PicWorkWinds1, 8040, 360, 1695, 2, 204, 4},
    {&frmViewTilesets::PicWorkWinds2, 8040, 1380, 1695, 2, 204, 6},
    {&frmViewTilesets::PicWorkDragons1, 8040, 2760, 1695, 2, 272, 4},
    {&frmViewTilesets::PicWorkDragons2, 8040, 3780, 795, 1, 272, 6},
};

// Sized to its text, so a longer translation moves nothing.
void DesignLabel(plat::Label& label, int leftTw, int topTw, const std::string& caption) {
  plat::DesignLabel(label, leftTw, topTw, 0, 0, plat::Font{}, kWhite, caption);
  label.SetAutoSize(true);
}

void DesignPair(plat::ControlArray<plat::Label>& labels, int topTw, int nameLeftTw, const std::string& name,
                int countLeftTw, const std::string& count) {
  DesignLabel(labels.Create(0), nameLeftTw, topTw, name);
  DesignLabel(labels.Create(1), countLeftTw, topTw, count);
}

}  // namespace

frmViewTilesets& TileSetViewerWindow() {
  static plat::FormRef<frmViewTilesets> window;
  return window.Get();
}

void ShowTileSetViewer() { TileSetViewerWindow().ShowModal(); }

void InstallTileSetViewer() { mainHooks.showTileSetViewer = ShowTileSetViewer; }

frmViewTilesets::frmViewTilesets() {
  SetCaption("Form1");
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetMovable(false);
  SetShowInTaskbar(false);
  SetBackColor(kBack);
  SetClientSizeTwips(9795, 5610);
  SetCentered(true);
  DesignBoxes();
  DesignLabels();
  Line1.SetPoints(plat::Tw(7980), plat::Tw(120), plat::Tw(7980), plat::Tw(5520));
  Line1.SetBorderColor(kWhite);
  cmdSalir.MoveTwips(8880, 4920, 795, 555);
  cmdSalir.SetCaption("Ok");
  cmdSalir.SetDefault(true);
  cmdSalir.Click = [this] { cmdSalir_Click(); };
}

void frmViewTilesets::DesignBoxes() {
  for (const FaceBox& f : kFaceBoxes) {
    plat::PictureBox& box = this->*f.box;
    box.MoveTwips(f.leftTw, f.topTw, f.widthTw, 1035);
    box.SetBorderStyle(0);
    box.SetBackColor(kBack);
    box.SetAutoRedraw(true);
  }
}

void frmViewTilesets::DesignLabels() {
  DesignPair(lblCracks, 60, 60, "Cracks", 600, "[4 fichas]");
  DesignPair(lblBamboos, 1440, 60, "Bamboos", 780, "[4 fichas]");
  DesignPair(lblDots, 2820, 60, "Dots", 420, "[4 fichas]");
  DesignPair(lblFlowers, 4200, 60, "Flowers", 660, "[Una pareja]");
  DesignPair(lblSeasons, 4200, 4500, "Seasons", 5220, "[Una pareja]");
  DesignPair(lblWinds, 60, 8040, "Winds", 8520, "[4 fichas]");
  DesignPair(lblDragons, 2460, 8040, "Dragons", 8700, "[4 fichas]");
}

void frmViewTilesets::Form_Load() {
  ApplyLanguage(*this, "frmViewTilesets", parameters.language);
  FillBoxes();
}

// Each face stands on the body of a first-layer tile, as on the board: the
// body's mask ANDed and the body ORed 10 pixels left of the face, then the
// face copied over it. The faces go from right to left, so each face covers
// the outer half of the side of the face on its right, and the gap between
// them shows that side's inner half.
void frmViewTilesets::FillBoxes() {
  plat::PictureBox& sheet = SpritesWindow().PicTileSet;
  plat::HDC bodies = SpritesWindow().PicShadow.hDC();
  for (const FaceBox& f : kFaceBoxes) {
    plat::PictureBox& box = this->*f.box;
    for (int k = f.faces - 1; k >= 0; --k) {
      const int x = k * kFaceStep;
      plat::BitBlt(box.hDC(), x - kLayerDepth, 0, kBodyWidth, kBodyHeight, bodies, 0, kBodyHeight, plat::SRCAND);
      plat::BitBlt(box.hDC(), x - kLayerDepth, 0, kBodyWidth, kBodyHeight, bodies, 0, 0, plat::SRCPAINT);
      plat::BitBlt(box.hDC(), x, 0, kFaceWidth, kFaceHeight, sheet.hDC(), (f.firstColumn + k) * kFaceWidth, f.sheetTop,
                   plat::SRCCOPY);
    }
  }
}

void frmViewTilesets::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmViewTilesets::cmdSalir_Click() { Unload(); }
