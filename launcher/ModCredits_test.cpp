// The scroller's arithmetic: lines of the credits text, which lines a tick
// draws, when the text starts again, and the colours of the fade.
#include "launcher/ModCredits.h"

#include <gtest/gtest.h>

namespace {

// The empty text gives no line at all, while a text of one line end gives two empty ones: what
// stands before it and what stands after it.
TEST(CreditLines, SplitAtCrLfAndAtLfAlone) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two", ""}},
      {"one\ntwo\n", {"one", "two", ""}},  // written by a Linux editor
      {"one\r\n\r\nthree", {"one", "", "three"}},
      {"a\rb", {"a\rb"}},  // a lone CR ends no line
      {"\r\n", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCreditLines(c.text), c.lines) << c.text;
}

// Both limits are strict on the outer side. At -50 the search wants an offset above 0 and the
// single offset is 0, so nothing is found; at -49 it wants one above -1 and finds it. Row 30 is
// the last inside a box of 31.
TEST(CreditLines, OnlyLinesWithTheirTopAboveMinus50AndInsideTheBoxAreDrawn) {
  struct Case {
    int scrollTop;
    bool drawn;
  };
  for (Case c : {Case{-50, false}, Case{-49, true}, Case{30, true}, Case{31, false}}) {
    std::vector<FadedLineAt> lines = CreditLinesToDraw(CreditLineOffsets({22}), c.scrollTop, 31);
    EXPECT_EQ(lines.size(), c.drawn ? 1u : 0u) << c.scrollTop;
    // A failed EXPECT lets the test go on, so the emptiness is asked again before lines[0] is
    // read.
    if (c.drawn && !lines.empty()) {
      EXPECT_EQ(lines[0].top, c.scrollTop);
    }
  }
}

// The heights give offsets 0, 22, 44 and 106. With scrollTop -66 the search looks for an offset
// above -50 + 66 = 16 and starts at index 1; the walk ends at index 3, whose top of 40 is past 31.
// The indexes count from the whole text, not from the first line drawn.
TEST(CreditLines, ALineLeftOutStillMovesTheLinesBelowIt) {
  // Tops -66, -44, -22 and 40: the first above the limit, the last below
  // the box.
  std::vector<FadedLineAt> lines = CreditLinesToDraw(CreditLineOffsets({22, 22, 62, 22}), -66, 31);
  // Fatal on purpose: the lines below index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].index, 1);
  EXPECT_EQ(lines[0].top, -44);
  EXPECT_EQ(lines[1].index, 2);
  EXPECT_EQ(lines[1].top, -22);
}

TEST(CreditLines, OffsetsAddUpTheHeightsOfTheLinesAbove) {
  EXPECT_EQ(CreditLineOffsets({}), (std::vector<int64_t>{}));
  EXPECT_EQ(CreditLineOffsets({22}), (std::vector<int64_t>{0}));
  // The line of height 0 shares its offset with the line after it, so offsets may repeat but never
  // fall.
  EXPECT_EQ(CreditLineOffsets({22, 0, 62, 22}), (std::vector<int64_t>{0, 22, 22, 84}));
}

// The lines are found from their offsets: the same lines at the same tops
// as walking down the whole text, at every scroll of a long text of lines
// of several heights (empty ones too).
TEST(CreditLines, ALongTextGivesTheSameLinesAsWalkingItFromTheTop) {
  std::vector<int> heights;
  // Every seventh line is 0 high and the others 15 to 25, so the halving search also meets
  // repeated offsets.
  for (int i = 0; i < 500; ++i) heights.push_back(i % 7 == 0 ? 0 : 15 + i % 11);
  std::vector<int64_t> offsets = CreditLineOffsets(heights);
  // The heights add up to 8547. The scroll starts with the text still below the box and ends at
  // -8988 with all of it past the top, so both ends must give an empty list.
  for (int scrollTop = 40; scrollTop > -9000; scrollTop -= 37) {
    std::vector<std::pair<int, int>> walked;
    int y = scrollTop;
    for (size_t i = 0; i < heights.size(); ++i) {
      // The drawing rule written out independently of the search: the top is strictly above -50
      // and strictly inside the 31 rows.
      if (y < 31 && y > -50) walked.emplace_back(static_cast<int>(i), y);
      y += heights[i];
    }
    std::vector<std::pair<int, int>> found;
    for (const FadedLineAt& line : CreditLinesToDraw(offsets, scrollTop, 31)) found.emplace_back(line.index, line.top);
    EXPECT_EQ(found, walked) << scrollTop;
  }
}

