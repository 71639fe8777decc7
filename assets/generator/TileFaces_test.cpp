// The faces as a player reads them at the board's size: the two bonus groups
// carry marks that tell them apart, glyphs stand out from every face, and the
// one of bamboo is not another green plant like the green dragon.
#include "assets/generator/TileFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using gen::Canvas;
using gen::Color;

// Straight colour of a pixel of an opaque face.
Color Pixel(const Canvas& c, int x, int y) { return c.At(x, y); }

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Mean per-pixel difference of two faces inside a rectangle.
float MeanDifference(const Canvas& a, const Canvas& b, int x0, int y0, int x1, int y1) {
  float sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += Distance(Pixel(a, x, y), Pixel(b, x, y));
  return sum / float((x1 - x0) * (y1 - y0));
}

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
    for (const gen::FaceCell& cell : gen::SheetCells()) {
      float contrast = GlyphContrast(style, cell.suit, cell.digit);
      EXPECT_GE(contrast, gen::kMinGlyphContrast) << style.name << " " << cell.suit << cell.digit;
    }
  }
}

// The one of bamboo is a bird and the green dragon a framed flame: their
// outlines differ where the dragon's frame runs.
TEST(TileFacesTest, TheOneOfBambooAndTheGreenDragonDifferInForm) {
  for (const gen::TileStyle& style : gen::TileStyles()) {
    Canvas bird = gen::DrawFace(style, 'V', 1), dragon = gen::DrawFace(style, 'D', 2);
    Canvas blank = gen::DrawBlankFace(style);
    // The dragon's frame covers its left edge band; the bird leaves it bare.
    EXPECT_GT(MeanDifference(dragon, blank, 8, 14, 11, 50), 3 * MeanDifference(bird, blank, 8, 14, 11, 50) + 20)
        << style.name;
  }
}

}  // namespace
