// Drawing in the Win32 manner on our own 32-bit surfaces: device contexts
// with selected brush, pen and font, raster-operation blits, 3D edges and
// TrueType text. Colours in the interface are COLORREF values (0x00BBGGRR,
// as the game writes them); pixels in a Surface are 0x00RRGGBB so the
// presenter can hand them to SDL as XRGB8888 unchanged.
//
// Text is single-byte Windows-1252 throughout (see cp1252.h).
//
// Ownership: brushes, pens and fonts are shared handles. DeleteObject only
// drops the caller's reference; a handle still selected into a context
// stays valid there. A Dc never owns its Surface.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// ---------------------------------------------------------------- basic types

using COLORREF = uint32_t;
using UINT = uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// COLORREF (0x00BBGGRR) <-> surface pixel (0x00RRGGBB).
constexpr uint32_t ColorToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF PixelToColor(uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

struct POINT {
  int x = 0;
  int y = 0;
};
struct SIZE {
  int cx = 0;
  int cy = 0;
};
// Right and bottom are exclusive, as in Win32.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
};
bool operator==(const RECT& a, const RECT& b);
// The empty result is {0,0,0,0}. Inline: board repaints ask thousands of
// times.
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  return r.IsEmpty() ? RECT{} : r;
}
// The smallest rectangle holding both; an empty one adds nothing.
RECT UnionRects(const RECT& a, const RECT& b);
// Adds r to a short list: nothing when one of them already holds it; past
// max entries the two that join with the fewest pixels added become the
// one rectangle holding both (and whatever else it holds).
void AddRect(std::vector<RECT>& rects, const RECT& r, size_t max);
bool PtInRect(const RECT& r, POINT p);
// The part of r that none of cut covers, as rectangles that do not overlap:
// bands of rows, top to bottom, each band's pieces left to right; a band
// whose pieces continue the band above it lengthens those instead.
std::vector<RECT> SubtractRects(const RECT& r, const std::vector<RECT>& cut);
void OffsetRect(RECT& r, int dx, int dy);
void InflateRect(RECT& r, int dx, int dy);

// ---------------------------------------------------------------- surfaces

// A bitmap: width x height pixels, rows top to bottom, 0x00RRGGBB each.
// The high byte is kept 0 by every drawing operation.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Surface() = default;
  Surface(int w, int h, uint32_t pixel = 0);  // pixel in 0x00RRGGBB
  void Resize(int w, int h, uint32_t pixel = 0);  // contents are reset
  void Fill(uint32_t pixel);
  bool Empty() const { return width <= 0 || height <= 0; }
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  // Unchecked access; callers stay inside 0..width-1, 0..height-1.
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Where drawing through a context wrote (an empty rectangle adds
  // nothing), so the presenter looks only there; a few rectangles at most.
  std::vector<RECT> written;
  void MarkWritten(const RECT& r);
  bool operator==(const Surface& o) const {
    return width == o.width && height == o.height && pixels == o.pixels;
  }
};

// The smallest rectangle inside r (pixels of a) where a differs from b,
// whose pixel for a's (x, y) lies at (x + bAt.x, y + bAt.y); only where
// both have pixels. Empty when they agree there.
RECT DifferingRect(const Surface& a, const Surface& b, const RECT& r, POINT bAt = POINT{0, 0});

// A memory bitmap as CreateCompatibleBitmap makes it: black.
inline Surface CreateCompatibleBitmap(int width, int height) { return Surface(width, height, 0); }

// ---------------------------------------------------------------- system colours

enum SysColor : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26,
  COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29,
  COLOR_MENUBAR = 30,
  COLOR_3DFACE = COLOR_BTNFACE,
  COLOR_3DSHADOW = COLOR_BTNSHADOW,
  COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT,
  COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT,
  COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT,
};
// The classic grey scheme. Unknown indexes give 0 (black).
COLORREF GetSysColor(int index);

// ---------------------------------------------------------------- brushes, pens, fonts

