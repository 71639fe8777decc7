// Fonts through FreeType and the text calls of gdi.h.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sys/stat.h>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/gdi.h"

namespace plat {

namespace {

// ---------------------------------------------------------------- font files

enum class Family { Sans, Serif, Mono };

Family FamilyOf(const std::string& faceName) {
  if (EqualsNoCase(faceName, "Times New Roman") || EqualsNoCase(faceName, "Times") ||
      EqualsNoCase(faceName, "Georgia"))
    return Family::Serif;
  if (EqualsNoCase(faceName, "Courier New") || EqualsNoCase(faceName, "Courier") ||
      EqualsNoCase(faceName, "Lucida Console"))
    return Family::Mono;
  return Family::Sans;  // MS Sans Serif, Tahoma, Arial, Verdana and anything unknown
}

bool IsFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Style index: 0 regular, 1 bold, 2 italic, 3 bold italic.
std::string SearchFontFile(Family family, int style) {
  static const char* const kDirs[] = {"/usr/share/fonts/truetype/liberation/",
                                      "/usr/share/fonts/truetype/liberation2/",
                                      "/usr/share/fonts/truetype/dejavu/"};
  // Rows follow the order of Family and columns the style index, as the lookup uses both as plain
  // indexes; the table below must keep the same order.
  static const std::array<std::array<const char*, 4>, 3> kLiberation = {{
      {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
       "LiberationSans-BoldItalic.ttf"},
      {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
       "LiberationSerif-BoldItalic.ttf"},
      {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
       "LiberationMono-BoldItalic.ttf"},
  }};
  static const std::array<std::array<const char*, 4>, 3> kDejaVu = {{
      {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
      {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"},
      {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
       "DejaVuSansMono-BoldOblique.ttf"},
  }};
  int f = static_cast<int>(family);
  // The wanted style first, then plainer ones, then the sans family.
  const int styles[] = {style, style & 1, 0};
  // Style is the outer loop, so the wanted style in either set and any folder wins over a plainer
  // one. Bold italic (3) tries 3, 1, 0; italic (2) has 2 & 1 = 0 and goes straight to regular.
  for (int s : styles) {
    for (const auto* table : {&kLiberation, &kDejaVu}) {
      for (const char* dir : kDirs) {
        std::string path = std::string(dir) + (*table)[f][s];
        if (IsFile(path)) return path;
      }
    }
  }
  // Goes one level deep at most, since the inner call has the sans family. An empty name means
  // that no font was found, and OpenSizedFace then falls back to made-up metrics.
  if (family != Family::Sans) return SearchFontFile(Family::Sans, style);
  return std::string();
}

// Controls ask for their font on every paint; look on disk once per style.
const std::string& FindFontFile(Family family, int style) {
  // An empty result is kept as well, so a font installed later is not seen in this run.
  static std::map<std::pair<int, int>, std::string> found;
  auto key = std::make_pair(static_cast<int>(family), style);
  auto it = found.find(key);
  if (it == found.end()) it = found.emplace(key, SearchFontFile(family, style)).first;
  return it->second;
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// ---------------------------------------------------------------- sized faces

struct Glyph {
  // Set once loading was tried, not when it worked: a glyph that fails stays empty and is not
  // tried again.
  bool loaded = false;
  int left = 0;     // from the pen position to the bitmap's left column
  int top = 0;      // from the baseline up to the bitmap's top row
  int width = 0;
  int rows = 0;
  int advance = 0;  // whole pixels
  std::vector<uint8_t> coverage;
};

// A font file opened at one height, with its glyphs drawn on first use. It owns face and frees it
// at the end, so it is shared by pointer and must not be copied.
struct SizedFace {
  FT_Face face = nullptr;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int underlineOffset = 1;  // pixels below the baseline
  int underlineThickness = 1;
  int strikeOffset = 0;  // pixels above the baseline
  std::array<Glyph, 256> glyphs;  // by Windows-1252 byte

  ~SizedFace() {
    if (face) FT_Done_Face(face);
  }
  int Height() const { return ascent + descent; }

  // Fills the entry on the first call and hands out the same one after that. The early returns
  // leave what is known so far: when rendering fails, the advance is already set and the pen still
  // moves.
  const Glyph& Get(unsigned char byte) {
    Glyph& g = glyphs[byte];
    if (g.loaded) return g;
    g.loaded = true;
    if (!face) return g;
    FT_UInt index = FT_Get_Char_Index(face, Cp1252ToUnicode(byte));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // FreeType counts in 1/64 pixel; adding 32 rounds to the nearest whole one. 7.5 pixels are
    // 480, and (480 + 32) >> 6 is 8.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
    // The bitmap belongs to the slot, which the next FT_Load_Glyph reuses, so it is copied. Row by
    // row, because pitch may be larger than width.
    for (int y = 0; y < g.rows; ++y) {
      const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      std::copy(src, src + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
    }
    return g;
  }
};

int RoundInt(double v) { return static_cast<int>(std::lround(v)); }

std::shared_ptr<SizedFace> OpenSizedFace(const std::string& file, int height) {
  auto sf = std::make_shared<SizedFace>();
  if (file.empty() || !Library() || FT_New_Face(Library(), file.c_str(), 0, &sf->face) != 0) {
    sf->face = nullptr;
    // No font at all: keep sane metrics so layout still works.
    int h = height > 0 ? height : (height < 0 ? -height * 9 / 8 + 1 : 13);
    sf->ascent = h * 4 / 5;
    sf->descent = h - sf->ascent;
    sf->aveCharWidth = std::max(1, h / 2);
    sf->maxCharWidth = h;
    return sf;
  }
  FT_Face face = sf->face;
  double upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  double winAscent = face->ascender, winDescent = -face->descender;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    winAscent = os2->usWinAscent;
    winDescent = os2->usWinDescent;
  }
  double cellUnits = std::max(1.0, winAscent + winDescent);
  // Positive: the cell (ascent + descent) is the height; negative: the em.
  double ppem = height > 0 ? height * upem / cellUnits : -height;
  // With an em of 2048 units and a cell of 1854 + 434 = 2288, a height of 16 gives 16 * 2048 /
  // 2288 = 14.3 pixels per em, while -16 gives 16.
  ppem = std::max(1.0, ppem);
  // The size is in 1/64 point; at 72 dpi a point is a pixel, so fractions of ppem survive. The
  // width 0 means the same as the height.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
  double scale = ppem / upem;
  sf->ascent = RoundInt(winAscent * scale);
  // For a positive height the descent is what the ascent leaves, so that the two add up to exactly
  // the height asked for; rounded on their own they could be a pixel off. With a height of 16,
  // 1854 of 2288 units become 13 and the descent is 16 - 13 = 3.
  sf->descent = height > 0 ? height - sf->ascent : RoundInt(winDescent * scale);
  sf->descent = std::max(0, sf->descent);
  sf->internalLeading = std::max(0, sf->Height() - RoundInt(ppem));
  double avg = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
  sf->aveCharWidth = std::max(1, RoundInt(avg * scale));
  sf->maxCharWidth = std::max(1, RoundInt((face->bbox.xMax - face->bbox.xMin) * scale));
  sf->underlineThickness = std::max(1, RoundInt(face->underline_thickness * scale));
  // FreeType's position is negative below the baseline, hence the sign. The line stays at least
  // one pixel under the baseline and inside the cell where there is room: descent 3 and thickness
  // 1 allow 2 at most. The inner max keeps the upper bound from falling below 1, which std::clamp
  // requires.
  sf->underlineOffset = std::clamp(RoundInt(-face->underline_position * scale), 1,
                                   std::max(1, sf->descent - sf->underlineThickness));
  double strike = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : winAscent * 0.3;
  sf->strikeOffset = RoundInt(strike * scale);
  return sf;
}

// Faces are shared by every font of the same file and height for the whole
// run: menus create and delete their font on every paint.
std::shared_ptr<SizedFace> SharedSizedFace(const std::string& file, int height) {
  // The key is the height as requested, so -11 and 13 are two entries even if they come out alike.
  // Nothing is removed, and nothing here locks the map or the glyphs filled in later.
  static std::map<std::pair<std::string, int>, std::shared_ptr<SizedFace>> cache;
  auto key = std::make_pair(file, height);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto sf = OpenSizedFace(file, height);
  cache.emplace(key, sf);
  return sf;
}

}  // namespace

// Underline and strikeout live in request alone and are drawn by DrawLine, so fonts that differ in
// nothing else share one face.
struct FontObject {
  LogFont request;
  std::shared_ptr<SizedFace> face;
};

namespace {

// ---------------------------------------------------------------- drawing lines

// A line ready to draw: its bytes and, per byte, whether it is underlined
// by an "&" prefix.
struct TextLine {
  std::string text;
  std::vector<bool> marked;
};

const FontObject& FontOf(const HFONT& font) {
  if (font) return *font;
  static const HFONT fallback = GetDefaultFont();
  return *fallback;
}

const FontObject& FontOf(const Dc& dc) { return FontOf(dc.font); }

// The sum of whole-pixel advances without kerning, the same steps DrawLine takes, so a measured
// line ends where the drawn one does.
int LineWidth(SizedFace& face, const std::string& text) {
  int w = 0;
  for (char c : text) w += face.Get(static_cast<unsigned char>(c)).advance;
  return w;
}

// a is the coverage from 0 to 255. Adding 127 before the division rounds to the nearest value:
// white on black at a = 128 gives (255 * 128 + 127) / 255 = 128. A blended pixel has its top byte
// cleared.
void BlendPixel(uint32_t& d, uint32_t color, unsigned a) {
  if (a == 0) return;
  if (a >= 255) {
    d = color;
    return;
  }
  unsigned inv = 255 - a;
  unsigned r = (((color >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * inv + 127) / 255;
  unsigned g = (((color >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * inv + 127) / 255;
  unsigned b = ((color & 0xFF) * a + (d & 0xFF) * inv + 127) / 255;
  d = (r << 16) | (g << 8) | b;
}

void FillSolid(Surface& s, const RECT& clip, RECT r, uint32_t pixel) {
  r = IntersectRects(r, clip);
  s.MarkWritten(r);
  for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, pixel);
}

// Draws one line with its cell's top-left at local (x, y).
void DrawLine(Dc& dc, const FontObject& font, int x, int y, const TextLine& line, COLORREF color,
              bool opaque) {
  if (!dc.surface()) return;
  Surface& s = *dc.surface();
  SizedFace& face = *font.face;
  RECT clip = dc.clip();
  int sx = x + dc.origin().x, sy = y + dc.origin().y;
  int width = LineWidth(face, line.text);
  // The background of the whole line goes first. Filled glyph by glyph, it would wipe out parts of
  // a neighbour that reach over its own cell.
  if (opaque) FillSolid(s, clip, RECT{sx, sy, sx + width, sy + face.Height()}, ColorToPixel(dc.bkColor));
  uint32_t pixel = ColorToPixel(color);
  int baseline = sy + face.ascent;
  int pen = sx;
  // One written area for the whole line: glyph by glyph, a long text would
  // overflow the picture's short list of them many times over.
  RECT written{};
  for (size_t i = 0; i < line.text.size(); ++i) {
    const Glyph& g = face.Get(static_cast<unsigned char>(line.text[i]));
    int gx = pen + g.left, gy = baseline - g.top;
    RECT box = IntersectRects(RECT{gx, gy, gx + g.width, gy + g.rows}, clip);
    written = UnionRects(written, box);
    for (int yy = box.top; yy < box.bottom; ++yy) {
      // Shifted by -gx so that cov takes the surface column. With gx = 10, width 5 and the glyph's
      // row 2, column 12 reads 2 * 5 - 10 + 12 = 12, which is row 2, column 2.
      const uint8_t* cov = g.coverage.data() + static_cast<size_t>(yy - gy) * g.width - gx;
      uint32_t* row = s.Row(yy);
      for (int xx = box.left; xx < box.right; ++xx) BlendPixel(row[xx], pixel, cov[xx]);
    }
    bool underlined = font.request.underline || (i < line.marked.size() && line.marked[i]);
    if (underlined) {
      int uy = baseline + face.underlineOffset;
      FillSolid(s, clip, RECT{pen, uy, pen + g.advance, uy + face.underlineThickness}, pixel);
    }
    if (font.request.strikeOut) {
      int ty = baseline - face.strikeOffset;
      FillSolid(s, clip, RECT{pen, ty, pen + g.advance, ty + face.underlineThickness}, pixel);
    }
    pen += g.advance;
  }
  s.MarkWritten(written);
}

TextLine PlainLine(const std::string& text) { return TextLine{text, {}}; }

// Applies "&" prefixes: "&x" marks x, "&&" is "&", a lone final "&" is
// dropped.
TextLine PrefixLine(const std::string& text, bool prefix) {
  if (!prefix) return PlainLine(text);
  // text and marked grow together, one mark per character. "A&&B &C&" becomes "A&B C" with the
  // mark at index 4: the pair gives an unmarked "&", and the last one is dropped.
  TextLine out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 >= text.size()) break;
      ++i;
      out.text += text[i];
      out.marked.push_back(text[i] != '&');
    } else {
      out.text += text[i];
      out.marked.push_back(false);
    }
  }
  return out;
}

TextLine Slice(const TextLine& line, size_t from, size_t to) {
  TextLine out;
  out.text = line.text.substr(from, to - from);
  if (!line.marked.empty())
    out.marked.assign(line.marked.begin() + static_cast<ptrdiff_t>(from),
                      line.marked.begin() + static_cast<ptrdiff_t>(to));
  return out;
}

std::vector<std::string> SplitAtBreaks(const std::string& text) {
  // Starts with one line, so empty text still gives one. "\r\n" is a single break, and a break at
  // the end opens an empty line: "a\r\nb\n" gives "a", "b" and "".
  std::vector<std::string> out(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

std::string ExpandTabs(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\t') {
      do out += ' ';
      while (out.size() % 8 != 0);
    } else {
      out += c;
    }
  }
  return out;
}

// The length of the longest start of text (at least one character) that
// fits width.
size_t FittingLength(SizedFace& face, const std::string& text, int width) {
  // Starting at 1, even if that is too wide, makes WrapLine move on with each line; with 0 it
  // would loop forever.
  size_t n = 1;
  while (n < text.size() && LineWidth(face, text.substr(0, n + 1)) <= width) ++n;
  return n;
}

// Greedy wrapping at blanks: a line takes words while they fit; blanks at
// a wrap are dropped; a word wider than the line stands alone, or is broken
// where the line ends when breakLongWords is set.
void WrapLine(SizedFace& face, const TextLine& line, int width, bool breakLongWords, std::vector<TextLine>& out) {
  const std::string& t = line.text;
  size_t start = 0;
  // One line a round. With 10 pixels a character and a width of 50, "aaa bbb cc" ends its first
  // line at "aaa", since "aaa bbb" takes 70, and then gives "bbb" and "cc". Empty text skips the
  // inner loop and gives one empty line.
  while (true) {
    size_t end = start;  // end of the text that fits so far
    size_t pos = start;
    bool first = true;
    while (pos < t.size()) {
      size_t wordStart = pos;
      while (wordStart < t.size() && t[wordStart] == ' ') ++wordStart;
      size_t wordEnd = wordStart;
      while (wordEnd < t.size() && t[wordEnd] != ' ') ++wordEnd;
      if (wordStart == t.size()) {
        // Nothing but blanks is left. They are dropped after a word, but a line made of blanks
        // alone keeps them.
        if (first) end = t.size();
        pos = t.size();
        break;
      }
      int w = LineWidth(face, t.substr(start, wordEnd - start));
      if (!first && w > width) break;
      if (first && w > width && breakLongWords) {
        // The rest of the word begins the next line: at a width of 25 and 10 pixels a character,
        // "abcde" becomes "ab", "cd", "e".
        end = start + FittingLength(face, t.substr(start, wordEnd - start), width);
        pos = end;
        break;
      }
      end = wordEnd;
      pos = wordEnd;
      first = false;
    }
    out.push_back(Slice(line, start, end));
    if (pos >= t.size()) return;
    start = end;
    while (start < t.size() && t[start] == ' ') ++start;
    if (start >= t.size()) return;
  }
}

}  // namespace

// ---------------------------------------------------------------- fonts

HFONT CreateFontIndirect(const LogFont& lf) {
  auto font = std::make_shared<FontObject>();
  font->request = lf;
  int height = lf.height == 0 ? -11 : lf.height;
  // Matches the style index of SearchFontFile: weight 700 and italic give 1 | 2 = 3. Weights below
  // 600 count as regular.
  int style = (lf.weight >= 600 ? 1 : 0) | (lf.italic ? 2 : 0);
  font->face = SharedSizedFace(FindFontFile(FamilyOf(lf.faceName), style), height);
  return font;
}

HFONT CreateFont(const std::string& faceName, int height, int weight, bool italic, bool underline,
                 bool strikeOut) {
  LogFont lf;
  lf.faceName = faceName;
  lf.height = height;
  lf.weight = weight;
  lf.italic = italic;
  lf.underline = underline;
  lf.strikeOut = strikeOut;
  return CreateFontIndirect(lf);
}

LogFont GetFontInfo(const HFONT& font) { return FontOf(font).request; }

// At 96 pixels and 72 points an inch; negative because the size is that of the em, not the cell.
// 8.25 points give -11.
int PointsToHeight(double points) { return -static_cast<int>(std::lround(points * 96.0 / 72.0)); }

HFONT GetDefaultFont() {
  static const HFONT font = CreateFont("MS Sans Serif", PointsToHeight(8.25));
  return font;
}

TEXTMETRIC GetFontMetrics(const HFONT& font) {
  const SizedFace& f = *FontOf(font).face;
  TEXTMETRIC tm;
  tm.tmHeight = f.Height();
  tm.tmAscent = f.ascent;
  tm.tmDescent = f.descent;
  tm.tmInternalLeading = f.internalLeading;
  tm.tmExternalLeading = 0;
  tm.tmAveCharWidth = f.aveCharWidth;
  tm.tmMaxCharWidth = f.maxCharWidth;
  return tm;
}

SIZE MeasureText(const HFONT& font, const std::string& text) {
  SizedFace& f = *FontOf(font).face;
  return SIZE{LineWidth(f, text), f.Height()};
}

// ---------------------------------------------------------------- text calls

bool TextOut(HDC dc, int x, int y, const std::string& text) {
  if (!dc) return false;
  DrawLine(*dc, FontOf(*dc), x, y, PlainLine(text), dc->textColor, dc->bkMode == OPAQUE);
  return true;
}

bool GetTextExtentPoint32(HDC dc, const std::string& text, SIZE* size) {
  if (!dc || !size) return false;
  *size = MeasureText(dc->font, text);
  return true;
}

SIZE GetTextExtent(HDC dc, const std::string& text) {
  SIZE s;
  GetTextExtentPoint32(dc, text, &s);
  return s;
}

bool GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
  if (!dc || !tm) return false;
  *tm = GetFontMetrics(dc->font);
  return true;
}

std::string StripPrefix(const std::string& text, int* underlined) {
  TextLine line = PrefixLine(text, true);
  // The index counts in the stripped text: "E&xit" gives "Exit" and 1. With several marks the
  // first is reported, without one -1.
  if (underlined) {
    *underlined = -1;
    for (size_t i = 0; i < line.marked.size(); ++i) {
      if (line.marked[i]) {
        *underlined = static_cast<int>(i);
        break;
      }
    }
  }
  return line.text;
}

int DrawText(HDC dc, const std::string& text, RECT* rect, UINT flags) {
  if (!dc || !rect) return 0;
  const FontObject& font = FontOf(*dc);
  SizedFace& face = *font.face;
  bool prefix = !(flags & DT_NOPREFIX);
  std::string source = (flags & DT_EXPANDTABS) ? ExpandTabs(text) : text;

  std::vector<TextLine> lines;
  if (flags & DT_SINGLELINE) {
    lines.push_back(PrefixLine(source, prefix));
  } else {
    for (const std::string& raw : SplitAtBreaks(source)) {
      TextLine line = PrefixLine(raw, prefix);
      if (flags & DT_WORDBREAK) {
        WrapLine(face, line, rect->Width(), (flags & DT_EDITCONTROL) != 0, lines);
      } else {
        lines.push_back(line);
      }
    }
  }

  int lineHeight = face.Height();
  int textHeight = lineHeight * static_cast<int>(lines.size());
  // Draws nothing and sets right and bottom from left and top: three lines of 13 pixels give
  // bottom = top + 39. With DT_WORDBREAK the lines were wrapped at the width the rectangle came
  // with, so it must be set beforehand.
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, LineWidth(face, l.text));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + textHeight;
    return textHeight;
  }

