// 16 x 16 pictures: the menu item bitmaps served as resources 101 to 104,
// the menu check mark and the toolbar icons.
#include <cmath>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"
#include "assets/generator/Text.h"

namespace gen {
namespace {

constexpr float kPi = 3.14159265f;

// A blank canvas whose size must match the 16, 16 passed to the encoders; all the coordinates
// below lie in this square.
Canvas Icon() { return Canvas(16, 16); }

// Menu convention: the picture is white where it does not show; the mask is
// black where the picture shows.
RgbPixels MenuPicture(const Canvas& c) {
  // Both buffers hold three bytes a pixel in the same order, so one index walks them together, and
  // a pixel that is white in the mask turns white here whatever colour it had.
  RgbPixels rgb = c.ToSpriteRgb(), mask = c.ToMaskRgb();
  for (size_t i = 0; i < rgb.size(); ++i)
    if (mask[i] == 255) rgb[i] = 255;
  return rgb;
}

Canvas NewGameIcon() {  // a tile with a green star of newness
  Canvas c = Icon();
  // Painted back to front: the cream face covers x 3.5 to 12.5 and y 1 to 13, so this green body
  // shows only as a strip 1.5 wide on the left and 2 high at the bottom.
  c.Fill(RoundRectSdf(2, 3, 11, 15, 1.5f), Hex(0x2A7257));
  c.Fill(RoundRectSdf(3.5f, 1, 12.5f, 13, 1.5f), Hex(0xF4EAD2));
  c.Fill(RingSdf(RoundRectSdf(3.5f, 1, 12.5f, 13, 1.5f), 0.5f), Hex(0x6B4A2A));
  c.Fill(CircleSdf(8, 7, 2.4f), Hex(0xC62828));
  c.Fill(CircleSdf(13, 3.5f, 2.6f), Hex(0x2EAD3A));
  return c;
}

Canvas ExitIcon() {  // a red ring broken at the top with a bar: "switch off"
  Canvas c = Icon();
  Sdf ring = RingSdf(CircleSdf(8, 8.5f, 5.5f), 1.3f);
  // The wedge has its point at the ring's centre and opens upwards to x 3 to 13 at y 0, so only
  // the top of the ring is cut away and the bar has room there.
  c.Fill(Subtract(ring, PolygonSdf({{8, 8.5f}, {3, 0}, {13, 0}})), Hex(0xD32F2F));
  c.Fill(SegmentSdf({8, 1.5f}, {8, 7.5f}, 1.3f), Hex(0xD32F2F));
  return c;
}

Canvas CheckMark() {
  Canvas c = Icon();
  c.Fill(PolylineSdf({{3, 8.5f}, {6.5f, 12}, {13, 4}}, 1.4f), Rgb(0, 0, 0));
  return c;
}

void WriteMenuBitmaps(const std::string& root) {
  Canvas nw = NewGameIcon(), ex = ExitIcon(), check = CheckMark();
  // 101 and 103 are the pictures, 102 and 104 their masks. Only 102 is stored with 1 bit a pixel.
  WriteOutput(root, "Resources/101.bmp", EncodeBmp24(16, 16, MenuPicture(nw)));
  WriteOutput(root, "Resources/102.bmp", EncodeBmp1(16, 16, nw.ToMaskRgb()));
  WriteOutput(root, "Resources/103.bmp", EncodeBmp24(16, 16, MenuPicture(ex)));
  WriteOutput(root, "Resources/104.bmp", EncodeBmp24(16, 16, ex.ToMaskRgb()));
  // The check mark is black on white so that the menu can tint it.
  RgbPixels mark = check.ToMaskRgb();
  // Both files get the same pixels, so the mark and its mask cannot differ in shape.
  WriteOutput(root, "check.bmp", EncodeBmp24(16, 16, mark));
  WriteOutput(root, "checkmask.bmp", EncodeBmp24(16, 16, mark));
}

// ---- toolbar ----------------------------------------------------------------

Canvas UndoIcon() {
  Canvas c = Icon();
  std::vector<Pt> arc;
  // The angle runs from 1.1 pi down to -0.15 pi in 17 points. Subtracting the sine turns the arc
  // upwards, as y grows downwards: it starts near (3.2, 10.5), passes over the top at y 4 and ends
  // near (12.5, 11.3).
  for (int i = 0; i <= 16; ++i) {
    float a = kPi * (1.1f - 1.25f * i / 16.0f);
    arc.push_back({8 + 5 * std::cos(a), 9 - 5 * std::sin(a)});
  }
  c.Fill(PolylineSdf(arc, 1.3f), Hex(0xFFB347));
  // The head's tip is at (3.2, 13.5), below the arc's first point, so the arrow points down on the
  // left.
  c.Fill(PolygonSdf({{0.5f, 8}, {6.5f, 8}, {3.2f, 13.5f}}), Hex(0xFFB347));
  return c;
}

Canvas HintIcon() {
  Canvas c = Icon();
  c.Fill(CircleSdf(8, 6.5f, 5), RadialGradient(7, 5, 5, Hex(0xFFF7B0), Hex(0xF2C12E)));
  // The bulb reaches down to y 11.5, so the base, painted after it, covers its lowest part.
  c.Fill(RoundRectSdf(5.5f, 10.5f, 10.5f, 15, 1), Hex(0x9E9E9E));
  c.Fill(SegmentSdf({5.5f, 12.5f}, {10.5f, 12.5f}, 0.4f), Hex(0x5A5A5A));
  return c;
}

Canvas PauseIcon() {
  Canvas c = Icon();
  c.Fill(RoundRectSdf(3.5f, 2.5f, 7, 13.5f, 1), Hex(0x7FC8FF));
  c.Fill(RoundRectSdf(9, 2.5f, 12.5f, 13.5f, 1), Hex(0x7FC8FF));
  return c;
}

Canvas MusicIcon() {
  Canvas c = Icon();
  Color col = Hex(0xC792FF);
  c.Fill(EllipseSdf(5, 12.5f, 3, 2.3f), col);
  c.Fill(EllipseSdf(12, 11, 3, 2.3f), col);
  // Each stem stands just inside the right edge of its note head (5 + 3 = 8 and 12 + 3 = 15), and
  // the slanted beam painted last joins both tops.
  c.Fill(SegmentSdf({7.6f, 12}, {7.6f, 2.5f}, 0.8f), col);
  c.Fill(SegmentSdf({14.6f, 10.5f}, {14.6f, 1.2f}, 0.8f), col);
  c.Fill(PolygonSdf({{7, 1.6f}, {15.3f, 0.4f}, {15.3f, 3.4f}, {7, 4.6f}}), col);
  return c;
}

Canvas LayoutsIcon() {  // a small pyramid of tiles
  Canvas c = Icon();
  auto tile = [&c](float x, float y) {
    c.Fill(RoundRectSdf(x, y, x + 5, y + 5.5f, 0.8f), Hex(0xF4EAD2));
    c.Fill(RingSdf(RoundRectSdf(x, y, x + 5, y + 5.5f, 0.8f), 0.45f), Hex(0x2A7257));
  };
  // The rows go from bottom to top because each overlaps the one below: a middle tile ends at y 10
  // while the bottom row starts at 9.5. Each row is shifted by 2.5, half a tile's width.
  tile(0.5f, 9.5f);
  tile(5.5f, 9.5f);
  tile(10.5f, 9.5f);
  tile(3, 4.5f);
  tile(8, 4.5f);
  tile(5.5f, 0.5f);
  return c;
}

Canvas TrophyIcon() {
  Canvas c = Icon();
  Color gold = Hex(0xF2C12E);
  // The handles come first so that the cup covers their inner halves.
  c.Fill(RingSdf(CircleSdf(3.5f, 5, 2.2f), 0.7f), gold);
  c.Fill(RingSdf(CircleSdf(12.5f, 5, 2.2f), 0.7f), gold);
  c.Fill(PolygonSdf({{3.5f, 1.5f}, {12.5f, 1.5f}, {11, 8}, {8, 10}, {5, 8}}), gold);
  c.Fill(RoundRectSdf(7, 9, 9, 12.5f, 0.4f), Shade(gold, 0.8f));
  c.Fill(RoundRectSdf(4.5f, 12.5f, 11.5f, 15, 0.8f), Shade(gold, 0.7f));
  return c;
}

void WriteToolbar(const std::string& root) {
  struct Entry {
    // Becomes the file name, with "Mask" added for the second file, so changing it changes the
    // output path.
    const char* name;
    Canvas (*draw)();
  };
  const Entry icons[] = {{"New", NewGameIcon},  {"Back", UndoIcon},        {"Hint", HintIcon},
                         {"Pause", PauseIcon},  {"Music", MusicIcon},      {"Dessings", LayoutsIcon},
                         {"HallFame", TrophyIcon}, {"Exit", ExitIcon}};
  for (const Entry& e : icons) {
    Canvas c = e.draw();
    // Unlike the menu pictures, these keep the sprite's own background and do not go through
    // MenuPicture.
    WriteOutput(root, std::string("Toolbar/") + e.name + ".bmp", EncodeBmp24(16, 16, c.ToSpriteRgb()));
    WriteOutput(root, std::string("Toolbar/") + e.name + "Mask.bmp", EncodeBmp24(16, 16, c.ToMaskRgb()));
  }
}

}  // namespace

void WriteIcons(const std::string& root) {
  WriteMenuBitmaps(root);
  WriteToolbar(root);
}

}  // namespace gen