enum class BrushKind { Null, Solid, Pattern };
struct Brush {
  BrushKind kind = BrushKind::Null;
  COLORREF color = 0;
  std::shared_ptr<const Surface> pattern;  // for BrushKind::Pattern
};
using HBRUSH = std::shared_ptr<const Brush>;

HBRUSH CreateSolidBrush(COLORREF color);
// The pattern is copied: the bitmap may change or go away afterwards.
// An empty bitmap gives a null (hollow) brush.
HBRUSH CreatePatternBrush(const Surface& pattern);
HBRUSH GetSysColorBrush(int index);

enum StockObject : int {
  WHITE_BRUSH = 0,
  LTGRAY_BRUSH = 1,
  GRAY_BRUSH = 2,
  DKGRAY_BRUSH = 3,
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,
  HOLLOW_BRUSH = NULL_BRUSH,
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,
};
HBRUSH GetStockBrush(int which);  // WHITE_BRUSH .. NULL_BRUSH

enum PenStyle : int { PS_SOLID = 0, PS_NULL = 5, PS_INSIDEFRAME = 6 };
struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};
using HPEN = std::shared_ptr<const Pen>;
HPEN CreatePen(int style, int width, COLORREF color);  // width < 1 counts as 1
HPEN GetStockPen(int which);                           // WHITE_PEN, BLACK_PEN, NULL_PEN

// Fonts. Face names of the Windows fonts map to installed metric-close
// TrueType fonts: "MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
// "Arial", "Verdana" and unknown names to Liberation Sans, "Times New Roman"
// to Liberation Serif, "Courier New" to Liberation Mono (DejaVu when the
// Liberation fonts are missing).
enum FontWeight : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
struct LogFont {
  int height = 0;  // > 0: cell height (ascent + descent); < 0: character (em) height; 0: default
  int weight = FW_NORMAL;  // >= 600 selects the bold face
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string faceName;
};
struct FontObject;  // opaque: a sized FreeType face with its glyph cache
using HFONT = std::shared_ptr<const FontObject>;

HFONT CreateFontIndirect(const LogFont& lf);
HFONT CreateFont(const std::string& faceName, int height, int weight = FW_NORMAL, bool italic = false,
                 bool underline = false, bool strikeOut = false);
// The font's request as given (face name as asked for).
LogFont GetFontInfo(const HFONT& font);
// Height for a size in points at 96 dots per inch, as a character height
// (negative): 8.25 pt -> -11, 12 pt -> -16.
int PointsToHeight(double points);
// "MS Sans Serif" 8.25 pt: what a new context and a new control start with.
HFONT GetDefaultFont();

struct TEXTMETRIC {
  int tmHeight = 0;  // ascent + descent: the line height
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
};
TEXTMETRIC GetFontMetrics(const HFONT& font);
// Extent of one line of text (no prefix handling); cy is the line height
// also for empty text.
SIZE MeasureText(const HFONT& font, const std::string& text);

// ---------------------------------------------------------------- device contexts

enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// Drawing state bound to (part of) a Surface. Local (0, 0) lies at
// origin of the surface; nothing is drawn outside the clip rectangle
// (surface coordinates, always cut to the surface).
class Dc {
 public:
  Dc();
  explicit Dc(Surface& surface);  // whole surface, origin (0, 0)
  Dc(Surface& surface, POINT origin, const RECT& clipInSurface);

  // Rebinds to a surface (or nullptr: drawing does nothing). The selected
  // objects and colours stay.
  void Bind(Surface* surface);
  void Bind(Surface* surface, POINT origin, const RECT& clipInSurface);
  Surface* surface() const { return surface_; }
  POINT origin() const { return origin_; }
  // Effective clip in surface coordinates (cut to the surface).
  RECT clip() const;
  void SetClipInSurface(const RECT& clip);
  // For calls that narrow the clip for a moment (DrawText).
  struct ClipState {
    RECT clip;
    bool whole;
  };
  ClipState SaveClip() const { return ClipState{clip_, wholeSurface_}; }
  void RestoreClip(const ClipState& state) { clip_ = state.clip, wholeSurface_ = state.whole; }

