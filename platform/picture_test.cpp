#include "platform/picture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using namespace plat;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvane_picture_XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  }
  std::string dir;
};

std::string LE(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A 3 x 2 24-bit BMP written field by field: bottom-up rows, BGR, rows
// padded to four bytes.
std::string TinyBmp() {
  std::string rows;
  // bottom row first: blue, white, black
  rows += std::string("\xFF\x00\x00", 3) + std::string("\xFF\xFF\xFF", 3) + std::string("\x00\x00\x00", 3) +
          std::string(3, '\0');
  // top row: red, green, orange (255,128,0)
  rows += std::string("\x00\x00\xFF", 3) + std::string("\x00\xFF\x00", 3) + std::string("\x00\x80\xFF", 3) +
          std::string(3, '\0');
  std::string h = "BM" + LE(54 + rows.size(), 4) + LE(0, 4) + LE(54, 4);
  h += LE(40, 4) + LE(3, 4) + LE(2, 4) + LE(1, 2) + LE(24, 2) + LE(0, 4) + LE(rows.size(), 4) + LE(2835, 4) +
       LE(2835, 4) + LE(0, 4) + LE(0, 4);
  return h + rows;
}

// A 2 x 2 GIF with a four-colour table; the LZW data clears the table
// before every pixel so each code is three bits.
std::string TinyGif() {
  std::string g = "GIF89a" + LE(2, 2) + LE(2, 2) + "\x81" + std::string("\x00\x00", 2);
  g += std::string("\xFF\x00\x00", 3) + std::string("\x00\xFF\x00", 3) + std::string("\x00\x00\xFF", 3) +
       std::string("\x12\x34\x56", 3);
  g += "," + LE(0, 2) + LE(0, 2) + LE(2, 2) + LE(2, 2) + std::string(1, '\0');
  g += std::string(1, '\x02');  // minimum code size
  // codes (3 bits, LSB first): clear 4, 0, clear, 1, clear, 2, clear, 3, end 5
  const int codes[] = {4, 0, 4, 1, 4, 2, 4, 3, 5};
  std::string data;
  uint32_t acc = 0;
  int bits = 0;
  for (int c : codes) {
    acc |= static_cast<uint32_t>(c) << bits;
    bits += 3;
    while (bits >= 8) {
      data += static_cast<char>(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) data += static_cast<char>(acc & 0xFF);
  g += static_cast<char>(data.size()) + data + std::string(1, '\0') + ";";
  return g;
}

void AppendBytes(void* ctx, void* data, int size) {
  static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

TEST_F(PictureTest, LoadsBmpWithExactColours) {
  Write("Tiny.bmp", TinyBmp());
  Surface s;
  std::string error;
  ASSERT_TRUE(LoadPicture(dir + "/Tiny.bmp", s, &error)) << error;
  ASSERT_EQ(s.width, 3);
  ASSERT_EQ(s.height, 2);
  EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0xFF8000, 0x0000FF, 0xFFFFFF, 0x000000}));
}

TEST_F(PictureTest, ResolvesBackslashesAndLetterCase) {
  Write("Check.bmp", TinyBmp());
  Surface s;
  EXPECT_TRUE(LoadPicture(dir + "\\CHECK.BMP", s));
  EXPECT_EQ(s.width, 3);
}

TEST_F(PictureTest, LoadsTheFirstFrameOfAGif) {
  Write("tiny.gif", TinyGif());
  Surface s;
  std::string error;
  ASSERT_TRUE(LoadPicture(dir + "/tiny.gif", s, &error)) << error;
  ASSERT_EQ(s.width, 2);
  ASSERT_EQ(s.height, 2);
  EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456}));
}

TEST_F(PictureTest, LoadsJpegCloseToWhatWasWritten) {
  // 16 x 16 in four flat quadrants: JPEG is lossy, so allow a small error.
  const int n = 16;
  std::vector<unsigned char> rgb(n * n * 3);
  const unsigned char colors[4][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {220, 220, 220}};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const unsigned char* c = colors[(y / 8) * 2 + x / 8];
      std::copy(c, c + 3, &rgb[(y * n + x) * 3]);
    }
  std::string jpg;
  ASSERT_TRUE(stbi_write_jpg_to_func(AppendBytes, &jpg, n, n, 3, rgb.data(), 95));
  Write("quad.jpg", jpg);
  Surface s;
  ASSERT_TRUE(LoadPicture(dir + "/quad.jpg", s));
  ASSERT_EQ(s.width, n);
  for (int q = 0; q < 4; ++q) {
    uint32_t p = s.At((q % 2) * 8 + 4, (q / 2) * 8 + 4);
    int got[3] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], colors[q][k], 8) << "quadrant " << q;
  }
}

TEST_F(PictureTest, MissingOrCorruptFilesAreErrorsNotCrashes) {
  Write("empty.jpg", "");
  Write("junk.gif", "GIF89a\x05\x00");
  std::string bmp = TinyBmp();
  Write("cut.bmp", bmp.substr(0, 60));
  std::string huge = bmp;
  huge.replace(18, 8, LE(100000, 4) + LE(100000, 4));  // absurd size in the header
  Write("huge.bmp", huge);
  Write("text.jpg", "this is not a picture at all");
  for (const char* name : {"missing.jpg", "empty.jpg", "junk.gif", "cut.bmp", "huge.bmp", "text.jpg"}) {
    Surface s(1, 1, 0x123456);
    std::string error;
    EXPECT_FALSE(LoadPicture(dir + "/" + name, s, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(s.width, 1) << "target unchanged: " << name;
    EXPECT_EQ(s.At(0, 0), 0x123456u) << name;
  }
}

TEST_F(PictureTest, SavedPngAndBmpLoadBackExactly) {
  Surface s(5, 3);
  for (int i = 0; i < 15; ++i) s.pixels[i] = static_cast<uint32_t>(i * 0x0A1B2C) & 0xFFFFFF;
  ASSERT_TRUE(SavePng(s, dir + "/shot.png"));
  ASSERT_TRUE(SaveBmp(s, dir + "/shot.bmp"));
  for (const char* name : {"shot.png", "shot.bmp"}) {
    Surface back;
    ASSERT_TRUE(LoadPicture(dir + "/" + name, back)) << name;
    EXPECT_EQ(back, s) << name;
  }
  EXPECT_FALSE(SavePng(s, dir + "/no/such/folder/x.png"));
  EXPECT_FALSE(SavePng(Surface(), dir + "/empty.png"));
}

}  // namespace
