/*
 * Draws fills, blits, lines, boxes and 3D edges in software into arrays of 32-bit pixels. A call
 * on a context takes local coordinates, shifts them by the context's origin, cuts them to its clip
 * and the surface's bounds, then writes pixels and adds the touched rectangle to the surface's
 * written list. The rectangle helpers at the top keep such lists short, find the area where two
 * surfaces differ and cut covered parts out of a rectangle. A context must be bound to a surface
 * before it can draw; the Select and Set calls return the previous value so a caller can put it
 * back afterwards.
 */
#include "platform/gdi.h"

#include <algorithm>
#include <cstring>

namespace plat {

// ---------------------------------------------------------------- rectangles

bool operator==(const RECT& a, const RECT& b) {
  // Compares the four edges as they stand, so two empty rectangles with different edges are
  // unequal. The containment tests in AddRect rely on this exact match.
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT UnionRects(const RECT& a, const RECT& b) {
  // An empty operand is ignored instead of being joined by its edges; otherwise an empty rectangle
  // at 0,0 would stretch the result to the corner of the surface.
  if (a.IsEmpty()) return b.IsEmpty() ? RECT{} : b;
  if (b.IsEmpty()) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Returns the bounding box, in a's coordinates, of the pixels that differ inside area; pixel (x,
// y) of a is compared with (x + bAt.x, y + bAt.y) of b. Equal rows are trimmed from the top and
// bottom first, then the columns are narrowed row by row. Pixels that lie outside either surface
// are not compared.
RECT DifferingRect(const Surface& a, const Surface& b, const RECT& area, POINT bAt) {
  // The second rectangle is b's extent moved into a's coordinates: with bAt.x = 10 and b 100 wide,
  // x may run from -10 to 90.
  RECT r = IntersectRects(IntersectRects(area, RECT{0, 0, a.width, a.height}),
                          RECT{-bAt.x, -bAt.y, b.width - bAt.x, b.height - bAt.y});
  if (r.IsEmpty()) return RECT{};
  size_t bytes = static_cast<size_t>(r.Width()) * sizeof(uint32_t);
  // Shifted by bAt.x so that rows of both surfaces are indexed with the same x.
  auto rowB = [&](int y) { return b.Row(y + bAt.y) + bAt.x; };
  auto same = [&](int y) { return std::memcmp(a.Row(y) + r.left, rowB(y) + r.left, bytes) == 0; };
  int top = r.top, bottom = r.bottom;
  while (top < bottom && same(top)) ++top;
  // Past this point row top is known to differ, so the loop that trims from the bottom needs no
  // bound of its own.
  if (top == bottom) return RECT{};
  while (same(bottom - 1)) --bottom;
  // Both limits start inside out, and each row is searched only outside the span found so far.
  // With columns 0 to 10 and differences at 4 and 6, left becomes 4 and right 7; the next row then
  // looks at 0 to 3 and at 9 down to 7.
  int left = r.right, right = r.left;
  for (int y = top; y < bottom; ++y) {
    const uint32_t* pa = a.Row(y);
    const uint32_t* pb = rowB(y);
    for (int x = r.left; x < left; ++x) {
      if (pa[x] != pb[x]) {
        left = x;
        break;
      }
    }
    for (int x = r.right - 1; x >= right; --x) {
      if (pa[x] != pb[x]) {
        right = x + 1;
        break;
      }
    }
  }
  return RECT{left, top, right, bottom};
}

namespace {

// The product is taken in 64 bits, as two int sides can multiply beyond the range of int.
int64_t Area(const RECT& r) { return r.IsEmpty() ? 0 : static_cast<int64_t>(r.Width()) * r.Height(); }

// What joining two rectangles adds: the pixels of their union that neither
// holds (their overlap counted once).
int64_t JoinCost(const RECT& a, const RECT& b) {
  // Two 10 x 10 squares side by side cost 0; with a gap of 10 between them the union is 30 x 10,
  // so the cost is 300 - 200 = 100.
  return Area(UnionRects(a, b)) - Area(a) - Area(b) + Area(IntersectRects(a, b));
}

}  // namespace

// Keeps a list of at most max rectangles that together cover everything added. Merging may make
// the list cover more than was added, but not less. max must be at least 1, since the merge needs
// two rectangles to start from.
void AddRect(std::vector<RECT>& rects, const RECT& r, size_t max) {
  for (const RECT& held : rects) {
    // The intersection equals r exactly when held contains r. An r covered only by several held
    // rectangles together is still added.
    if (IntersectRects(held, r) == r) return;
  }
  rects.push_back(r);
  if (rects.size() <= max) return;
  // Too many: the two that join at the least cost become one, so pieces of
  // one part of the picture join each other before a far-off part.
  size_t a = 0, b = 1;
  int64_t best = JoinCost(rects[0], rects[1]);
  // Each pair is tried once: at a limit of 8 the list holds 9 here, which gives 36 pairs. On equal
  // cost the earlier pair wins.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) {
      int64_t cost = JoinCost(rects[i], rects[j]);
      if (cost < best) best = cost, a = i, b = j;
    }
  // Taken before the erase below, which shifts the list and makes the indexes a and b meaningless.
  RECT joined = UnionRects(rects[a], rects[b]);
  // The joined one may hold others besides the two.
  std::erase_if(rects, [&](const RECT& held) { return IntersectRects(joined, held) == held; });
  // At least the two joined rectangles have gone and one comes back, so the size is within max
  // again.
  rects.push_back(joined);
}

// Returns r without the cut areas, as pieces that do not overlap. The tops and bottoms of the cuts
// divide r into horizontal bands, and each band yields the gaps between its cuts from left to
// right. Cutting {10,10,20,20} out of {0,0,30,30} gives bands at 0, 10 and 20 and four pieces: a
// full-width one above, one on each side, and a full-width one below.
std::vector<RECT> SubtractRects(const RECT& r, const std::vector<RECT>& cut) {
  std::vector<RECT> pieces;
  if (r.IsEmpty()) return pieces;
  std::vector<RECT> cuts;
  cuts.reserve(cut.size());
  for (const RECT& c : cut) {
    // Cuts are trimmed to r first, so no band edge can fall outside it.
    RECT inside = IntersectRects(c, r);
    if (!inside.IsEmpty()) cuts.push_back(inside);
  }
  if (cuts.empty()) return {r};
  // Ordered by top so that the index next can pass over the cuts once while the bands go down.
  std::sort(cuts.begin(), cuts.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
  std::vector<int> edges;
  edges.reserve(2 * cuts.size() + 2);
  // r's own edges give a band above the first cut and one below the last.
  edges.insert(edges.end(), {r.top, r.bottom});
  for (const RECT& c : cuts) edges.insert(edges.end(), {c.top, c.bottom});
  std::sort(edges.begin(), edges.end());
  // Cuts that share an edge would otherwise produce bands of no height.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<RECT> over;  // the cuts over the current band, by their left edges
  over.reserve(cuts.size());
  pieces.reserve(2 * cuts.size() + 1);
  size_t next = 0, above = 0;  // the band above is the last `above` pieces
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    int top = edges[e], bottom = edges[e + 1];
    // Bottoms are exclusive, so a cut that ends where this band starts no longer covers it. As all
    // tops and bottoms are band edges, a cut left in the list covers the band's full height.
    std::erase_if(over, [&](const RECT& c) { return c.bottom <= top; });
    while (next < cuts.size() && cuts[next].top <= top) over.push_back(cuts[next++]);
    // New cuts arrive in order of their tops, while the sweep below needs them from left to right.
    std::sort(over.begin(), over.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    size_t start = pieces.size();
    int x = r.left;
    for (const RECT& c : over) {
      if (c.left > x) pieces.push_back(RECT{x, top, c.left, bottom});
      // The maximum keeps x from moving back when a cut lies within an earlier one: after 5 to 20,
      // a cut from 8 to 12 leaves x at 20.
      x = std::max(x, c.right);
    }
    if (x < r.right) pieces.push_back(RECT{x, top, r.right, bottom});
    // The same spans as the band above, which ends here: that band grows.
    const size_t count = pieces.size() - start;
    // A fully covered band leaves above at 0, so pieces on either side of it are not joined across
    // the gap.
    bool same = above > 0 && count == above;
    for (size_t i = 0; same && i < count; ++i)
      same = pieces[start - above + i].left == pieces[start + i].left &&
             pieces[start - above + i].right == pieces[start + i].right;
    if (same) {
      // The new pieces are dropped and the earlier ones extended down. above stays as it is,
      // because those pieces are still the last in the list.
      pieces.resize(start);
      for (size_t i = start - above; i < start; ++i) pieces[i].bottom = bottom;
      continue;
    }
    above = count;
  }
  return pieces;
}

// Left and top belong to the rectangle, right and bottom do not: 0 to 10 contains 9 but not 10.
bool PtInRect(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void OffsetRect(RECT& r, int dx, int dy) {
  r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
}

// Each side moves, so the width changes by twice dx and the height by twice dy; negative values
// shrink.
void InflateRect(RECT& r, int dx, int dy) {
  r.left -= dx, r.right += dx, r.top -= dy, r.bottom += dy;
}

// ---------------------------------------------------------------- surfaces

Surface::Surface(int w, int h, uint32_t pixel) { Resize(w, h, pixel); }

// Discards the old pixels. Negative sizes count as 0, and the top byte of the pixel value is
// cleared.
void Surface::Resize(int w, int h, uint32_t pixel) {
  width = std::max(0, w);
  height = std::max(0, h);
  pixels.assign(static_cast<size_t>(width) * height, pixel & 0xFFFFFF);
}

void Surface::MarkWritten(const RECT& r) {
  // Beyond eight rectangles AddRect merges some, so the list may include pixels that were not
  // written.
  if (!r.IsEmpty()) AddRect(written, r, 8);
}

// Does not add to the written list, unlike drawing through a context.
void Surface::Fill(uint32_t pixel) { std::fill(pixels.begin(), pixels.end(), pixel & 0xFFFFFF); }

// ---------------------------------------------------------------- system colours

COLORREF GetSysColor(int index) {
  // A fixed palette that does not ask the desktop for its colours.
  switch (index) {
    case COLOR_SCROLLBAR: return RGB(212, 208, 200);
    case COLOR_BACKGROUND: return RGB(58, 110, 165);
    case COLOR_ACTIVECAPTION: return RGB(10, 36, 106);
    case COLOR_INACTIVECAPTION: return RGB(128, 128, 128);
    case COLOR_MENU: return RGB(212, 208, 200);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENUTEXT: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    case COLOR_ACTIVEBORDER: return RGB(212, 208, 200);
    case COLOR_INACTIVEBORDER: return RGB(212, 208, 200);
    case COLOR_APPWORKSPACE: return RGB(128, 128, 128);
    case COLOR_HIGHLIGHT: return RGB(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_INACTIVECAPTIONTEXT: return RGB(212, 208, 200);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(212, 208, 200);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_HOTLIGHT: return RGB(0, 0, 128);
    case COLOR_GRADIENTACTIVECAPTION: return RGB(166, 202, 240);
    case COLOR_GRADIENTINACTIVECAPTION: return RGB(192, 192, 192);
    case COLOR_MENUHILIGHT: return RGB(10, 36, 106);
    case COLOR_MENUBAR: return RGB(212, 208, 200);
    // An unknown index gives black, which cannot be told apart from entries that really are black.
    default: return 0;
  }
}

// ---------------------------------------------------------------- objects

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_shared<Brush>();
  b->kind = BrushKind::Solid;
  b->color = color & 0xFFFFFF;
  return b;
}

HBRUSH CreatePatternBrush(const Surface& pattern) {
  auto b = std::make_shared<Brush>();
  // An empty pattern leaves the brush without one, so tiling never has to divide by a width or
  // height of zero.
  if (pattern.Empty()) return b;
  b->kind = BrushKind::Pattern;
  // The brush owns a copy, so the caller may change or destroy its surface afterwards.
  b->pattern = std::make_shared<const Surface>(pattern);
  return b;
}

HBRUSH GetSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

// The brushes are made on first use and shared by all callers, which works because a handle points
// to a const brush. An unknown number gives the hollow one.
HBRUSH GetStockBrush(int which) {
  static const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  static const HBRUSH ltgray = CreateSolidBrush(RGB(192, 192, 192));
  static const HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
  static const HBRUSH dkgray = CreateSolidBrush(RGB(64, 64, 64));
  static const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  static const HBRUSH hollow = std::make_shared<const Brush>();
  switch (which) {
    case WHITE_BRUSH: return white;
    case LTGRAY_BRUSH: return ltgray;
    case GRAY_BRUSH: return gray;
    case DKGRAY_BRUSH: return dkgray;
    case BLACK_BRUSH: return black;
    default: return hollow;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto p = std::make_shared<Pen>();
  p->style = style;
  // A width of 0 or less becomes one pixel; LineTo would otherwise draw empty squares.
  p->width = std::max(1, width);
  p->color = color & 0xFFFFFF;
  return p;
}

HPEN GetStockPen(int which) {
  static const HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  static const HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  static const HPEN none = CreatePen(PS_NULL, 1, 0);
  switch (which) {
    case WHITE_PEN: return white;
    case BLACK_PEN: return black;
    default: return none;
  }
}

// ---------------------------------------------------------------- contexts

Dc::Dc() : brush(GetStockBrush(WHITE_BRUSH)), pen(GetStockPen(BLACK_PEN)) {}

// The delegated constructor sets the default brush and pen first; binding then changes only the
// surface, origin and clip.
Dc::Dc(Surface& surface) : Dc() { Bind(&surface); }

Dc::Dc(Surface& surface, POINT origin, const RECT& clipInSurface) : Dc() {
  Bind(&surface, origin, clipInSurface);
}

void Dc::Bind(Surface* surface) {
  surface_ = surface;
  origin_ = POINT{};
  // No clip is stored: clip() takes the surface's size at each call, so a later Resize is
  // followed.
  wholeSurface_ = true;
}

void Dc::Bind(Surface* surface, POINT origin, const RECT& clipInSurface) {
  surface_ = surface;
  origin_ = origin;
  // The clip is in surface coordinates and is not moved by the origin.
  clip_ = clipInSurface;
  wholeSurface_ = false;
}

// Cut to the surface's present bounds at each call, so a clip set before the surface shrank cannot
// reach past its pixels. Without a surface the clip is empty.
RECT Dc::clip() const {
  if (!surface_) return RECT{};
  RECT bounds{0, 0, surface_->width, surface_->height};
  return wholeSurface_ ? IntersectRects(bounds, bounds) : IntersectRects(bounds, clip_);
}

// Replaces the clip, and may widen it; IntersectClipRect is the call that narrows.
void Dc::SetClipInSurface(const RECT& clip) {
  clip_ = clip;
  wholeSurface_ = false;
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
  if (!dc) return nullptr;
  // After the swap the parameter holds the previous brush, which goes back to the caller to be
  // selected again later.
  std::swap(dc->brush, brush);
  return brush;
}

HPEN SelectObject(HDC dc, HPEN pen) {
  if (!dc) return nullptr;
  std::swap(dc->pen, pen);
  return pen;
}

HFONT SelectObject(HDC dc, HFONT font) {
  if (!dc) return nullptr;
  std::swap(dc->font, font);
  return font;
}

Surface* SelectObject(HDC dc, Surface* bitmap) {
  if (!dc) return nullptr;
  Surface* old = dc->surface();
  // Binding also resets the origin and the clip. Selecting the old surface again does not bring
  // back those it had.
  dc->Bind(bitmap);
  return old;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return old;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return old;
}

int SetBkMode(HDC dc, int mode) {
  // An unknown mode is refused with 0 and the current one stays.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bkMode;
  dc->bkMode = mode;
  return old;
}

bool SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->brushOrg;
  // The origin is in the context's own coordinates; pattern fills add the context's origin to it.
  dc->brushOrg = POINT{x, y};
  return true;
}

void IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return;
  RECT r{left, top, right, bottom};
  // The rectangle is local, while the stored clip is in surface coordinates.
  OffsetRect(r, dc->origin().x, dc->origin().y);
  RECT c = IntersectRects(dc->clip(), r);
  // From here on the context has a fixed clip and no longer grows with its surface.
  dc->SetClipInSurface(c);
}

namespace {

// Shared by the whole program; while it is null, GetDeviceCaps gives its own answers.
int (*displayCapsProvider)(int index) = nullptr;

}  // namespace

void SetDisplayCapsProvider(int (*provider)(int index)) { displayCapsProvider = provider; }

int GetDeviceCaps(HDC dc, int index) {
  const bool displayIndex = index == BITSPIXEL || index == HORZRES || index == VERTRES || index == VREFRESH;
  // The provider answers for the display only, meaning a null context or one marked onDisplay. A
  // context on an ordinary surface reports that surface's size instead.
  if (displayIndex && displayCapsProvider && (!dc || dc->onDisplay)) return displayCapsProvider(index);
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case BITSPIXEL: return 32;
    case HORZRES: return dc && dc->surface() ? dc->surface()->width : 0;
    case VERTRES: return dc && dc->surface() ? dc->surface()->height : 0;
    default: return 0;
  }
}

// ---------------------------------------------------------------- fills

namespace {

// Remainder in the range 0 to m - 1 for a positive m. The % operator keeps the sign of a, so -3 %
// 8 is -3, and adding 8 gives 5.
int Mod(int a, int m) {
  int r = a % m;
  return r < 0 ? r + m : r;
}

// Fills a rectangle given in surface coordinates, already clipped.
void FillSurfaceRect(Dc& dc, const RECT& r, const Brush& brush) {
  Surface& s = *dc.surface();
  // A null brush paints nothing, so nothing is recorded as written.
  if (brush.kind != BrushKind::Null) s.MarkWritten(r);
  if (brush.kind == BrushKind::Solid) {
    uint32_t p = ColorToPixel(brush.color);
    for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, p);
  } else if (brush.kind == BrushKind::Pattern) {
    const Surface& pat = *brush.pattern;
    // The pattern is anchored to the brush origin in the context's own
    // coordinates, so neighbouring fills line up.
    int ax = dc.origin().x + dc.brushOrg.x;
    int ay = dc.origin().y + dc.brushOrg.y;
    for (int y = r.top; y < r.bottom; ++y) {
      const uint32_t* prow = pat.Row(Mod(y - ay, pat.height));
      uint32_t* row = s.Row(y);
      // Column of the pattern at which the row starts. With ax = 3, a width of 8 and r.left = 0 it
      // is 5: the first run copies columns 5 to 7, and later runs start at column 0.
      int px = Mod(r.left - ax, pat.width);
      int x = r.left;
      while (x < r.right) {
        // A run ends at the pattern's right edge or the rectangle's, whichever comes first.
        int run = std::min(r.right - x, pat.width - px);
        std::memcpy(row + x, prow + px, run * sizeof(uint32_t));
        x += run;
        px = 0;
      }
    }
  }
}

// Local rectangle -> clipped surface rectangle.
RECT ToSurface(const Dc& dc, RECT r) {
  OffsetRect(r, dc.origin().x, dc.origin().y);
  return IntersectRects(r, dc.clip());
}

// The pixel value must already be converted from a COLORREF. The caller has to make sure that a
// surface is bound.
void FillLocal(Dc& dc, const RECT& local, uint32_t pixel) {
  RECT r = ToSurface(dc, local);
  Surface& s = *dc.surface();
  s.MarkWritten(r);
  for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, pixel);
}

}  // namespace

