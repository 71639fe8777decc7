// The desktop's menu icons: every program at every size of the icon theme,
// clear around the tiles and solid on them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "assets/generator/AppIcons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Rgba {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  // Alpha is the fourth byte of each pixel: in a picture 16 wide, (1, 2) is at (2 * 16 + 1) * 4 +
  // 3 = 135. Nothing is range-checked, so the size must be known first.
  int AlphaAt(int x, int y) const { return pixels[(size_t(y) * width + x) * 4 + 3]; }
};

Rgba Decode(const std::string& png) {
  Rgba out;
  int n = 0;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()), int(png.size()),
                                              &out.width, &out.height, &n, 4);
  if (!data) return out;
  // n is the channel count stored in the file. The 4 passed above makes the decoder return RGBA
  // regardless, filling in alpha 255 where there is none, so the file's own count has to be
  // checked separately.
  EXPECT_EQ(n, 4) << "the file keeps its transparency";
  out.pixels.assign(data, data + size_t(out.width) * out.height * 4);
  stbi_image_free(data);
  return out;
}

TEST(AppIcons, EveryProgramHasADesktopIconAtEverySizeWithItsCornersClear) {
  std::set<std::string> names;
  for (const gen::ProgramIcon& icon : gen::ProgramIcons()) {
    // Two programs with one desktop name would write to the same PNG path.
    EXPECT_TRUE(names.insert(icon.desktopName).second) << icon.desktopName;
    for (int size : gen::DesktopIconSizes()) {
      SCOPED_TRACE(std::string(icon.desktopName) + " " + std::to_string(size));
      Rgba picture = Decode(gen::EncodePngWithAlpha(gen::EditionOrLauncherIcon(icon, size)));
      // Fatal, because AlphaAt below indexes by size.
      ASSERT_EQ(picture.width, size);
      ASSERT_EQ(picture.height, size);
      EXPECT_EQ(picture.AlphaAt(0, 0), 0);
      EXPECT_EQ(picture.AlphaAt(size - 1, 0), 0);
      EXPECT_EQ(picture.AlphaAt(0, size - 1), 0);
      int solid = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) solid += picture.AlphaAt(x, y) == 255;
      EXPECT_GT(solid, size * size / 4) << "the tiles fill a good part of the square";
    }
  }
  EXPECT_EQ(names.size(), 11u);  // ten editions and the launcher
}

}  // namespace
