/*
 * Draws the faces of a mahjongg tile set from shapes and colours alone, in any of the styles
 * listed in TileStyles. DrawFace paints the ground, texture, edge and frame first, then hands over
 * to the drawing function for the suit, which picks its variant by the style's drawing mode.
 * Positions are fixed pixel coordinates on one face, with y growing downwards, and later fills
 * cover earlier ones, so the order of calls is part of each picture. DrawTileSheet places the
 * faces on a grid given by SheetCells. MakeStyle adjusts glyph colours for contrast once, while
 * the table is built; colours mixed later pass through Legible again.
 */
#include "assets/generator/TileFaces.h"

#include "assets/generator/Honours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gen {

// The margin over the glyph contrast is for the face's texture.
Color Legible(Color col, Color top, Color bottom) {
  // The middle of the gradient decides the direction: on a dark face the colour is lightened step
  // by step, on a light one it is darkened.
  bool darkFace = Luminance(Mix(top, bottom, 0.5f)) < 0.18f;
  // The worse of the two ends counts, because a glyph may lie anywhere on the gradient.
  auto contrast = [&] { return std::min(ContrastRatio(col, top), ContrastRatio(col, bottom)); };
  // A colour that already has enough contrast comes back unchanged. The limit of 60 steps ends the
  // loop even if the target cannot be reached; the last colour tried is then returned.
  for (int step = 0; step < 60 && contrast() < kMinGlyphContrast + 0.4f; ++step)
    col = Shade(col, darkFace ? 1.04f : 0.96f);
  return col;
}

// Both source colours are legible by themselves, but their mixture need not be, so it is checked
// again.
Color SunRays(const TileStyle& s) { return Legible(Mix(s.flowers[2], s.dragons[0], 0.55f), s.faceTop, s.faceBottom); }

// The ground colour at height y without the texture: the top colour at 0, an even mix halfway
// down.
Color GroundAt(const TileStyle& s, float y) { return Mix(s.faceTop, s.faceBottom, y / kFaceHeight); }

// Draws a pointed leaf that starts at (x, y) and runs len pixels in the direction of angle, in
// radians. Since y grows downwards, -kPi / 2 points up and a small positive angle points right and
// slightly down. The width follows half a sine wave: zero at both tips and full in the middle.
void DrawLeaf(Canvas& c, float x, float y, float angle, float len, float width, Color col) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float mx = x + dx * len / 2, my = y + dy * len / 2;
  std::vector<Pt> pts;
  // Out along one side from base to tip, 13 points.
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.0f;
    float w = std::sin(t * kPi) * width / 2;
    pts.push_back({x + dx * len * t - dy * w, y + dy * len * t + dx * w});
  }
  // Back along the other side. The two tips have zero width and are already in the outline, so i
  // runs only from 11 to 1, which makes 24 points in all.
  for (int i = 11; i >= 1; --i) {
    float t = i / 12.0f;
    float w = std::sin(t * kPi) * width / 2;
    pts.push_back({x + dx * len * t + dy * w, y + dy * len * t - dx * w});
  }
  c.Fill(PolygonSdf(pts), col);
  // The midrib starts at the base and ends at 0.5 + 0.3 = 0.8 of the length, short of the tip.
  c.Fill(SegmentSdf({x, y}, {mx + dx * len * 0.3f, my + dy * len * 0.3f}, 0.35f), Shade(col, 0.7f));
}

