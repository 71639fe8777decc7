// The search, the list and the switch over a simulated display.
#include "windows/ModVideoModes.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/ui_headless.h"

namespace {

class VideoModesTest : public ::testing::Test {
 protected:
  // The services are global, so they are saved before the platform's are installed and TearDown
  // can put them back.
  void SetUp() override {
    saved = displayServices;
    InstallDisplayServices();
    // The order matters: 16 bits at 75 Hz stands before 60 Hz, so a list sorted by frequency would
    // fail the test.
    display = std::make_shared<plat::SimulatedDisplay>(
        std::vector<plat::DisplayMode>{
            {1024, 768, 32, 60},
            {800, 600, 16, 60},
            {1024, 768, 16, 75},
            {1024, 768, 16, 60},
            {1024, 768, 32, 75},
            {1024, 768, 32, 75},  // the driver lists it twice
            {1024, 768, 40, 85},  // deeper than 32 bits
            {1280, 1024, 32, 60},
            {1024, 600, 24, 60},  // 1024 wide, not 768 high
        },
        plat::DisplayMode{800, 600, 16, 60});
    plat::SetDisplaySource(display);
  }
  void TearDown() override {
    plat::SetDisplaySource(nullptr);
    displayServices = saved;
    // Back to the single spare entry, which the next ListDisplayModes call writes into.
    modeList.assign(1, ModeEntry{});
  }
  plat::Headless hl;
  DisplayServices saved;
  std::shared_ptr<plat::SimulatedDisplay> display;
};

// Depths 8 and 24 add no line, since no mode has 8 bits and the only 24-bit one is 600 high. The
// 40-bit mode is listed under 32, which puts 85 Hz last.
TEST_F(VideoModesTest, TheListHoldsThe1024x768ModesInDepthOrderWithDuplicates) {
  plat::Form window;
  plat::ListBox list{&window, "LstVideoModes"};
  modeList.assign(1, ModeEntry{});
  for (int32_t depth : {8, 16, 24, 32}) ListDisplayModes(list, depth);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{
                              "1024 x 768 - 16 bpp @ 75 Hz",
                              "1024 x 768 - 16 bpp @ 60 Hz",
                              "1024 x 768 - 32 bpp @ 60 Hz",
                              "1024 x 768 - 32 bpp @ 75 Hz",
                              "1024 x 768 - 32 bpp @ 75 Hz",
                              "1024 x 768 - 32 bpp @ 85 Hz",
                          }));
  ASSERT_EQ(modeList.size(), 7u) << "one entry per line and the spare one";
  const std::pair<int32_t, int32_t> expected[] = {{16, 75}, {16, 60}, {32, 60}, {32, 75}, {32, 75}, {32, 85}, {0, 0}};
  for (size_t i = 0; i < modeList.size(); ++i) {
    EXPECT_EQ(modeList[i].bitsPerPixel, expected[i].first) << i;
    EXPECT_EQ(modeList[i].frequency, expected[i].second) << i;
  }
}

// 1024 at 24 is found through the 1024 x 600 mode. 1024 at 40 is not, because that mode's depth is
// capped to 32 before the comparison. 1280 at 16 fails since width and depth must belong to the
// same mode.
TEST_F(VideoModesTest, TheSearchLooksAtTheWidthAndTheCappedDepthOnly) {
  struct Case {
    int32_t width, depth;
    Flag found;
  };
  const Case cases[] = {{1024, 8, kFalse},  {1024, 16, kTrue}, {1024, 24, kTrue},  {1024, 32, kTrue},
                        {1024, 40, kFalse}, {1280, 32, kTrue}, {1280, 16, kFalse}, {640, 16, kFalse}};
  for (const Case& c : cases) EXPECT_EQ(FindDisplayMode(c.width, c.depth), c.found) << c.width << " " << c.depth;
}

TEST_F(VideoModesTest, TheSwitchTakesTheFirstAcceptedModeOfExactlyThatDepth) {
  // Frequency 0 accepts the first 32-bit entry, the one at 60 Hz.
  EXPECT_EQ(SetDisplayMode(1024, 768, 32, 0), kTrue);
  EXPECT_EQ(SetDisplayMode(1024, 768, 32, 85), kFalse) << "the 40-bit mode is no 32-bit one here";
  // The 24-bit mode is 1024 x 600, and the switch, unlike the search, compares the height.
  EXPECT_EQ(SetDisplayMode(1024, 768, 24, 0), kFalse);
  EXPECT_EQ(SetDisplayMode(1024, 768, 16, 60), kTrue);
  // A refused mode: the next one that matches.
  display->Refuse({1024, 768, 32, 60});
  // The same request as the first one now passes over 60 Hz and ends at 75 Hz.
  EXPECT_EQ(SetDisplayMode(1024, 768, 32, 0), kTrue);
  display->Refuse({1024, 768, 32, 75});
  // The driver lists this mode twice; refusing it rules out both entries, and 60 Hz does not match
  // the frequency asked for.
  EXPECT_EQ(SetDisplayMode(1024, 768, 32, 75), kFalse);
  // Six calls leave three entries: only the switches that succeeded are recorded.
  EXPECT_EQ(display->Switches(),
            (std::vector<plat::DisplayMode>{{1024, 768, 32, 60}, {1024, 768, 16, 60}, {1024, 768, 32, 75}}));
  // The failed last call leaves the display in the mode of the last successful switch.
  EXPECT_EQ(plat::GetDeviceCaps(nullptr, plat::BITSPIXEL), 32);
  EXPECT_EQ(plat::GetDeviceCaps(nullptr, plat::VREFRESH), 75);
}

TEST_F(VideoModesTest, TheStartModeIsReadFromTheWindowsContext) {
  plat::Form window;
  window.Show();
  // The simulated display starts at 800 x 600, narrower than the 1024 pixels asked for.
  EXPECT_EQ(ReadCurrentDisplayMode(window.hDC()), kFalse);
  EXPECT_EQ(origWidth, 800);
  EXPECT_EQ(origHeight, 600);
  EXPECT_EQ(origBitsPerPixel, 16);
  EXPECT_EQ(origFrequency, 60);
  EXPECT_EQ(colorDepths[1], 8);
  EXPECT_EQ(colorDepths[4], 32);
  // TearDown does not reset these globals, so the test that filled them clears them.
  origWidth = origHeight = origBitsPerPixel = origFrequency = 0;
}

}  // namespace
