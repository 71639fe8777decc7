/*
 * Runs the drawing calls on small in-memory surfaces and compares the pixels with values worked
 * out by hand or by plain loops. A Dc wraps a Surface, the calls draw through the Dc, and the test
 * then reads the Surface directly. Those raw reads hold pixel order while RGB, GetPixel and
 * GetSysColor use COLORREF order, so a comparison across the two goes through ColorToPixel or
 * PixelToColor. The rectangle tests work on lists alone and check both the exact pieces and, pixel
 * by pixel, what they cover. No test leaves state for another.
 */
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

using namespace plat;

// A surface whose every pixel is distinct: (y << 8) | x in the low bytes.
Surface Numbered(int w, int h) {
  // Distinctness needs x below 256, since y starts at bit 8: pixel (2, 1) is 0x100102. The added
  // bit 0x100000 keeps even pixel (0, 0) from being zero, so a copied pixel can't be mistaken for
  // a cleared target.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.At(x, y) = static_cast<uint32_t>((y << 8) | x | 0x100000);
  return s;
}

TEST(GdiColors, ColorrefAndPixelOrder) {
  EXPECT_EQ(RGB(0xFF, 0x80, 0x00), 0x000080FFu);  // the game's orange &H000080FF&
  // A COLORREF holds red in its lowest byte and a pixel holds blue there. RGB(0x12, 0x34, 0x56) is
  // therefore 0x563412, and the conversion swaps the outer bytes to give 0x123456.
  EXPECT_EQ(ColorToPixel(RGB(0x12, 0x34, 0x56)), 0x00123456u);
  EXPECT_EQ(PixelToColor(0x00123456u), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
  EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
  EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
}

TEST(GdiBitBlt, EachRopCombinesPerChannel) {
  // With this pair all nine operations give different results, so a mix-up of two rops shows. For
  // example the AND is 0xC02000, the OR 0xFCBFDB and the XOR 0x3C9FDB. The inverting cases are
  // masked because the top byte of the result must stay zero.
  const uint32_t d = 0x00F0A05A, s = 0x00CC3F81;
  struct Case {
    uint32_t rop;
    uint32_t expected;
  } cases[] = {
      {SRCCOPY, s},
      {SRCAND, d & s},
      {SRCPAINT, d | s},
      {SRCINVERT, d ^ s},
      {MERGEPAINT, (d | ~s) & 0xFFFFFF},
      {NOTSRCCOPY, ~s & 0xFFFFFF},
      {DSTINVERT, ~d & 0xFFFFFF},
      {BLACKNESS, 0},
      {WHITENESS, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    // Two pixels wide while the blit covers one, so the second pixel shows a write that runs past
    // the block.
    Surface dst(2, 1, d), src(2, 1, s);
    Dc dd(dst), sd(src);
    ASSERT_TRUE(BitBlt(&dd, 0, 0, 1, 1, &sd, 0, 0, c.rop)) << std::hex << c.rop;
    EXPECT_EQ(dst.At(0, 0), c.expected) << std::hex << c.rop;
    EXPECT_EQ(dst.At(1, 0), d) << "outside the block stays";
  }
  Surface dst(1, 1);
  Dc dd(dst);
  EXPECT_FALSE(BitBlt(&dd, 0, 0, 1, 1, &dd, 0, 0, 0x12345678)) << "unknown rop";
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, &dd, 0, 0, SRCCOPY));
}

