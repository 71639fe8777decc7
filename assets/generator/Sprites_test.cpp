// The tile bodies and the highlights as the board shows them: every layer's
// side stands off every background and every face it lies on, and every
// highlight visibly changes every face of every tile set it is ANDed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/generator/AssetTable.h"
#include "assets/generator/Canvas.h"
#include "assets/generator/RunPictures_test.h"

namespace {

// The picture, or an empty one (width 0) when it cannot be loaded.
Picture Load(const std::string& relative) {
  Picture out;
  if (!LoadPicture(relative, out)) return Picture{};
  return out;
}

float Luminance(const unsigned char* p) { return gen::Luminance(gen::Rgb(p[0], p[1], p[2])); }
float Ratio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

const char* const kBackgrounds[] = {"Classic", "Ocean", "Sunset", "Grove", "Night"};
const char* const kHighlights[] = {"RedHlight", "GreenHlight", "BlueHlight"};

// The lightest and the darkest luminance of a layer's sides: across the left
// side at mid height and across the bottom side at mid width.
void SideTones(const Picture& shadow, int layer, float& light, float& dark) {
  light = 0, dark = 1;
  auto take = [&](int x, int y) {
    float l = Luminance(shadow.Rgb((layer - 1) * 64 + x, y));
    light = std::max(light, l), dark = std::min(dark, l);
  };
  for (int x = 0; x < 10; ++x) take(x, 40);
  for (int y = 68; y < 78; ++y) take(36, y);
}

// How well a side reads on a background: on its least favourable pixel, the
// contrast of whichever of the side's two tones stands off that pixel better.
float SideContrast(const std::vector<float>& background, float light, float dark) {
  float worst = 21;
  for (float l : background) worst = std::min(worst, std::max(Ratio(light, l), Ratio(dark, l)));
  return worst;
}

// A side lies on the background and, on a stack, on the faces of the layer
// below: both are what it has to stand off.
TEST(TileBodies, EveryLayersSideStandsOffEveryBackgroundAndEveryFace) {
  Picture shadow = Load("MiscGFX/Shadow1.gif");
  ASSERT_EQ(shadow.width, 384);
  std::vector<std::string> grounds;
  for (const char* name : kBackgrounds) grounds.push_back(std::string("BackGrounds/") + name + ".jpg");
  for (const std::string& set : gen::TileSetNames()) grounds.push_back("Tilesets/" + set + ".jpg");
  for (const std::string& name : grounds) {
    Picture bg = Load(name);
    ASSERT_GT(bg.width, 0) << name;
    std::vector<float> lum;
    for (int y = 0; y < bg.height; ++y)
      for (int x = 0; x < bg.width; ++x) lum.push_back(Luminance(bg.Rgb(x, y)));
    float weakest = 21;
    for (int layer = 1; layer <= 5; ++layer) {
      float light, dark;
      SideTones(shadow, layer, light, dark);
      float contrast = SideContrast(lum, light, dark);
      weakest = std::min(weakest, contrast);
      EXPECT_GE(contrast, 3.0f) << name << ", layer " << layer;
    }
    std::printf("side contrast on %s: %.2f:1\n", name.c_str(), weakest);
  }
}

// A face of a tile-set sheet, 54 x 68, at (column, row) in face units.
struct Face {
  const Picture* sheet;
  int column, row;
  const unsigned char* At(int x, int y) const { return sheet->Rgb(column * 54 + x, row * 68 + y); }
};

// How much a highlight changes what it marks: the contrast between the mean
// luminance of the pixels it marks (its non-white pixels) before and after
// the AND.
float HighlightChange(const Face& face, const Picture& mask) {
  double before = 0, after = 0;
  int marked = 0;
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 54; ++x) {
      const unsigned char* m = mask.Rgb(x, y);
      if (m[0] == 255 && m[1] == 255 && m[2] == 255) continue;
      const unsigned char* p = face.At(x, y);
      unsigned char anded[3] = {uint8_t(p[0] & m[0]), uint8_t(p[1] & m[1]), uint8_t(p[2] & m[2])};
      before += Luminance(p), after += Luminance(anded), ++marked;
    }
  if (marked == 0) return 1;
  return Ratio(float(before / marked), float(after / marked));
}

std::vector<Face> SheetFaces(const Picture& sheet) {
  std::vector<Face> faces;
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 9; ++c) faces.push_back({&sheet, c, row});
  for (int c = 0; c < 8; ++c) faces.push_back({&sheet, c, 3});
  for (int c = 0; c < 7; ++c) faces.push_back({&sheet, c, 4});
  return faces;
}

TEST(Highlights, EveryHighlightChangesEveryFaceOfEverySet) {
  for (const char* h : kHighlights) {
    Picture mask = Load(std::string("MiscGFX/") + h + ".gif");
    ASSERT_EQ(mask.width, 54) << h;
    for (const std::string& set : gen::TileSetNames()) {
      Picture sheet = Load("Tilesets/" + set + ".jpg");
      ASSERT_EQ(sheet.width, 486) << set;
      float weakest = 21;
      for (const Face& face : SheetFaces(sheet)) {
        float change = HighlightChange(face, mask);
        weakest = std::min(weakest, change);
        EXPECT_GE(change, 1.5f) << h << " on " << set << ", face at column " << face.column << ", row " << face.row;
      }
      std::printf("%s on %s: weakest change %.2f:1\n", h, set.c_str(), weakest);
    }
  }
}

// Each channel of a highlight is a run of high bits (0x00, 0x80, 0xC0 ...
// 0xFF): the AND then rounds a channel down and keeps the order of light and
// dark, where another value would turn a pale glyph lime or brown.
TEST(Highlights, ChannelsOnlyRoundDown) {
  auto runOfHighBits = [](unsigned v) { return ((~v & 0xFFu) & ((~v & 0xFFu) + 1)) == 0; };
  for (unsigned v : {0x00u, 0x80u, 0xC0u, 0xF0u, 0xFFu}) EXPECT_TRUE(runOfHighBits(v)) << v;
  for (unsigned v : {0xB4u, 0xB8u, 0x60u, 0xDCu}) EXPECT_FALSE(runOfHighBits(v)) << v;
  for (const char* h : kHighlights) {
    Picture mask = Load(std::string("MiscGFX/") + h + ".gif");
    ASSERT_EQ(mask.width, 54) << h;
    int bad = 0;
    for (int y = 0; y < 68; ++y)
      for (int x = 0; x < 54; ++x)
        for (int k = 0; k < 3; ++k) bad += !runOfHighBits(mask.Rgb(x, y)[k]);
    EXPECT_EQ(bad, 0) << h;
  }
}

// A highlight shows its own colour: on a pale face the channel it is named
// after keeps the most of the face's light.
TEST(Highlights, EachShowsItsOwnColourOnAPaleFace) {
  const unsigned char pale[3] = {0xF3, 0xE2, 0xC0};
  for (int k = 0; k < 3; ++k) {
    Picture mask = Load(std::string("MiscGFX/") + kHighlights[k] + ".gif");
    ASSERT_EQ(mask.width, 54);
    const unsigned char* inside = mask.Rgb(27, 34);
    int anded[3];
    for (int i = 0; i < 3; ++i) anded[i] = pale[i] & inside[i];
    for (int i = 0; i < 3; ++i) {
      if (i != k) {
        EXPECT_GT(anded[k], anded[i]) << kHighlights[k];
      }
    }
  }
}

}  // namespace
