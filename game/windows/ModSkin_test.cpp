#include "windows/ModSkin.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui_headless.h"
#include "windows/FrmSprites.h"

namespace {

std::vector<std::pair<int, int>> Places(SkinPart part, int w, int h, int W, int H) {
  std::vector<std::pair<int, int>> out;
  for (const plat::POINT& p : SkinCopyPlaces(part, w, h, W, H)) out.push_back({p.x, p.y});
  return out;
}

using Cells = std::vector<std::pair<int, int>>;

TEST(SkinTiling, CopiesPerRoutineOnTheMainWindow) {
  // A 256 x 256 skin on the 1018 x 743 main window: 3 whole columns, 2 rows.
  struct Case {
    SkinPart part;
    Cells places;
  };
  const Case cases[] = {
      {SkinPart::RightColumn, {{768, 0}}},
      {SkinPart::Corner, {{768, 256}, {768, 512}}},
      {SkinPart::BottomRow, {{0, 512}, {256, 512}, {512, 512}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Places(c.part, 256, 256, 1018, 743), c.places);
  EXPECT_EQ(Places(SkinPart::Whole, 256, 256, 1018, 743).size(), 12u);
}

TEST(SkinTiling, EdgesTogetherAreTheLastColumnAndRow) {
  std::set<std::pair<int, int>> edges;
  for (SkinPart part : {SkinPart::RightColumn, SkinPart::Corner, SkinPart::BottomRow})
    for (auto p : Places(part, 100, 80, 1018, 743)) EXPECT_TRUE(edges.insert(p).second) << p.first << "," << p.second;
  std::set<std::pair<int, int>> expected;
  for (auto p : Places(SkinPart::Whole, 100, 80, 1018, 743))
    if (p.first == 1000 || p.second == 720) expected.insert(p);
  EXPECT_EQ(edges, expected);
}

TEST(SkinTiling, PartialCopiesAndDegenerateSizes) {
  // 2.5 pictures wide: columns 0, 1 and 2, the last cut at the edge.
  EXPECT_EQ(Places(SkinPart::Whole, 40, 50, 100, 40), (Cells{{0, 0}, {40, 0}, {80, 0}}));
  // A window smaller than the picture still gets one copy.
  EXPECT_EQ(Places(SkinPart::Whole, 256, 256, 100, 100), (Cells{{0, 0}}));
  // The corner of a window one picture high is the single copy of its column.
  EXPECT_EQ(Places(SkinPart::Corner, 256, 256, 300, 100), (Cells{{256, 0}}));
  EXPECT_TRUE(Places(SkinPart::RightColumn, 256, 256, 300, 100).empty());
  // No picture: nothing, and no division by zero.
  for (SkinPart part : {SkinPart::Whole, SkinPart::RightColumn, SkinPart::Corner, SkinPart::BottomRow}) {
    EXPECT_TRUE(Places(part, 0, 0, 1018, 743).empty());
    EXPECT_TRUE(Places(part, 256, 0, 1018, 743).empty());
  }
}

TEST(SkinPainting, CopiesThePictureOntoTheWindow) {
  plat::Form window;
  window.SetBorderStyle(plat::BorderStyle::None);
  window.SetSize(30, 20);
  plat::Surface skin(16, 16, 0x123456);
  skin.At(0, 0) = 0xABCDEF;
  PaintSkin(window, skin, SkinPart::Whole);
  const plat::Surface& canvas = window.Canvas();
  EXPECT_EQ(canvas.At(0, 0), 0xABCDEFu);
  EXPECT_EQ(canvas.At(16, 16), 0xABCDEFu);
  EXPECT_EQ(canvas.At(29, 19), 0x123456u);
}

TEST(Mascot, SleepsTenSecondsAfterAClickAndAlternates) {
  zzzFrame = 0;  // as a tile click leaves it
  std::vector<MascotPicture> shown;
  for (int tick = 0; tick < 4; ++tick) shown.push_back(MascotPictureFor(TakeSleepFrame(), kTrue));
  EXPECT_EQ(shown, (std::vector<MascotPicture>{MascotPicture::FirstSleep, MascotPicture::SecondSleep,
                                               MascotPicture::FirstSleep, MascotPicture::SecondSleep}));
  EXPECT_EQ(MascotPictureFor(1, kFalse), MascotPicture::Awake);
  EXPECT_EQ(MascotPictureFor(0, kFalse), MascotPicture::FirstSleep);
}

TEST(PauseScreen, BlocksStayNearTheBoardAndMoveDownRight) {
  PauseBlock low = PauseBlockFrom(933, 677, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(low.x, 0);
  EXPECT_EQ(low.y, 0);
  EXPECT_EQ(low.dx, -1);
  EXPECT_EQ(low.dy, -1);
  PauseBlock high = PauseBlockFrom(933, 677, 0.9999, 0.9999, 0.9999, 0.9999);
  EXPECT_EQ(high.x, 805);
  EXPECT_EQ(high.y, 549);
  EXPECT_EQ(high.dx, 19);
  EXPECT_EQ(high.dy, 19);
}

TEST(PauseScreen, APassMovesOneBlockThenDrawsTheSpriteWhole) {
  plat::Headless hl;
  ResetHiddenWindows();
  plat::Surface& work = WorkWindow().PicWork.Canvas();
  auto old = [](int x, int y) { return static_cast<uint32_t>(x << 12 | y); };
  for (int y = 0; y < work.height; ++y)
    for (int x = 0; x < work.width; ++x) work.At(x, y) = old(x, y);
  // Sprite: its left half blue, its right half transparent; the mask the same.
  plat::Surface pause(360, 105, 0);
  for (int y = 0; y < 52; ++y)
    for (int x = 0; x < 360; ++x) {
      pause.At(x, y) = x < 180 ? 0x0000AA : 0;
      pause.At(x, 53 + y) = x < 180 ? 0 : 0xFFFFFF;
    }
  SpritesWindow().PicPause.SetPicture(std::make_shared<const plat::Surface>(pause));

  // An offset of -1 at the top-left corner: the block's first row and column
  // fall outside the board and are cut off.
  CrumbleBoardOnce(PauseBlock{0, 0, -1, -1});
  EXPECT_EQ(work.At(0, 0), old(1, 1));
  EXPECT_EQ(work.At(126, 20), old(127, 21));
  EXPECT_EQ(work.At(127, 20), old(127, 20));
  EXPECT_EQ(work.At(20, 127), old(20, 127));
  // Mask first, then the sprite: its opaque part covers, the rest shows the board.
  EXPECT_EQ(work.At(50, 50), 0x0000AAu);
  EXPECT_EQ(work.At(340, 50), old(340, 50));
  EXPECT_EQ(work.At(401, 50), old(401, 50));

  // A block moved down and right onto itself takes the pixels as they were.
  CrumbleBoardOnce(PauseBlock{500, 300, 19, 19});
  EXPECT_EQ(work.At(524, 324), old(505, 305));
  EXPECT_EQ(work.At(646, 446), old(627, 427));
  EXPECT_EQ(work.At(500, 300), old(500, 300));
  EXPECT_EQ(work.At(647, 447), old(647, 447));
}

}  // namespace