namespace {

// ---- face ground ---------------------------------------------------------

bool IsDarkFace(const TileStyle& s) { return Luminance(Mix(s.faceTop, s.faceBottom, 0.5f)) < 0.18f; }

// Each drawing style has its own frame. Dark faces also get a bright rim so a
// tile stands out from the dark sides of the tiles around and under it.
void DrawFrame(Canvas& c, const TileStyle& s) {
  const float w = kFaceWidth, h = kFaceHeight;
  switch (s.drawing) {
    case FaceDrawing::Glossy:
      c.Fill(RingSdf(RoundRectSdf(3, 3, w - 3, h - 3, 4), 0.55f), WithAlpha(s.frame, 0.8f));
      break;
    case FaceDrawing::Flat:
      c.Fill(RingSdf(RoundRectSdf(3, 3, w - 3, h - 3, 2), 1.1f), s.frame);
      c.Fill(RingSdf(RoundRectSdf(5.8f, 5.8f, w - 5.8f, h - 5.8f, 1), 0.35f), WithAlpha(s.frame, 0.7f));
      break;
    case FaceDrawing::Ink: {
      const float in = 3.5f, arm = 8;
      // Four corner brackets. Each arm points towards the middle of the face: from x = 3.5 it runs
      // to 11.5, and on the right side it runs back by the same 8 pixels.
      for (float x : {in, w - in})
        for (float y : {in, h - in}) {
          float dx = x < w / 2 ? arm : -arm, dy = y < h / 2 ? arm : -arm;
          c.Fill(PolylineSdf({{x + dx, y}, {x, y}, {x, y + dy}}, 0.6f), s.frame);
        }
      c.Fill(RingSdf(RoundRectSdf(3.5f, 3.5f, w - 3.5f, h - 3.5f, 3), 0.25f), WithAlpha(s.frame, 0.45f));
      break;
    }
  }
  // Added on top of the frame of whichever drawing mode was chosen, outside all of them.
  if (IsDarkFace(s)) c.Fill(RingSdf(RoundRectSdf(0.9f, 0.9f, w - 0.9f, h - 0.9f, 2.5f), 0.7f), Shade(s.frame, 1.35f));
}

void DrawGround(Canvas& c, const TileStyle& s) {
  Paint base = VerticalGradient(0, kFaceHeight, s.faceTop, s.faceBottom);
  // Shared by all styles and faces. The noise is sampled by position within the face, so every
  // tile of a set has the same grain and matches the blank ground.
  static const TiledNoise noise(77, 16);
  c.FillAll([&](float x, float y) {
    Color col = base(x, y);
    switch (s.texture) {
      case FaceTexture::WoodGrain: {
        // y is divided by four times as much as x, so the noise changes slowly downwards and the
        // grain runs vertically.
        float n = noise.Fractal(x / 10.0f, y / 40.0f, 3);
        // The noise bends the lines of the sine wave. g lies between 0 and 1, so the wood is
        // shaded by 0.93 to 1.00.
        float g = 0.5f + 0.5f * std::sin((x + 9 * n) * 0.55f + 4 * n);
        return Shade(col, 0.93f + 0.07f * g);
      }
      case FaceTexture::Paper: return Shade(col, 0.97f + 0.05f * noise.Fractal(x / 3.0f, y / 3.0f, 2));
      case FaceTexture::Marble: {
        float n = noise.Fractal(x / 12.0f, y / 12.0f, 4);
        // v is zero along wavy diagonal lines; the veins appear there. The sixth power keeps them
        // thin: at v = 0 the darker colour is mixed in fully, at v = 0.5 only by about 0.016.
        float v = std::fabs(std::sin((x + y) * 0.08f + n * 6));
        return Mix(col, Shade(col, 0.86f), std::pow(1 - v, 6.0f));
      }
      // Stars start from the plain gradient; the points themselves are drawn after the fill.
      case FaceTexture::Stars:
      case FaceTexture::Plain: return col;
    }
    return col;
  });
  if (s.texture == FaceTexture::Stars) {
    // Made anew from the same constant for each face, so all tiles of the set share one pattern.
    // The order of the Range calls matters: another draw in between would move the stars that
    // follow.
    Rng rng(1234);
    for (int i = 0; i < 18; ++i) {
      float x = rng.Range(4, 50), y = rng.Range(4, 64);
      c.Fill(CircleSdf(x, y, rng.Range(0.35f, 0.7f)), WithAlpha(s.light, 0.35f));
    }
  }
  // A raised edge: light along the top and right, shade along the left and
  // bottom where the face meets the tile's sides.
  for (int x = 0; x < kFaceWidth; ++x) {
    c.Blend(x, 0, Rgb(255, 255, 255), 0.45f);
    c.Blend(x, kFaceHeight - 1, Rgb(0, 0, 0), 0.35f);
  }
  for (int y = 0; y < kFaceHeight; ++y) {
    c.Blend(kFaceWidth - 1, y, Rgb(255, 255, 255), 0.35f);
    c.Blend(0, y, Rgb(0, 0, 0), 0.30f);
  }
  // Comes last, so neither the texture nor the edge shading dulls the frame.
  DrawFrame(c, s);
}

// ---- dots ----------------------------------------------------------------

void DrawDot(Canvas& c, const TileStyle& s, float x, float y, float r, Color col) {
  // One dot in the style's drawing mode. The Flat and Ink branches return early; what follows them
  // is the Glossy dot.
  if (s.drawing == FaceDrawing::Flat) {  // a solid disc with a small eye
    c.Fill(CircleSdf(x, y, r), col);
    c.Fill(CircleSdf(x, y, r * 0.3f), s.light);
    return;
  }
  if (s.drawing == FaceDrawing::Ink) {  // an outlined coin with a square hole
    float h = r * 0.34f;
    c.Fill(RingSdf(CircleSdf(x, y, r * 0.86f), r * 0.14f), col);
    c.Fill(RingSdf(RoundRectSdf(x - h, y - h, x + h, y + h, 0.4f), r * 0.11f), col);
    return;
  }
  // The shadow goes first, shifted right and down, so that only its rim shows. The discs after it
  // shrink step by step, each leaving a ring of the one below, and a pale highlight at the upper
  // left comes last.
  c.Fill(CircleSdf(x + 0.6f, y + 0.8f, r), Rgb(0, 0, 0, 0.18f));
  c.Fill(CircleSdf(x, y, r), col);
  c.Fill(CircleSdf(x, y, r * 0.70f), s.light);
  c.Fill(CircleSdf(x, y, r * 0.50f), Shade(col, 1.1f));
  c.Fill(CircleSdf(x, y, r * 0.18f), s.light);
  c.Fill(CircleSdf(x - r * 0.3f, y - r * 0.35f, r * 0.16f), Rgb(255, 255, 255, 0.55f));
}

void DrawBigDot(Canvas& c, const TileStyle& s) {
  float x = 27, y = 34;
  c.Fill(CircleSdf(x + 0.8f, y + 1, 17), Rgb(0, 0, 0, 0.18f));
  c.Fill(CircleSdf(x, y, 17), s.dots[0]);
  c.Fill(CircleSdf(x, y, 14.5f), s.light);
  // Eight beads in the light band. Centred 10.5 from the middle with radius 2.4, they reach from
  // 8.1 to 12.9 and so stay clear of the core at 6.5 and the rim at 14.5.
  for (int i = 0; i < 8; ++i) {
    float a = i * kPi / 4;
    c.Fill(CircleSdf(x + 10.5f * std::cos(a), y + 10.5f * std::sin(a), 2.4f), s.dots[1]);
  }
  c.Fill(CircleSdf(x, y, 6.5f), s.dots[2]);
  c.Fill(CircleSdf(x, y, 3.5f), s.light);
  c.Fill(CircleSdf(x, y, 1.8f), s.dots[2]);
}

// Centre and radius in face pixels; color is an index from 0 to 2 into the style's dots colours.
struct Spot {
  float x, y, r;
  int color;
};

// Layouts for 2 to 9 dots; any other count gives an empty list. The single dot has its own drawing
// and never gets here.
std::vector<Spot> DotSpots(int n) {
  switch (n) {
    case 2: return {{27, 20, 10, 1}, {27, 48, 10, 0}};
    case 3: return {{15, 17, 8.5f, 0}, {27, 34, 8.5f, 2}, {39, 51, 8.5f, 1}};
    case 4: return {{17, 22, 8.5f, 0}, {37, 22, 8.5f, 1}, {17, 46, 8.5f, 1}, {37, 46, 8.5f, 0}};
    case 5:
      return {{16, 18, 7.5f, 0}, {38, 18, 7.5f, 1}, {27, 34, 7.5f, 2}, {16, 50, 7.5f, 1}, {38, 50, 7.5f, 0}};
    case 6:
      return {{17, 16, 7.3f, 1}, {37, 16, 7.3f, 1}, {17, 34, 7.3f, 2},
              {37, 34, 7.3f, 2}, {17, 52, 7.3f, 2}, {37, 52, 7.3f, 2}};
    case 7:
      return {{13.5f, 12, 6, 1}, {27, 19.5f, 6, 1}, {40.5f, 27, 6, 1}, {18, 42, 6.3f, 2},
              {36, 42, 6.3f, 2}, {18, 55, 6.3f, 2}, {36, 55, 6.3f, 2}};
    case 8: {
      std::vector<Spot> v;
      // Rows are 14 pixels apart and the dots 12.2 across, which leaves 1.8 between them. A larger
      // radius would soon make them touch.
      for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 2; ++col) v.push_back({18.0f + col * 18, 13.0f + r * 14, 6.1f, 0});
      return v;
    }
    case 9: {
      std::vector<Spot> v;
      // Each row has its own colour because r is also used as the colour index. The columns are 13
      // apart for dots 12 wide.
      for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) v.push_back({14.0f + col * 13, 16.0f + r * 18, 6.0f, r});
      return v;
    }
  }
  return {};
}

void DrawDots(Canvas& c, const TileStyle& s, int n) {
  if (n == 1) return DrawBigDot(c, s);
  for (const Spot& p : DotSpots(n)) DrawDot(c, s, p.x, p.y, p.r, s.dots[p.color]);
}

// ---- bamboos -------------------------------------------------------------

