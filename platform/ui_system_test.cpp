// Window-system queries: metrics, the menu font, windows of contexts and
// their classes, bitmap resources.
#include "platform/ui_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/ui_headless.h"

namespace plat {
namespace {

TEST(UiSystem, MetricsAndTheMenuFont) {
  Headless hl;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), App::Get().ScreenWidth());
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), Form::kMenuBarHeight);
  NONCLIENTMETRICS metrics;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
  EXPECT_EQ(metrics.lfMenuFont.height, -11);
  EXPECT_EQ(metrics.lfMenuFont.faceName, "MS Sans Serif");
  // An action other than 41 is refused before the structure is touched.
  EXPECT_FALSE(SystemParametersInfo(42, 0, &metrics, 0));
  Dc dc;
  EXPECT_EQ(GetDeviceCaps(&dc, LOGPIXELSY), 96);
}

TEST(UiSystem, ContextsLeadBackToTheirWindowAndItsClass) {
  Headless hl;
  Form frm;
  frm.Show();
  HDC dc = GetDC(&frm);
  EXPECT_EQ(WindowFromDC(dc), &frm);
  EXPECT_EQ(ReleaseDC(&frm, dc), 1);
  Surface loose(4, 4);
  // A context over a surface that belongs to no form must not be traced to one.
  Dc other(loose);
  EXPECT_EQ(WindowFromDC(&other), nullptr);
  std::string name;
  // The result is the length of the name, 11 for "KorvaneForm", which a plain Form carries from
  // the start.
  EXPECT_EQ(GetClassName(&frm, &name, 128), 11);
  EXPECT_EQ(name, "KorvaneForm");
  frm.className = "BarToolbarWindow";
  // Room for 4 counts a terminator as Win32 does, so 3 characters are kept.
  EXPECT_EQ(GetClassName(&frm, &name, 4), 3);
  EXPECT_EQ(name, "Bar");
  EXPECT_EQ(GetClassName(nullptr, &name, 128), 0);
  RECT r;
  ASSERT_TRUE(GetWindowRect(&frm, &r));
  EXPECT_EQ(r, frm.WindowRect());
  EXPECT_FALSE(IsZoomed(&frm));
}

TEST(UiSystem, BitmapResourcesComeFromTheResourcesFolder) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  fs::path folder = fs::temp_directory_path() / ("korvane-resources-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Resources");
  // The program folder outlives this test, so the former one is kept and put back at the end for
  // the tests that follow.
  std::string previous = ProgramFolder();
  SetProgramFolder(folder.string());
  Surface picture(3, 2, 0xFF0000);
  ASSERT_TRUE(SaveBmp(picture, (folder / "Resources" / "101.bmp").string()));
  Surface loaded;
  EXPECT_TRUE(LoadBitmapResource(101, loaded));
  EXPECT_EQ(loaded, picture);
  // The pixel value 7 is a marker: it shows below that neither failed load wrote to the surface.
  Surface untouched(1, 1, 7);
  EXPECT_FALSE(LoadBitmapResource(102, untouched));
  // A negative id fails before a path is built, whereas 102 above fails because its file does not
  // exist.
  EXPECT_FALSE(LoadBitmapResource(-1, untouched));
  EXPECT_EQ(untouched.At(0, 0), 7u);
  SetProgramFolder(previous);
  fs::remove_all(folder);
}

// The window icon: the picture where its mask is black, clear elsewhere;
// a pair that does not fit keeps the icon there was.
TEST(UiSystem, TheWindowIconIsThePictureWhereItsMaskShowsIt) {
  namespace fs = std::filesystem;
  Headless hl;
  const std::string previous = ProgramFolder();
  fs::path folder = fs::temp_directory_path() / ("korvane_icon_" + std::to_string(getpid()));
  fs::create_directories(folder / "Icons");
  SetProgramFolder(folder.string());
  // Both picture pixels have one colour, so a difference in the icon can come only from the mask:
  // white all over, then black at pixel 0.
  Surface picture(2, 1, 0x336699), mask(2, 1, 0xFFFFFF), small(1, 1, 0);
  mask.At(0, 0) = 0;
  ASSERT_TRUE(SaveBmp(picture, (folder / "Icons" / "game.bmp").string()));
  ASSERT_TRUE(SaveBmp(mask, (folder / "Icons" / "gameMask.bmp").string()));
  ASSERT_TRUE(SaveBmp(small, (folder / "Icons" / "small.bmp").string()));
  ASSERT_TRUE(LoadWindowIcon("\\Icons\\game.bmp", "\\Icons\\gameMask.bmp"));
  const Surface& icon = App::Get().WindowIcon();
  ASSERT_EQ(icon.width, 2);
  // The mask ends up in the top byte: 0xFF where it is black, 0x00 where it is white, with the
  // colour kept in both cases.
  EXPECT_EQ(icon.At(0, 0), 0xFF336699u);
  EXPECT_EQ(icon.At(1, 0), 0x00336699u);
  // Here both files load, but 2x1 against 1x1 is refused; the next call fails on a file that is
  // not there.
  EXPECT_FALSE(LoadWindowIcon("\\Icons\\game.bmp", "\\Icons\\small.bmp"));
  EXPECT_FALSE(LoadWindowIcon("\\Icons\\missing.bmp", "\\Icons\\gameMask.bmp"));
  EXPECT_EQ(App::Get().WindowIcon().At(0, 0), 0xFF336699u);
  SetProgramFolder(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace plat
