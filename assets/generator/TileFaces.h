// The 42 tile faces of a tile set, drawn in the colours of its style, and
// the sheet that holds them in the order the game's painters expect.
#pragma once
#include <string>
#include <vector>

#include "assets/generator/Canvas.h"
#include "assets/generator/Text.h"

namespace gen {

constexpr int kFaceWidth = 54;
constexpr int kFaceHeight = 68;

enum class FaceTexture { Plain, WoodGrain, Paper, Stars, Marble };

// How a set draws its glyphs: shaded and glossy, flat and bold, or as thin
// ink outlines; each also has its own frame.
enum class FaceDrawing { Glossy, Flat, Ink };

// The lowest contrast ratio between a glyph's main colour and the face.
constexpr float kMinGlyphContrast = 3.0f;

// Marks that tell the two bonus groups apart on every face of every set: a
// rose rosette for the flowers, an amber sun for the seasons, both in the
// top right corner.
constexpr int kGroupMarkX0 = 35, kGroupMarkY0 = 2, kGroupMarkX1 = 54, kGroupMarkY1 = 21;

struct TileStyle {
  std::string name;           // file name without ".jpg"
  Color faceTop, faceBottom;  // face gradient
  FaceTexture texture;
  FaceDrawing drawing;
  Color frame;                // thin frame inside the face's edge
  Color light;                // paper colour used inside dots and badges
  Color dots[3];              // main, second, accent
  Color bamboo[2];            // stalk, accent stalk
  Color numeral, sign;        // characters suit
  Color wind;
  Color dragons[3];           // red, green, white dragon
  Color flowers[4];
  Color leaf;
  FontId letterFont;          // winds and digits
};

const std::vector<TileStyle>& TileStyles();
// The set of that name; the first (the default set) for any other name.
const TileStyle& TileStyleNamed(const std::string& name);

// The ground of a face without any glyph.
Canvas DrawBlankFace(const TileStyle& style);

// One face, 54 x 68, for a code such as "R5" or "W2".
Canvas DrawFace(const TileStyle& style, char suit, int digit);

// The sheet of 486 x 340: row 0 R1-R9, row 1 V1-V9, row 2 A1-A9,
// row 3 S1-S4 W1-W4, row 4 F1-F4 D1-D3.
Canvas DrawTileSheet(const TileStyle& style);

// Where a code's face lies on the sheet, in face units.
struct FaceCell {
  char suit;
  int digit, column, row;
};
const std::vector<FaceCell>& SheetCells();

}  // namespace gen