// Returns 0 only when the context, surface or brush is missing; a rectangle clipped away
// completely still counts as success.
int FillRect(HDC dc, const RECT& rect, const HBRUSH& brush) {
  if (!dc || !dc->surface() || !brush) return 0;
  RECT r = ToSurface(*dc, rect);
  if (!r.IsEmpty()) FillSurfaceRect(*dc, r, *brush);
  return 1;
}

// ---------------------------------------------------------------- raster operations

namespace {

// In each of these operations the first argument is the destination pixel and the second the
// source.
struct OpCopy {
  static uint32_t Apply(uint32_t, uint32_t s) { return s; }
};
struct OpAnd {
  static uint32_t Apply(uint32_t d, uint32_t s) { return d & s; }
};
struct OpPaint {
  static uint32_t Apply(uint32_t d, uint32_t s) { return d | s; }
};
struct OpInvert {
  static uint32_t Apply(uint32_t d, uint32_t s) { return d ^ s; }
};
struct OpMergePaint {
  // ~s sets the unused top byte, which the mask clears again. Leftover bits there would make
  // pixels of equal colour differ in DifferingRect, which compares whole words.
  static uint32_t Apply(uint32_t d, uint32_t s) { return (d | ~s) & 0xFFFFFF; }
};
struct OpNotCopy {
  static uint32_t Apply(uint32_t, uint32_t s) { return ~s & 0xFFFFFF; }
};

// One row, eight pixels a step, so the compiler turns each step into a few
// vector instructions; the rest one by one. The rows of one call never
// overlap (an overlapping blit reads a copy of its source first).
template <class Op>
void CombineRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
  // Shared by both loops: for n = 19 the first handles pixels 0 to 15 and the second 16 to 18.
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint32_t* dd = d + i;
    const uint32_t* ss = s + i;
    for (int k = 0; k < 8; ++k) dd[k] = Op::Apply(dd[k], ss[k]);
  }
  for (; i < n; ++i) d[i] = Op::Apply(d[i], s[i]);
}

