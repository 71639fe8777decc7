// What the generator promises to write: every picture with its size and
// the layout of its sheet. The tests check the run folder against it.
#pragma once
#include <string>
#include <vector>

namespace gen {

struct Rect {
  int x, y, w, h;
};

// A sprite with its AND mask: the mask holds only black and white, and the
// sprite is black wherever the mask is white.
struct SpritePair {
  Rect sprite, mask;
};

enum class MaskStyle {
  Board,  // board sprites: sprite black where transparent
  Menu,   // menu pictures: picture white where it does not show
};

struct PictureSpec {
  std::string path;  // below the run folder, "/" separated
  int width, height;
  std::vector<Rect> masks;           // regions holding only black and white
  std::vector<SpritePair> sprites;   // regions of sprites over their masks
  std::string maskFile;              // a separate mask file of the same size
  MaskStyle maskStyle = MaskStyle::Board;
};

const std::vector<PictureSpec>& PictureSpecs();

// Sounds, tunes and texts written beside the pictures.
const std::vector<std::string>& SoundFiles();
const std::vector<std::string>& MusicFiles();
const std::vector<std::string>& LanguageFileNames();

// The tile-set names of the editions and the default "WoodT".
const std::vector<std::string>& TileSetNames();

}  // namespace gen
