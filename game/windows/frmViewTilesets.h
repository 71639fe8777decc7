// The tile-set viewer: every face of the current tile set once, by suit,
// copied out of the tile sheet when the window loads. Modal; its OK button
// (or Enter) closes it.
#pragma once
#include "platform/ui.h"

class frmViewTilesets : public plat::Form {
 public:
  frmViewTilesets();

  plat::PictureBox PicWorkCracks{this, "PicWorkCracks"};
  plat::PictureBox PicWorkBamboos{this, "PicWorkBamboos"};
  plat::PictureBox PicWorkDots{this, "PicWorkDots"};
  plat::PictureBox PicWorkFlowers{this, "PicWorkFlowers"};
  plat::PictureBox PicWorkSeasons{this, "PicWorkSeasons"};
  plat::PictureBox PicWorkWinds1{this, "PicWorkWinds1"};
  plat::PictureBox PicWorkWinds2{this, "PicWorkWinds2"};
  plat::PictureBox PicWorkDragons1{this, "PicWorkDragons1"};
  plat::PictureBox PicWorkDragons2{this, "PicWorkDragons2"};

  // Index 0 the suit's name, 1 its count ("[4 fichas]", "[Una pareja]").
  plat::ControlArray<plat::Label> lblCracks{this, "lblCracks"};
  plat::ControlArray<plat::Label> lblBamboos{this, "lblBamboos"};
  plat::ControlArray<plat::Label> lblDots{this, "lblDots"};
  plat::ControlArray<plat::Label> lblFlowers{this, "lblFlowers"};
  plat::ControlArray<plat::Label> lblSeasons{this, "lblSeasons"};
  plat::ControlArray<plat::Label> lblWinds{this, "lblWinds"};
  plat::ControlArray<plat::Label> lblDragons{this, "lblDragons"};

  plat::Line Line1{this, "Line1"};
  plat::CommandButton cmdSalir{this, "cmdSalir"};

  void Form_Load() override;
  void Form_Paint() override;
  void cmdSalir_Click();

 private:
  void DesignBoxes();
  void DesignLabels();
  void FillBoxes();
};

// The viewer as the program opens it: built afresh at every load.
frmViewTilesets& TileSetViewerWindow();
// Shows the viewer modally over the main window.
void ShowTileSetViewer();
// Puts the viewer behind the main window's "Ver Fichas" (start-up).
void InstallTileSetViewer();
