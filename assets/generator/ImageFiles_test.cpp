// The encoders: palettes keep black and white exact, bitmaps have the
// layout readers expect, and drawing gives the same bytes every time.
#include <gtest/gtest.h>

#include <set>

#include "assets/generator/ImageFiles.h"
#include "assets/generator/TileFaces.h"
#include "platform/picture.h"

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

// A picture of every kind of pixel our assets hold: pure black and white,
// greys, and colours in steps across the whole range.
gen::RgbPixels Sampler(int w, int h) {
  gen::RgbPixels rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if ((x + y) % 7 == 0) {
        uint8_t v = (x + y) % 2 ? 255 : 0;
        rgb.insert(rgb.end(), {v, v, v});
      } else {
        rgb.insert(rgb.end(), {uint8_t(x * 37), uint8_t(y * 53), uint8_t((x * y) * 11)});
      }
    }
  return rgb;
}

std::vector<uint32_t> Pixels(const gen::RgbPixels& rgb) {
  std::vector<uint32_t> pixels;
  for (size_t i = 0; i < rgb.size(); i += 3) pixels.push_back((uint32_t(rgb[i]) << 16) | (uint32_t(rgb[i + 1]) << 8) | rgb[i + 2]);
  return pixels;
}

// What the game's decoder makes of each of the generator's formats: the
// exact pixels written for PNG and 24-bit BMP, black and white for the
// 1-bit BMP, the chosen palette's colours for GIF, and close for JPEG.
TEST(EncodedPictures, DecodeToThePixelsWritten) {
  const int w = 23, h = 17;  // odd sizes: padded bitmap rows, partial JPEG blocks
  const gen::RgbPixels rgb = Sampler(w, h);
  const std::vector<uint32_t> exact = Pixels(rgb);
  std::vector<uint32_t> blackAndWhite;
  for (uint32_t p : exact) blackAndWhite.push_back(p == 0 ? 0 : 0xFFFFFF);
  const gen::Quantized q = gen::Quantize(rgb);
  std::vector<uint32_t> quantized;
  for (uint8_t i : q.index) quantized.push_back(q.palette[i]);
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<uint32_t> pixels;
  };
  const Case cases[] = {
      {"PNG", gen::EncodePng(w, h, rgb), exact},
      {"BMP 24", gen::EncodeBmp24(w, h, rgb), exact},
      {"BMP 1", gen::EncodeBmp1(w, h, rgb), blackAndWhite},
      {"GIF", gen::EncodeGif(w, h, rgb), quantized},
  };
  for (const Case& c : cases) {
    plat::Surface s;
    std::string error;
    ASSERT_TRUE(plat::DecodePicture(c.bytes, s, &error)) << c.name << ": " << error;
    EXPECT_EQ(s.width, w) << c.name;
    EXPECT_EQ(s.height, h) << c.name;
    EXPECT_EQ(s.pixels, c.pixels) << c.name;
  }
  // JPEG is lossy: on flat colour it comes back within a few steps.
  gen::RgbPixels flat;
  for (int i = 0; i < 32 * 32; ++i) flat.insert(flat.end(), {200, 120, 40});
  plat::Surface s;
  ASSERT_TRUE(plat::DecodePicture(gen::EncodeJpeg(32, 32, flat), s));
  ASSERT_EQ(s.width, 32);
  for (uint32_t p : s.pixels) {
    EXPECT_NEAR(int(p >> 16), 200, 3);
    EXPECT_NEAR(int(p >> 8 & 0xFF), 120, 3);
    EXPECT_NEAR(int(p & 0xFF), 40, 3);
  }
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