// A bamboo stick from a to b (any direction), with joints at both ends and
// in the middle.
void DrawStick(Canvas& c, const TileStyle& s, Pt a, Pt b, float w, Color col) {
  // The ends must differ, since the direction is found by dividing by this length. (ux, uy) points
  // along the stick and (nx, ny) across it.
  float len = std::hypot(b.x - a.x, b.y - a.y);
  float ux = (b.x - a.x) / len, uy = (b.y - a.y) / len, nx = -uy, ny = ux;
  // The ends are pulled in by half the width, because the rounded caps add it back; the stick then
  // ends at a and b.
  Pt a1{a.x + ux * w / 2, a.y + uy * w / 2}, b1{b.x - ux * w / 2, b.y - uy * w / 2};
  Sdf body = SegmentSdf(a1, b1, w / 2);
  Color dark = Shade(col, 0.6f), lit = Shade(col, 1.3f);
  switch (s.drawing) {
    case FaceDrawing::Glossy:
      c.Fill(SegmentSdf({a1.x + 0.7f, a1.y + 0.8f}, {b1.x + 0.7f, b1.y + 0.8f}, w / 2), Rgb(0, 0, 0, 0.2f));
      c.Fill(body, [=](float x, float y) {
        // t is the place across the stick: 0 at one edge, 0.5 on the axis, 1 at the other edge.
        float t = ((x - a.x) * nx + (y - a.y) * ny) / w + 0.5f;
        // Brightest at t = 0.4, a little off the axis, which makes the stick look round. At t = 0
        // the value is 0.12; at t = 1 it would be -0.32, so it is clamped to 0.
        return Mix(dark, lit, std::clamp(1 - std::fabs(t - 0.4f) * 2.2f, 0.0f, 1.0f));
      });
      break;
    case FaceDrawing::Flat:
      c.Fill(body, col);
      c.Fill(RingSdf(body, 0.45f), dark);
      break;
    case FaceDrawing::Ink:
      c.Fill(RingSdf(body, 0.75f), col);
      // The joints below are drawn in dark; an outlined stick needs them in its own colour.
      dark = col;
      break;
  }
  // Joints sit 2.2 pixels from either end and in the middle: on a stick 25.5 long, at 2.2, 12.75
  // and 23.3. Each stands out 0.6 beyond the sides.
  for (float t : {2.2f, len / 2, len - 2.2f}) {
    Pt j{a.x + ux * t, a.y + uy * t};
    float half = w / 2 + 0.6f;
    c.Fill(SegmentSdf({j.x - nx * half, j.y - ny * half}, {j.x + nx * half, j.y + ny * half}, 0.8f), dark);
  }
}

// A stick from a to b; color is an index into the style's two bamboo colours.
struct StickSpot {
  Pt a, b;
  int color;  // 0 the stick's colour, 1 the accent
};

// Every count has its own arrangement and accent sticks, so no face needs
// counting: 6 has an accented top row, 8 its crossed middle, 9 an accented
// middle column.
std::vector<StickSpot> StickSpots(int n) {
  // Two rows of upright sticks, from 7 to 32.5 and from 35.5 to 61, with a gap of 3 between them.
  // The layouts with three rows (7 and 9) use their own, shorter lengths.
  const float top = 7, mid0 = 32.5f, mid1 = 35.5f, bottom = 61;
  auto up = [&](float x, int color) { return StickSpot{{x, top}, {x, mid0}, color}; };
  auto down = [&](float x, int color) { return StickSpot{{x, mid1}, {x, bottom}, color}; };
  switch (n) {
    case 2: return {up(27, 0), down(27, 0)};
    case 3: return {up(27, 1), down(18, 0), down(36, 0)};
    case 4: return {up(18, 0), up(36, 1), down(18, 1), down(36, 0)};
    case 5: return {up(13, 0), up(41, 0), {{27, 22}, {27, 46}, 1}, down(13, 0), down(41, 0)};
    case 6: return {up(14, 1), up(27, 1), up(40, 1), down(14, 0), down(27, 0), down(40, 0)};
    case 7: {
      // One accent stick on top, then two rows of three, from 25 to 42 and from 44 to 61.
      std::vector<StickSpot> v{{{27, 6}, {27, 23}, 1}};
      for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col)
          v.push_back({{14.0f + col * 13, 25.0f + r * 19}, {14.0f + col * 13, 42.0f + r * 19}, 0});
      return v;
    }
    case 8:
      // The inner sticks lean: the upper pair comes together at the top, the lower pair at the
      // bottom. The outer ones stay upright.
      return {up(9.5f, 0),   {{18, mid0}, {23.5f, top}, 1},    {{36, mid0}, {30.5f, top}, 1},    up(44.5f, 0),
              down(9.5f, 0), {{18, mid1}, {23.5f, bottom}, 1}, {{36, mid1}, {30.5f, bottom}, 1}, down(44.5f, 0)};
    case 9: {
      std::vector<StickSpot> v;
      for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
          v.push_back({{14.0f + col * 13, 6.0f + r * 19}, {14.0f + col * 13, 23.0f + r * 19}, col == 1 ? 1 : 0});
      return v;
    }
  }
  return {};
}

// The one of bamboo: a bird on a perch, in the bamboo's colours with a red
// crest, so it never reads as the green dragon's sprig.
void DrawGlossyBird(Canvas& c, const TileStyle& s) {
  Color body = s.bamboo[0], wing = Shade(body, 0.65f), red = s.dragons[0];
  // The perch is a bamboo stick too, drawn first so that the bird stands in front of it.
  DrawStick(c, s, {8, 58}, {46, 58}, 4.5f, Shade(body, 0.85f));
  // Three tail feathers fan out to the left and slightly down. They come before the body, which
  // hides where they start.
  DrawLeaf(c, 20, 42, kPi * 0.72f, 19, 6, body);
  DrawLeaf(c, 20, 42, kPi * 0.82f, 21, 6, red);
  DrawLeaf(c, 20, 42, kPi * 0.92f, 17, 5.5f, wing);
  c.Fill(EllipseSdf(28, 40, 11, 8.5f), body);
  DrawLeaf(c, 20, 38, 0.2f, 15, 7, wing);
  c.Fill(CircleSdf(37, 27, 6.5f), body);
  // Three crest dots, the middle one raised by 1.2.
  for (int i = 0; i < 3; ++i) c.Fill(CircleSdf(33.5f + i * 2.8f, 19.5f - (i == 1 ? 1.2f : 0.0f), 1.9f), red);
  c.Fill(PolygonSdf({{42.5f, 25}, {49, 27.5f}, {42.5f, 30}}), red);
  c.Fill(CircleSdf(38.6f, 26, 1.7f), s.light);
  c.Fill(CircleSdf(38.9f, 26, 0.9f), Shade(body, 0.3f));
  // The legs end at y = 56, just inside the perch, whose upper side lies at 58 - 2.25 = 55.75, so
  // no gap shows.
  for (float x : {26.0f, 31.0f}) c.Fill(SegmentSdf({x, 47}, {x + 0.5f, 56}, 0.7f), Shade(body, 0.5f));
}

