/*
 * Draws the small pieces controls are built from: fills, one-pixel frames, text, dotted focus
 * outlines, ellipses, arrows and check marks. The solid shapes reduce to Fill, which paints a
 * rectangle in one colour, while focus outlines and ellipses are set pixel by pixel. Rectangles
 * exclude their right and bottom edges, so the last painted column is right - 1.
 */
#include "platform/ui_paint.h"

#include <cmath>

namespace plat::paint {

void Fill(HDC dc, const RECT& r, COLORREF color) { FillRect(dc, r, CreateSolidBrush(color)); }

void FillSys(HDC dc, const RECT& r, int sysColor) { Fill(dc, r, GetSysColor(sysColor)); }

void Frame(HDC dc, const RECT& r, COLORREF color) {
  if (r.IsEmpty()) return;
  Fill(dc, RECT{r.left, r.top, r.right, r.top + 1}, color);
  Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, color);
  Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, color);
  Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, color);
}

// Takes the rectangle by value, so whatever DrawText writes into it never reaches the caller.
// Font, colour and background mode are put back before returning.
int Text(HDC dc, const std::string& text, RECT r, UINT flags, const HFONT& font, COLORREF color) {
  HFONT oldFont = SelectObject(dc, font);
  COLORREF oldColor = SetTextColor(dc, color);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  int h = DrawText(dc, text, &r, flags);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColor);
  SelectObject(dc, oldFont);
  return h;
}

// The highlight copy goes first, one pixel down and right, so the shadow copy lands on top and the
// text looks engraved.
void DisabledText(HDC dc, const std::string& text, RECT r, UINT flags, const HFONT& font) {
  RECT shifted = r;
  OffsetRect(shifted, 1, 1);
  Text(dc, text, shifted, flags, font, GetSysColor(COLOR_3DHILIGHT));
  Text(dc, text, r, flags, font, GetSysColor(COLOR_3DSHADOW));
}

void FocusRect(HDC dc, const RECT& r) {
  COLORREF c = RGB(0, 0, 0);
  for (int x = r.left; x < r.right; x += 2) {
    SetPixel(dc, x, r.top, c);
    SetPixel(dc, x, r.bottom - 1, c);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    SetPixel(dc, r.left, y, c);
    SetPixel(dc, r.right - 1, y, c);
  }
}

void Ellipse(HDC dc, const RECT& r, COLORREF fill, bool filled, COLORREF border, int borderWidth, bool outlined) {
  int w = r.Width();
  int h = r.Height();
  if (w <= 0 || h <= 0) return;
  double a = w / 2.0;
  double b = h / 2.0;
  double ia = std::max(0.0, a - borderWidth);
  double ib = std::max(0.0, b - borderWidth);
  for (int y = 0; y < h; ++y) {
    double dy = y + 0.5 - b;
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - a;
      double outer = (dx * dx) / (a * a) + (dy * dy) / (b * b);
      // Tests pixel centres: in a 5x5 box the corner gives 0.64 + 0.64 = 1.28 and is skipped.
      if (outer > 1.0) continue;
      // A border as thick as a radius leaves no interior; the zero checks also prevent dividing by
      // zero.
      bool inner = ia > 0 && ib > 0 && (dx * dx) / (ia * ia) + (dy * dy) / (ib * ib) <= 1.0;
      if (!inner && outlined) {
        SetPixel(dc, r.left + x, r.top + y, border);
      } else if (filled) {
        SetPixel(dc, r.left + x, r.top + y, fill);
      }
    }
  }
}

void ArrowDown(HDC dc, int cx, int cy, COLORREF color) {
  // Rows narrow from 7 pixels to 1.
  for (int i = 0; i < 4; ++i) Fill(dc, RECT{cx - 3 + i, cy - 2 + i, cx + 4 - i, cy - 1 + i}, color);
}

void ArrowUp(HDC dc, int cx, int cy, COLORREF color) {
  for (int i = 0; i < 4; ++i) Fill(dc, RECT{cx - i, cy - 2 + i, cx + 1 + i, cy - 1 + i}, color);
}

void ArrowRight(HDC dc, int cx, int cy, COLORREF color) {
  for (int i = 0; i < 4; ++i) Fill(dc, RECT{cx - 2 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i}, color);
}

void CheckMark(HDC dc, int x, int cy, COLORREF color) {
  // Two strokes, 2 pixels thick: down-right then up-right.
  static const int kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) {
    int y = cy - 1 + kDrop[i] - 1;
    Fill(dc, RECT{x + i, y, x + i + 1, y + 3}, color);
  }
}

}  // namespace plat::paint
