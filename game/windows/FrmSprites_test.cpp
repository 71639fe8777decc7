// The picture sheets' window: the mark it holds for the selection and the
// hint while no highlight picture has been loaded.
#include "windows/FrmSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Dark values take the straight
// segment: 10 is 0.0392, under the threshold, and gives 0.0030.
float Linear(int v) {
  float c = v / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(uint32_t p) {
  return 0.2126f * Linear((p >> 16) & 0xFF) + 0.7152f * Linear((p >> 8) & 0xFF) + 0.0722f * Linear(p & 0xFF);
}

// How much the mark changes a face: the contrast between the mean luminance
// of the pixels it marks (its non-white ones) before and after the AND.
float Change(const plat::Surface& sheet, int column, int row, const plat::Surface& mark) {
  double before = 0, after = 0;
  int marked = 0;
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 54; ++x) {
      uint32_t m = mark.At(x, y) & 0xFFFFFF;
      // White leaves a face pixel unchanged under the AND, so counting it would dilute both means.
      if (m == 0xFFFFFF) continue;
      uint32_t p = sheet.At(column * 54 + x, row * 68 + y) & 0xFFFFFF;
      before += Luminance(p), after += Luminance(p & m), ++marked;
    }
  float a = float(before / marked), b = float(after / marked);
  // The 0.05 keeps the ratio finite on black: it runs from 1 for no change to 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

TEST(NeutralHighlight, OnlyRoundsTheFacesColoursDown) {
  FrmSprites sprites;
  const plat::Surface& mark = std::as_const(sprites.PicSel).Canvas();
  ASSERT_EQ(mark.width, 54);
  ASSERT_EQ(mark.height, 68);
  // True when the clear bits all sit at the low end, so the AND rounds a channel down to a
  // multiple of a power of two. For 0xE0 the inverse is 0x1F, and 0x1F & 0x20 is 0; for 0xA0 it is
  // 0x5F, and 0x5F & 0x60 leaves 0x40.
  auto runOfHighBits = [](unsigned v) { return ((~v & 0xFFu) & ((~v & 0xFFu) + 1)) == 0; };
  int bad = 0;
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 54; ++x)
      for (int shift : {0, 8, 16}) bad += !runOfHighBits((mark.At(x, y) >> shift) & 0xFF);
  EXPECT_EQ(bad, 0);
}

TEST(NeutralHighlight, ChangesEveryFaceOfEveryShippedSet) {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "KORVANE_RUN_DIR is not set";
  FrmSprites sprites;
  const plat::Surface& mark = std::as_const(sprites.PicSel).Canvas();
  for (const char* set : {"WoodT", "brannoc", "dellwyn", "kestovar", "Mirabek", "ulvenor", "tornabe", "quendril",
                          "nimbrel"}) {
    plat::Picture sheet = plat::LoadPictureFile(std::string(run) + "/Tilesets/" + set + ".jpg");
    ASSERT_TRUE(sheet) << set;
    float weakest = 21;
    // Rows 0 to 2 hold nine faces, row 3 eight and row 4 seven, 42 in all; the cells after them
    // are not measured.
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < (row < 3 ? 9 : row == 3 ? 8 : 7); ++column) {
        float change = Change(*sheet, column, row, mark);
        weakest = std::min(weakest, change);
        EXPECT_GE(change, 1.5f) << set << ", face at column " << column << ", row " << row;
      }
    std::printf("neutral highlight on %s: weakest change %.2f:1\n", set, weakest);
  }
}

}  // namespace