// n x rows pixels; each pointer steps by its surface's width a row.
template <class Op>
void Combine(uint32_t* d, int dStride, const uint32_t* s, int sStride, int n, int rows) {
  // The strides count pixels, not bytes.
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) CombineRow<Op>(d, s, n);
}

using RectFn = void (*)(uint32_t*, int, const uint32_t*, int, int, int);

// SRCCOPY has no entry because BlitSurface copies it with memmove before asking for a function.
RectFn RectFunction(uint32_t rop) {
  switch (rop) {
    case SRCAND: return Combine<OpAnd>;
    case SRCPAINT: return Combine<OpPaint>;
    case SRCINVERT: return Combine<OpInvert>;
    case MERGEPAINT: return Combine<OpMergePaint>;
    case NOTSRCCOPY: return Combine<OpNotCopy>;
    default: return nullptr;
  }
}

// Must agree with RectFunction: apart from SRCCOPY, a code listed here without a function there
// would make BlitSurface call a null pointer.
bool NeedsSource(uint32_t rop) {
  return rop == SRCCOPY || rop == SRCAND || rop == SRCPAINT || rop == SRCINVERT || rop == MERGEPAINT ||
         rop == NOTSRCCOPY;
}

bool DestinationOnly(HDC dst, int x, int y, int w, int h, uint32_t rop) {
  RECT r = ToSurface(*dst, RECT{x, y, x + w, y + h});
  if (r.IsEmpty()) return true;
  Surface& s = *dst->surface();
  // PATCOPY is left out because FillSurfaceRect records the area itself, and only when its brush
  // paints.
  if (rop != PATCOPY) s.MarkWritten(r);
  switch (rop) {
    case PATCOPY:
      if (dst->brush) FillSurfaceRect(*dst, r, *dst->brush);
      return true;
    case BLACKNESS:
    case WHITENESS: {
      uint32_t p = rop == BLACKNESS ? 0 : 0xFFFFFF;
      for (int yy = r.top; yy < r.bottom; ++yy) std::fill(s.Row(yy) + r.left, s.Row(yy) + r.right, p);
      return true;
    }
    case DSTINVERT:
      for (int yy = r.top; yy < r.bottom; ++yy) {
        uint32_t* row = s.Row(yy);
        for (int xx = r.left; xx < r.right; ++xx) row[xx] = ~row[xx] & 0xFFFFFF;
      }
      return true;
    default: return false;
  }
}