void DrawBamboos(Canvas& c, const TileStyle& s, int n) {
  if (n == 1) {
    switch (s.drawing) {
      case FaceDrawing::Glossy: return DrawGlossyBird(c, s);
      case FaceDrawing::Flat: return DrawFlatBird(c, s);
      case FaceDrawing::Ink: return DrawInkBird(c, s);
    }
  }
  // From 8 sticks on they are thinner. In the 8, the upright and leaning sticks come within 8.5
  // pixels of each other, which leaves 2.3 between them at a width of 6.2.
  float w = n >= 8 ? 6.2f : 7.5f;
  for (const StickSpot& p : StickSpots(n)) DrawStick(c, s, p.a, p.b, w, s.bamboo[p.color]);
}

// ---- strokes of our own character glyphs ---------------------------------

using Stroke = std::vector<Pt>;

// Strokes as lists of points in a unit square, with (0, 0) at the top left; DrawStrokes scales
// them to their place. Numbers outside 1 to 9 give no strokes.
std::vector<Stroke> NumeralStrokes(int n) {
  switch (n) {
    case 1: return {{{0.08f, 0.52f}, {0.92f, 0.48f}}};
    case 2: return {{{0.2f, 0.3f}, {0.8f, 0.3f}}, {{0.06f, 0.76f}, {0.94f, 0.74f}}};
    case 3: return {{{0.2f, 0.16f}, {0.8f, 0.16f}}, {{0.26f, 0.48f}, {0.74f, 0.48f}}, {{0.06f, 0.84f}, {0.94f, 0.82f}}};
    case 4:
      return {{{0.1f, 0.14f}, {0.1f, 0.9f}}, {{0.1f, 0.14f}, {0.9f, 0.14f}, {0.9f, 0.9f}},
              {{0.1f, 0.86f}, {0.9f, 0.86f}}, {{0.4f, 0.16f}, {0.36f, 0.5f}, {0.26f, 0.62f}},
              {{0.6f, 0.16f}, {0.6f, 0.52f}, {0.74f, 0.58f}}};
    case 5:
      return {{{0.12f, 0.1f}, {0.86f, 0.1f}}, {{0.46f, 0.1f}, {0.34f, 0.86f}},
              {{0.2f, 0.44f}, {0.72f, 0.44f}, {0.7f, 0.86f}}, {{0.04f, 0.88f}, {0.96f, 0.88f}}};
    case 6:
      return {{{0.46f, 0.02f}, {0.54f, 0.18f}}, {{0.06f, 0.34f}, {0.94f, 0.34f}},
              {{0.38f, 0.5f}, {0.14f, 0.88f}}, {{0.62f, 0.5f}, {0.86f, 0.86f}}};
    case 7:
      return {{{0.06f, 0.5f}, {0.94f, 0.36f}}, {{0.36f, 0.06f}, {0.36f, 0.78f}, {0.46f, 0.88f}, {0.92f, 0.88f}, {0.94f, 0.74f}}};
    case 8: return {{{0.4f, 0.14f}, {0.3f, 0.56f}, {0.08f, 0.88f}}, {{0.6f, 0.12f}, {0.66f, 0.5f}, {0.94f, 0.86f}}};
    case 9:
      return {{{0.44f, 0.04f}, {0.4f, 0.5f}, {0.08f, 0.9f}},
              {{0.12f, 0.32f}, {0.66f, 0.32f}, {0.64f, 0.8f}, {0.74f, 0.9f}, {0.94f, 0.88f}, {0.94f, 0.72f}}};
  }
  return {};
}

// Our sign for the characters suit: a simple three-stroke mark.
std::vector<Stroke> SignStrokes() {
  return {{{0.04f, 0.12f}, {0.96f, 0.12f}},
          {{0.4f, 0.12f}, {0.36f, 0.52f}, {0.06f, 0.94f}},
          {{0.38f, 0.42f}, {0.86f, 0.42f}, {0.82f, 0.82f}, {0.62f, 0.94f}}};
}

// Maps the unit square onto the box at (x0, y0) with size w by h. x and y scale separately, but
// width is in pixels and does not scale, so strokes keep their weight in a flatter box.
void DrawStrokes(Canvas& c, const std::vector<Stroke>& strokes, float x0, float y0, float w, float h, float width,
                 Color col) {
  for (const Stroke& s : strokes) {
    std::vector<Pt> pts;
    // With the numeral's box (10, 7, 30, 25), the point (0.92, 0.48) lands at (37.6, 19).
    for (Pt p : s) pts.push_back({x0 + p.x * w, y0 + p.y * h});
    c.Fill(PolylineSdf(pts, width / 2), col);
  }
}

// A factor on the stroke width: 3.4 becomes 4.42 for Flat and 2.72 for Ink. Glossy leaves the
// switch and takes the plain 1.0 below.
float StrokeWeight(const TileStyle& s) {
  switch (s.drawing) {
    case FaceDrawing::Flat: return 1.3f;
    case FaceDrawing::Ink: return 0.8f;
    case FaceDrawing::Glossy: break;
  }
  return 1.0f;
}

// The numeral fills the upper part and the suit's sign the lower part. The small digit at the
// upper right is set in the style's font, so the tile can be read without knowing the strokes.
void DrawCharacters(Canvas& c, const TileStyle& s, int n) {
  float weight = StrokeWeight(s);
  DrawStrokes(c, NumeralStrokes(n), 10, 7, 30, 25, 3.4f * weight, s.numeral);
  DrawTextCentered(c, s.letterFont, std::to_string(n), 11, 45.5f, 11, s.numeral);
  DrawStrokes(c, SignStrokes(), 13, 37, 28, 24, 3.6f * weight, s.sign);
}

// ---- winds, dragons -------------------------------------------------------

void DrawGlossyWind(Canvas& c, const TileStyle& s, int n) {
  // n runs from 1 to 4 in the order east, south, west, north. It is used as an index without a
  // check, and the angles below must keep the same order.
  static const char* letters[] = {"E", "S", "W", "N"};
  DrawTextCentered(c, s.letterFont, letters[n - 1], 34, 27, 27, s.wind);
  // A small compass with the wind's point filled.
  float cx = 27, cy = 54;
  c.Fill(RingSdf(CircleSdf(cx, cy, 6.5f), 0.6f), s.wind);
  // South is +kPi / 2 because y grows downwards.
  static const float angles[] = {0, kPi / 2, kPi, -kPi / 2};  // east, south, west, north
  for (int i = 0; i < 4; ++i) {
    float a = angles[i], dx = std::cos(a), dy = std::sin(a);
    // A narrow triangle: its tip is 8.5 from the centre, and its base passes through the centre,
    // 2.2 to either side. For east the tip is at (35.5, 54).
    std::vector<Pt> tri{{cx + dx * 8.5f, cy + dy * 8.5f}, {cx - dy * 2.2f, cy + dx * 2.2f}, {cx + dy * 2.2f, cy - dx * 2.2f}};
    // The tile's own wind is drawn solid in the first dragon colour, the other three in a faint
    // wind colour.
    c.Fill(PolygonSdf(tri), i == n - 1 ? s.dragons[0] : WithAlpha(s.wind, 0.45f));
  }
}

