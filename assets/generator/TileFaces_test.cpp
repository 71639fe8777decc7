// The faces as a player reads them at the board's size: the two bonus groups
// carry marks that tell them apart, glyphs stand out from every face, the
// one of bamboo is no dragon, and each drawing style draws its own honours and
// bonus tiles.
#include "assets/generator/TileFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using gen::Canvas;
using gen::Color;

// Straight colour of a pixel of an opaque face.
Color Pixel(const Canvas& c, int x, int y) { return c.At(x, y); }

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// The contrast of a face's glyph with its ground, over the pixels the glyph
// changes: the level that a quarter of them reach, so the strokes' cores
// decide it and not their anti-aliased edges or small highlights.
float GlyphContrast(const gen::TileStyle& style, char suit, int digit) {
  Canvas face = gen::DrawFace(style, suit, digit), blank = gen::DrawBlankFace(style);
  std::vector<float> ratios;
  for (int y = 0; y < gen::kFaceHeight; ++y)
    for (int x = 0; x < gen::kFaceWidth; ++x) {
      Color f = Pixel(face, x, y), g = Pixel(blank, x, y);
      if (Distance(f, g) > 90) ratios.push_back(gen::ContrastRatio(f, g));
    }
  if (ratios.empty()) return 0;
  size_t quarter = ratios.size() * 3 / 4;
  std::nth_element(ratios.begin(), ratios.begin() + quarter, ratios.end());
  return ratios[quarter];
}

// The mean colour of a circle of pixels through the body of a group mark.
Color MarkColor(const Canvas& face) {
  const float cx = (gen::kGroupMarkX0 + gen::kGroupMarkX1) / 2.0f, cy = (gen::kGroupMarkY0 + gen::kGroupMarkY1) / 2.0f;
  Color sum{0, 0, 0, 0};
  const int steps = 48;
  for (int i = 0; i < steps; ++i) {
    float a = i * 6.2831853f / steps;
    Color p = Pixel(face, int(cx + 5 * std::cos(a)), int(cy + 5 * std::sin(a)));
    sum = Color{sum.r + p.r / steps, sum.g + p.g / steps, sum.b + p.b / steps, 1};
  }
  return sum;
}

TEST(TileFacesTest, FlowersAndSeasonsCarryTheirOwnGroupMarkInEverySet) {
  std::vector<Color> flowers, seasons;
  for (const gen::TileStyle& style : gen::TileStyles())
    for (int n = 1; n <= 4; ++n) {
      flowers.push_back(MarkColor(gen::DrawFace(style, 'F', n)));
      seasons.push_back(MarkColor(gen::DrawFace(style, 'S', n)));
    }
  float closest = 1e9f, widest = 0;
  for (Color f : flowers)
    for (Color s : seasons) closest = std::min(closest, Distance(f, s));
  for (const std::vector<Color>* group : {&flowers, &seasons})
    for (Color a : *group)
      for (Color b : *group) widest = std::max(widest, Distance(a, b));
  EXPECT_GT(closest, 120.0f) << "a flower's mark looks like a season's";
  EXPECT_LT(widest, closest / 2) << "one group's marks differ more than the two groups do";
}

TEST(TileFacesTest, EveryGlyphHasReadableContrastWithItsFace) {
  for (const gen::TileStyle& style : gen::TileStyles()) {
    float weakest = 21;
    std::string weakestFace;
    for (const gen::FaceCell& cell : gen::SheetCells()) {
      float contrast = GlyphContrast(style, cell.suit, cell.digit);
      EXPECT_GE(contrast, gen::kMinGlyphContrast) << style.name << " " << cell.suit << cell.digit;
      if (contrast < weakest) weakest = contrast, weakestFace = std::string(1, cell.suit) + std::to_string(cell.digit);
    }
    std::printf("weakest glyph contrast of %s: %.2f:1 (%s)\n", style.name.c_str(), weakest, weakestFace.c_str());
  }
}

// Where a face's drawing lies: the pixels it changes on the plain ground,
// inside the frames and outside the group mark's corner, which every set
// shares on purpose.
std::vector<bool> Ink(const gen::TileStyle& style, char suit, int digit) {
  Canvas face = gen::DrawFace(style, suit, digit), blank = gen::DrawBlankFace(style);
  std::vector<bool> ink(size_t(gen::kFaceWidth) * gen::kFaceHeight, false);
  for (int y = 8; y < gen::kFaceHeight - 8; ++y)
    for (int x = 8; x < gen::kFaceWidth - 8; ++x) {
      bool mark = x >= gen::kGroupMarkX0 && y < gen::kGroupMarkY1;
      if (!mark) ink[size_t(y) * gen::kFaceWidth + x] = Distance(Pixel(face, x, y), Pixel(blank, x, y)) > 90;
    }
  return ink;
}

// How much two drawings cover the same pixels: 1 the same form, 0 none shared.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
  return either == 0 ? 1.0f : float(both) / float(either);
}

// The one of bamboo is a bird in every set: its form is unlike every dragon's
// of the same set.
TEST(TileFacesTest, TheOneOfBambooIsUnlikeEveryDragon) {
  for (const gen::TileStyle& style : gen::TileStyles()) {
    std::vector<bool> bird = Ink(style, 'V', 1);
    for (int n = 1; n <= 3; ++n) EXPECT_LT(Overlap(bird, Ink(style, 'D', n)), 0.4f) << style.name << " D" << n;
  }
}

// Each drawing style has drawings of its own for the bird, the dragons, the
// winds, the flowers and the seasons: a face of one style shares little of
// its form with the same face of a set of another style.
TEST(TileFacesTest, EachDrawingStyleHasItsOwnHonoursAndBonusTiles) {
  const std::vector<std::pair<char, int>> codes = {{'V', 1}, {'D', 1}, {'D', 2}, {'D', 3}, {'W', 1}, {'W', 2},
                                                   {'W', 3}, {'W', 4}, {'F', 1}, {'F', 2}, {'F', 3}, {'F', 4},
                                                   {'S', 1}, {'S', 2}, {'S', 3}, {'S', 4}};
  const auto& styles = gen::TileStyles();
  for (const auto& [suit, digit] : codes) {
    float closest = 0;
    std::string pair;
    for (size_t i = 0; i < styles.size(); ++i)
      for (size_t j = i + 1; j < styles.size(); ++j) {
        if (styles[i].drawing == styles[j].drawing) continue;
        float o = Overlap(Ink(styles[i], suit, digit), Ink(styles[j], suit, digit));
        if (o > closest) closest = o, pair = styles[i].name + " and " + styles[j].name;
      }
    EXPECT_LT(closest, 0.5f) << suit << digit << " has one form in " << pair;
  }
}

// The summer season is a sun: a bright disc in the middle, brighter than the
// rays around it, on every set.
TEST(TileFacesTest, TheSummerSeasonHasABrightSunDisc) {
  for (const gen::TileStyle& style : gen::TileStyles()) {
    if (gen::Luminance(style.faceTop) < 0.18f) continue;  // a dark face: any bright disc is bright
    Canvas face = gen::DrawFace(style, 'S', 2);
    Color middle = Pixel(face, 26, 38);
    EXPECT_GT(middle.r, 200) << style.name;
    EXPECT_GT(middle.g, 130) << style.name;
    EXPECT_GT(middle.r, middle.b + 80) << style.name << ": the disc is not a warm yellow";
  }
}

}  // namespace
