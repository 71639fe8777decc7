/*
 * Turns a UTF-8 string into a cropped coverage image with FreeType and paints that image onto a
 * canvas. RenderText decodes the string, fetches a cached face, renders glyph after glyph while a
 * pen moves in whole pixels, then merges the bitmaps into one canvas as large as their joint ink
 * box. DrawInk tints such an image; the two text-drawing functions both go through it and differ
 * only in how they place the ink. Faces are shared between calls and carry their current size, so
 * RenderText sets the size before it loads a glyph.
 */
#include "assets/generator/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace gen {
namespace {

// Mono and Condensed load the bold cut of their family, which their names don't show.
const char* FontPath(FontId id) {
  switch (id) {
    case FontId::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case FontId::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontId::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case FontId::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case FontId::SerifItalicBold: return "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf";
    case FontId::Mono: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    case FontId::Condensed: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    case FontId::LiberationSerifBold: return "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
  }
  return "";
}

// Started on first use. If the start throws, the static stays uninitialised and the next call
// tries again.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType did not start");
    return l;
  }();
  return lib;
}

FT_Face Face(FontId id) {
  static std::map<FontId, FT_Face> faces;
  auto it = faces.find(id);
  if (it != faces.end()) return it->second;
  FT_Face f;
  if (FT_New_Face(Library(), FontPath(id), 0, &f)) throw std::runtime_error(std::string("missing font ") + FontPath(id));
  // Stored only after a successful open, so a failed font leaves no entry behind and is tried
  // again next time.
  faces[id] = f;
  return f;
}

std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    // Keeps the payload bits of the lead byte; the loop below adds six bits per continuation byte.
    // For C3 A9, n is 2 and cp starts at 3, then (3 << 6) | 0x29 gives 0xE9.
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

TextInk RenderText(FontId font, const std::string& utf8, float pixelSize) {
  FT_Face face = Face(font);
  // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 11 pixels become 704.
  // Width 0 means the same as the height.
  FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72);
  struct Glyph {
    std::vector<uint8_t> bits;
    int w, h, left, top, pen;
  };
  std::vector<Glyph> glyphs;
  int pen = 0;
  FT_UInt prev = 0;
  for (uint32_t cp : Decode(utf8)) {
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Index 0 is the missing glyph, and prev is also 0 before the first glyph; neither has a
    // kerning pair.
    if (prev && index && FT_HAS_KERNING(face)) {
      FT_Vector k;
      FT_Get_Kerning(face, prev, index, FT_KERNING_DEFAULT, &k);
      pen += int(k.x >> 6);
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) continue;
    FT_Bitmap& bm = face->glyph->bitmap;
    Glyph g{{}, int(bm.width), int(bm.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, pen};
    // The pixels are copied because the next FT_Load_Glyph reuses the face's single glyph slot.
    // Source rows are pitch bytes apart, which can be more than the width.
    g.bits.resize(size_t(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) g.bits[size_t(y) * g.w + x] = bm.buffer[y * bm.pitch + x];
    glyphs.push_back(std::move(g));
    pen += int(face->glyph->advance.x >> 6);
    prev = index;
  }
  // The bounds start reversed, so the first glyph with ink replaces them all. If they are still
  // reversed after the loop, nothing had ink.
  int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
  for (const Glyph& g : glyphs) {
    if (g.w == 0 || g.h == 0) continue;
    minX = std::min(minX, g.pen + g.left);
    maxX = std::max(maxX, g.pen + g.left + g.w);
    // bitmap_top counts upwards from the baseline while canvas y grows downwards, hence the minus:
    // top 9 and height 11 cover rows -9 to 2.
    minY = std::min(minY, -g.top);
    maxY = std::max(maxY, -g.top + g.h);
  }
  TextInk t;
  t.advance = pen;
  // Text made of spaces still reports its advance, but has no ink canvas to fill.
  if (minX > maxX) return t;
  t.left = minX;
  t.top = minY;
  t.ink = Canvas(maxX - minX, maxY - minY);
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.h; ++y) {
      for (int x = 0; x < g.w; ++x) {
        float cov = g.bits[size_t(y) * g.w + x] / 255.0f;
        t.ink.Blend(g.pen + g.left + x - minX, -g.top + y - minY, Rgb(255, 255, 255), cov);
      }
    }
  }
  return t;
}

void DrawInk(Canvas& c, const TextInk& t, float x, float y, Color color) {
  // The origin is rounded once for the whole image, so the coverage is copied pixel for pixel and
  // not resampled.
  int ox = int(std::lround(x)), oy = int(std::lround(y));
  for (int yy = 0; yy < t.ink.Height(); ++yy)
    for (int xx = 0; xx < t.ink.Width(); ++xx) c.Blend(ox + xx, oy + yy, color, t.ink.At(xx, yy).a);
}

void DrawTextCentered(Canvas& c, FontId font, const std::string& utf8, float size, float cx, float cy, Color color) {
  TextInk t = RenderText(font, utf8, size);
  // Centres the cropped ink, not the advance or line height, so a digit sits in the middle of its
  // badge whatever its side bearings.
  DrawInk(c, t, cx - t.ink.Width() / 2.0f, cy - t.ink.Height() / 2.0f, color);
}

void DrawText(Canvas& c, FontId font, const std::string& utf8, float size, float x, float baselineY, Color color) {
  TextInk t = RenderText(font, utf8, size);
  DrawInk(c, t, x + t.left, baselineY + t.top, color);
}

}  // namespace gen