// 1 is the red dragon and 2 the green one; any other number draws the blue one.
void DrawGlossyDragon(Canvas& c, const TileStyle& s, int n) {
  if (n == 1) {
    Color red = s.dragons[0];
    c.Fill(RingSdf(RoundRectSdf(11, 22, 43, 44, 2.5f), 2.0f), red);
    c.Fill(RoundRectSdf(24.8f, 8, 29.2f, 60, 2), red);
    c.Fill(RingSdf(CircleSdf(27, 34, 24), 0.5f), WithAlpha(red, 0.35f));
  } else if (n == 2) {
    // Framed like the other dragons; a flame of three leaves, not a plant.
    Color green = s.dragons[1];
    c.Fill(RingSdf(RoundRectSdf(9, 9, 45, 59, 5), 1.5f), green);
    for (float x : {9.0f, 45.0f})
      for (float y : {9.0f, 59.0f}) c.Fill(CircleSdf(x, y, 2.6f), green);
    c.Fill(SegmentSdf({27, 54}, {27, 30}, 1.6f), Shade(green, 0.75f));
    // The middle leaf points straight up, the next two lean 0.8 radians to either side, and the
    // small pair at the foot spreads almost flat.
    DrawLeaf(c, 27, 34, -kPi / 2, 21, 9, green);
    DrawLeaf(c, 26, 41, -kPi / 2 - 0.8f, 17, 8, green);
    DrawLeaf(c, 28, 41, -kPi / 2 + 0.8f, 17, 8, green);
    DrawLeaf(c, 26, 50, kPi + 0.45f, 11, 5, Shade(green, 1.2f));
    DrawLeaf(c, 28, 50, -0.45f, 11, 5, Shade(green, 1.2f));
  } else {
    Color blue = s.dragons[2];
    c.Fill(RingSdf(RoundRectSdf(9, 9, 45, 59, 2), 1.7f), blue);
    c.Fill(RingSdf(RoundRectSdf(14, 14, 40, 54, 1), 0.8f), blue);
    for (float x : {9.0f, 45.0f})
      for (float y : {9.0f, 59.0f}) c.Fill(RoundRectSdf(x - 3.2f, y - 3.2f, x + 3.2f, y + 3.2f, 0.8f), blue);
  }
}

// ---- flowers and seasons ------------------------------------------------

constexpr uint32_t kFlowerMark = 0xC2185B, kSeasonMark = 0xE67E00;

// A rose rosette with the number in white: the mark of the flowers.
void DrawFlowerMark(Canvas& c, int n) {
  // DrawSeasonMark uses the same centre, so both groups carry their number in the same corner.
  const float cx = 44.5f, cy = 11.5f;
  Sdf rosette = CircleSdf(cx, cy, 4.6f);
  // Six round petals, 60 degrees apart, the first at the top, merged with the middle disc into one
  // shape. A single shape gets one outline; separate circles would show their seams.
  for (int i = 0; i < 6; ++i) {
    float a = -kPi / 2 + i * kPi / 3;
    rosette = Union(rosette, CircleSdf(cx + 4.6f * std::cos(a), cy + 4.6f * std::sin(a), 3.1f));
  }
  // Subtracting 0.9 from the distance grows the shape by 0.9 all round. This larger copy must be
  // filled first, so that only its rim is left visible as a white border.
  c.Fill([rosette](float x, float y) { return rosette(x, y) - 0.9f; }, Rgb(255, 255, 255));
  c.Fill(rosette, Hex(kFlowerMark));
  DrawTextCentered(c, FontId::SansBold, std::to_string(n), 9, cx, cy, Rgb(255, 255, 255));
}

