// Every generated picture loads, has the size the game expects, and its
// masks and sprites follow the AND/OR convention.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/generator/AssetTable.h"
#include "assets/generator/Canvas.h"
#include "assets/generator/RunFolder_test.h"
#include "assets/generator/RunPictures_test.h"
#include "platform/files.h"
#include "platform/picture.h"

namespace {

// Counts the pixels in r that are neither pure black nor pure white. A grey left by smoothing,
// such as 0x808080, would spoil a mask that is combined bit by bit with its target.
int BadMaskPixels(const Picture& p, const gen::Rect& r) {
  int bad = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) bad += p.At(x, y) != 0 && p.At(x, y) != 0xFFFFFF;
  return bad;
}

// Pixels where the mask lets the target through but the sprite would change it.
int LeakingPixels(const Picture& sprite, const gen::Rect& s, const Picture& mask, const gen::Rect& m,
                  gen::MaskStyle style) {
  // With AND then OR, black adds nothing to the pixels the mask kept, hence Board. Menu pictures
  // carry white there instead.
  uint32_t clear = style == gen::MaskStyle::Board ? 0x000000 : 0xFFFFFF;
  int bad = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (mask.At(m.x + x, m.y + y) == 0xFFFFFF && sprite.At(s.x + x, s.y + y) != clear) ++bad;
  return bad;
}

// Counts the black pixels, where the sprite shows; 0 means the sprite would never appear.
int CoveredPixels(const Picture& mask, const gen::Rect& m) {
  int n = 0;
  for (int y = m.y; y < m.y + m.h; ++y)
    for (int x = m.x; x < m.x + m.w; ++x) n += mask.At(x, y) == 0;
  return n;
}

TEST(GeneratedPictures, LoadWithTheirSizeAndMasks) {
  ASSERT_FALSE(RunDir().empty()) << "KORVANE_RUN_DIR is not set";
  for (const gen::PictureSpec& spec : gen::PictureSpecs()) {
    SCOPED_TRACE(spec.path);
    Picture p;
    ASSERT_TRUE(LoadPicture(spec.path, p));
    EXPECT_EQ(p.width, spec.width);
    EXPECT_EQ(p.height, spec.height);
    for (const gen::Rect& r : spec.masks) {
      EXPECT_EQ(BadMaskPixels(p, r), 0);
      EXPECT_GT(CoveredPixels(p, r), 0) << "an empty mask";
    }
    // These sprites share the sheet with their masks, so p is passed as both pictures and the
    // rectangles tell them apart.
    for (const gen::SpritePair& s : spec.sprites) EXPECT_EQ(LeakingPixels(p, s.sprite, p, s.mask, gen::MaskStyle::Board), 0);
    if (!spec.maskFile.empty()) {
      Picture mask;
      ASSERT_TRUE(LoadPicture(spec.maskFile, mask));
      // The sizes must match before the comparison, as it reads both pictures over the same
      // rectangle.
      ASSERT_EQ(mask.width, p.width);
      ASSERT_EQ(mask.height, p.height);
      gen::Rect all{0, 0, p.width, p.height};
      EXPECT_EQ(LeakingPixels(p, all, mask, all, spec.maskStyle), 0);
      EXPECT_GT(CoveredPixels(mask, all), 0);
    }
  }
}

TEST(GeneratedPictures, BodyMaskIsTheTileOutline) {
  Picture p;
  // The mask is the 64 x 78 block starting at row 78 of the sheet, so 78 + 67 is row 67 of the
  // tile. The cut corners are the top left and the bottom right.
  ASSERT_TRUE(LoadPicture("MiscGFX/Shadow1.gif", p));
  // Covered: the face area and the sides; clear: the two cut corners.
  EXPECT_EQ(p.At(10, 78 + 0), 0u);
  EXPECT_EQ(p.At(63, 78 + 67), 0u);
  EXPECT_EQ(p.At(0, 78 + 77), 0u);
  EXPECT_EQ(p.At(1, 78 + 1), 0xFFFFFFu);
  EXPECT_EQ(p.At(63, 78 + 77), 0xFFFFFFu);
  // Each layer's side has its own shade.
  std::vector<uint32_t> sides;
  // Samples the point (3, 40) of each 64-wide layer: index 2 is read at x = 131.
  for (int layer = 0; layer < 6; ++layer) sides.push_back(p.At(layer * 64 + 3, 40));
  for (size_t i = 0; i < sides.size(); ++i)
    for (size_t j = i + 1; j < sides.size(); ++j) EXPECT_NE(sides[i], sides[j]) << "layers " << i + 1 << " and " << j + 1;
}

// Mean absolute difference per colour channel between two 54 x 68 cells, given as column and row:
// 0 for identical faces, 255 for black against white.
double FaceDifference(const Picture& p, int c1, int r1, int c2, int r2) {
  double sum = 0;
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 54; ++x)
      for (int k = 0; k < 3; ++k)
        sum += std::abs(int(p.rgb[(size_t(r1 * 68 + y) * p.width + c1 * 54 + x) * 3 + k]) -
                        int(p.rgb[(size_t(r2 * 68 + y) * p.width + c2 * 54 + x) * 3 + k]));
  return sum / (54 * 68 * 3);
}