  // Selected objects and state, as Win32 keeps them per context.
  HBRUSH brush;
  HPEN pen;
  HFONT font;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT brushOrg;    // local coordinates
  POINT currentPos;  // MoveToEx / LineTo
  bool onDisplay = false;  // a window's context, not a memory bitmap's

 private:
  Surface* surface_ = nullptr;
  POINT origin_;
  RECT clip_;  // surface coordinates
  bool wholeSurface_ = true;
};
using HDC = Dc*;

// Win32-style state calls. Each returns the previous value.
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HPEN SelectObject(HDC dc, HPEN pen);
HFONT SelectObject(HDC dc, HFONT font);
// Selects a bitmap into a memory context (binds the whole surface at origin
// 0, 0) and returns the surface bound before.
Surface* SelectObject(HDC dc, Surface* bitmap);
// Drops the caller's handle (resets it); always true. Also takes the result
// of SelectObject directly: DeleteObject(SelectObject(dc, oldFont)).
template <class T>
bool DeleteObject(std::shared_ptr<T>& handle) {
  handle.reset();
  return true;
}
template <class T>
bool DeleteObject(std::shared_ptr<T>&& handle) {
  handle.reset();
  return true;
}
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
bool SetBrushOrgEx(HDC dc, int x, int y, POINT* previous = nullptr);
// Narrows the context's clip to a local rectangle.
void IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

enum DeviceCap : int { HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, LOGPIXELSX = 88, LOGPIXELSY = 90, VREFRESH = 116 };
// LOGPIXELSX/Y are 96. A window's context (or none) answers BITSPIXEL,
// HORZRES, VERTRES and VREFRESH with the display's current mode (display.h);
// a memory context with 32 bits and its bound surface's size.
int GetDeviceCaps(HDC dc, int index);
// Installed by the display service: the current mode's value for one of the
// four display indexes.
void SetDisplayCapsProvider(int (*provider)(int index));

// ---------------------------------------------------------------- raster operations

enum RasterOp : uint32_t {
  SRCCOPY = 0x00CC0020,
  SRCPAINT = 0x00EE0086,    // dst | src
  SRCAND = 0x008800C6,      // dst & src
  SRCINVERT = 0x00660046,   // dst ^ src
  MERGEPAINT = 0x00BB0226,  // dst | ~src
  NOTSRCCOPY = 0x00330008,  // ~src
  DSTINVERT = 0x00550009,   // ~dst
  PATCOPY = 0x00F00021,     // selected brush
  BLACKNESS = 0x00000042,
  WHITENESS = 0x00FF0062,
};

// Copies w x h pixels from src at (sx, sy) to dst at (x, y) (local
// coordinates of each context) combining them by rop, per channel. Only
// pixels inside both the source surface (and its clip) and the destination
// clip are touched; negative coordinates and sizes past any edge are cut.
// Source and destination may be the same surface and overlap: the result is
// as if the source were read whole first. src may be nullptr for PATCOPY,
// BLACKNESS, WHITENESS and DSTINVERT. False on an unknown rop or a missing
// destination.
bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, uint32_t rop);
// Same with a bare surface as source (pictures that are not in a context).
bool BitBlt(HDC dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, uint32_t rop);

// ---------------------------------------------------------------- shapes

// Fills [left, right) x [top, bottom) with the brush (pattern aligned to the
// context's brush origin). A null brush draws nothing.
int FillRect(HDC dc, const RECT& rect, const HBRUSH& brush);
// Pen outline (drawn inside the rectangle, pen width thick) and brush
// interior. With a null pen the filled area is one pixel smaller on the right
// and bottom, as in Win32.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool MoveToEx(HDC dc, int x, int y, POINT* previous = nullptr);
// Line from the current position to (x, y), the end point excluded, with the
// selected pen; the end becomes the current position.
bool LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // CLR_INVALID when clipped
COLORREF GetPixel(HDC dc, int x, int y);                  // CLR_INVALID outside the surface/clip

