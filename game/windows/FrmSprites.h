// The hidden windows that hold pictures for the whole run: the picture
// sheets every board is drawn from, the work buffer every board picture is
// composed in, and the clean background. None of them is ever shown.
#pragma once
#include "platform/ui.h"

class FrmSprites : public plat::Form {
 public:
  FrmSprites();

  // Tile faces 54 x 68 in five rows (R, V, A, S+W, F+D).
  plat::PictureBox PicTileSet{this, "PicTileSet"};
  // The faces the memory game's decoys are taken from.
  plat::PictureBox PicTileSetMemoryExtreme{this, "PicTileSetMemoryExtreme"};
  // Bodies 64 x 78 per layer along the top, one body mask below.
  plat::PictureBox PicShadow{this, "PicShadow"};
  // Face of a face-down tile.
  plat::PictureBox PicBackTileSet{this, "PicBackTileSet"};
  // Highlight mask ANDed over a face.
  plat::PictureBox PicSel{this, "PicSel"};
  // 24 labels of 20 x 8 ANDed over a face.
  plat::PictureBox PicNumbers{this, "PicNumbers"};
  // Miniature faces, bodies and body mask of the layout chooser's preview.
  plat::PictureBox PicPrevTiles{this, "PicPrevTiles"};
  plat::PictureBox PicPause{this, "PicPause"};
  plat::PictureBox PicAnime1{this, "PicAnime1"};
  plat::ControlArray<plat::PictureBox> PicAnimeZZZ{this, "PicAnimeZZZ"};
  // One skin tile, repeated over window backgrounds.
  plat::PictureBox PicSkin{this, "PicSkin"};
  // The skin again, as the owner-drawn menus' background pattern.
  plat::Image Image1{this, "Image1"};

 private:
  void DesignNeutralHighlight();
};

// The work buffer, 933 x 677.
class FrmWork : public plat::Form {
 public:
  FrmWork();
  plat::PictureBox PicWork{this, "PicWork"};
};

// The chosen background without tiles, 933 x 677.
class FrmClean : public plat::Form {
 public:
  FrmClean();
  plat::PictureBox PicClean{this, "PicClean"};
};

// The windows of the run, made at first use.
FrmSprites& SpritesWindow();
FrmWork& WorkWindow();
// The work buffer is kept only while a board draws in it (the memory game,
// the designer, the pause screen): let go when the pause screen ends, it is
// made again, cleared, by the next board that needs it.
void ReleaseWorkWindow();
bool WorkWindowKept();
FrmClean& CleanWindow();
// Makes all three afresh, with empty pictures (tests).
void ResetHiddenWindows();