// An amber sun with the number in dark brown: the mark of the seasons.
void DrawSeasonMark(Canvas& c, int n) {
  const float cx = 44.5f, cy = 11.5f;
  std::vector<Pt> star;
  // Sixteen corners at radii of 8.8 and 5.6 in turn make a star with eight points, the first
  // pointing up.
  for (int i = 0; i < 16; ++i) {
    float a = -kPi / 2 + i * kPi / 8, r = i % 2 == 0 ? 8.8f : 5.6f;
    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Sdf sun = PolygonSdf(star);
  c.Fill([sun](float x, float y) { return sun(x, y) - 0.9f; }, Hex(0x3A1C00));
  c.Fill(sun, Hex(kSeasonMark));
  DrawTextCentered(c, FontId::SansBold, std::to_string(n), 9, cx, cy, Hex(0x3A1C00));
}

// The group's colour as an inner frame, so the group shows even where the
// mark is covered by a tile above.
void DrawGroupFrame(Canvas& c, uint32_t color) {
  c.Fill(RingSdf(RoundRectSdf(5, 5, kFaceWidth - 5, kFaceHeight - 5, 3), 0.8f), Hex(color, 0.9f));
}

// Spreads count leaves evenly around the centre, with turn as the angle of the first. A count of 2
// gives two petals in opposite directions.
void DrawPetals(Canvas& c, float cx, float cy, int count, float len, float width, float turn, Color col) {
  for (int i = 0; i < count; ++i) {
    float a = turn + i * 2 * kPi / count;
    DrawLeaf(c, cx, cy, a, len, width, col);
  }
}

void DrawGlossyFlower(Canvas& c, const TileStyle& s, int n) {
  // n runs from 1 to 4 and picks the colour directly, so it must be in range.
  Color col = s.flowers[n - 1];
  // The stem and its leaves come first, so that the blossom covers the top of the stem.
  c.Fill(PolylineSdf({{27, 62}, {25, 50}, {27, 38}}, 1.1f), Shade(s.leaf, 0.8f));
  DrawLeaf(c, 26, 54, kPi + 0.6f, 12, 5, s.leaf);
  DrawLeaf(c, 26, 50, -0.5f, 12, 5, s.leaf);
  float cx = 27, cy = 29;
  switch (n) {
    case 1:  // plum: five round petals
      for (int i = 0; i < 5; ++i) {
        float a = -kPi / 2 + i * 2 * kPi / 5;
        c.Fill(CircleSdf(cx + 7.5f * std::cos(a), cy + 7.5f * std::sin(a), 6), col);
      }
      c.Fill(CircleSdf(cx, cy, 4), Shade(col, 0.65f));
      for (int i = 0; i < 5; ++i) {
        // Half a step further round than the petals, so each small dot sits between two of them.
        float a = -kPi / 2 + (i + 0.5f) * 2 * kPi / 5;
        c.Fill(CircleSdf(cx + 5 * std::cos(a), cy + 5 * std::sin(a), 1), s.dragons[0]);
      }
      break;
    case 2:  // orchid: three long petals and a lip
      DrawPetals(c, cx, cy, 3, 17, 8, -kPi / 2, col);
      DrawPetals(c, cx, cy, 2, 11, 6, kPi / 6 + 0.4f, Shade(col, 1.25f));
      c.Fill(CircleSdf(cx, cy + 1, 3), Shade(col, 0.6f));
      break;
    case 3:  // chrysanthemum: many thin petals in two rings
      DrawPetals(c, cx, cy, 16, 15, 3.6f, 0, Shade(col, 0.85f));
      // The inner ring is shorter, turned by 0.13 radians and drawn over the outer one, whose tips
      // show beyond it.
      DrawPetals(c, cx, cy, 12, 10, 3.6f, 0.13f, col);
      c.Fill(CircleSdf(cx, cy, 3.5f), Shade(col, 0.6f));
      break;
    case 4:  // lotus: pointed petals rising from a bowl
      DrawLeaf(c, cx, cy + 8, -kPi / 2, 22, 9, col);
      // The side petals start close to the middle one and are drawn over it, each pair darker and
      // flatter than the last, which gives the bowl its depth.
      DrawLeaf(c, cx - 1, cy + 8, -kPi / 2 - 0.55f, 19, 8, Shade(col, 0.85f));
      DrawLeaf(c, cx + 1, cy + 8, -kPi / 2 + 0.55f, 19, 8, Shade(col, 0.85f));
      DrawLeaf(c, cx - 2, cy + 9, kPi + 0.15f, 15, 6, Shade(col, 0.7f));
      DrawLeaf(c, cx + 2, cy + 9, -0.15f, 15, 6, Shade(col, 0.7f));
      break;
  }
}

void DrawGlossySeason(Canvas& c, const TileStyle& s, int n) {
  float cx = 26, cy = 38;
  switch (n) {
    case 1: {  // spring: a sprout with a bud
      c.Fill(PolylineSdf({{cx, 60}, {cx, 44}, {cx + 2, 30}}, 1.3f), Shade(s.leaf, 0.8f));
      DrawLeaf(c, cx, 48, kPi + 0.5f, 16, 7, s.leaf);
      DrawLeaf(c, cx, 44, -0.5f, 16, 7, Shade(s.leaf, 1.15f));
      // A new mixture, not one of the colours MakeStyle has adjusted, so it needs its own contrast
      // check.
      Color bud = Legible(Mix(s.leaf, Hex(0xE8E040), 0.45f), s.faceTop, s.faceBottom);
      c.Fill(EllipseSdf(cx + 2, 24, 5.5f, 7.5f), bud);
      c.Fill(EllipseSdf(cx + 2, 26, 3, 4), Shade(bud, 1.3f));
      break;
    }
    case 2: {  // summer: the sun, a bright golden disc in a ring of red rays
      Color rays = SunRays(s);
      for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        // The feet of the rays lie at 9.5, inside the disc of radius 10 drawn next, so no ground
        // shows between ray and disc.
        std::vector<Pt> ray{{cx + 9.5f * std::cos(a - 0.2f), cy + 9.5f * std::sin(a - 0.2f)},
                            {cx + 19.5f * std::cos(a), cy + 19.5f * std::sin(a)},
                            {cx + 9.5f * std::cos(a + 0.2f), cy + 9.5f * std::sin(a + 0.2f)}};
        c.Fill(PolygonSdf(ray), rays);
      }
      c.Fill(CircleSdf(cx, cy, 10), rays);
      // The golden disc leaves a ring of the ray colour 2.5 wide around it. The gold itself is not
      // adjusted for contrast; the ring is what sets it off from the face. The centre of the
      // gradient is moved up and left like a highlight.
      c.Fill(CircleSdf(cx, cy, 7.5f), RadialGradient(cx - 2.5f, cy - 2.5f, 10, Hex(kSunLight), Hex(kSunGold)));
      break;
    }
    case 3: {  // autumn: a falling leaf with five lobes
      Color leaf = s.dragons[0];
      std::vector<Pt> pts;
      // Ten corners at radii of 17 and 7 in turn, starting at the top, give the five lobes.
      for (int i = 0; i < 10; ++i) {
        float a = -kPi / 2 + i * kPi / 5;
        float r = i % 2 == 0 ? 17.0f : 7.0f;
        pts.push_back({cx + r * std::cos(a), cy - 2 + r * std::sin(a)});
      }
      c.Fill(PolygonSdf(pts), Legible(Mix(leaf, s.flowers[2], 0.35f), s.faceTop, s.faceBottom));
      c.Fill(PolylineSdf({{cx, cy - 2}, {cx, 60}}, 1.1f), Shade(leaf, 0.6f));
      for (int i = 0; i < 5; ++i) {
        // Steps of a fifth of a turn from the top match the long corners of the outline, so each
        // vein runs into a lobe and stops at 13 of its 17 pixels.
        float a = -kPi / 2 + i * 2 * kPi / 5;
        c.Fill(SegmentSdf({cx, cy - 2}, {cx + 13 * std::cos(a), cy - 2 + 13 * std::sin(a)}, 0.45f), Shade(leaf, 0.6f));
      }
      break;
    }
    case 4: {  // winter: a snowflake
      Color ice = s.dragons[2];
      for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3, dx = std::cos(a), dy = std::sin(a);
        c.Fill(SegmentSdf({cx, cy}, {cx + 17 * dx, cy + 17 * dy}, 1.3f), ice);
        // Two pairs of twigs on each arm: 5 long at distance 8, and 3.5 long at distance 13.
        // Comparing t with 8.0f is exact, because t takes its value from that same literal.
        for (float t : {8.0f, 13.0f}) {
          float bx = cx + t * dx, by = cy + t * dy, l = t == 8.0f ? 5.0f : 3.5f;
          // Each twig leans outwards, 0.8 radians to one side of its arm.
          for (float side : {-1.0f, 1.0f}) {
            float b = a + side * 0.8f;
            c.Fill(SegmentSdf({bx, by}, {bx + l * std::cos(b), by + l * std::sin(b)}, 0.9f), ice);
          }
        }
      }
      c.Fill(CircleSdf(cx, cy, 3), ice);
      break;
    }
  }
}

// ---- each drawing style's own honours and bonus tiles -----------------------

