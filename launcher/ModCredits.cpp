/*
 * Carries the credits text from bytes to coloured lines. The text is split once and its line
 * heights become running offsets; for each frame those offsets and the scroll position pick the
 * lines to draw, and each line's top decides its colour. The functions keep no state of their own:
 * the caller holds the lines, offsets and scroll position and passes them in. An index returned by
 * CreditLinesToDraw is valid for the lines whose heights made the offsets.
 */
#include "launcher/ModCredits.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value) { return std::nearbyint(value); }

// fabs mirrors a blend that falls below 0: from 205 to 0 at t = 1.4 gives -82, which becomes 82.
// In std::min the 255.0 has to stay first, because a NaN compares false and the first argument is
// then returned.
int BlendChannel(int32_t a, int32_t b, double t) {
  double c = std::fabs(RoundHalfEven(a + (b - a) * t));
  // Also catches a value that is not a number at all.
  return static_cast<int>(std::min(255.0, c));
}

}  // namespace

std::vector<std::string> SplitCreditLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // One CR directly before the LF goes with it, so "a\r\r\n" keeps "a\r" as its line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += text[i];
    }
  }
  lines.push_back(line);
  return lines;
}

std::vector<int64_t> CreditLineOffsets(const std::vector<int>& lineHeights) {
  std::vector<int64_t> offsets;
  offsets.reserve(lineHeights.size());
  int64_t y = 0;
  for (int height : lineHeights) {
    // Stored before its own height is added, so the first offset is 0 and the last height moves
    // nothing. The sum is 64 bits wide to hold very long texts.
    offsets.push_back(y);
    y += height;
  }
  return offsets;
}

std::vector<FadedLineAt> CreditLinesToDraw(const std::vector<int64_t>& lineOffsets, int scrollTop, int boxHeight) {
  std::vector<FadedLineAt> drawn;
  // The offsets grow with the lines (a line is never less than 0 high):
  // the first line low enough to show is found by halving.
  auto first = std::upper_bound(lineOffsets.begin(), lineOffsets.end(),
                                static_cast<int64_t>(kCreditsHighestTop) - scrollTop);
  for (auto it = first; it != lineOffsets.end(); ++it) {
    int64_t y = scrollTop + *it;
    // Offsets never decrease, so no later line can be inside the box either. A line that gets past
    // here has its top between -49 and boxHeight - 1, which is why the narrowing to int below
    // loses nothing.
    if (y >= boxHeight) break;
    drawn.push_back(FadedLineAt{static_cast<int>(it - lineOffsets.begin()), static_cast<int>(y)});
  }
  return drawn;
}

// Counts the text as lineCount - 1 lines of heightOfA, whatever the lines really measure. With 3
// lines of 22 the limit is -44 - 20 = -64: -64 moves on to -65, and -65 starts again at boxHeight
// - 1.
int NextScrollTop(int scrollTop, int heightOfA, int lineCount, int boxHeight) {
  if (-(heightOfA * (lineCount - 1)) > scrollTop + kCreditsWrapMargin) scrollTop = boxHeight;
  return scrollTop - 1;
}

RgbChannels SplitRgb(int32_t colour) {
  // The remainder keeps the sign while the masks drop it: -1 gives red -1, but green and blue 255.
  return RgbChannels{colour % 256, (colour & 0xFF00) / 256, (colour & 0xFF0000) / 65536};
}

plat::COLORREF BlendColors(plat::COLORREF a, plat::COLORREF b, double t) {
  RgbChannels from = SplitRgb(static_cast<int32_t>(a));
  RgbChannels to = SplitRgb(static_cast<int32_t>(b));
  return plat::RGB(BlendChannel(from.red, to.red, t), BlendChannel(from.green, to.green, t),
                   BlendChannel(from.blue, to.blue, t));
}

plat::COLORREF FadedLineColour(int top, int boxHeight, plat::COLORREF bottomEdge, plat::COLORREF main,
                               plat::COLORREF topEdge, double fraction) {
  // For a box 31 high and a fraction of 1/6 the edge is 5. At the top t is (5 - top) / 25, so 0
  // gives 0.2 and -20 gives the full edge colour. At the bottom the fade starts at 25.83: top 30
  // gives (31 - 30) / 5 = 0.2 of the main colour, and top 26 gives all of it.
  double edge = RoundHalfEven(boxHeight * fraction);
  if (top >= kCreditsHighestTop && top <= edge) return BlendColors(main, topEdge, (edge - top) / (edge + 20));
  if ((1 - fraction) * boxHeight <= top && top <= boxHeight)
    return BlendColors(bottomEdge, main, (boxHeight - top) / edge);
  return main;
}

void DrawFadedLine(plat::PictureBox& box, const std::string& text, int16_t left, int16_t top,
                   plat::COLORREF bottomEdge, plat::COLORREF main, plat::COLORREF topEdge, double fraction) {
  const int height = box.ScaleHeight();
  plat::HDC dc = box.hDC();
  plat::SelectObject(dc, box.GetFont().Handle());
  plat::SetBkMode(dc, plat::TRANSPARENT);
  plat::SetTextColor(dc, FadedLineColour(top, height, bottomEdge, main, topEdge, fraction));
  plat::RECT area{left, top, box.ScaleWidth(), height};
  plat::DrawText(dc, text, &area, plat::DT_NOPREFIX);
}