enum EdgeBorder : UINT {
  BDR_RAISEDOUTER = 0x1,
  BDR_SUNKENOUTER = 0x2,
  BDR_RAISEDINNER = 0x4,
  BDR_SUNKENINNER = 0x8,
  BDR_OUTER = 0x3,
  BDR_INNER = 0xC,
  BDR_RAISED = 0x5,
  BDR_SUNKEN = 0xA,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
  EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
  EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};
enum EdgeFlags : UINT {
  BF_LEFT = 0x1,
  BF_TOP = 0x2,
  BF_RIGHT = 0x4,
  BF_BOTTOM = 0x8,
  BF_TOPLEFT = BF_TOP | BF_LEFT,
  BF_TOPRIGHT = BF_TOP | BF_RIGHT,
  BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT,
  BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
  BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
  BF_MIDDLE = 0x800,  // fill the inside with COLOR_BTNFACE
  BF_SOFT = 0x1000,
  BF_ADJUST = 0x2000,  // shrink rect to the inside
  BF_FLAT = 0x4000,
  BF_MONO = 0x8000,
};
// Classic 3D edge. Each border is one pixel; the top/left lines stop one
// pixel short of the bottom/right lines, which own the corners.
bool DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

// ---------------------------------------------------------------- text

// Writes one line with its cell's top-left at (x, y) in the selected font
// and text colour; in OPAQUE mode the cell is first filled with the
// background colour. No prefix handling.
bool TextOut(HDC dc, int x, int y, const std::string& text);
bool GetTextExtentPoint32(HDC dc, const std::string& text, SIZE* size);
SIZE GetTextExtent(HDC dc, const std::string& text);
bool GetTextMetrics(HDC dc, TEXTMETRIC* tm);

enum DrawTextFlags : UINT {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,  // with DT_SINGLELINE only
  DT_BOTTOM = 0x8,   // with DT_SINGLELINE only
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_EDITCONTROL = 0x2000,
  DT_HIDEPREFIX = 0x100000,
  DT_PREFIXONLY = 0x200000,
};
// Formats text in rect. Without DT_SINGLELINE, CR LF, LF and CR break lines;
// DT_WORDBREAK also breaks at blanks before the right edge (a word longer
// than the line keeps its line and is clipped; with DT_EDITCONTROL, as in a
// multi-line text box, it is broken where the line ends). Without DT_NOPREFIX "&x"
// draws x underlined and "&&" draws "&". Clipped to rect unless DT_NOCLIP.
// DT_CALCRECT draws nothing and sets rect's right and bottom to the
// extent of the formatted text. Returns the height of the text.
int DrawText(HDC dc, const std::string& text, RECT* rect, UINT flags);

// The visible text of a caption with "&" prefixes: "&File" -> "File",
// "A && B" -> "A & B". *underlined gets the index (in the result) of the
// underlined character or -1.
std::string StripPrefix(const std::string& text, int* underlined = nullptr);

enum DrawStateFlags : UINT {
  DST_TEXT = 0x1,
  DST_PREFIXTEXT = 0x2,
  DST_BITMAP = 0x4,
  DSS_NORMAL = 0x0,
  DSS_DISABLED = 0x20,
};
// DrawStateA for text: at (x, y) in the text colour and background mode,
// like TextOut; with DSS_DISABLED embossed and transparent: COLOR_3DHILIGHT
// at (x+1, y+1), then COLOR_3DSHADOW at (x, y). DST_PREFIXTEXT handles "&"
// as DrawText does.
bool DrawStateText(HDC dc, const std::string& text, int x, int y, UINT flags);
// DrawStateA for a bitmap: copies it at (x, y), cx x cy (0 = whole bitmap).
// With DSS_DISABLED only its shape is drawn, embossed as for text: the
// shape is every pixel that is not white, or, when a mask is given, every
// pixel where the mask is black.
bool DrawStateBitmap(HDC dc, const Surface& bitmap, int x, int y, int cx, int cy, UINT flags,
                     const Surface* mask = nullptr);

}  // namespace plat