void DrawWind(Canvas& c, const TileStyle& s, int n) {
  switch (s.drawing) {
    case FaceDrawing::Glossy: return DrawGlossyWind(c, s, n);
    case FaceDrawing::Flat: return DrawFlatWind(c, s, n);
    case FaceDrawing::Ink: return DrawInkWind(c, s, n);
  }
}

void DrawDragon(Canvas& c, const TileStyle& s, int n) {
  switch (s.drawing) {
    case FaceDrawing::Glossy: return DrawGlossyDragon(c, s, n);
    case FaceDrawing::Flat: return DrawFlatDragon(c, s, n);
    case FaceDrawing::Ink: return DrawInkDragon(c, s, n);
  }
}

// The group's frame and mark go over every style's drawing alike.
void DrawFlower(Canvas& c, const TileStyle& s, int n) {
  // The cases break where DrawWind and DrawDragon return, because the frame and the mark below
  // still have to be drawn for every mode.
  switch (s.drawing) {
    case FaceDrawing::Glossy: DrawGlossyFlower(c, s, n); break;
    case FaceDrawing::Flat: DrawFlatFlower(c, s, n); break;
    case FaceDrawing::Ink: DrawInkFlower(c, s, n); break;
  }
  DrawGroupFrame(c, kFlowerMark);
  DrawFlowerMark(c, n);
}

void DrawSeason(Canvas& c, const TileStyle& s, int n) {
  switch (s.drawing) {
    case FaceDrawing::Glossy: DrawGlossySeason(c, s, n); break;
    case FaceDrawing::Flat: DrawFlatSeason(c, s, n); break;
    case FaceDrawing::Ink: DrawInkSeason(c, s, n); break;
  }
  // The same steps as for a flower but in the season colour, so the two groups differ even when
  // only the frame can be seen.
  DrawGroupFrame(c, kSeasonMark);
  DrawSeasonMark(c, n);
}

Color C(uint32_t hex) { return Hex(hex); }


// Fills a TileStyle from one row of the table below. Many neighbouring arguments have the same
// type, so swapping two of them compiles without a warning; keep to the order of the parameters.
TileStyle MakeStyle(const std::string& name, uint32_t top, uint32_t bottom, FaceTexture tex, uint32_t frame,
                    uint32_t light, std::array<uint32_t, 3> dots, std::array<uint32_t, 2> bamboo, uint32_t numeral,
                    uint32_t sign, uint32_t wind, std::array<uint32_t, 3> dragons, std::array<uint32_t, 4> flowers,
                    uint32_t leaf, FaceDrawing drawing, FontId font) {
  TileStyle s;
  s.name = name;
  // The face colours must be set before the contrast step at the end, which measures against them.
  s.faceTop = C(top);
  s.faceBottom = C(bottom);
  s.texture = tex;
  s.frame = C(frame);
  s.light = C(light);
  for (int i = 0; i < 3; ++i) s.dots[i] = C(dots[i]);
  for (int i = 0; i < 2; ++i) s.bamboo[i] = C(bamboo[i]);
  s.numeral = C(numeral);
  s.sign = C(sign);
  s.wind = C(wind);
  for (int i = 0; i < 3; ++i) s.dragons[i] = C(dragons[i]);
  for (int i = 0; i < 4; ++i) s.flowers[i] = C(flowers[i]);
  s.leaf = C(leaf);
  s.drawing = drawing;
  // Every glyph colour keeps a readable contrast with the whole face.
  auto legible = [&](Color& col) { col = Legible(col, s.faceTop, s.faceBottom); };
  // Only colours used for glyphs are adjusted; face, frame and light stay as given. The finished
  // style can therefore hold a darker or lighter shade than the number in the table.
  for (Color& col : s.dots) legible(col);
  for (Color& col : s.bamboo) legible(col);
  for (Color& col : s.dragons) legible(col);
  for (Color& col : s.flowers) legible(col);
  legible(s.numeral);
  legible(s.sign);
  legible(s.wind);
  legible(s.leaf);
  s.letterFont = font;
  return s;
}

}  // namespace