// Rows are combined several pixels a step: every width and start, whole
// steps and the pixels left over, against the rule pixel by pixel.
TEST(GdiBitBlt, CombiningRopsMatchThePerPixelRuleAtEveryWidth) {
  auto rule = [](uint32_t rop, uint32_t d, uint32_t s) -> uint32_t {
    switch (rop) {
      case SRCAND: return d & s;
      case SRCPAINT: return d | s;
      case SRCINVERT: return d ^ s;
      case MERGEPAINT: return (d | ~s) & 0xFFFFFF;
      default: return ~s & 0xFFFFFF;  // NOTSRCCOPY
    }
  };
  Surface src = Numbered(40, 3);
  for (uint32_t rop : {SRCAND, SRCPAINT, SRCINVERT, MERGEPAINT, NOTSRCCOPY}) {
    // Width 0 is included and must change nothing. The source column stays at 5 while the target
    // start runs from 0 to 3, so the two sides are offset differently each time. The widest case
    // ends at target column 30 and source column 32, inside the 40 columns, so clipping plays no
    // part here.
    for (int w = 0; w <= 27; ++w) {
      for (int x = 0; x <= 3; ++x) {
        Surface dst(40, 3);
        // The product gives each target pixel its own bits, and the mask keeps the top byte zero
        // as the drawing results have it.
        for (size_t i = 0; i < dst.pixels.size(); ++i) dst.pixels[i] = static_cast<uint32_t>(i * 0x2F1D3B) & 0xFFFFFF;
        Surface expected = dst;
        for (int y = 0; y < 2; ++y)
          for (int i = 0; i < w; ++i) {
            uint32_t& d = expected.At(x + i, y + 1);
            d = rule(rop, d, src.At(5 + i, y));
          }
        Dc dd(dst);
        BitBlt(&dd, x, 1, w, 2, src, 5, 0, rop);
        // The whole surface is compared, so a write to the left or right of the block or in row 0
        // fails too.
        EXPECT_EQ(dst, expected) << "rop " << std::hex << rop << std::dec << " width " << w << " at " << x;
      }
    }
  }
}

TEST(GdiBitBlt, MaskThenSpriteDrawsOnlyTheShape) {
  // Mask: white keeps the target, black is covered. Sprite: black where
  // transparent.
  const uint32_t W = 0xFFFFFF, K = 0;
  // Traced per pixel: a white mask leaves 0x336699 & 0xFFFFFF = 0x336699, and OR with the black
  // sprite pixel keeps it. A black mask clears the target to 0, and OR then puts in exactly the
  // sprite's colour.
  Surface mask(3, 1), sprite(3, 1), target(3, 1, 0x00336699);
  mask.pixels = {W, K, K};
  sprite.pixels = {K, 0x00FF0000, 0x00102030};
  Dc t(target), m(mask), sp(sprite);
  BitBlt(&t, 0, 0, 3, 1, &m, 0, 0, SRCAND);
  BitBlt(&t, 0, 0, 3, 1, &sp, 0, 0, SRCPAINT);
  EXPECT_EQ(target.pixels, (std::vector<uint32_t>{0x00336699, 0x00FF0000, 0x00102030}));

  // The other order mixes the sprite into the target where it should not.
  Surface wrong(3, 1, 0x00336699);
  Dc wd(wrong);
  // With the mask applied last, a covered pixel ends as (0x336699 | 0xFF0000) & 0 = 0, so the
  // sprite is wiped out and the shape turns black.
  BitBlt(&wd, 0, 0, 3, 1, &sp, 0, 0, SRCPAINT);
  BitBlt(&wd, 0, 0, 3, 1, &m, 0, 0, SRCAND);
  EXPECT_NE(wrong.pixels, target.pixels);
}

// Reference blit: every destination pixel inside both surfaces gets the
// source pixel; anything else is unchanged.
Surface ReferenceCopy(const Surface& dstIn, const Surface& src, int x, int y, int w, int h, int sx, int sy) {
  // Starting from a copy makes "unchanged" the default. A zero or negative size never enters the
  // loops, so the target comes back as it was.
  Surface out = dstIn;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int dx = x + i, dy = y + j, px = sx + i, py = sy + j;
      if (dx < 0 || dy < 0 || dx >= out.width || dy >= out.height) continue;
      if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
      out.At(dx, dy) = src.At(px, py);
    }
  return out;
}

