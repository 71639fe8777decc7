/*
 * Draws the progress bar in a headless main window and compares single pixels with the first pixel
 * of two source pictures, one for the filled part and one for the rest. The rounding of the filled
 * width is tested apart, without a window.
 */
#include "core/ModProgressBar.h"

#include <gtest/gtest.h>

#include "core/FrmMain.h"
#include "platform/ui_headless.h"

namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  // Declared before the form so that it is constructed first and destroyed last.
  plat::Headless hl_;
  FrmMain frm_;
  uint32_t BarPixel(int x) { return frm_.MiPGBar.Canvas().At(x, 6); }
  uint32_t Full() { return frm_.picCONSUMO.Canvas().At(0, 0); }
  uint32_t Empty() { return frm_.picBAK.Canvas().At(0, 0); }
};

TEST_F(ProgressBarTest, FillsFromTheLeftAndEmptiesAtZero) {
  int width = frm_.MiPGBar.ScaleWidth();
  ASSERT_GT(width, 100);
  // Equal colours would let the pixel checks pass whatever was drawn.
  ASSERT_NE(Full(), Empty());
  DrawProgressBar(0, frm_.MiPGBar, frm_, kFalse);
  EXPECT_EQ(BarPixel(0), Empty());
  EXPECT_EQ(BarPixel(width - 1), Empty());
  DrawProgressBar(50, frm_.MiPGBar, frm_, kFalse);
  // At a width of 294 half is 147: pixel 146 is the last full one, 147 the first empty one.
  int half = FilledBarWidth(50, width);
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
  const plat::Surface before = frm_.MiPGBar.Canvas();
  DrawProgressBar(101, frm_.MiPGBar, frm_, kFalse);
  DrawProgressBar(-1, frm_.MiPGBar, frm_, kFalse);
  EXPECT_TRUE(frm_.MiPGBar.Canvas() == before);
  EXPECT_TRUE(frm_.lblPGBarValue.Visible());  // not touched either
  EXPECT_EQ(frm_.lblPGBarValue.Caption(), "30%");
  // A percentage in range does apply the flag, so the text that the refused calls left showing is
  // hidden now.
  DrawProgressBar(0, frm_.MiPGBar, frm_, kFalse);
  EXPECT_FALSE(frm_.lblPGBarValue.Visible());
}

TEST(FilledBarWidth, NearestWholePixel) {
  EXPECT_EQ(FilledBarWidth(0, 294), 0);
  EXPECT_EQ(FilledBarWidth(50, 294), 147);
  // 33 percent of 294 is 97.02, which rounds to 97.
  EXPECT_EQ(FilledBarWidth(33, 294), 97);
  EXPECT_EQ(FilledBarWidth(100, 294), 294);
}

}  // namespace
