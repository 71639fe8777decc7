// Text drawn with FreeType from the fonts installed with the system.
#pragma once
#include <memory>
#include <string>

#include "assets/generator/Canvas.h"

namespace gen {

enum class FontId { Sans, SansBold, Serif, SerifBold, SerifItalicBold, Mono, Condensed, LiberationSerifBold };

// A line of text rendered to coverage, cropped to its ink.
struct TextInk {
  Canvas ink;           // white, alpha = coverage
  int left = 0;         // ink offset from the pen origin
  int top = 0;          // ink top relative to the baseline (negative above)
  int advance = 0;      // pen advance in pixels
};

// Renders UTF-8 text at a pixel size (the em height).
TextInk RenderText(FontId font, const std::string& utf8, float pixelSize);

// Draws text so that its ink is centred on (cx, cy).
void DrawTextCentered(Canvas& c, FontId font, const std::string& utf8, float size, float cx, float cy,
                      Color color);
// Draws text with its pen origin at (x, baselineY).
void DrawText(Canvas& c, FontId font, const std::string& utf8, float size, float x, float baselineY,
              Color color);
// Draws the ink with its top-left corner at (x, y).
void DrawInk(Canvas& c, const TextInk& t, float x, float y, Color color);

}  // namespace gen