TEST(GdiBitBlt, ClipsOnEveryEdgeOfSourceAndDestination) {
  // The target is 8 x 7 and the source 6 x 5. Cutting one side must move the other by the same
  // amount: with x = -2 and sx = 0, target column 0 gets source column 2. With sx = -2, target
  // columns 0 and 1 keep their colour and column 2 gets source column 0.
  struct Case {
    const char* name;
    int x, y, w, h, sx, sy;
  } cases[] = {
      {"inside", 2, 2, 3, 3, 1, 1},
      {"negative destination left", -2, 1, 4, 3, 0, 0},
      {"negative destination top", 1, -3, 3, 5, 0, 0},
      {"negative destination both", -1, -1, 8, 8, 0, 0},
      {"past destination right", 6, 1, 5, 2, 0, 0},
      {"past destination bottom", 1, 5, 2, 6, 0, 0},
      {"source left edge", 0, 0, 4, 4, -2, 0},
      {"source top edge", 0, 0, 4, 4, 0, -3},
      {"source right edge", 0, 0, 5, 2, 4, 0},
      {"source bottom edge", 0, 0, 2, 5, 0, 3},
      {"wholly outside", 20, 20, 3, 3, 0, 0},
      {"empty size", 1, 1, 0, 3, 0, 0},
      {"negative size", 1, 1, -2, 3, 0, 0},
  };
  const Surface src = Numbered(6, 5);
  for (const Case& c : cases) {
    Surface dst(8, 7, 0x00ABCDEF);
    Surface expected = ReferenceCopy(dst, src, c.x, c.y, c.w, c.h, c.sx, c.sy);
    Dc dd(dst);
    // Success is expected even when clipping leaves nothing to draw, as for the wholly outside,
    // empty and negative sizes.
    EXPECT_TRUE(BitBlt(&dd, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY)) << c.name;
    EXPECT_EQ(dst, expected) << c.name;
  }
}

TEST(GdiBitBlt, OverlappingCopyInOneSurfaceBehavesLikeMemmove) {
  // One row against memmove itself.
  for (int shift : {-5, -1, 1, 3, 7}) {
    Surface s = Numbered(16, 1);
    std::vector<uint32_t> expected = s.pixels;
    // The start depends on the direction so that both ranges stay inside the 16 pixels: shift 7
    // writes 9 to 14, shift -5 writes 3 to 8. Shift 7 doesn't overlap its source (2 to 7); the
    // other shifts do.
    int from = shift > 0 ? 2 : 8, n = 6;
    std::memmove(expected.data() + from + shift, expected.data() + from, n * sizeof(uint32_t));
    Dc dc(s);
    BitBlt(&dc, from + shift, 0, n, 1, &dc, from, 0, SRCCOPY);
    EXPECT_EQ(s.pixels, expected) << "shift " << shift;
  }
  // Two dimensions, every direction, also for a combining rop.
  for (uint32_t rop : {SRCCOPY, SRCAND, SRCPAINT}) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        Surface s = Numbered(10, 9);
        Surface before = s;
        Dc dc(s);
        // The block stays inside the 10 x 9 surface for every offset: at (2, 2) it ends exactly at
        // column 10 and row 9. Only the copying order is tested, not clipping.
        BitBlt(&dc, 3 + dx, 3 + dy, 5, 4, &dc, 3, 3, rop);
        Surface expected = before;
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 5; ++i) {
            // The source is read from the untouched copy, so no pixel written earlier by the same
            // blit may feed a later one. Each target pixel is visited once, so d still holds its
            // old value too.
            uint32_t sp = before.At(3 + i, 3 + j);
            uint32_t& d = expected.At(3 + dx + i, 3 + dy + j);
            d = rop == SRCCOPY ? sp : rop == SRCAND ? (d & sp) : (d | sp);
          }
        EXPECT_EQ(s, expected) << "rop " << std::hex << rop << std::dec << " dx " << dx << " dy " << dy;
      }
    }
  }
}

TEST(GdiBitBlt, ContextOriginAndClipBoundTheDrawing) {
  // A context for a 4 x 3 area at (2, 1) of a larger surface, as for a
  // control on a form.
  Surface form(10, 6, 0x00111111);
  // The point is where local (0, 0) lies on the surface. The clip is given in surface coordinates
  // with right and bottom exclusive, so it spans columns 2 to 5 and rows 1 to 3.
  Dc control(form, POINT{2, 1}, RECT{2, 1, 6, 4});
  Surface src(8, 8, 0x00EEEEEE);
  BitBlt(&control, -1, -1, 8, 8, src, 0, 0, SRCCOPY);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
      EXPECT_EQ(form.At(x, y), inside ? 0x00EEEEEEu : 0x00111111u) << x << "," << y;
    }
  EXPECT_EQ(GetPixel(&control, 0, 0), PixelToColor(0x00EEEEEE));
  // Local (4, 0) is surface column 6, which exists on the form but lies just past the clip.
  EXPECT_EQ(GetPixel(&control, 4, 0), CLR_INVALID) << "outside the clip";
  // Reading from a context sees its own local coordinates and only its clip.
  Surface out(6, 5, 0);
  Dc o(out);
  // Written straight to the surface at (2, 1), this must be read back through the context as local
  // (0, 0).
  form.At(2, 1) = 0x00123456;
  BitBlt(&o, 0, 0, 6, 5, &control, 0, 0, SRCCOPY);
  EXPECT_EQ(out.At(0, 0), 0x00123456u);
  EXPECT_EQ(out.At(4, 0), 0u) << "source clip limits the read";
}

