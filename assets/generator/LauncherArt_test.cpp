// The launcher's artwork as the player sees it: the red title on a plate that
// holds it in its middle, every edition's name in one font clear of its
// button's edge, and the faint outlines spread over the whole window.
#include "assets/generator/LauncherArt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LauncherArt, TheTitlePlateHoldsTheRedTitleInItsMiddle) {
  const gen::Box& p = gen::kTitlePlate;
  EXPECT_FLOAT_EQ((p.x0 + p.x1) / 2, gen::kLauncherW / 2.0f) << "the title is centred on the window";
  EXPECT_FLOAT_EQ(gen::kTitleTop - p.y0, p.y1 - gen::kTitleBottom) << "the margins above and below the title";
  gen::Canvas bg = gen::DrawLauncherBackground();
  float weakest = 21;
  // Across the plate's straight middle, where the title's letters stand.
  for (int y = int(gen::kTitleTop); y <= int(gen::kTitleBottom); ++y)
    for (int x = int(p.x0) + 10; x < int(p.x1) - 10; ++x)
      weakest = std::min(weakest, gen::ContrastRatio(bg.At(x, y), gen::Rgb(255, 0, 0)));
  EXPECT_GE(weakest, 4.5f) << "red on the plate";
}

// The name's bright letters, as columns of the button.
void NameColumns(const gen::Canvas& button, int& left, int& right) {
  left = gen::kEditionButtonW, right = -1;
  for (int y = 0; y < gen::kEditionButtonH; ++y)
    for (int x = 67; x < gen::kEditionButtonW - 3; ++x) {  // right of the tiles
      gen::Color c = button.At(x, y);
      if (c.r > 235 && c.g > 230 && c.b > 215) left = std::min(left, x), right = std::max(right, x);
    }
}

TEST(LauncherArt, EveryEditionsNameStandsClearOfItsButtonsEdges) {
  const char* sets[] = {"tornabe", "dellwyn", "quendril", "brannoc", "ulvenor", "nimbrel", "kestovar", "Mirabek", "WoodT"};
  ASSERT_EQ(gen::EditionNames().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const std::string& name = gen::EditionNames()[i];
    int left, right;
    NameColumns(gen::DrawEditionButton(name, sets[i]), left, right);
    ASSERT_GE(right, 0) << name;
    EXPECT_GE(left, int(gen::kEditionNameLeft) - 1) << name << " runs into the tiles";
    EXPECT_LE(right, gen::kEditionButtonW - 8) << name << " nearly touches the right edge";
  }
  EXPECT_GE(gen::EditionNameSize(), 11.0f) << "the names are set too small to read";
}

TEST(LauncherArt, TheOutlinesAreSpreadEvenlyOverTheWindow) {
  std::vector<gen::Pt> corners = gen::LauncherOutlineCorners();
  ASSERT_EQ(corners.size(), 40u);
  int quarters[4] = {0, 0, 0, 0};
  for (const gen::Pt& p : corners) {
    int q = (p.x + 11 < gen::kLauncherW / 2.0f ? 0 : 1) + (p.y + 14 < gen::kLauncherH / 2.0f ? 0 : 2);
    ++quarters[q];
  }
  for (int q = 0; q < 4; ++q) EXPECT_EQ(quarters[q], 10) << "quarter " << q;
  for (size_t i = 0; i < corners.size(); ++i)
    for (size_t j = i + 1; j < corners.size(); ++j)
      EXPECT_GT(std::hypot(corners[i].x - corners[j].x, corners[i].y - corners[j].y), 40.0f) << i << " and " << j;
}

}  // namespace