  int y = rect->top;
  if (flags & DT_SINGLELINE) {
    if (flags & DT_VCENTER) y = rect->top + (rect->Height() - textHeight) / 2;
    else if (flags & DT_BOTTOM) y = rect->bottom - textHeight;
  }

  Dc& target = *dc;
  // The caller's clip comes back below; a return added in between would leave it narrowed.
  Dc::ClipState savedClip = target.SaveClip();
  if (!(flags & DT_NOCLIP)) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  for (const TextLine& line : lines) {
    int w = LineWidth(face, line.text);
    int x = rect->left;
    // A line wider than the rectangle sticks out on both sides: 60 pixels in 50 start at left - 5,
    // and the clip cuts the rest unless DT_NOCLIP is set.
    if (flags & DT_CENTER) x = rect->left + (rect->Width() - w) / 2;
    else if (flags & DT_RIGHT) x = rect->right - w;
    if (!(flags & DT_PREFIXONLY)) {
      TextLine drawn = line;
      if (flags & DT_HIDEPREFIX) drawn.marked.clear();
      DrawLine(target, font, x, y, drawn, dc->textColor, dc->bkMode == OPAQUE);
    }
    y += lineHeight;
  }
  target.RestoreClip(savedClip);
  return textHeight;
}

bool DrawStateText(HDC dc, const std::string& text, int x, int y, UINT flags) {
  if (!dc) return false;
  const FontObject& font = FontOf(*dc);
  TextLine line = PrefixLine(text, (flags & DST_PREFIXTEXT) != 0);
  if (flags & DSS_DISABLED) {
    // The light copy goes down one pixel off, then the dark one over it. Both are transparent, as
    // an opaque second pass would erase the first.
    DrawLine(*dc, font, x + 1, y + 1, line, GetSysColor(COLOR_3DHILIGHT), false);
    DrawLine(*dc, font, x, y, line, GetSysColor(COLOR_3DSHADOW), false);
  } else {
    DrawLine(*dc, font, x, y, line, dc->textColor, dc->bkMode == OPAQUE);
  }
  return true;
}

bool DrawStateBitmap(HDC dc, const Surface& bitmap, int x, int y, int cx, int cy, UINT flags,
                     const Surface* mask) {
  if (!dc) return false;
  if (cx <= 0) cx = bitmap.width;
  if (cy <= 0) cy = bitmap.height;
  if (!(flags & DSS_DISABLED)) return BitBlt(dc, x, y, cx, cy, bitmap, 0, 0, SRCCOPY);
  if (!dc->surface()) return true;
  cx = std::min(cx, bitmap.width);
  cy = std::min(cy, bitmap.height);
  // With a mask, 0 marks the shape and anything past the mask's edge is outside. Without one, each
  // pixel that is not pure white belongs to it.
  auto inShape = [&](int px, int py) {
    if (mask) {
      return px < mask->width && py < mask->height && mask->At(px, py) == 0;
    }
    return bitmap.At(px, py) != 0xFFFFFF;
  };
  Surface& s = *dc->surface();
  RECT clip = dc->clip();
  const int offsets[2] = {1, 0};
  const uint32_t colors[2] = {ColorToPixel(GetSysColor(COLOR_3DHILIGHT)), ColorToPixel(GetSysColor(COLOR_3DSHADOW))};
  // The light pass at (1, 1) comes first, so the dark one at (0, 0) covers it where they overlap
  // and a light rim remains at the lower right.
  for (int pass = 0; pass < 2; ++pass) {
    int ox = dc->origin().x + x + offsets[pass], oy = dc->origin().y + y + offsets[pass];
    s.MarkWritten(IntersectRects(RECT{ox, oy, ox + cx, oy + cy}, clip));
    for (int py = 0; py < cy; ++py) {
      for (int px = 0; px < cx; ++px) {
        POINT p{ox + px, oy + py};
        if (inShape(px, py) && PtInRect(clip, p)) s.At(p.x, p.y) = colors[pass];
      }
    }
  }
  return true;
}

}  // namespace plat