TEST(GdiBitBlt, PatcopyUsesTheSelectedBrush) {
  Surface s(3, 2, 0);
  Dc dc(s);
  SelectObject(&dc, CreateSolidBrush(RGB(1, 2, 3)));
  // PATCOPY takes its colour from the brush, so a null source is accepted. The 5 x 5 block is cut
  // to the surface and column 0 stays clear.
  EXPECT_TRUE(BitBlt(&dc, 1, 0, 5, 5, nullptr, 0, 0, PATCOPY));
  EXPECT_EQ(s.At(0, 0), 0u);
  EXPECT_EQ(s.At(1, 1), ColorToPixel(RGB(1, 2, 3)));
  EXPECT_FALSE(BitBlt(&dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY)) << "copy needs a source";
}

TEST(GdiBrush, PatternIsAnchoredToTheBrushOrigin) {
  Surface pat = Numbered(3, 2);
  HBRUSH brush = CreatePatternBrush(pat);
  pat.Fill(0);  // the brush keeps its own copy
  struct Case {
    POINT org;
  } cases[] = {{{0, 0}}, {{1, 0}}, {{-2, 1}}, {{-7, -5}}, {{5, 3}}};
  for (const Case& c : cases) {
    Surface s(9, 5, 0);
    Dc dc(s);
    SetBrushOrgEx(&dc, c.org.x, c.org.y);
    FillRect(&dc, RECT{1, 1, 8, 5}, brush);
    const Surface& p = *brush->pattern;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x) {
        uint32_t expected = 0;
        if (x >= 1 && x < 8 && y >= 1) {
          // In C++ the remainder takes the sign of the dividend, hence the second step. For x = 1
          // and origin 5, (1 - 5) % 3 is -1, and adding 3 gives pattern column 2.
          int px = ((x - c.org.x) % 3 + 3) % 3, py = ((y - c.org.y) % 2 + 2) % 2;
          expected = p.At(px, py);
        }
        ASSERT_EQ(s.At(x, y), expected) << "org " << c.org.x << "," << c.org.y << " at " << x << "," << y;
      }
  }
}

TEST(GdiBrush, PatternRunsOnAcrossItemsWithNegativeOrigins) {
  // Two items painted in their own bitmaps, each with the origin moved by
  // its position, join into the same picture as one fill of the whole.
  Surface pat = Numbered(4, 3);
  HBRUSH brush = CreatePatternBrush(pat);
  Surface whole(10, 3, 0);
  Dc wd(whole);
  FillRect(&wd, RECT{0, 0, 10, 3}, brush);
  Surface joined(10, 3, 0);
  Dc jd(joined);
  for (int left : {0, 6}) {
    Surface item(left == 0 ? 6 : 4, 3);
    Dc id(item);
    // Moving the origin left by the item's position continues the pattern. In the item at 6, local
    // x = 0 shows column (0 + 6) % 4 = 2, the same as x = 6 in the whole fill.
    SetBrushOrgEx(&id, -left, 0);
    FillRect(&id, RECT{0, 0, item.width, 3}, brush);
    BitBlt(&jd, left, 0, item.width, 3, item, 0, 0, SRCCOPY);
  }
  EXPECT_EQ(joined, whole);
}