// The blit proper, in surface coordinates: (dx, dy) and (sx, sy) are the
// unclipped corners, srcClip the readable part of the source.
void BlitSurface(Surface& dst, const RECT& dstClip, int dx, int dy, int w, int h, const Surface& src,
                 const RECT& srcClip, int sx, int sy, uint32_t rop) {
  // The target is cut by the destination's clip and then by the readable source, so destination
  // pixels with no source behind them stay unchanged.
  RECT d{dx, dy, dx + w, dy + h};
  d = IntersectRects(d, dstClip);
  RECT s = srcClip;
  // With dx = 10, sx = 30 and a source 100 wide the shift is -20, so the source can supply
  // destination columns -20 to 80.
  OffsetRect(s, dx - sx, dy - sy);  // readable source in destination space
  d = IntersectRects(d, s);
  if (d.IsEmpty()) return;
  dst.MarkWritten(d);
  int n = d.Width();
  // Added to a destination coordinate these give the source coordinate. They come from the
  // unclipped corners, so they stay right after clipping.
  int offX = sx - dx, offY = sy - dy;
  bool same = &dst == &src;

  if (rop == SRCCOPY) {
    // Rows in the order that never reads a row already written; memmove
    // handles the overlap inside a row.
    bool upward = same && offY < 0;
    for (int i = 0; i < d.Height(); ++i) {
      // When a picture moves down by one row, offY is -1 and row 5 is read from row 4. Going from
      // the bottom up, row 4 is read before it is overwritten.
      int y = upward ? d.bottom - 1 - i : d.top + i;
      std::memmove(dst.Row(y) + d.left, src.Row(y + offY) + d.left + offX, n * sizeof(uint32_t));
    }
    return;
  }
  RectFn fn = RectFunction(rop);
  uint32_t* to = dst.Row(d.top) + d.left;
  if (same) {
    RECT sr = d;
    OffsetRect(sr, offX, offY);
    // Separate areas of one surface need no copy; overlapping ones would break the __restrict
    // promise of CombineRow.
    if (!IntersectRects(sr, d).IsEmpty()) {
      // Overlapping combine: read the whole source first.
      Surface copy(n, d.Height());
      for (int y = 0; y < d.Height(); ++y)
        std::memcpy(copy.Row(y), src.Row(sr.top + y) + sr.left, n * sizeof(uint32_t));
      // The copy is exactly n pixels wide, so n is also its stride.
      fn(to, dst.width, copy.Row(0), n, n, d.Height());
      return;
    }
  }
  fn(to, dst.width, src.Row(d.top + offY) + d.left + offX, src.width, n, d.Height());
}

