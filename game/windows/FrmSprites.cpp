#include "windows/FrmSprites.h"

#include <memory>

#include "rules/ModBoard.h"

namespace {

// A picture sheet: no border, takes its picture's size, keeps its image.
void DesignSheet(plat::PictureBox& box) {
  box.SetBorderStyle(0);
  box.SetAutoRedraw(true);
  box.SetAutoSize(true);
  box.SetBackColor(plat::RGB(0, 0, 0));
  box.SetVisible(false);
}

// A buffer keeps the board's size whatever picture it is given, so a small
// background leaves black, never an old board, around it.
void DesignBuffer(plat::PictureBox& box) {
  box.SetBorderStyle(0);
  box.SetAutoRedraw(true);
  box.SetBackColor(plat::RGB(0, 0, 0));
  box.Move(0, 0, kBoardPictureWidth, kBoardPictureHeight);
  box.SetVisible(false);
}

std::unique_ptr<FrmSprites>& SpritesSlot() {
  static std::unique_ptr<FrmSprites> window;
  return window;
}
std::unique_ptr<FrmWork>& WorkSlot() {
  static std::unique_ptr<FrmWork> window;
  return window;
}
std::unique_ptr<FrmClean>& CleanSlot() {
  static std::unique_ptr<FrmClean> window;
  return window;
}

}  // namespace

// While no highlight picture has been loaded (the style "none" from the
// start on) the selected tile and the hint pair still need a mark: a grey
// wash in a black band, like the highlight pictures strong enough to show on
// the dark faces too. Each channel is a run of high bits (0xC0), so the AND
// only rounds the face's colours down.
void FrmSprites::DesignNeutralHighlight() {
  PicSel.Move(0, 0, 54, 68);
  PicSel.SetBackColor(plat::RGB(0, 0, 0));
  plat::HBRUSH wash = plat::CreateSolidBrush(plat::RGB(192, 192, 192));
  plat::FillRect(PicSel.hDC(), plat::RECT{5, 5, 49, 63}, wash);
}

FrmSprites::FrmSprites() {
  SetCaption("FrmSprites");
  for (plat::PictureBox* box : {&PicTileSet, &PicTileSetMemoryExtreme, &PicShadow, &PicBackTileSet, &PicSel,
                                &PicNumbers, &PicPrevTiles, &PicPause, &PicAnime1, &PicSkin}) {
    DesignSheet(*box);
  }
  DesignNeutralHighlight();
  DesignSheet(PicAnimeZZZ.Create(0));
  DesignSheet(PicAnimeZZZ.Create(1));
  Image1.SetVisible(false);
}

FrmWork::FrmWork() {
  SetCaption("FrmWork");
  DesignBuffer(PicWork);
}

FrmClean::FrmClean() {
  SetCaption("FrmClean");
  DesignBuffer(PicClean);
}

FrmSprites& SpritesWindow() {
  if (!SpritesSlot()) SpritesSlot() = std::make_unique<FrmSprites>();
  return *SpritesSlot();
}

FrmWork& WorkWindow() {
  if (!WorkSlot()) WorkSlot() = std::make_unique<FrmWork>();
  return *WorkSlot();
}

void ReleaseWorkWindow() { WorkSlot().reset(); }

bool WorkWindowKept() { return WorkSlot() != nullptr; }

FrmClean& CleanWindow() {
  if (!CleanSlot()) CleanSlot() = std::make_unique<FrmClean>();
  return *CleanSlot();
}

void ResetHiddenWindows() {
  SpritesSlot() = std::make_unique<FrmSprites>();
  WorkSlot() = std::make_unique<FrmWork>();
  CleanSlot() = std::make_unique<FrmClean>();
}