TEST(GdiShapes, FillRectAndRectangleWithPens) {
  Surface s(6, 5, 0);
  Dc dc(s);
  FillRect(&dc, RECT{1, 1, 3, 2}, CreateSolidBrush(RGB(0, 0, 255)));
  EXPECT_EQ(s.At(1, 1), 0x000000FFu);
  EXPECT_EQ(s.At(2, 1), 0x000000FFu);
  EXPECT_EQ(s.At(3, 1), 0u) << "right edge is exclusive";
  EXPECT_EQ(FillRect(&dc, RECT{0, 0, 6, 5}, nullptr), 0);

  s.Fill(0);
  SelectObject(&dc, CreateSolidBrush(RGB(0, 255, 0)));
  SelectObject(&dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
  // Right and bottom are exclusive here as well: the outline runs over columns 0 to 4 and rows 0
  // to 3, and the brush fills what lies within it.
  Rectangle(&dc, 0, 0, 5, 4);
  const uint32_t R = 0xFF0000, G = 0x00FF00;
  std::vector<uint32_t> expected = {
      R, R, R, R, R, 0,  //
      R, G, G, G, R, 0,  //
      R, G, G, G, R, 0,  //
      R, R, R, R, R, 0,  //
      0, 0, 0, 0, 0, 0,
  };
  EXPECT_EQ(s.pixels, expected);

  // A null pen fills one pixel less to the right and bottom.
  s.Fill(0);
  // Without an outline the rectangle (0, 0, 3, 3) fills only columns and rows 0 and 1.
  SelectObject(&dc, GetStockPen(NULL_PEN));
  Rectangle(&dc, 0, 0, 3, 3);
  EXPECT_EQ(s.At(1, 1), G);
  EXPECT_EQ(s.At(2, 1), 0u);
  EXPECT_EQ(s.At(1, 2), 0u);
}

TEST(GdiShapes, LinesExcludeTheirEndPoint) {
  Surface s(5, 5, 0);
  Dc dc(s);
  SelectObject(&dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  MoveToEx(&dc, 0, 2);
  LineTo(&dc, 4, 2);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(s.At(x, 2), x < 4 ? 0xFFFFFFu : 0u) << x;
  // The position moves to the end point although that pixel isn't drawn. The next line starts
  // there and fills it, so joined lines leave no gap.
  EXPECT_EQ(dc.currentPos.x, 4);
  LineTo(&dc, 4, 0);  // vertical, up
  EXPECT_EQ(s.At(4, 2), 0xFFFFFFu);
  EXPECT_EQ(s.At(4, 1), 0xFFFFFFu);
  EXPECT_EQ(s.At(4, 0), 0u);
  s.Fill(0);
  MoveToEx(&dc, 0, 0);
  LineTo(&dc, 3, 3);  // diagonal
  EXPECT_EQ(s.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(s.At(2, 2), 0xFFFFFFu);
  EXPECT_EQ(s.At(3, 3), 0u);
  EXPECT_EQ(s.At(1, 0), 0u);
}

TEST(GdiShapes, SetAndGetPixel) {
  Surface s(2, 2, 0);
  Dc dc(s);
  EXPECT_EQ(SetPixel(&dc, 1, 0, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(&dc, 1, 0), RGB(10, 20, 30));
  EXPECT_EQ(s.At(1, 0), 0x000A141Eu);
  // Column 2 is one past a surface two pixels wide; a pixel that can't be set is reported by
  // CLR_INVALID instead of a colour.
  EXPECT_EQ(SetPixel(&dc, 2, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(&dc, -1, 0), CLR_INVALID);
}

// Rows of a 5 x 5 edge as letters: H hilight, L 3D light, S shadow, D dark
// shadow, F face, . untouched.
std::vector<std::string> EdgeRows(UINT edge, UINT flags) {
  Surface s(5, 5, 0x00FF00FF);
  Dc dc(s);
  RECT r{0, 0, 5, 5};
  DrawEdge(&dc, &r, edge, flags);
  std::vector<std::string> rows;
  for (int y = 0; y < 5; ++y) {
    std::string row;
    for (int x = 0; x < 5; ++x) {
      // System colours are COLORREFs, so the pixel is converted before comparing. The magenta fill
      // matches none of them and falls through to the dot.
      COLORREF c = PixelToColor(s.At(x, y));
      // COLOR_3DLIGHT and COLOR_BTNFACE share a value in the classic scheme.
      char ch = c == GetSysColor(COLOR_3DHILIGHT)   ? 'H'
                : c == GetSysColor(COLOR_3DLIGHT)   ? 'L'
                : c == GetSysColor(COLOR_3DSHADOW)  ? 'S'
                : c == GetSysColor(COLOR_3DDKSHADOW) ? 'D'
                                                     : '.';
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(GdiEdge, ClassicEdgesPixelByPixel) {
  // The bottom and right colour takes both shared corners, so a raised first row reads LLLLD and
  // its last row DDDDD. With BF_MIDDLE the centre is filled with the face colour, which prints as
  // L because the light colour is tested and has the same value.
  struct Case {
    const char* name;
    UINT edge, flags;
    std::vector<std::string> rows;
  } cases[] = {
      {"raised", EDGE_RAISED, BF_RECT, {"LLLLD", "LHHSD", "LH.SD", "LSSSD", "DDDDD"}},
      {"sunken", EDGE_SUNKEN, BF_RECT, {"SSSSH", "SDDLH", "SD.LH", "SLLLH", "HHHHH"}},
      {"etched", EDGE_ETCHED, BF_RECT, {"SSSSH", "SHHSH", "SH.SH", "SSSSH", "HHHHH"}},
      {"etched top line", EDGE_ETCHED, BF_TOP, {"SSSSS", "HHHHH", ".....", ".....", "....."}},
      {"raised inner frame", BDR_RAISEDINNER, BF_RECT, {"HHHHS", "H...S", "H...S", "H...S", "SSSSS"}},
      {"raised with middle", EDGE_RAISED, BF_RECT | BF_MIDDLE, {"LLLLD", "LHHSD", "LHLSD", "LSSSD", "DDDDD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(EdgeRows(c.edge, c.flags), c.rows) << c.name;
}

TEST(GdiEdge, AdjustShrinksToTheInside) {
  Surface s(10, 10);
  Dc dc(s);
  RECT r{1, 2, 9, 8};
  DrawEdge(&dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  // A raised edge is two one-pixel rings, so each side moves in by 2: left 1 becomes 3, bottom 8
  // becomes 6. With BF_TOP alone, only the top moves.
  EXPECT_EQ(r, (RECT{3, 4, 7, 6}));
  RECT t{0, 0, 10, 10};
  DrawEdge(&dc, &t, EDGE_ETCHED, BF_TOP | BF_ADJUST);
  EXPECT_EQ(t, (RECT{0, 2, 10, 10}));
}

TEST(GdiDc, SelectObjectReturnsThePreviousHandle) {
  Surface s(1, 1);
  Dc dc(s);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH old = SelectObject(&dc, red);
  EXPECT_EQ(old, GetStockBrush(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(&dc, old), red);
  // The old brush went back into the context first, so red is no longer selected when it is
  // deleted. DeleteObject also clears the caller's handle.
  DeleteObject(red);
  EXPECT_FALSE(red);
  HFONT font = CreateFont("Arial", 12);
  HFONT oldFont = SelectObject(&dc, font);
  EXPECT_TRUE(DeleteObject(SelectObject(&dc, oldFont)));
  EXPECT_EQ(dc.font, oldFont);
  // A bitmap selected into a memory context.
  Surface other(3, 3);
  Dc mem;
  // A context made without a surface has no earlier bitmap to return. Once one is selected,
  // HORZRES reports that surface's width.
  EXPECT_EQ(SelectObject(&mem, &other), nullptr);
  EXPECT_EQ(mem.surface(), &other);
  EXPECT_EQ(GetDeviceCaps(&mem, HORZRES), 3);
  // Each setter returns the value it replaces, which pins the defaults of a fresh context: opaque
  // background mode, black text and white background.
  EXPECT_EQ(SetBkMode(&dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextColor(&dc, RGB(1, 1, 1)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkColor(&dc, RGB(2, 2, 2)), RGB(255, 255, 255));
  EXPECT_EQ(GetDeviceCaps(&dc, LOGPIXELSY), 96);
}

// Every pixel of r outside the cuts lies in exactly one piece, and no
// other pixel lies in any.
void ExpectPiecesTileWhatIsLeft(const RECT& r, const std::vector<RECT>& cuts, const std::vector<RECT>& pieces) {
  // The scan goes one pixel beyond r on every side, so a piece that sticks out by a pixel is
  // caught.
  for (int y = r.top - 1; y <= r.bottom; ++y)
    for (int x = r.left - 1; x <= r.right; ++x) {
      bool left = PtInRect(r, POINT{x, y});
      for (const RECT& c : cuts) left = left && !PtInRect(c, POINT{x, y});
      int holding = 0;
      for (const RECT& p : pieces) holding += PtInRect(p, POINT{x, y});
      // Counting exactly 1 also rules out overlapping pieces. A failed ASSERT leaves only this
      // helper, so a caller that must stop has to check for it.
      ASSERT_EQ(holding, left ? 1 : 0) << "pixel " << x << "," << y;
    }
}

// Past its limit the list joins the two rectangles that add the fewest
// pixels: the pieces of two far-apart parts join within each part.
TEST(GdiRects, AddRectPastItsLimitJoinsNeighboursNotFarOffParts) {
  std::vector<RECT> rects;
  // Pieces of the two rows arrive in turn, so both are always growing. Neighbours touch and join
  // at no cost, while joining the first piece of each row would make a 510 x 410 box out of 200
  // pixels.
  for (int i = 0; i < 6; ++i) {
    AddRect(rects, RECT{10 * i, 0, 10 * i + 10, 10}, 3);
    AddRect(rects, RECT{500 + 10 * i, 400, 510 + 10 * i, 410}, 3);
  }
  std::sort(rects.begin(), rects.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
  int64_t pixels = 0;
  for (const RECT& r : rects) pixels += static_cast<int64_t>(r.Width()) * r.Height();
  EXPECT_LE(rects.size(), 3u);
  EXPECT_EQ(pixels, 2 * 60 * 10) << "only the two rows of pieces, nothing between them";
  // A rectangle already held adds nothing; one holding others takes their place.
  AddRect(rects, RECT{0, 0, 5, 5}, 3);
  EXPECT_LE(rects.size(), 3u);
  std::vector<RECT> one{{0, 0, 10, 10}, {20, 0, 30, 10}};
  AddRect(one, RECT{40, 0, 50, 10}, 2);
  // Both neighbouring pairs would add 100 pixels: 300 for the joined box less the 200 held. The
  // tie goes to the two older rectangles, and the joined one is put last.
  EXPECT_EQ(one, (std::vector<RECT>{{40, 0, 50, 10}, {0, 0, 30, 10}}));
}

TEST(GdiRects, SubtractRectsLeavesWhatNoCutCovers) {
  struct Case {
    const char* what;
    RECT r;
    std::vector<RECT> cuts;
    std::vector<RECT> pieces;
  };
  // The exact lists fix the shape and order as well as the cover: bands run from top to bottom,
  // and pieces within a band from left to right. A cut that reaches past r is limited to it, and
  // rows with the same remainder stay one piece.
  const std::vector<Case> cases = {
      {"no cut", {0, 0, 10, 10}, {}, {{0, 0, 10, 10}}},
      {"a cut outside", {0, 0, 10, 10}, {{20, 20, 30, 30}}, {{0, 0, 10, 10}}},
      {"a cut over all", {0, 0, 10, 10}, {{-5, -5, 15, 15}}, {}},
      {"an empty rectangle", {5, 5, 5, 9}, {}, {}},
      {"a hole in the middle",
       {0, 0, 10, 10},
       {{3, 3, 6, 6}},
       {{0, 0, 10, 3}, {0, 3, 3, 6}, {6, 3, 10, 6}, {0, 6, 10, 10}}},
      {"a band down the left side, the rest one piece", {0, 0, 10, 10}, {{0, -2, 4, 12}}, {{4, 0, 10, 10}}},
      {"two cuts that touch leave no seam", {0, 0, 10, 4}, {{0, 0, 5, 4}, {5, 0, 10, 4}}, {}},
      {"overlapping cuts", {0, 0, 10, 4}, {{0, 0, 6, 4}, {4, 0, 8, 4}}, {{8, 0, 10, 4}}},
      {"a tile face over the body of the one below it",
       {0, 10, 64, 88},
       {{10, 0, 64, 68}},
       {{0, 10, 10, 68}, {0, 68, 64, 88}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RECT> pieces = SubtractRects(c.r, c.cuts);
    EXPECT_EQ(pieces, c.pieces);
    ExpectPiecesTileWhatIsLeft(c.r, c.cuts, pieces);
  }
}

TEST(GdiRects, SubtractRectsOfManyScatteredCutsStillTilesTheRest) {
  uint32_t seed = 12345;
  auto next = [&](int n) {
    // The upper bits are used because the low bits of such a generator repeat after short cycles.
    // The result lies in 0 to n - 1, and the fixed seed repeats the same cases on every run.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  for (int round = 0; round < 50; ++round) {
    // Braces evaluate their items from left to right, so the draws have a fixed order. Left and
    // top are at most 9 and right and bottom at least 10, so r is never empty.
    RECT r{next(10), next(10), 10 + next(40), 10 + next(40)};
    std::vector<RECT> cuts;
    for (int k = next(12); k > 0; --k) {
      int x = next(50) - 5, y = next(50) - 5;
      cuts.push_back(RECT{x, y, x + 1 + next(20), y + 1 + next(20)});
    }
    // Stops at the first failing round, which the helper's own ASSERT could not do from inside.
    ASSERT_NO_FATAL_FAILURE(ExpectPiecesTileWhatIsLeft(r, cuts, SubtractRects(r, cuts))) << "round " << round;
  }
}

TEST(GdiSurfaces, DifferingRectIsTheBoundsOfTheChangedPixels) {
  Surface a(40, 30, 0x102030);
  Surface b = a;
  EXPECT_TRUE(DifferingRect(a, b, RECT{0, 0, 40, 30}).IsEmpty());
  b.At(5, 7) = 0;
  b.At(20, 12) = 0;
  // Right and bottom are exclusive, so the changed pixels (5, 7) and (20, 12) give 21 and 13.
  EXPECT_EQ(DifferingRect(a, b, RECT{0, 0, 40, 30}), (RECT{5, 7, 21, 13}));
  // Only inside the rectangle asked, and only where both surfaces are.
  EXPECT_EQ(DifferingRect(a, b, RECT{10, 0, 40, 30}), (RECT{20, 12, 21, 13}));
  EXPECT_TRUE(DifferingRect(a, b, RECT{0, 20, 40, 30}).IsEmpty());
  Surface small(10, 10, 0x102030);
  // The smaller surface holds only the first changed pixel, and the second one at column 20 isn't
  // compared.
  EXPECT_EQ(DifferingRect(small, b, RECT{0, 0, 40, 30}), (RECT{5, 7, 6, 8}));
  // The corners.
  Surface c = a;
  c.At(0, 0) = 1;
  c.At(39, 29) = 1;
  EXPECT_EQ(DifferingRect(a, c, RECT{0, 0, 40, 30}), (RECT{0, 0, 40, 30}));
}

// A picture against the window it is composed into: the window's pixel for
// the picture's (x, y) lies at the picture's place in it.
TEST(GdiSurfaces, DifferingRectAgainstASurfaceWhereThePictureLiesElsewhere) {
  Surface picture(20, 10, 0x445566);
  Surface window(50, 40, 0);
  Dc dc(window);
  BitBlt(&dc, 25, 35, 20, 10, picture, 0, 0, SRCCOPY);  // the window cuts its last 5 rows
  // Picture row 0 lies on window row 35 of 40, so only picture rows 0 to 4 can be compared.
  // Results stay in the picture's coordinates.
  const POINT at{25, 35};
  EXPECT_TRUE(DifferingRect(picture, window, RECT{0, 0, 20, 10}, at).IsEmpty());
  picture.At(3, 2) = 0x010101;
  picture.At(17, 4) = 0x010101;
  EXPECT_EQ(DifferingRect(picture, window, RECT{0, 0, 20, 10}, at), (RECT{3, 2, 18, 5}));
  // Rows of the picture the window does not hold are not looked at.
  picture.At(8, 7) = 0x010101;
  EXPECT_EQ(DifferingRect(picture, window, RECT{0, 5, 20, 10}, at), RECT{});
  // At -3 the picture's columns 0 to 2 fall left of the window. Column 3 meets window column 0 and
  // is the first that can differ.
  EXPECT_EQ(DifferingRect(picture, window, RECT{0, 0, 20, 10}, POINT{-3, 0}).left, 3);
}

}  // namespace