bool KnownRop(uint32_t rop) {
  return NeedsSource(rop) || rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS || rop == DSTINVERT;
}

}  // namespace

// An unknown operation fails before anything is drawn. A destination without a surface succeeds
// with nothing to do, whereas a missing source fails, but only for operations that read one; src
// may be null for the others.
bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, uint32_t rop) {
  if (!dst || !KnownRop(rop)) return false;
  if (!dst->surface()) return true;
  if (!NeedsSource(rop)) return DestinationOnly(dst, x, y, w, h, rop);
  if (!src || !src->surface()) return false;
  // Both corners are moved by their own context's origin, and the source's clip limits what can be
  // read.
  BlitSurface(*dst->surface(), dst->clip(), dst->origin().x + x, dst->origin().y + y, w, h, *src->surface(),
              src->clip(), src->origin().x + sx, src->origin().y + sy, rop);
  return true;
}

bool BitBlt(HDC dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, uint32_t rop) {
  if (!dst || !KnownRop(rop)) return false;
  if (!dst->surface()) return true;
  if (!NeedsSource(rop)) return DestinationOnly(dst, x, y, w, h, rop);
  // A bare surface has no origin or clip, so sx and sy are its own pixels and all of it is
  // readable.
  RECT all{0, 0, src.width, src.height};
  BlitSurface(*dst->surface(), dst->clip(), dst->origin().x + x, dst->origin().y + y, w, h, src, all, sx, sy, rop);
  return true;
}