// Built once, on first use. The order matters in one place: TileStyleNamed falls back to the first
// entry.
const std::vector<TileStyle>& TileStyles() {
  static const std::vector<TileStyle> styles = {
      // Warm maple with ink colours: the default set.
      MakeStyle("WoodT", 0xF3E2C0, 0xE2C79A, FaceTexture::WoodGrain, 0x8A5A2B, 0xFBF3E2,
                {0x1F4E8C, 0x2E7D32, 0xC62828}, {0x2E7D32, 0xC62828}, 0x1A1A1A, 0xB71C1C, 0x1A1A1A,
                {0xC62828, 0x2E7D32, 0x1F4E8C}, {0xD81B60, 0x8E24AA, 0xF9A825, 0x00838F}, 0x388E3C, FaceDrawing::Glossy,
                FontId::SerifBold),
      // Cream with deep greens and gold.
      MakeStyle("brannoc", 0xF7F4E3, 0xE4E6C8, FaceTexture::Paper, 0x2F6B3A, 0xFFFDF0,
                {0x1B5E20, 0xB8860B, 0x8B1A1A}, {0x1B5E20, 0xA31515}, 0x123D1A, 0x8B1A1A, 0x1B4D2A,
                {0xA31515, 0x1B5E20, 0x2A4D8F}, {0xC2185B, 0x6A1B9A, 0xE0A100, 0x1565C0}, 0x2E7D32, FaceDrawing::Flat,
                FontId::LiberationSerifBold),
      // Soft rose and lavender.
      MakeStyle("dellwyn", 0xFCEFF4, 0xF1DCEA, FaceTexture::Plain, 0xB0608A, 0xFFF8FB,
                {0x7B3FA0, 0x2F8F83, 0xD0355B}, {0x1F7068, 0xB8203F}, 0x4A2456, 0xD0355B, 0x6A2C70,
                {0xD0355B, 0x2F8F83, 0x4E5FB5}, {0xE05588, 0x9B4DCA, 0xF0A020, 0x3A7BD5}, 0x4CAF7A, FaceDrawing::Ink,
                FontId::Serif),
      // Dark slate with gold and silver.
      MakeStyle("kestovar", 0x3A4450, 0x232A33, FaceTexture::Marble, 0xC9A545, 0x2B323C,
                {0xE8C14A, 0x7FC4E8, 0xF06A4A}, {0x7ED07A, 0xF06A4A}, 0xF2E6C2, 0xF06A4A, 0xF2E6C2,
                {0xFF5A4A, 0x6EDC7A, 0x8CC8FF}, {0xFF7FAF, 0xC792FF, 0xFFD54A, 0x6FE3E3}, 0x6EC46E, FaceDrawing::Glossy,
                FontId::SansBold),
      // Royal blue and gold on white porcelain.
      MakeStyle("Mirabek", 0xFFFFFF, 0xE8EEF8, FaceTexture::Plain, 0x1A3F8F, 0xFFFFFF,
                {0x1A3F8F, 0xC08A10, 0xB3202A}, {0x1A3F8F, 0xB3202A}, 0x0E2560, 0xB3202A, 0x0E2560,
                {0xB3202A, 0x15803A, 0x1A3F8F}, {0xD0407A, 0x6B3FB0, 0xE3A010, 0x1F7FC0}, 0x2E8B57, FaceDrawing::Glossy,
                FontId::SerifBold),
      // Pale ice blue with navy and teal.
      MakeStyle("ulvenor", 0xEAF6FB, 0xCFE6F2, FaceTexture::Paper, 0x2B6A8A, 0xF7FCFF,
                {0x12467A, 0x138A8A, 0xC24040}, {0x138A8A, 0xC24040}, 0x0D2E4F, 0xC24040, 0x0D2E4F,
                {0xC24040, 0x13804F, 0x1B5FA8}, {0xD45D8C, 0x7A52C7, 0xE8A317, 0x2098C8}, 0x2F9E6E, FaceDrawing::Ink,
                FontId::Sans),
      // Sand with terracotta and umber.
      MakeStyle("tornabe", 0xF5E6CC, 0xE6CDA3, FaceTexture::Paper, 0xA0522D, 0xFFF6E6,
                {0xA0401F, 0x5C7A29, 0x2F4F7F}, {0x5C7A29, 0xA0401F}, 0x4A2A12, 0xA0401F, 0x5A3215,
                {0xB23A1E, 0x4E7A22, 0x2F4F7F}, {0xC8466E, 0x8A4FA0, 0xD99A1E, 0x2E7F9A}, 0x6B8E23, FaceDrawing::Flat,
                FontId::LiberationSerifBold),
      // Pale jade with forest green and crimson.
      MakeStyle("quendril", 0xE6F2E4, 0xCBE0C6, FaceTexture::Marble, 0x2F5D3A, 0xF4FAF2,
                {0x2F5D3A, 0x9C1F2E, 0x2C4F8A}, {0x2F5D3A, 0x9C1F2E}, 0x15301C, 0x9C1F2E, 0x15301C,
                {0x9C1F2E, 0x1E6B34, 0x2C4F8A}, {0xC72C6A, 0x7B3AA8, 0xD49A00, 0x237A9C}, 0x3C8C4A, FaceDrawing::Ink,
                FontId::Condensed),
      // Night purple with bright glyphs.
      MakeStyle("nimbrel", 0x3B2566, 0x1E1240, FaceTexture::Stars, 0xB9A2FF, 0x2A1A4E,
                {0x7FD8FF, 0xFFD166, 0xFF6B9A}, {0x86E08A, 0xFF6B9A}, 0xF3EDFF, 0xFF6B9A, 0xF3EDFF,
                {0xFF5C7A, 0x6EE08A, 0x7FD8FF}, {0xFF8FC0, 0xCFA0FF, 0xFFD166, 0x7FE8E0}, 0x6ED07A, FaceDrawing::Flat,
                FontId::SansBold),
  };
  return styles;
}

// Names are compared exactly, including case: "Mirabek" is found, "mirabek" is not. An unknown
// name gives the first style, WoodT, and no error. The reference points into the static table and
// stays valid.
const TileStyle& TileStyleNamed(const std::string& name) {
  for (const TileStyle& s : TileStyles())
    if (s.name == name) return s;
  return TileStyles().front();
}

// The layout of the sheet: suit letter, number, column and row of each face. R, V and A fill rows
// 0 to 2. Row 3 holds the seasons in columns 0 to 3 and the winds in 4 to 7; row 4 holds the
// flowers in 0 to 3 and the dragons in 4 to 6. That makes 42 faces.
const std::vector<FaceCell>& SheetCells() {
  static const std::vector<FaceCell> cells = [] {
    std::vector<FaceCell> v;
    for (int n = 1; n <= 9; ++n) v.push_back({'R', n, n - 1, 0});
    for (int n = 1; n <= 9; ++n) v.push_back({'V', n, n - 1, 1});
    for (int n = 1; n <= 9; ++n) v.push_back({'A', n, n - 1, 2});
    for (int n = 1; n <= 4; ++n) v.push_back({'S', n, n - 1, 3});
    // n + 3 puts the first wind in column 4, straight after the four seasons; the dragons follow
    // the flowers in the same way.
    for (int n = 1; n <= 4; ++n) v.push_back({'W', n, n + 3, 3});
    for (int n = 1; n <= 4; ++n) v.push_back({'F', n, n - 1, 4});
    for (int n = 1; n <= 3; ++n) v.push_back({'D', n, n + 3, 4});
    return v;
  }();
  return cells;
}

Canvas DrawBlankFace(const TileStyle& style) {
  Canvas c(kFaceWidth, kFaceHeight, Rgb(0, 0, 0));
  DrawGround(c, style);
  return c;
}

// digit runs from 1 to 9 for R, V and A, from 1 to 4 for W, F and S, and from 1 to 3 for D. Winds,
// flowers and seasons rely on that range. An unknown suit letter gives the blank ground.
Canvas DrawFace(const TileStyle& style, char suit, int digit) {
  Canvas c = DrawBlankFace(style);
  switch (suit) {
    case 'R': DrawDots(c, style, digit); break;
    case 'V': DrawBamboos(c, style, digit); break;
    case 'A': DrawCharacters(c, style, digit); break;
    case 'W': DrawWind(c, style, digit); break;
    case 'D': DrawDragon(c, style, digit); break;
    case 'F': DrawFlower(c, style, digit); break;
    case 'S': DrawSeason(c, style, digit); break;
  }
  return c;
}

// Nine columns by five rows of faces, without gaps, so a face's place follows from its column and
// row alone.
Canvas DrawTileSheet(const TileStyle& style) {
  // Unused places of rows 3 and 4 keep the plain face ground.
  Canvas sheet(9 * kFaceWidth, 5 * kFaceHeight, Rgb(0, 0, 0));
  Canvas blank = DrawBlankFace(style);
  // Both rows are filled completely and most places are then painted over. Left blank are column 8
  // of row 3 and columns 7 and 8 of row 4.
  for (int row = 3; row <= 4; ++row)
    for (int col = 0; col < 9; ++col) sheet.CopyBlock(blank, 0, 0, kFaceWidth, kFaceHeight, col * kFaceWidth, row * kFaceHeight);
  for (const FaceCell& f : SheetCells()) {
    Canvas face = DrawFace(style, f.suit, f.digit);
    // The second dragon, for example, has column 5 and row 4, so its top-left corner is at 5 face
    // widths and 4 face heights.
    sheet.CopyBlock(face, 0, 0, kFaceWidth, kFaceHeight, f.column * kFaceWidth, f.row * kFaceHeight);
  }
  return sheet;
}

}  // namespace gen