TEST(GeneratedPictures, EveryTileSetHas42DistinctFaces) {
  struct Cell {
    int column, row;
  };
  // The cells compared on the 9 x 5 sheet: 27 in the first three rows, then 8 and 7, which leaves
  // out one cell of the fourth row and two of the fifth.
  std::vector<Cell> cells;
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 9; ++c) cells.push_back({c, row});
  for (int c = 0; c < 8; ++c) cells.push_back({c, 3});
  for (int c = 0; c < 7; ++c) cells.push_back({c, 4});
  ASSERT_EQ(cells.size(), 42u);
  for (const std::string& set : gen::TileSetNames()) {
    SCOPED_TRACE(set);
    Picture p;
    ASSERT_TRUE(LoadPicture("Tilesets/" + set + ".jpg", p));
    // Compares each pair once, 42 * 41 / 2 = 861 per set. A difference above zero would not be
    // enough, since JPEG noise alone can make equal drawings differ slightly.
    for (size_t i = 0; i < cells.size(); ++i)
      for (size_t j = i + 1; j < cells.size(); ++j)
        EXPECT_GT(FaceDifference(p, cells[i].column, cells[i].row, cells[j].column, cells[j].row), 3.0)
            << "faces " << i << " and " << j << " look alike";
  }
}

TEST(GeneratedPictures, SkinTilesWithoutSeams) {
  Picture p;
  ASSERT_TRUE(LoadPicture("Skins/Wood.jpg", p));
  // Sum of the three channel differences between columns a and b, averaged over the rows, so a
  // step of 2 in each channel gives 6. The step between two middle columns serves as the yardstick
  // for the others.
  auto columnStep = [&](int a, int b) {
    double d = 0;
    for (int y = 0; y < p.height; ++y)
      for (int k = 0; k < 3; ++k)
        d += std::abs(int(p.rgb[(size_t(y) * p.width + a) * 3 + k]) - int(p.rgb[(size_t(y) * p.width + b) * 3 + k]));
    return d / p.height;
  };
  auto rowStep = [&](int a, int b) {
    double d = 0;
    for (int x = 0; x < p.width; ++x)
      for (int k = 0; k < 3; ++k)
        d += std::abs(int(p.rgb[(size_t(a) * p.width + x) * 3 + k]) - int(p.rgb[(size_t(b) * p.width + x) * 3 + k]));
    return d / p.width;
  };
  // The wrap from the last column (row) to the first is no larger a step
  // than ordinary neighbours, give or take the JPEG's noise.
  EXPECT_LT(columnStep(255, 0), 2.5 * columnStep(127, 128) + 4);
  EXPECT_LT(rowStep(255, 0), 2.5 * rowStep(127, 128) + 4);
  // Toolbar panels each start the skin at their own left edge: wherever one
  // ends, its neighbour's first column must look like the next one.
  for (int end : {37, 90, 141, 200})
    EXPECT_LT(columnStep(end, 0), 2.5 * columnStep(127, 128) + 6) << "a panel ending at column " << end;
}

// The side windows write black text straight on the skin.
TEST(GeneratedPictures, BlackTextIsReadableEverywhereOnTheSkin) {
  Picture p;
  ASSERT_TRUE(LoadPicture("Skins/Wood.jpg", p));
  size_t readable = 0, pixels = size_t(p.width) * p.height;
  // 21 is the largest contrast there is, white on black, so no pixel can exceed this start value.
  float lowest = 21;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      uint32_t c = p.At(x, y);
      // Against black the ratio is (L + 0.05) / 0.05, so 3.0 is reached at a luminance of 0.10.
      float ratio = gen::ContrastRatio(gen::Hex(c), gen::Rgb(0, 0, 0));
      lowest = std::min(lowest, ratio);
      if (ratio >= 3.0f) ++readable;
    }
  // On a 256 x 256 skin this allows 655 pixels below the limit.
  EXPECT_GE(double(readable) / pixels, 0.99) << "lowest contrast " << lowest;
}

TEST(GeneratedNames, DefaultsResolveWithoutLetterCase) {
  plat::SetProgramFolder(RunDir());
  // The names use backslashes and letter cases that differ from the files' own, such as
  // \TILESETS\mirabek.JPG for Tilesets/Mirabek.jpg, and must still be found where the file system
  // tells case apart.
  const char* names[] = {"\\Tilesets\\woodt.jpg",      "\\Tilesets\\WoodT.jpg",       "\\TILESETS\\mirabek.JPG",
                         "\\BackGrounds\\Classic.jpg", "\\Backgrounds\\PREVClassic.jpg", "\\BackGrounds\\Blank.bmp",
                         "\\Languages\\English.txt",   "\\languages\\english.TXT",     "\\Musics\\lumbrae2.mid",
                         "\\Skins\\Wood.jpg",          "\\MiscGFX\\Shadow1.gif",       "\\miscgfx\\picanime3.gif",
                         "\\select.wav",               "\\NoFree.wav",                 "\\Remove.wav",
                         "\\check.bmp",                "\\checkmask.bmp",              "\\Credits.txt"};
  for (const char* n : names) EXPECT_TRUE(plat::FileExists(plat::ProgramPath(n))) << n;
  for (const std::string& set : gen::TileSetNames())
    EXPECT_TRUE(plat::FileExists(plat::ProgramPath("\\Tilesets\\" + plat::ToLowerCp1252(set) + ".jpg"))) << set;
}

}  // namespace
