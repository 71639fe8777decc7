/*
 * Checks the bar by reading pixels back from a headless window and comparing them with the full
 * and empty pictures. The fixture gives each test its own main window; one test swaps in
 * flat-coloured pictures and a ten-pixel bar so that every column can be checked.
 */
#include "windows/ModProgressBar.h"

#include <gtest/gtest.h>

#include "platform/ui_headless.h"
#include "windows/FrmMain.h"

namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  // Declared before frm_, so it is constructed first and destroyed last, and the window lives
  // entirely within it.
  plat::Headless hl_;
  FrmMain frm_;
  uint32_t BarPixel(int x) { return frm_.MiPGBar.Canvas().At(x, 6); }
  uint32_t Full() { return frm_.picCONSUMO.Canvas().At(0, 0); }
  uint32_t Empty() { return frm_.picBAK.Canvas().At(0, 0); }
};

TEST_F(ProgressBarTest, FillsFromTheLeftAndEmptiesAtZero) {
  int width = frm_.MiPGBar.ScaleWidth();
  ASSERT_GT(width, 100);
  // With equal corner colours the checks below could not tell filled from empty.
  ASSERT_NE(Full(), Empty());
  DrawProgressBar(0, frm_.MiPGBar, frm_, kFalse);
  EXPECT_EQ(BarPixel(0), Empty());
  EXPECT_EQ(BarPixel(width - 1), Empty());
  DrawProgressBar(50, frm_.MiPGBar, frm_, kFalse);
  int half = FilledBarWidth(50, width);
  // The last filled pixel is half - 1; pixel half still shows the empty picture from the draw at
  // 0.
  EXPECT_EQ(BarPixel(half - 1), Full());
  EXPECT_EQ(BarPixel(half), Empty());
  DrawProgressBar(100, frm_.MiPGBar, frm_, kFalse);
  EXPECT_EQ(BarPixel(width - 1), Full());
  EXPECT_FALSE(frm_.lblPGBarValue.Visible());
}

TEST_F(ProgressBarTest, OutOfRangeDrawsNothingAndThePercentTextFollowsTheFlag) {
  DrawProgressBar(30, frm_.MiPGBar, frm_, kTrue);
  EXPECT_TRUE(frm_.lblPGBarValue.Visible());
  EXPECT_EQ(frm_.lblPGBarValue.Caption(), "30%");
  // A copy, so the draws that follow cannot change the snapshot.
  const plat::Surface before = frm_.MiPGBar.Canvas();
  DrawProgressBar(101, frm_.MiPGBar, frm_, kFalse);
  DrawProgressBar(-1, frm_.MiPGBar, frm_, kFalse);
  EXPECT_TRUE(frm_.MiPGBar.Canvas() == before);
  EXPECT_TRUE(frm_.lblPGBarValue.Visible());  // not touched either
  EXPECT_EQ(frm_.lblPGBarValue.Caption(), "30%");
  // 0 is within the range, so this call does reach the label and hides it.
  DrawProgressBar(0, frm_.MiPGBar, frm_, kFalse);
  EXPECT_FALSE(frm_.lblPGBarValue.Visible());
}

// A ten-pixel bar that already shows something ('.'), drawn at each value:
// 'F' where it shows the full picture, 'E' the empty one. Only the filled
// part is drawn; 0 empties the whole bar; values outside 0-100 draw nothing.
TEST_F(ProgressBarTest, TenPixelBarAtEachValue) {
  plat::Form window;
  plat::PictureBox bar(&window, "bar");
  bar.SetBorderStyle(0);
  bar.Move(0, 0, 10, 2);
  frm_.picCONSUMO.SetPicture(std::make_shared<const plat::Surface>(10, 2, 0x00FF00));
  frm_.picBAK.SetPicture(std::make_shared<const plat::Surface>(10, 2, 0x202020));
  struct Case {
    int16_t percent;
    const char* shown;
  };
  // At 1 percent the width is 0.1, rounded to 0, so the old dots stay; at 6 percent it is 0.6,
  // rounded to 1.
  const Case cases[] = {{-1, ".........."}, {0, "EEEEEEEEEE"}, {1, ".........."}, {6, "F........."},
                        {50, "FFFFF....."},  {100, "FFFFFFFFFF"}, {101, ".........."}};
  for (const Case& c : cases) {
    // Filled again for each value, since a partial draw leaves the rest of the bar as the previous
    // case left it.
    bar.Canvas().Fill(0x123456);
    DrawProgressBar(c.percent, bar, frm_, kFalse);
    std::string shown;
    for (int x = 0; x < 10; ++x) {
      uint32_t pixel = bar.Canvas().At(x, 1);
      // A pixel of any other colour becomes '?', which no expected string contains, so the case
      // fails.
      shown += pixel == 0x00FF00 ? 'F' : pixel == 0x202020 ? 'E' : pixel == 0x123456 ? '.' : '?';
    }
    EXPECT_EQ(shown, c.shown) << c.percent;
  }
}

TEST(FilledBarWidth, NearestWholePixel) {
  EXPECT_EQ(FilledBarWidth(0, 294), 0);
  EXPECT_EQ(FilledBarWidth(50, 294), 147);
  // 33 percent of 294 is 97.02.
  EXPECT_EQ(FilledBarWidth(33, 294), 97);
  EXPECT_EQ(FilledBarWidth(100, 294), 294);
}

}  // namespace