// One line leaves a text height of 0 to pass, so the limit is the margin alone: at -20 the test is
// 0 > 0 and the scroll goes on, at -21 it is 0 > -1 and the text restarts. The restart already
// includes the tick's own pixel, hence 30 and not 31.
TEST(CreditLines, TheTextStartsAgainAtTheBottomOnceItHasPassedTheTop) {
  struct Case {
    int scrollTop;
    int lineCount;
    int next;
  };
  const Case cases[] = {
      {31, 1, 30},   {0, 1, -1},    {-20, 1, -21}, {-21, 1, 30},  // one line: below -20
      {-64, 3, -65}, {-65, 3, 30},                                // three lines of 22: below -64
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextScrollTop(c.scrollTop, 22, c.lineCount, 31), c.next) << c.scrollTop << " " << c.lineCount;
}

// With -256 the low byte is 0, so red comes out 0 although the colour is negative.
TEST(Colours, SplitRgbGivesRedGreenBlueAndRedKeepsTheSign) {
  struct Case {
    int32_t colour;
    RgbChannels channels;
  };
  const Case cases[] = {
      {0x000080CD, {205, 128, 0}}, {0x00FFFFFF, {255, 255, 255}}, {0x00123456, {0x56, 0x34, 0x12}},
      {0, {0, 0, 0}},              {-1, {-1, 255, 255}},          {-256, {0, 255, 255}},
  };
  for (const Case& c : cases) {
    RgbChannels got = SplitRgb(c.colour);
    EXPECT_EQ(got.red, c.channels.red) << c.colour;
    EXPECT_EQ(got.green, c.channels.green) << c.colour;
    EXPECT_EQ(got.blue, c.channels.blue) << c.colour;
  }
}

// Worked for the mirrored case: 205 - 205 * 1.4 = -82 and 128 - 128 * 1.4 = -51.2, giving 82 and
// 51. In the case with t = 2 red reaches 200 + 110 = 310 and is held at 255, while green reaches
// 30 unclamped.
TEST(Colours, BlendColorsRoundsHalvesToEvenMirrorsNegativesAndClampsAt255) {
  struct Case {
    plat::COLORREF a, b;
    double t;
    plat::COLORREF result;
  };
  const Case cases[] = {
      {plat::RGB(0, 0, 0), plat::RGB(1, 3, 5), 0.5, plat::RGB(0, 2, 2)},  // 0.5, 1.5, 2.5
      {plat::RGB(205, 128, 0), 0, 0.2, plat::RGB(164, 102, 0)},
      {plat::RGB(205, 128, 0), 0, 1.4, plat::RGB(82, 51, 0)},  // past black: mirrored
      {plat::RGB(200, 10, 0), plat::RGB(255, 20, 0), 2.0, plat::RGB(255, 30, 0)},
      {plat::RGB(10, 20, 30), plat::RGB(90, 80, 70), 0.0, plat::RGB(10, 20, 30)},
      {plat::RGB(10, 20, 30), plat::RGB(90, 80, 70), 1.0, plat::RGB(90, 80, 70)},
  };
  for (const Case& c : cases) EXPECT_EQ(BlendColors(c.a, c.b, c.t), c.result) << c.t;
}

// The edge is 5 rows here. Tops 6 and 15 lie between the two fades; 5 and 26 lie inside them but
// still come out in the full colour, so the fades join without a jump. At -30 the blend has gone
// past black (t = 1.4) and mirrors back to the colour of -10.
TEST(Colours, ALineFadesInAtTheBottomAndOutAtTheTop) {
  struct Case {
    int top;
    plat::COLORREF colour;
  };
  const Case cases[] = {
      {30, plat::RGB(41, 26, 0)},    {28, plat::RGB(123, 77, 0)},  {26, plat::RGB(205, 128, 0)},
      {15, plat::RGB(205, 128, 0)},  {6, plat::RGB(205, 128, 0)},  {5, plat::RGB(205, 128, 0)},
      {3, plat::RGB(189, 118, 0)},   {0, plat::RGB(164, 102, 0)},  {-10, plat::RGB(82, 51, 0)},
      {-20, plat::RGB(0, 0, 0)},     {-30, plat::RGB(82, 51, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FadedLineColour(c.top, 31, kCreditsEdgeColour, kCreditsColour, kCreditsEdgeColour, kCreditsFadeFraction),
              c.colour)
        << c.top;
}

}  // namespace