// ---------------------------------------------------------------- shapes

namespace {

// A null handle counts as a pen that draws nothing.
bool PenDraws(const HPEN& pen) { return pen && pen->style != PS_NULL; }

}  // namespace

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!dc || !dc->surface()) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (!PenDraws(dc->pen)) {
    // Without an outline the figure is one pixel smaller at the right and bottom, as in GDI: 0 to
    // 10 fills pixels 0 to 8.
    if (dc->brush) FillRect(dc, RECT{left, top, right - 1, bottom - 1}, dc->brush);
    return true;
  }
  int pw = dc->pen->width;
  // The brush fills only inside the outline: a pen of width 2 on 0 to 10 leaves 2 to 8.
  if (dc->brush) FillRect(dc, RECT{left + pw, top + pw, right - pw, bottom - pw}, dc->brush);
  uint32_t p = ColorToPixel(dc->pen->color);
  // Limits the outline to half of each side, rounded up, so a thick pen cannot paint outside the
  // figure. On a side of 5 a pen of 4 gives bands of 3, which meet in the middle.
  int band = std::min({pw, (right - left + 1) / 2, (bottom - top + 1) / 2});
  FillLocal(*dc, RECT{left, top, right, top + band}, p);
  FillLocal(*dc, RECT{left, bottom - band, right, bottom}, p);
  FillLocal(*dc, RECT{left, top, left + band, bottom}, p);
  FillLocal(*dc, RECT{right - band, top, right, bottom}, p);
  return true;
}

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->currentPos;
  dc->currentPos = POINT{x, y};
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  POINT from = dc->currentPos;
  // Moved before the checks below, so a chain of lines stays connected even when nothing is drawn.
  dc->currentPos = POINT{x, y};
  if (!dc->surface() || !PenDraws(dc->pen)) return true;
  uint32_t p = ColorToPixel(dc->pen->color);
  int pw = dc->pen->width;
  int half = pw / 2;
  // dy is kept negative so that one error term serves all slopes. From 0,0 to 4,2 the start values
  // are dx = 4, dy = -2 and err = 2, and the pixels drawn are 0,0, 1,1, 2,1 and 3,2.
  int dx = std::abs(x - from.x), dy = -std::abs(y - from.y);
  int stepX = from.x < x ? 1 : -1, stepY = from.y < y ? 1 : -1;
  int err = dx + dy;
  int cx = from.x, cy = from.y;
  // The end point is not drawn, so a line to the current position draws nothing.
  while (cx != x || cy != y) {
    if (pw == 1) {
      FillLocal(*dc, RECT{cx, cy, cx + 1, cy + 1}, p);
    } else {
      // A thick pen stamps a square around each point: width 3 covers cx - 1 to cx + 1, width 2
      // covers cx - 1 and cx.
      FillLocal(*dc, RECT{cx - half, cy - half, cx - half + pw, cy - half + pw}, p);
    }
    // Both tests use the error from before this step; testing the updated err would change the
    // path.
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, cx += stepX;
    if (e2 <= dx) err += dx, cy += stepY;
  }
  return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  if (!dc || !dc->surface()) return CLR_INVALID;
  POINT s{x + dc->origin().x, y + dc->origin().y};
  // The clip lies within the surface, so a point that passes can be used as an index into the
  // pixels.
  if (!PtInRect(dc->clip(), s)) return CLR_INVALID;
  dc->surface()->At(s.x, s.y) = ColorToPixel(color & 0xFFFFFF);
  dc->surface()->MarkWritten(RECT{s.x, s.y, s.x + 1, s.y + 1});
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!dc || !dc->surface()) return CLR_INVALID;
  POINT s{x + dc->origin().x, y + dc->origin().y};
  // Reading obeys the clip too: a pixel outside it gives CLR_INVALID even when the surface has it.
  if (!PtInRect(dc->clip(), s)) return CLR_INVALID;
  return PixelToColor(dc->surface()->At(s.x, s.y));
}

