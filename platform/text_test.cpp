/*
 * Tests font selection, text measuring, text drawing and disabled-state drawing by rendering onto
 * small in-memory surfaces and examining the pixels. Expected positions come mostly from
 * MeasureText, GetTextExtent and GetFontMetrics rather than from fixed glyph sizes, so measuring
 * and drawing are checked against each other. Many tests draw an opaque cell in a colour unlike
 * the background, which makes the ink box equal the whole text cell and allows exact comparison.
 * Transparent drawing is used where the glyph shapes themselves matter. Each test builds its own
 * surfaces and contexts, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "platform/gdi.h"

namespace {

using namespace plat;

const uint32_t kWhite = 0xFFFFFF;

// Bounding box of the pixels that differ from the background.
RECT InkBox(const Surface& s, uint32_t background) {
  // Starts inside out, so the first differing pixel sets all four edges through min and max.
  RECT box{s.width, s.height, 0, 0};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.At(x, y) != background) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        // Right and bottom are exclusive: a single pixel at (4, 7) gives {4, 7, 5, 8}.
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  // Without any ink the box is still inside out; it becomes the zero rectangle, so no meaningless
  // edges reach a caller.
  return box.IsEmpty() ? RECT{} : box;
}

// Copies the area to a surface of its own, searches that with InkBox and moves the result back to
// the coordinates of s. The area must lie within s, since nothing here clips it.
RECT InkBoxIn(const Surface& s, uint32_t background, const RECT& area) {
  Surface part(area.Width(), area.Height());
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x) part.At(x, y) = s.At(area.left + x, area.top + y);
  RECT b = InkBox(part, background);
  if (!b.IsEmpty()) OffsetRect(b, area.left, area.top);
  return b;
}

TEST(TextFont, HeightsMeanCellOrCharacterHeight) {
  for (int h : {11, 13, 16, 20, 31}) {
    TEXTMETRIC tm = GetFontMetrics(CreateFont("MS Sans Serif", h));
    EXPECT_EQ(tm.tmHeight, h) << "positive height is the cell height";
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  }
  // With an em of 11 the cell must come out at 12 to 14 pixels, and the internal leading is the
  // difference, 1 to 3.
  TEXTMETRIC em = GetFontMetrics(CreateFont("Arial", -11));
  EXPECT_GT(em.tmHeight, 11) << "negative height is the em; the cell is taller";
  EXPECT_LE(em.tmHeight, 14);
  EXPECT_EQ(em.tmInternalLeading, em.tmHeight - 11);
  // The expected values follow from 96 pixels and 72 points to the inch: 8.25 * 96 / 72 = 11, 12
  // points give 16 and 14.25 give 19. The sign is negative because a point size names the em, not
  // the cell.
  EXPECT_EQ(PointsToHeight(8.25), -11);
  EXPECT_EQ(PointsToHeight(12), -16);
  EXPECT_EQ(PointsToHeight(14.25), -19);
}

TEST(TextFont, FaceNamesMapToInstalledFamilies) {
  // Mono: every glyph has the same advance; serif and sans differ.
  HFONT mono = CreateFont("Courier New", 16);
  EXPECT_EQ(MeasureText(mono, "iiii").cx, MeasureText(mono, "MMMM").cx);
  HFONT sans = CreateFont("MS Sans Serif", 16), unknown = CreateFont("No Such Face", 16);
  EXPECT_LT(MeasureText(sans, "iiii").cx, MeasureText(sans, "MMMM").cx);
  // An unknown face is not an error: it measures the same as the sans face.
  EXPECT_EQ(MeasureText(sans, "Hello World").cx, MeasureText(unknown, "Hello World").cx);
  HFONT serif = CreateFont("Times New Roman", 16);
  EXPECT_NE(MeasureText(serif, "Hello World").cx, MeasureText(sans, "Hello World").cx);
  HFONT bold = CreateFont("MS Sans Serif", 16, FW_BOLD);
  EXPECT_GT(MeasureText(bold, "Hello World").cx, MeasureText(sans, "Hello World").cx);
  // The font reports the face name it was asked for, together with its weight.
  EXPECT_EQ(GetFontInfo(bold).faceName, "MS Sans Serif");
  EXPECT_EQ(GetFontInfo(bold).weight, FW_BOLD);
}

TEST(TextOut, RenderedStringLiesInsideItsExtent) {
  Surface s(200, 40, kWhite);
  Dc dc(s);
  SelectObject(&dc, CreateFont("Arial", -16));
  SetBkMode(&dc, TRANSPARENT);
  SetTextColor(&dc, RGB(0, 0, 0));
  const std::string text = "Mahjongg 123";
  SIZE ext = GetTextExtent(&dc, text);
  EXPECT_GT(ext.cx, 60);
  EXPECT_EQ(ext.cy, GetFontMetrics(dc.font).tmHeight);
  TextOut(&dc, 10, 5, text);
  RECT ink = InkBox(s, kWhite);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 5);
  // The last glyph may reach one pixel past the extent; vertically there is no such slack.
  EXPECT_LE(ink.right, 10 + ext.cx + 1);
  EXPECT_LE(ink.bottom, 5 + ext.cy);
  EXPECT_GT(ink.Width(), ext.cx * 3 / 4) << "the ink spans most of the extent";
  // Anti-aliased: some pixels between the text colour and the background.
  bool grey = false;
  // Text is pure black on pure white, so any third value is a blended edge pixel.
  for (uint32_t p : s.pixels) grey |= p != kWhite && p != 0;
  EXPECT_TRUE(grey);
  // Empty text has no width but a line height.
  EXPECT_EQ(GetTextExtent(&dc, "").cx, 0);
  EXPECT_EQ(GetTextExtent(&dc, "").cy, ext.cy);
}

TEST(TextOut, OpaqueFillsTheCellTransparentKeepsTheBackground) {
  Surface s(100, 30, kWhite);
  Dc dc(s);
  SetBkColor(&dc, RGB(0, 0, 255));
  SetTextColor(&dc, RGB(255, 255, 0));
  SIZE ext = GetTextExtent(&dc, "AB");
  TextOut(&dc, 3, 2, "AB");  // opaque by default
  // Neither the blue cell nor the yellow glyphs match white, so the ink box is exactly the extent
  // placed at (3, 2).
  EXPECT_EQ(InkBox(s, kWhite), (RECT{3, 2, 3 + ext.cx, 2 + ext.cy}));
  EXPECT_EQ(s.At(3, 2), 0x0000FFu) << "cell corner in the background colour";
  s.Fill(kWhite);
  SetBkMode(&dc, TRANSPARENT);
  TextOut(&dc, 3, 2, "AB");
  EXPECT_EQ(s.At(3, 2), kWhite);
  EXPECT_FALSE(InkBox(s, kWhite).IsEmpty());
}

TEST(TextOut, TextIsWindows1252) {
  // "é" (0xE9) and the euro sign (0x80) draw real glyphs, not the box of a
  // missing glyph: they differ from each other and from "?".
  HFONT f = CreateFont("Arial", 20);
  // Font, position and surface size are the same for each call, so two results differ only if the
  // drawn glyphs do.
  auto render = [&](const std::string& t) {
    Surface s(40, 30, kWhite);
    Dc dc(s);
    SelectObject(&dc, f);
    SetBkMode(&dc, TRANSPARENT);
    TextOut(&dc, 2, 2, t);
    return s;
  };
  Surface e = render("\xE9"), euro = render("\x80"), q = render("?");
  EXPECT_FALSE(InkBox(e, kWhite).IsEmpty());
  EXPECT_NE(e, euro);
  EXPECT_NE(e, q);
  EXPECT_NE(euro, q);
}

TEST(DrawText, AlignsInsideTheRectangle) {
  HFONT f = CreateFont("Arial", 16);
  SIZE ext = MeasureText(f, "Hi");
  // 100 wide and 40 high, the numbers used in the expected corners. A text 15 wide would be
  // centred at 10 + 85 / 2 = 52, as the integer division rounds down.
  RECT area{10, 10, 110, 50};
  struct Case {
    UINT flags;
    int x, y;  // expected cell corner
  } cases[] = {
      {DT_LEFT | DT_TOP | DT_SINGLELINE, 10, 10},
      {DT_CENTER | DT_SINGLELINE, 10 + (100 - ext.cx) / 2, 10},
      {DT_RIGHT | DT_SINGLELINE, 110 - ext.cx, 10},
      {DT_VCENTER | DT_SINGLELINE, 10, 10 + (40 - ext.cy) / 2},
      {DT_BOTTOM | DT_RIGHT | DT_SINGLELINE, 110 - ext.cx, 50 - ext.cy},
      {DT_VCENTER, 10, 10},  // vertical placement needs a single line
  };
  for (const Case& c : cases) {
    Surface s(120, 60, kWhite);
    Dc dc(s);
    SelectObject(&dc, f);
    SetBkColor(&dc, RGB(0, 0, 0));  // opaque cell shows where the line went
    // DrawText takes the rectangle by pointer, so each case gets a fresh copy.
    RECT r = area;
    // The result is the height of the text for every placement, not the distance from the
    // rectangle's top to the text's bottom.
    EXPECT_EQ(DrawText(&dc, "Hi", &r, c.flags), ext.cy);
    EXPECT_EQ(InkBox(s, kWhite), (RECT{c.x, c.y, c.x + ext.cx, c.y + ext.cy})) << std::hex << c.flags;
  }
}

TEST(DrawText, WordBreakWrapsAtBlanksAndCalcRectMeasures) {
  HFONT f = CreateFont("Arial", 16);
  int lh = GetFontMetrics(f).tmHeight;
  Surface s(300, 200, kWhite);
  Dc dc(s);
  SelectObject(&dc, f);
  // "alpha beta" and "gamma delta" fit, "alpha beta gamma" not.
  int width = std::max(MeasureText(f, "alpha beta").cx, MeasureText(f, "gamma delta").cx) + 2;
  // The line counts below hold only if two words fit and three do not; should the font's widths
  // change that, the test stops here.
  ASSERT_GT(MeasureText(f, "alpha beta gamma").cx, width);
  // Expected line counts. CR, LF and CR LF each end one line, so "a\nb\rc\r\n\r\nd" gives a, b, c,
  // an empty line and d: five. Empty text still counts as one line.
  struct Case {
    std::string text;
    int lines;
  } cases[] = {
      {"alpha beta gamma delta", 2},
      {"alpha", 1},
      {"alpha beta\r\ngamma", 2},
      {"a\nb\rc\r\n\r\nd", 5},
      {"alphabetagammadeltaepsilon", 1},  // a long word is not split
      {"", 1},
  };
  for (const Case& c : cases) {
    RECT r{0, 0, width, 0};
    EXPECT_EQ(DrawText(&dc, c.text, &r, DT_WORDBREAK | DT_CALCRECT), c.lines * lh) << c.text;
    EXPECT_EQ(r.bottom, c.lines * lh) << c.text;
    // A word that is not split may be wider than the rectangle, and then the measured right edge
    // grows to fit it.
    EXPECT_LE(r.right, std::max(width, MeasureText(f, c.text).cx)) << c.text;
  }
  RECT r{0, 0, width, 0};
  DrawText(&dc, "alpha beta gamma delta", &r, DT_WORDBREAK | DT_CALCRECT);
  // The measured width shrinks to the widest line: neither the two spare pixels of width nor the
  // blank at the break are counted.
  EXPECT_EQ(r.right, std::max(MeasureText(f, "alpha beta").cx, MeasureText(f, "gamma delta").cx));
  // Single line ignores line breaks in measuring.
  RECT one{0, 0, 10, 0};
  EXPECT_EQ(DrawText(&dc, "a b c", &one, DT_SINGLELINE | DT_CALCRECT), lh);
  EXPECT_EQ(one.right, MeasureText(f, "a b c").cx);
  EXPECT_TRUE(InkBox(s, kWhite).IsEmpty()) << "DT_CALCRECT draws nothing";

  // Drawn: the second line starts at the left edge one line lower.
  SetBkColor(&dc, RGB(0, 0, 0));
  RECT draw{5, 5, 5 + width, 200};
  // The three blanks at the break are swallowed; otherwise the second line would not begin with
  // "gamma" at x = 5.
  DrawText(&dc, "alpha beta   gamma", &draw, DT_WORDBREAK);
  RECT second = InkBoxIn(s, kWhite, RECT{0, 5 + lh, 300, 5 + 2 * lh});
  EXPECT_EQ(second, (RECT{5, 5 + lh, 5 + MeasureText(f, "gamma").cx, 5 + 2 * lh}));
}

TEST(DrawText, EditControlBreaksAWordLongerThanTheLineWhereTheLineEnds) {
  HFONT f = CreateFont("Arial", 16);
  int lh = GetFontMetrics(f).tmHeight;
  Surface s(300, 200, kWhite);
  Dc dc(s);
  SelectObject(&dc, f);
  int width = std::max(MeasureText(f, "alpha beta").cx, MeasureText(f, "gamma delta").cx) + 2;
  const std::string path = "C:\\Games\\Korvane\\Layouts\\averyveryverylongname.lay";
  // Division rounded up: 250 pixels at a width of 80 give (250 + 79) / 80 = 4 lines.
  const int pathLines = (MeasureText(f, path).cx + width - 1) / width;
  ASSERT_GE(pathLines, 3);
  // Bounds instead of exact counts, because a break falls between characters and leaves part of a
  // line unused, which can add a line.
  struct Case {
    std::string text;
    int atLeast;
    int atMost;
  } cases[] = {
      {"alpha beta gamma delta", 2, 2},  // words keep breaking at blanks
      {path, pathLines, pathLines + 1},
      {"see " + path + " now", pathLines + 1, pathLines + 3},
      {"x", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RECT r{0, 0, width, 0};
    int h = DrawText(&dc, c.text, &r, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
    EXPECT_GE(h, c.atLeast * lh);
    EXPECT_LE(h, c.atMost * lh);
    // Unlike plain word breaking, no line may be wider than the rectangle, even for one long word.
    EXPECT_LE(r.right, width);
  }
  // Drawn: no character of the path is lost past the right edge; the broken
  // lines hold as much ink as the path drawn on one line.
  Surface one(MeasureText(f, path).cx + 4, lh, kWhite);
  Dc oneDc(one);
  SelectObject(&oneDc, f);
  TextOut(&oneDc, 0, 0, path);
  RECT area{0, 0, width, 200};
  // The loop above only measured, so the ink counted on s comes from this call alone.
  DrawText(&dc, path, &area, DT_WORDBREAK | DT_EDITCONTROL);
  auto ink = [](const Surface& p) {
    int n = 0;
    for (uint32_t px : p.pixels) n += px != 0xFFFFFF;
    return n;
  };
  // The tolerance is a twentieth: 2000 inked pixels allow a difference of 100.
  EXPECT_NEAR(ink(s), ink(one), ink(one) / 20);
  EXPECT_TRUE(InkBoxIn(s, kWhite, RECT{width, 0, 300, 200}).IsEmpty());
}

TEST(DrawText, ClipsToTheRectangleUnlessNoclip) {
  HFONT f = CreateFont("Arial", 20);
  for (bool noclip : {false, true}) {
    Surface s(200, 60, kWhite);
    Dc dc(s);
    SelectObject(&dc, f);
    SetBkColor(&dc, RGB(0, 0, 0));
    // 20 x 10 pixels, too small for the text in both directions, so clipping shows on the right
    // and at the bottom.
    RECT r{10, 10, 30, 20};
    DrawText(&dc, "Wide text here", &r, DT_SINGLELINE | (noclip ? UINT{DT_NOCLIP} : 0u));
    RECT ink = InkBox(s, kWhite);
    if (noclip) {
      EXPECT_GT(ink.right, 30);
      EXPECT_GT(ink.bottom, 20);
    } else {
      EXPECT_EQ(ink, (RECT{10, 10, 30, 20}));
    }
    // The context's own clip comes back afterwards.
    TextOut(&dc, 100, 30, "x");
    // The first text's cell covers rows 10 to 29 even when unclipped, so ink from row 30 down can
    // only be the "x".
    EXPECT_FALSE(InkBoxIn(s, kWhite, RECT{100, 30, 200, 60}).IsEmpty());
  }
}

TEST(TextOut, StaysInsideAControlsArea) {
  // A control 40 x 12 at (20, 10) of a form: its text is placed in local
  // coordinates and cut at the control's edges, also by DrawText's own clip.
  Surface form(120, 40, kWhite);
  // The origin maps local (0, 0) to (20, 10) of the form, while the clip is given in the form's
  // own pixels.
  Dc control(form, POINT{20, 10}, RECT{20, 10, 60, 22});
  SelectObject(&control, CreateFont("Arial", 20));
  SetBkColor(&control, RGB(0, 0, 0));
  // Starts at (15, 7) of the form and its 20 pixel cell ends at row 27, so it crosses the
  // control's left, top and bottom edges.
  TextOut(&control, -5, -3, "Wide text");
  EXPECT_EQ(InkBox(form, kWhite), (RECT{20, 10, 60, 22}));
  form.Fill(kWhite);
  // Larger than the control: DrawText's clip has to be intersected with the context's, not replace
  // it.
  RECT r{0, 0, 100, 100};
  DrawText(&control, "Wide text", &r, DT_SINGLELINE);
  EXPECT_EQ(InkBox(form, kWhite), (RECT{20, 10, 60, 22}));
  EXPECT_EQ(control.clip(), (RECT{20, 10, 60, 22})) << "clip restored";
}

TEST(DrawText, AmpersandPrefixUnderlinesTheNextCharacter) {
  EXPECT_EQ(StripPrefix("&File"), "File");
  // A start value that matches neither expected result, so both checks prove that StripPrefix
  // wrote to it.
  int u = -2;
  EXPECT_EQ(StripPrefix("Save &As", &u), "Save As");
  // The index counts in the stripped text: "Save As" has its A at 5, while in "Save &As" it is at
  // 6.
  EXPECT_EQ(u, 5);
  EXPECT_EQ(StripPrefix("A && B", &u), "A & B");
  // A doubled ampersand is a literal one and marks no character, which is reported as -1.
  EXPECT_EQ(u, -1);
  EXPECT_EQ(StripPrefix("End&"), "End");

  HFONT f = CreateFont("Arial", 20);
  auto render = [&](const std::string& text, UINT flags) {
    Surface s(200, 40, kWhite);
    Dc dc(s);
    SelectObject(&dc, f);
    SetBkMode(&dc, TRANSPARENT);
    RECT r{0, 0, 200, 40};
    DrawText(&dc, text, &r, flags | DT_SINGLELINE);
    return s;
  };
  Surface plain = render("File", 0);
  Surface prefixed = render("&File", 0);
  Surface noPrefix = render("&File", DT_NOPREFIX);
  EXPECT_NE(prefixed, plain) << "the F is underlined";
  EXPECT_GT(InkBox(prefixed, kWhite).bottom, InkBox(plain, kWhite).bottom) << "the line sits below the text";
  // Only under the F.
  int fWidth = MeasureText(f, "F").cx;
  // "File" has no descenders, so whatever lies below the plain text's ink is the underline alone.
  RECT underline = InkBoxIn(prefixed, kWhite, RECT{0, InkBox(plain, kWhite).bottom, 200, 40});
  ASSERT_FALSE(underline.IsEmpty());
  EXPECT_GE(underline.Width(), fWidth - 1);
  EXPECT_LE(underline.right, fWidth);
  // DT_NOPREFIX draws the ampersand itself.
  EXPECT_EQ(render("&&File", 0), render("&File", DT_NOPREFIX));
  EXPECT_NE(noPrefix, plain);
  EXPECT_GT(InkBox(noPrefix, kWhite).right, InkBox(plain, kWhite).right);
}

TEST(DrawState, DisabledTextIsEmbossed) {
  // A background that is neither black nor one of the two emboss colours, so each can be
  // recognised by its pixel value.
  Surface s(100, 30, 0x00FF00FF);
  Dc dc(s);
  SelectObject(&dc, CreateFont("Arial", 20, FW_BOLD));
  DrawStateText(&dc, "&Nuevo", 5, 5, DST_PREFIXTEXT | DSS_DISABLED);
  bool hilight = false, shadow = false, text = false;
  for (uint32_t p : s.pixels) {
    hilight |= p == ColorToPixel(GetSysColor(COLOR_3DHILIGHT));
    shadow |= p == ColorToPixel(GetSysColor(COLOR_3DSHADOW));
    text |= p == 0;
  }
  EXPECT_TRUE(hilight);
  EXPECT_TRUE(shadow);
  EXPECT_FALSE(text) << "no pixel in the text colour";
  EXPECT_EQ(s.At(5, 5), 0x00FF00FFu) << "transparent";
  RECT ink = InkBox(s, 0x00FF00FF);
  SIZE ext = MeasureText(dc.font, "Nuevo");
  // Measured without the ampersand, which is not drawn; the two extra pixels leave room for the
  // offset copy of the embossed text.
  EXPECT_LE(ink.right, 5 + ext.cx + 2);

  // Normal state draws in the text colour.
  Surface n(100, 30, kWhite);
  Dc nd(n);
  SelectObject(&nd, dc.font);
  SetBkMode(&nd, TRANSPARENT);
  DrawStateText(&nd, "Nuevo", 5, 5, DST_TEXT);
  bool black = false;
  for (uint32_t p : n.pixels) black |= p == 0;
  EXPECT_TRUE(black);
}

TEST(DrawState, DisabledBitmapDrawsItsShapeEmbossed) {
  // A 3 x 3 picture: white background with a black centre pixel.
  Surface pic(3, 3, kWhite);
  pic.At(1, 1) = 0x00112233;
  const uint32_t bg = 0x00FF00FF;
  const uint32_t H = ColorToPixel(GetSysColor(COLOR_3DHILIGHT));
  const uint32_t S = ColorToPixel(GetSysColor(COLOR_3DSHADOW));
  Surface s(6, 6, bg);
  Dc dc(s);
  // The picture's centre (1, 1) lands on (2, 2) in the shadow colour, with its highlight one pixel
  // right and down at (3, 3). White picture pixels leave the background as it was.
  DrawStateBitmap(&dc, pic, 1, 1, 0, 0, DST_BITMAP | DSS_DISABLED);
  EXPECT_EQ(s.At(2, 2), S);
  EXPECT_EQ(s.At(3, 3), H);
  EXPECT_EQ(s.At(1, 1), bg);
  EXPECT_EQ(s.At(3, 2), bg);

  // With a mask the shape is where the mask is black.
  Surface mask(3, 3, kWhite);
  mask.At(0, 0) = 0;
  Surface m(6, 6, bg);
  Dc md(m);
  // Mask pixel (0, 0) puts the shadow at (1, 1) and the highlight at (2, 2). The picture's own
  // dark centre would have marked (3, 3), so the background there shows that the mask alone
  // decides the shape.
  DrawStateBitmap(&md, pic, 1, 1, 0, 0, DST_BITMAP | DSS_DISABLED, &mask);
  EXPECT_EQ(m.At(1, 1), S);
  EXPECT_EQ(m.At(2, 2), H);
  EXPECT_EQ(m.At(3, 3), bg);

  // Normal state copies the picture.
  Surface c(6, 6, bg);
  Dc cd(c);
  DrawStateBitmap(&cd, pic, 1, 1, 0, 0, DST_BITMAP);
  EXPECT_EQ(c.At(2, 2), 0x00112233u);
  EXPECT_EQ(c.At(1, 1), kWhite);
}

}  // namespace
