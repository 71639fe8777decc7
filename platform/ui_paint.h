// Small drawing helpers the windows and controls share (internal).
#pragma once
#include <string>

#include "platform/gdi.h"

namespace plat::paint {

void Fill(HDC dc, const RECT& r, COLORREF color);
void FillSys(HDC dc, const RECT& r, int sysColor);
// One-pixel frame.
void Frame(HDC dc, const RECT& r, COLORREF color);
// Text in a rectangle with a font and colour, transparent background.
int Text(HDC dc, const std::string& text, RECT r, UINT flags, const HFONT& font, COLORREF color);
// Embossed (disabled) text in a rectangle, as DrawState draws it.
void DisabledText(HDC dc, const std::string& text, RECT r, UINT flags, const HFONT& font);
// Dotted focus rectangle.
void FocusRect(HDC dc, const RECT& r);
// Filled ellipse inside r, and its outline.
void Ellipse(HDC dc, const RECT& r, COLORREF fill, bool filled, COLORREF border, int borderWidth, bool outlined);
// A small solid triangle pointing down (combo box) or right (submenu).
void ArrowDown(HDC dc, int cx, int cy, COLORREF color);
void ArrowUp(HDC dc, int cx, int cy, COLORREF color);
void ArrowRight(HDC dc, int cx, int cy, COLORREF color);
// A check mark 7 pixels wide with its left at x, centred on cy.
void CheckMark(HDC dc, int x, int cy, COLORREF color);

}  // namespace plat::paint