// ---------------------------------------------------------------- edges

namespace {

// Holds system colour indexes, not colours; DrawEdgeRing looks them up.
struct EdgeColors {
  int topLeft;
  int bottomRight;
};

// One ring of an edge, one pixel wide, on the sides in flags.
void DrawEdgeRing(Dc& dc, const RECT& r, UINT flags, EdgeColors c) {
  if (r.IsEmpty()) return;
  uint32_t tl = ColorToPixel(GetSysColor(c.topLeft));
  uint32_t br = ColorToPixel(GetSysColor(c.bottomRight));
  // The bottom/right lines own the far corners; the top/left lines run to
  // the end only where there is no bottom/right line.
  int topEnd = (flags & BF_RIGHT) ? r.right - 1 : r.right;
  // With both lines present on 0 to 10, the left one stops at 9 and the bottom one takes the
  // corner pixel.
  int leftEnd = (flags & BF_BOTTOM) ? r.bottom - 1 : r.bottom;
  if (flags & BF_TOP) FillLocal(dc, RECT{r.left, r.top, topEnd, r.top + 1}, tl);
  if (flags & BF_LEFT) FillLocal(dc, RECT{r.left, r.top, r.left + 1, leftEnd}, tl);
  if (flags & BF_BOTTOM) FillLocal(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, br);
  if (flags & BF_RIGHT) FillLocal(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, br);
}

// Moves in only the sides that were drawn, so the next ring and the middle reach right up to a
// side without a line.
void Shrink(RECT& r, UINT flags) {
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

}  // namespace

// Works from the outside in: r is what remains after each ring, and the middle fills the rest.
// Without a surface nothing is drawn, but r is still computed so that BF_ADJUST gives the same
// answer.
bool DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (!dc || !rect) return false;
  RECT r = *rect;
  bool hasOuter = edge & BDR_OUTER;
  bool hasInner = edge & BDR_INNER;
  if (dc->surface()) {
    if (hasOuter) {
      EdgeColors c{};
      // BF_MONO takes precedence over BF_FLAT, and both override the raised or sunken colours.
      if (flags & BF_MONO) {
        c = {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
      } else if (flags & BF_FLAT) {
        c = {COLOR_3DSHADOW, COLOR_3DSHADOW};
      } else if (edge & BDR_RAISEDOUTER) {
        c = {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
      } else {
        c = {COLOR_3DSHADOW, COLOR_3DHILIGHT};
      }
      DrawEdgeRing(*dc, r, flags, c);
    }
  }
  if (hasOuter) Shrink(r, flags);
  if (dc->surface() && hasInner) {
    EdgeColors c{};
    if (flags & BF_MONO) {
      c = {COLOR_WINDOW, COLOR_WINDOW};
    } else if (flags & BF_FLAT) {
      c = {COLOR_BTNFACE, COLOR_BTNFACE};
    } else if (edge & BDR_RAISEDINNER) {
      // The inner ring chooses raised or sunken by its own bit, independently of the outer one, so
      // the two can be combined into grooves and ridges.
      c = {COLOR_3DHILIGHT, COLOR_3DSHADOW};
    } else {
      c = {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    }
    DrawEdgeRing(*dc, r, flags, c);
  }
  if (hasInner) Shrink(r, flags);
  if (dc->surface() && (flags & BF_MIDDLE)) {
    FillLocal(*dc, r, ColorToPixel(GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE)));
  }
  // The caller gets the area inside the edge; without the flag its rectangle stays as it was.
  if (flags & BF_ADJUST) *rect = r;
  return true;
}

}  // namespace plat
