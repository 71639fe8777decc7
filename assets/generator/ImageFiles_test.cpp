// The encoders: palettes keep black and white exact, bitmaps have the
// layout readers expect, and drawing gives the same bytes every time.
#include <gtest/gtest.h>

#include <set>

#include "assets/generator/ImageFiles.h"
#include "assets/generator/TileFaces.h"

namespace {

TEST(Quantize, SmallPicturesKeepEveryColour) {
  gen::RgbPixels rgb = {0, 0, 0, 255, 255, 255, 10, 20, 30, 10, 20, 30};
  gen::Quantized q = gen::Quantize(rgb);
  ASSERT_EQ(q.palette.size(), 3u);
  EXPECT_EQ(q.palette[q.index[0]], 0x000000u);
  EXPECT_EQ(q.palette[q.index[1]], 0xFFFFFFu);
  EXPECT_EQ(q.palette[q.index[2]], 0x0A141Eu);
  EXPECT_EQ(q.index[2], q.index[3]);
}

TEST(Quantize, ManyColoursKeepBlackAndWhiteApart) {
  gen::RgbPixels rgb;
  for (int r = 0; r < 256; r += 4)
    for (int g = 0; g < 256; g += 8) rgb.insert(rgb.end(), {uint8_t(r), uint8_t(g), uint8_t(255 - r)});
  rgb.insert(rgb.end(), {0, 0, 0, 255, 255, 255, 1, 1, 1, 254, 254, 254});
  gen::Quantized q = gen::Quantize(rgb);
  EXPECT_LE(q.palette.size(), 256u);
  size_t n = rgb.size() / 3;
  EXPECT_EQ(q.palette[q.index[n - 4]], 0x000000u);
  EXPECT_EQ(q.palette[q.index[n - 3]], 0xFFFFFFu);
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = (uint32_t(rgb[i * 3]) << 16) | (uint32_t(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
    uint32_t got = q.palette[q.index[i]];
    if (c != 0 && c != 0xFFFFFF) {
      EXPECT_NE(got, 0u) << std::hex << c;
      EXPECT_NE(got, 0xFFFFFFu) << std::hex << c;
    }
  }
}

TEST(Bitmaps, RowsArePaddedAndBottomUp) {
  // 3 x 2: top row red, green, blue; bottom row white.
  gen::RgbPixels rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::string b = gen::EncodeBmp24(3, 2, rgb);
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(uint8_t(b[54]), 255);                          // bottom row first: white
  EXPECT_EQ(uint8_t(b[54 + 12 + 2]), 255);                  // then red, stored as B G R
  EXPECT_EQ(uint8_t(b[54 + 12 + 0]), 0);
  std::string one = gen::EncodeBmp1(3, 2, rgb);
  ASSERT_EQ(one.size(), 62u + 2 * 4);
  EXPECT_EQ(uint8_t(one[28]), 1);                           // bits a pixel
  EXPECT_EQ(uint8_t(one[62]), 0xE0);                        // bottom row: three white pixels
  EXPECT_EQ(uint8_t(one[66]), 0xE0);                        // top row: nothing is pure black
}

TEST(TileSheets, DrawnTheSameEveryTime) {
  const gen::TileStyle& style = gen::TileStyles().front();
  gen::Canvas a = gen::DrawTileSheet(style), b = gen::DrawTileSheet(style);
  EXPECT_EQ(gen::EncodeJpeg(a.Width(), a.Height(), a.ToRgb()), gen::EncodeJpeg(b.Width(), b.Height(), b.ToRgb()));
  EXPECT_EQ(a.Width(), 486);
  EXPECT_EQ(a.Height(), 340);
}

TEST(TileSheets, EveryEditionHasItsOwnStyle) {
  std::set<std::string> names;
  for (const gen::TileStyle& s : gen::TileStyles()) names.insert(s.name);
  EXPECT_EQ(names.size(), 9u);
  EXPECT_TRUE(names.count("WoodT"));
  EXPECT_TRUE(names.count("Mirabek"));
  EXPECT_EQ(gen::SheetCells().size(), 42u);
}

}  // namespace
