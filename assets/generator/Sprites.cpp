// The small sheets of MiscGFX: tile bodies, backs, miniatures, number
// labels, highlights, the pause banner and the corner mascot.
#include <cmath>
#include <string>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"
#include "assets/generator/Text.h"
#include "assets/generator/TileFaces.h"

namespace gen {
namespace {


// Side colour of a tile body for layers 1 to 6: higher layers are lighter,
// so stacks read at a glance; the sixth is the designer's ghost.
Color LayerColor(int layer) {
  static const uint32_t colors[] = {0x1D5A45, 0x2A7257, 0x398A68, 0x4DA27C, 0x66B892, 0x9CC9D8};
  return Hex(colors[layer - 1]);
}

// The bone slab under the face and the dark rim at the side's outer edge:
// whatever the background is, light or dark or between, one of the two
// stands off it, so every layer's edge reads.
constexpr uint32_t kBone = 0xF2E8D0, kRim = 0x0B1410;

// The outline of a tile seen from above and to the right: its face plus the
// sides that show left of it and below it.
std::vector<Pt> BodyOutline(float faceW, float faceH, float depth) {
  return {{depth, 0}, {depth + faceW, 0}, {depth + faceW, faceH}, {faceW, faceH + depth}, {0, faceH + depth}, {0, depth}};
}

// The same outline drawn in by d on the sides.
std::vector<Pt> InsetOutline(float faceW, float faceH, float depth, float d) {
  return {{depth, 0},          {depth + faceW, 0},      {depth + faceW, faceH},
          {faceW + d, faceH + depth - d}, {d, faceH + depth - d}, {d, depth}};
}

Canvas DrawBody(int layer, float faceW, float faceH, float depth, float bone, float rim) {
  int w = int(faceW + depth), h = int(faceH + depth);
  Canvas c(w, h);
  c.Fill(PolygonSdf(BodyOutline(faceW, faceH, depth)), Hex(kRim));
  Color side = LayerColor(layer);
  c.Fill(PolygonSdf(InsetOutline(faceW, faceH, depth, rim)), side);
  // The bone slab under the face, then a shade on the left side.
  std::vector<Pt> bonePart{{depth, 0}, {depth + faceW, 0}, {depth + faceW, faceH}, {depth + faceW - bone, faceH + bone},
                           {depth - bone, faceH + bone}, {depth - bone, bone}};
  c.Fill(PolygonSdf(bonePart), Hex(kBone));
  c.Fill(PolygonSdf({{depth, 0}, {depth, faceH}, {0, faceH + depth}, {0, depth}}), Rgb(0, 0, 0, 0.16f));
  c.Fill(PolygonSdf({{depth, faceH}, {depth + faceW, faceH}, {faceW, faceH + depth}, {0, faceH + depth}}),
         Rgb(255, 255, 255, 0.06f));
  return c;
}

// Writes a sheet whose transparent parts are black in the sprite; masks on
// the sheet are white where the target stays.
void PutSprite(Canvas& sheet, const Canvas& sprite, int x, int y) {
  auto rgb = sprite.ToSpriteRgb();
  for (int yy = 0; yy < sprite.Height(); ++yy)
    for (int xx = 0; xx < sprite.Width(); ++xx) {
      const uint8_t* p = &rgb[(size_t(yy) * sprite.Width() + xx) * 3];
      sheet.Set(x + xx, y + yy, Rgb(p[0], p[1], p[2]));
    }
}
void PutMask(Canvas& sheet, const Canvas& sprite, int x, int y) {
  auto rgb = sprite.ToMaskRgb();
  for (int yy = 0; yy < sprite.Height(); ++yy)
    for (int xx = 0; xx < sprite.Width(); ++xx) {
      uint8_t v = rgb[(size_t(yy) * sprite.Width() + xx) * 3];
      sheet.Set(x + xx, y + yy, Rgb(v, v, v));
    }
}

void WriteGif(const std::string& root, const std::string& name, const Canvas& c) {
  WriteOutput(root, "MiscGFX/" + name, EncodeGif(c.Width(), c.Height(), c.ToRgb()));
}

void WriteShadow(const std::string& root) {
  Canvas sheet(6 * 64, 156, Rgb(0, 0, 0));
  for (int layer = 1; layer <= 6; ++layer) PutSprite(sheet, DrawBody(layer, 54, 68, 10, 4, 1.5f), (layer - 1) * 64, 0);
  sheet.FillRect(0, 78, 6 * 64, 156, Solid(Rgb(255, 255, 255)));
  PutMask(sheet, DrawBody(1, 54, 68, 10, 4, 1.5f), 0, 78);
  WriteGif(root, "Shadow1.gif", sheet);
}

Canvas DrawBack(float w, float h, bool detailed) {
  Canvas c(int(w), int(h), Rgb(0, 0, 0));
  Color jade = LayerColor(3);
  c.FillAll(VerticalGradient(0, h, Shade(jade, 1.15f), Shade(jade, 0.8f)));
  if (!detailed) return c;
  c.Fill(RingSdf(RoundRectSdf(3, 3, w - 3, h - 3, 4), 0.7f), Hex(0xE8D9A8, 0.8f));
  // A lattice of small diamonds and a round seal in the middle.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j) {
      float x = 9 + i * 12, y = 9 + j * 12.5f;
      c.Fill(PolygonSdf({{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}), Hex(0xFFFFFF, 0.12f));
    }
  c.Fill(CircleSdf(w / 2, h / 2, 12), Shade(jade, 0.7f));
  c.Fill(RingSdf(CircleSdf(w / 2, h / 2, 12), 1.1f), Hex(0xE8D9A8));
  c.Fill(RingSdf(CircleSdf(w / 2, h / 2, 7.5f), 0.8f), Hex(0xE8D9A8));
  c.Fill(CircleSdf(w / 2, h / 2, 2.5f), Hex(0xE8D9A8));
  for (int x = 0; x < int(w); ++x) c.Blend(x, 0, Rgb(255, 255, 255), 0.35f), c.Blend(x, int(h) - 1, Rgb(0, 0, 0), 0.35f);
  for (int y = 0; y < int(h); ++y) c.Blend(0, y, Rgb(0, 0, 0), 0.3f), c.Blend(int(w) - 1, y, Rgb(255, 255, 255), 0.3f);
  return c;
}

void WriteBackface(const std::string& root) { WriteGif(root, "Backface1.gif", DrawBack(54, 68, true)); }

// Miniatures of the layout chooser: one face colour per layer.
void WriteMiniatures(const std::string& root) {
  static const uint32_t faces[] = {0xF4EAD2, 0xF6E27A, 0x9FE0A0, 0x9CCBF2, 0xF2A7C8};
  Canvas sheet(70, 46, Rgb(0, 0, 0));
  for (int layer = 1; layer <= 5; ++layer) {
    Canvas face(12, 14, Hex(faces[layer - 1]));
    face.Fill(RingSdf(RoundRectSdf(0, 0, 12, 14, 0), 0.5f), Shade(Hex(faces[layer - 1]), 0.7f));
    sheet.CopyBlock(face, 0, 0, 12, 14, (layer - 1) * 12, 0);
    PutSprite(sheet, DrawBody(layer, 12, 14, 2, 0, 0.5f), (layer - 1) * 14, 14);
  }
  sheet.FillRect(0, 30, 70, 46, Solid(Rgb(255, 255, 255)));
  PutMask(sheet, DrawBody(1, 12, 14, 2, 0, 0.5f), 0, 30);
  WriteGif(root, "BackfaceP1.gif", sheet);
}

// 24 labels of 20 x 8, ANDed over a face: pale where the face shows through.
void WriteNumbers(const std::string& root) {
  static const char* texts[24] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "S1", "S2", "S3",
                                  "S4", "E",  "S",  "W",  "N",  "F1", "F2", "F3", "F4", "D1", "D2", "D3"};
  Canvas sheet(24 * 21 + 1, 10, Rgb(255, 255, 255));
  for (int i = 0; i < 24; ++i) {
    float x = i * 21 + 1, y = 1;
    sheet.Fill(RoundRectSdf(x, y, x + 20, y + 8, 1.5f), Hex(0xFFF1A8), int(x), 0, int(x) + 20, 10);
    sheet.Fill(RingSdf(RoundRectSdf(x + 0.5f, y + 0.5f, x + 19.5f, y + 7.5f, 1.5f), 0.5f), Hex(0x8A6A20), int(x), 0,
               int(x) + 20, 10);
    TextInk t = RenderText(FontId::SansBold, texts[i], 8);
    DrawInk(sheet, t, x + 10 - t.ink.Width() / 2.0f, y + 4 - t.ink.Height() / 2.0f, Rgb(0, 0, 0));
  }
  WriteGif(root, "Numbers.gif", sheet);
}

// A highlight is ANDed over a face. Every channel of it is a run of high bits
// (0x80, 0xC0, ... 0xFF), so the AND only rounds a channel down and keeps the
// order of light and dark: a glyph never turns an unrelated colour. A solid
// band along the edge and a strong tint inside darken what they mark enough
// to show on the light faces and on the dark ones. Hard pixel edges: a
// blended edge would hold channels that are not such runs.
constexpr int kHighlightBand = 5;

void WriteHighlight(const std::string& root, const std::string& name, uint32_t band, uint32_t tint) {
  Canvas c(kFaceWidth, kFaceHeight, Hex(band));
  c.FillRect(kHighlightBand, kHighlightBand, kFaceWidth - kHighlightBand, kFaceHeight - kHighlightBand, Solid(Hex(tint)));
  WriteGif(root, name, c);
}

void WritePause(const std::string& root) {
  Canvas banner(360, 52);
  banner.Fill(RoundRectSdf(1, 1, 359, 51, 16), VerticalGradient(0, 52, Hex(0x8E1B1B), Hex(0x4A0B0B)));
  banner.Fill(RingSdf(RoundRectSdf(3.5f, 3.5f, 356.5f, 48.5f, 14), 1.4f), Hex(0xE9C46A));
  for (float x : {66.0f, 80.0f}) banner.Fill(RoundRectSdf(x, 13, x + 9, 39, 2), Hex(0xFFF4D6));
  DrawTextCentered(banner, FontId::SerifBold, "PAUSE", 32, 205, 26, Hex(0xFFF4D6));
  Canvas sheet(360, 105, Rgb(0, 0, 0));
  PutSprite(sheet, banner, 0, 0);
  sheet.FillRect(0, 53, 360, 105, Solid(Rgb(255, 255, 255)));
  PutMask(sheet, banner, 0, 53);
  WriteGif(root, "Pause.gif", sheet);
}

// ---- the time-attack bar: its full and its empty picture, 295 x 13 --------

constexpr int kBarWidth = 295;
constexpr int kBarHeight = 13;

// A rounded tube lit from above: the light band near its top, the shade at
// its bottom, over the base colour of each column.
Canvas DrawBarTube(const std::function<Color(float x)>& base) {
  Canvas bar(kBarWidth, kBarHeight, Hex(0x101010));
  bar.FillRect(0, 0, kBarWidth, kBarHeight, [&](float x, float y) {
    float t = y / kBarHeight;
    float light = t < 0.35f ? 1.45f - t : 1.1f - 0.55f * (t - 0.35f);
    return Shade(base(x), light);
  });
  for (int x = 0; x < kBarWidth; ++x) bar.Blend(x, 0, Rgb(0, 0, 0), 0.5f), bar.Blend(x, kBarHeight - 1, Rgb(0, 0, 0), 0.6f);
  return bar;
}

void WriteTimeBar(const std::string& root) {
  // Full: green at the start, through amber to red where time runs out, with
  // a notch every tenth.
  Canvas full = DrawBarTube([](float x) {
    float t = x / kBarWidth;
    return t < 0.5f ? Mix(Hex(0x2FB84A), Hex(0xF2B619), t * 2) : Mix(Hex(0xF2B619), Hex(0xD8321E), (t - 0.5f) * 2);
  });
  for (int i = 1; i < 10; ++i)
    for (int y = 1; y < kBarHeight - 1; ++y) full.Blend(i * kBarWidth / 10, y, Rgb(0, 0, 0), 0.25f);
  WriteGif(root, "BarFull.gif", full);
  // Empty: the dark groove the tube lies in.
  Canvas empty = DrawBarTube([](float) { return Hex(0x2A2622); });
  for (int i = 1; i < 10; ++i)
    for (int y = 1; y < kBarHeight - 1; ++y) empty.Blend(i * kBarWidth / 10, y, Rgb(255, 255, 255), 0.08f);
  WriteGif(root, "BarEmpty.gif", empty);
}

// ---- the mascot: a panda sitting on a tile ----------------------------------

void Outlined(Canvas& c, const Sdf& shape, Color fill) {
  Color ink = Hex(0x1B1B1B);
  c.Fill([shape](float x, float y) { return shape(x, y) - 1.2f; }, ink);
  c.Fill(shape, fill);
}

Canvas DrawMascot(int frame) {  // 0 awake, 1 and 2 asleep
  Canvas c(81, 156);
  const TileStyle& style = TileStyles().front();
  // The tile it sits on.
  Canvas face = DrawFace(style, 'D', 1).Resized(38, 48);
  Canvas body = DrawBody(3, 38, 48, 7, 3, 1.2f);
  c.Draw(body, 18, 104);
  c.CopyBlock(face, 0, 0, 38, 48, 25, 104);
  Color white = Hex(0xF8F8F4), black = Hex(0x262626);
  float tilt = frame == 0 ? 0.0f : 3.0f;
  // Body, legs and arms.
  Outlined(c, EllipseSdf(44, 84, 22, 21), white);
  Outlined(c, EllipseSdf(30, 101, 9, 6.5f), black);
  Outlined(c, EllipseSdf(58, 101, 9, 6.5f), black);
  if (frame == 0) {
    // A bamboo sprig held up in one paw.
    Outlined(c, RoundRectSdf(12, 22, 17, 66, 2.5f), Hex(0x4E9A3A));
    for (float y : {32.0f, 46.0f}) c.Fill(RoundRectSdf(11, y, 18, y + 1.6f, 0.8f), Hex(0x2E6B22));
    Outlined(c, EllipseSdf(23, 23, 7, 2.6f), Hex(0x6CBF4A));
    Outlined(c, SegmentSdf({26, 78}, {16, 58}, 5.2f), black);
    Outlined(c, SegmentSdf({62, 76}, {58, 94}, 5.2f), black);
  } else {
    Outlined(c, SegmentSdf({27, 76}, {34, 94}, 5.2f), black);
    Outlined(c, SegmentSdf({62, 76}, {55, 94}, 5.2f), black);
  }
  // Head.
  float hx = 44 + tilt, hy = 49 + tilt * 0.6f;
  Outlined(c, CircleSdf(hx - 15, hy - 15, 6.5f), black);
  Outlined(c, CircleSdf(hx + 15, hy - 15, 6.5f), black);
  Outlined(c, EllipseSdf(hx, hy, 20, 18), white);
  c.Fill(EllipseSdf(hx - 8, hy - 1, 5, 6.5f), black);
  c.Fill(EllipseSdf(hx + 8, hy - 1, 5, 6.5f), black);
  if (frame == 0) {
    c.Fill(CircleSdf(hx - 7.5f, hy - 2, 2.4f), white);
    c.Fill(CircleSdf(hx + 8.5f, hy - 2, 2.4f), white);
    c.Fill(CircleSdf(hx - 7, hy - 2, 1.2f), black);
    c.Fill(CircleSdf(hx + 9, hy - 2, 1.2f), black);
    c.Fill(PolylineSdf({{hx - 4, hy + 10}, {hx, hy + 12.5f}, {hx + 4, hy + 10}}, 0.8f), black);
  } else {
    c.Fill(PolylineSdf({{hx - 11, hy - 1}, {hx - 8, hy + 1.5f}, {hx - 5, hy - 1}}, 0.8f), white);
    c.Fill(PolylineSdf({{hx + 5, hy - 1}, {hx + 8, hy + 1.5f}, {hx + 11, hy - 1}}, 0.8f), white);
    c.Fill(CircleSdf(hx, hy + 11, 1.6f), black);
  }
  c.Fill(EllipseSdf(hx, hy + 6, 3, 2), black);  // nose
  if (frame != 0) {
    Color z = Hex(0x9AD0FF);
    FontId f = FontId::SansBold;
    if (frame == 1) {
      DrawTextCentered(c, f, "z", 13, 66, 26, z);
      DrawTextCentered(c, f, "z", 9, 73, 15, z);
    } else {
      DrawTextCentered(c, f, "Z", 17, 62, 18, z);
      DrawTextCentered(c, f, "z", 12, 72, 6, z);
      DrawTextCentered(c, f, "z", 9, 54, 30, z);
    }
  }
  return c;
}

void WriteMascot(const std::string& root) {
  for (int frame = 0; frame < 3; ++frame) {
    Canvas m = DrawMascot(frame);
    Canvas sheet(81, 313, Rgb(0, 0, 0));
    PutSprite(sheet, m, 0, 0);
    sheet.FillRect(0, 157, 81, 313, Solid(Rgb(255, 255, 255)));
    PutMask(sheet, m, 0, 157);
    WriteGif(root, "PicAnime" + std::to_string(frame + 1) + ".gif", sheet);
  }
}

}  // namespace

void WriteSprites(const std::string& root) {
  WriteShadow(root);
  WriteBackface(root);
  WriteMiniatures(root);
  WriteNumbers(root);
  WriteHighlight(root, "RedHlight.gif", 0xC00000, 0xFF8080);
  WriteHighlight(root, "GreenHlight.gif", 0x008000, 0x80C080);
  WriteHighlight(root, "BlueHlight.gif", 0x0000C0, 0x8080FF);
  WritePause(root);
  WriteMascot(root);
  WriteTimeBar(root);
}

}  // namespace gen
