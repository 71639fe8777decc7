// Fit and scale of desktop windows: which scale a window gets on the usual
// displays, where it is centred, and which content pixel a window pixel is.
#include "platform/ui_fit.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// The base edition's content (menu bar and client area of its 1024 x 768
// window) and a themed edition's borderless window.
constexpr int kBaseW = 1018, kBaseH = 744;
constexpr int kThemedW = 1018, kThemedH = 743;
constexpr Decoration kFrame{4, 28, 4, 4};
constexpr Decoration kNone{};

TEST(UiFit, ScaleOnTheUsualDisplays) {
  struct Case {
    const char* what;
    int width, height;
    Decoration decoration;
    RECT usable;
    double scale;
  };
  const Case cases[] = {
      {"base on 800 x 600", kBaseW, kBaseH, kFrame, {0, 0, 800, 600}, 568.0 / 744},
      {"base on 1024 x 768", kBaseW, kBaseH, kFrame, {0, 0, 1024, 768}, 736.0 / 744},
      {"base on 1366 x 768", kBaseW, kBaseH, kFrame, {0, 0, 1366, 768}, 736.0 / 744},
      {"base on 1366 x 768 with a 32-pixel panel", kBaseW, kBaseH, kFrame, {0, 32, 1366, 768}, 704.0 / 744},
      {"base on 1920 x 1080", kBaseW, kBaseH, kFrame, {0, 0, 1920, 1080}, 1.0},
      {"base on 3840 x 2160", kBaseW, kBaseH, kFrame, {0, 0, 3840, 2160}, 2.0},
      {"themed on 800 x 600", kThemedW, kThemedH, kNone, {0, 0, 800, 600}, 800.0 / 1018},
      {"themed on 1024 x 768", kThemedW, kThemedH, kNone, {0, 0, 1024, 768}, 1.0},
      {"themed on 1366 x 768", kThemedW, kThemedH, kNone, {0, 0, 1366, 768}, 1.0},
      {"themed on 1920 x 1080", kThemedW, kThemedH, kNone, {0, 0, 1920, 1080}, 1.0},
      {"themed on 2048 x 1536, exactly twice the screen", kThemedW, kThemedH, kNone, {0, 0, 2048, 1536}, 2.0},
      {"themed on 2047 x 1536", kThemedW, kThemedH, kNone, {0, 0, 2047, 1536}, 1.0},
      {"themed on 3840 x 2160", kThemedW, kThemedH, kNone, {0, 0, 3840, 2160}, 2.0},
      {"a message box on 1920 x 1080", 300, 120, kFrame, {0, 0, 1920, 1080}, 1.0},
      {"a message box on 3840 x 2160, as the main window", 300, 120, kFrame, {0, 0, 3840, 2160}, 2.0},
      {"a window taller than twice the screen on 2048 x 1536", 600, 1000, kFrame, {0, 0, 2048, 1536}, 1.0},
      {"a window too tall at 2 on 2048 x 1600 stays at 1", 600, 800, kFrame, {0, 0, 2048, 1600}, 1.0},
  };
  for (const Case& c : cases) {
    int factor = DisplayFactor(SIZE{1024, 768}, c.usable);
    double scale = FitScale(c.width, c.height, c.decoration, c.usable, factor);
    EXPECT_DOUBLE_EQ(scale, c.scale) << c.what;
    // Whatever the scale, the window with its decoration fits the area.
    SIZE size = ScaledSize(c.width, c.height, scale);
    EXPECT_LE(size.cx + c.decoration.left + c.decoration.right, c.usable.Width()) << c.what;
    EXPECT_LE(size.cy + c.decoration.top + c.decoration.bottom, c.usable.Height()) << c.what;
  }
}

TEST(UiFit, CentredOnTheUsableAreaWithTheTitleBarOnScreen) {
  SIZE base = ScaledSize(kBaseW, kBaseH, 736.0 / 744);
  EXPECT_EQ(base.cx, 1007);
  EXPECT_EQ(base.cy, 736);
  POINT at = CentredPosition(base, kFrame, RECT{0, 0, 1366, 768});
  EXPECT_EQ(at.x, (1366 - 1015) / 2 + 4);
  EXPECT_EQ(at.y, 28);
  // Below a top panel.
  at = CentredPosition(SIZE{300, 120}, kFrame, RECT{0, 32, 1920, 1080});
  EXPECT_EQ(at.x, (1920 - 308) / 2 + 4);
  EXPECT_EQ(at.y, 32 + (1048 - 152) / 2 + 28);
  // Taller than the area: the title bar stays at its top.
  at = CentredPosition(SIZE{1018, 900}, kFrame, RECT{0, 0, 1366, 768});
  EXPECT_EQ(at.y, 28);
}

TEST(UiFit, WindowPixelsMapBackToContentPixels) {
  struct Case {
    POINT window;
    double scale;
    POINT content;
  };
  const Case cases[] = {
      {{0, 0}, 1.0, {0, 0}},         {{1017, 742}, 1.0, {1017, 742}}, {{100, 51}, 2.0, {50, 25}},
      {{2035, 1485}, 2.0, {1017, 742}}, {{300, 150}, 0.75, {400, 200}}, {{301, 151}, 0.75, {401, 201}},
  };
  for (const Case& c : cases) {
    POINT p = ContentPoint(c.window, c.scale);
    EXPECT_EQ(p.x, c.content.x) << c.window.x << " at " << c.scale;
    EXPECT_EQ(p.y, c.content.y) << c.window.y << " at " << c.scale;
  }
}

}  // namespace
}  // namespace plat
