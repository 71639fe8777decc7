// The credits scroller's pieces: the lines of the credits text, which of
// them a tick draws and where, the fade of a line near the box's edges,
// and the colour arithmetic behind it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"

// Left margin of the text, pixels.
constexpr int kCreditsLeft = 33;
constexpr plat::COLORREF kCreditsColour = plat::RGB(205, 128, 0);
constexpr plat::COLORREF kCreditsEdgeColour = plat::RGB(0, 0, 0);
// Share of the box's height over which a line fades at each edge.
constexpr double kCreditsFadeFraction = 1.0 / 6.0;
// A line is drawn while its top lies above the box's height and below this.
constexpr int kCreditsHighestTop = -50;
// How far past the top the text scrolls before it starts again.
constexpr int kCreditsWrapMargin = 20;

// The text split at every line end (CR LF, or LF alone as a Linux editor
// writes it): no line for an empty text, an empty last line after a final
// line end.
std::vector<std::string> SplitCreditLines(const std::string& text);

struct FadedLineAt {
  int index;  // into the lines
  int top;    // pixels from the box's top
};
// Where each line lies below the first one's top, each line below the one
// before by its height: the heights added up, measured once per text.
std::vector<int64_t> CreditLineOffsets(const std::vector<int>& lineHeights);
// The lines one tick draws: the first line's top is scrollTop, the others
// at their offsets below it, and only the lines whose top is above -50 and
// below the box's height are drawn. Looks only at those lines, however
// long the text.
std::vector<FadedLineAt> CreditLinesToDraw(const std::vector<int64_t>& lineOffsets, int scrollTop, int boxHeight);
// scrollTop after a tick: back to the box's height once the text has
// passed the top by the margin, then one pixel up.
int NextScrollTop(int scrollTop, int heightOfA, int lineCount, int boxHeight);

struct RgbChannels {
  int32_t red;
  int32_t green;
  int32_t blue;
};
// The three channels of a colour (red in the low byte); red keeps the
// colour's sign.
RgbChannels SplitRgb(int32_t colour);
// The colour t of the way from a to b, each channel rounded half to even,
// a negative channel mirrored and one above 255 taken as 255.
plat::COLORREF BlendColors(plat::COLORREF a, plat::COLORREF b, double t);
// The colour of a line whose top is at top in a box of boxHeight.
plat::COLORREF FadedLineColour(int top, int boxHeight, plat::COLORREF bottomEdge, plat::COLORREF main,
                               plat::COLORREF topEdge, double fraction);
// Draws one line into the box's kept image in its faded colour, from
// (left, top) and clipped to the box; "&" is drawn as it stands.
void DrawFadedLine(plat::PictureBox& box, const std::string& text, int16_t left, int16_t top,
                   plat::COLORREF bottomEdge, plat::COLORREF main, plat::COLORREF topEdge, double fraction);
