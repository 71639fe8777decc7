// The ink style's own bird, dragons, winds, flowers and seasons: thin
// outlines and brush lines on the bare face.
#include <cmath>
#include <string>
#include <vector>

#include "assets/generator/Honours.h"
#include "assets/generator/Text.h"

namespace gen {
namespace {

constexpr float kLine = 1.0f;  // half the width of an ink line

// The outline of a pointed leaf (or petal) from (x, y) along angle.
void LeafOutline(Canvas& c, float x, float y, float angle, float len, float width, Color col) {
  float dx = std::cos(angle), dy = std::sin(angle);
  std::vector<Pt> pts;
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.0f, w = std::sin(t * kPi) * width / 2;
    pts.push_back({x + dx * len * t - dy * w, y + dy * len * t + dx * w});
  }
  for (int i = 11; i >= 1; --i) {
    float t = i / 12.0f, w = std::sin(t * kPi) * width / 2;
    pts.push_back({x + dx * len * t + dy * w, y + dy * len * t - dx * w});
  }
  c.Fill(RingSdf(PolygonSdf(pts), kLine * 0.8f), col);
}

void Line(Canvas& c, std::vector<Pt> pts, Color col, float half = kLine) { c.Fill(PolylineSdf(pts, half), col); }

// A thin snow star of six arms.
void SnowStar(Canvas& c, float cx, float cy, float r, Color col) {
  for (int i = 0; i < 3; ++i) {
    float a = i * kPi / 3 + kPi / 2;
    Line(c, {{cx - r * std::cos(a), cy - r * std::sin(a)}, {cx + r * std::cos(a), cy + r * std::sin(a)}}, col, 0.9f);
  }
}

float WindAngle(int n) {
  static const float angles[] = {0, kPi / 2, kPi, -kPi / 2};
  return angles[n - 1];
}

}  // namespace

// A bird drawn in outline on a slanting branch, facing left.
void DrawInkBird(Canvas& c, const TileStyle& s) {
  Color body = s.bamboo[0], red = s.dragons[0];
  Line(c, {{47, 57}, {30, 51}, {9, 47}}, Legible(s.leaf, s.faceTop, s.faceBottom), 1.2f);
  c.Fill(RingSdf(EllipseSdf(25, 37, 10, 7), kLine), body);
  c.Fill(RingSdf(CircleSdf(15, 27, 5), kLine), body);
  Line(c, {{29, 32}, {38, 36}, {44, 44}}, body);
  Line(c, {{33, 40}, {45, 49}}, body);
  Line(c, {{31, 43}, {42, 52}}, body);
  c.Fill(PolygonSdf({{10.5f, 25.5f}, {5, 28}, {10.5f, 29.5f}}), red);
  c.Fill(CircleSdf(14, 26, 1.3f), red);
  Line(c, {{22, 44}, {21, 50}}, body, 0.8f);
  Line(c, {{27, 44}, {27, 50}}, body, 0.8f);
}

void DrawInkDragon(Canvas& c, const TileStyle& s, int n) {
  if (n == 1) {  // a dragon coiled in a seal
    Color red = s.dragons[0];
    c.Fill(RingSdf(CircleSdf(27, 34, 19), kLine), red);
    std::vector<Pt> coil;
    for (int i = 0; i <= 60; ++i) {
      float t = i / 60.0f, a = t * 5 * kPi, r = 2 + 13 * t;
      coil.push_back({27 + r * std::cos(a), 34 + r * std::sin(a)});
    }
    Line(c, coil, red, 1.1f);
    c.Fill(CircleSdf(27, 34, 2.2f), red);
  } else if (n == 2) {  // three flames rising from a bowl
    Color green = s.dragons[1];
    Line(c, {{13, 50}, {20, 57}, {34, 57}, {41, 50}}, green);
    LeafOutline(c, 27, 52, -kPi / 2, 34, 11, green);
    LeafOutline(c, 25, 52, -kPi / 2 - 0.5f, 22, 8, green);
    LeafOutline(c, 29, 52, -kPi / 2 + 0.5f, 22, 8, green);
  } else {  // a mirror: two thin ovals and four ticks
    Color blue = s.dragons[2];
    c.Fill(RingSdf(EllipseSdf(27, 34, 15, 21), kLine), blue);
    c.Fill(RingSdf(EllipseSdf(27, 34, 10, 15), kLine * 0.8f), blue);
    for (float a : {0.0f, kPi / 2, kPi, -kPi / 2})
      Line(c, {{27 + 9 * std::cos(a) * 0.6f, 34 + 9 * std::sin(a)}, {27 + 4 * std::cos(a) * 0.6f, 34 + 4 * std::sin(a)}}, blue);
  }
}

// The wind's letter in a thin seal, over a long arrow to its quarter.
void DrawInkWind(Canvas& c, const TileStyle& s, int n) {
  static const char* letters[] = {"E", "S", "W", "N"};
  c.Fill(RingSdf(RoundRectSdf(12, 10, 42, 40, 2), 0.8f), s.wind);
  DrawTextCentered(c, s.letterFont, letters[n - 1], 24, 27, 25, s.wind);
  float a = WindAngle(n), dx = std::cos(a), dy = std::sin(a);
  Pt tip{27 + 10 * dx, 53 + 8 * dy}, tail{27 - 10 * dx, 53 - 8 * dy};
  Line(c, {tail, tip}, s.wind);
  Line(c, {{tip.x - 5 * dx - 4 * dy, tip.y - 5 * dy + 4 * dx}, tip, {tip.x - 5 * dx + 4 * dy, tip.y - 5 * dy - 4 * dx}},
       s.dragons[0]);
}

// A branch across the face, the flower drawn in outline at its tip.
void DrawInkFlower(Canvas& c, const TileStyle& s, int n) {
  Color col = s.flowers[n - 1];
  Line(c, {{44, 61}, {30, 50}, {20, 42}}, s.leaf, 1.1f);
  LeafOutline(c, 33, 53, -0.3f, 11, 5, s.leaf);
  const float cx = 20, cy = 30;
  switch (n) {
    case 1:  // plum: five round petals
      for (int i = 0; i < 5; ++i) {
        float a = -kPi / 2 + i * 2 * kPi / 5;
        c.Fill(RingSdf(CircleSdf(cx + 6 * std::cos(a), cy + 6 * std::sin(a), 4.2f), kLine * 0.8f), col);
      }
      c.Fill(CircleSdf(cx, cy, 1.6f), col);
      break;
    case 2:  // orchid: long petals and leaves
      for (float a : {-kPi / 2, -kPi / 2 - 1.9f, -kPi / 2 + 1.9f}) LeafOutline(c, cx, cy, a, 13, 6, col);
      Line(c, {{12, 60}, {14, 46}, {22, 36}}, s.leaf);
      break;
    case 3:  // chrysanthemum: a ring of fine strokes
      for (int i = 0; i < 16; ++i) {
        float a = i * kPi / 8;
        Line(c, {{cx + 4 * std::cos(a), cy + 4 * std::sin(a)}, {cx + 12 * std::cos(a), cy + 12 * std::sin(a)}}, col, 0.85f);
      }
      c.Fill(RingSdf(CircleSdf(cx, cy, 3), 0.8f), col);
      break;
    case 4:  // lotus on a ripple
      LeafOutline(c, cx, cy + 8, -kPi / 2, 18, 8, col);
      LeafOutline(c, cx - 1, cy + 8, -kPi / 2 - 0.7f, 14, 7, col);
      LeafOutline(c, cx + 1, cy + 8, -kPi / 2 + 0.7f, 14, 7, col);
      Line(c, {{8, 41}, {13, 39}, {19, 41}, {25, 39}, {31, 41}}, col, 0.8f);
      break;
  }
}

void DrawInkSeason(Canvas& c, const TileStyle& s, int n) {
  const float cx = 26, cy = 38;
  switch (n) {
    case 1: {  // spring: blades of grass round an opening bud
      Color bud = Legible(Mix(s.flowers[0], s.flowers[2], 0.3f), s.faceTop, s.faceBottom);
      Line(c, {{cx, 61}, {cx - 2, 45}, {cx - 9, 30}}, s.leaf, 1.2f);
      Line(c, {{cx + 2, 61}, {cx + 6, 48}, {cx + 15, 40}}, s.leaf, 1.2f);
      Line(c, {{cx - 3, 61}, {cx - 10, 52}, {cx - 16, 48}}, s.leaf, 1.2f);
      LeafOutline(c, cx - 9, 30, -kPi / 2 - 0.3f, 14, 8, bud);
      c.Fill(EllipseSdf(cx - 9.6f, 22, 2, 3.5f), bud);
      break;
    }
    case 2: {  // summer: a small gold disc, a thin ring round it and long fine rays
      Color rays = SunRays(s);
      for (int i = 0; i < 16; ++i) {
        float a = (i + 0.5f) * kPi / 8, r1 = i % 2 == 0 ? 20.0f : 16.5f;
        Line(c, {{cx + 10.5f * std::cos(a), cy + 10.5f * std::sin(a)}, {cx + r1 * std::cos(a), cy + r1 * std::sin(a)}}, rays,
             1.1f);
      }
      c.Fill(RingSdf(CircleSdf(cx, cy, 7.5f), kLine), rays);
      c.Fill(CircleSdf(cx, cy, 5.5f), rays);
      c.Fill(CircleSdf(cx, cy, 4.2f), RadialGradient(cx - 1.5f, cy - 1.5f, 5, Hex(kSunLight), Hex(kSunGold)));
      break;
    }
    case 3: {  // autumn: a ginkgo leaf, its fan in outline
      Color leaf = Legible(Mix(s.dragons[0], s.flowers[2], 0.35f), s.faceTop, s.faceBottom);
      std::vector<Pt> fan{{cx, cy + 6}};
      for (int i = 0; i <= 10; ++i) {
        float a = -kPi / 2 - 1.1f + i * 0.22f;
        fan.push_back({cx + 20 * std::cos(a), cy + 6 + 20 * std::sin(a) + (i == 5 ? 3.0f : 0.0f)});
      }
      c.Fill(RingSdf(PolygonSdf(fan), kLine), leaf);
      for (float a : {-kPi / 2 - 0.6f, -kPi / 2, -kPi / 2 + 0.6f})
        Line(c, {{cx, cy + 6}, {cx + 14 * std::cos(a), cy + 6 + 14 * std::sin(a)}}, leaf, 0.8f);
      Line(c, {{cx, cy + 6}, {cx + 3, 61}}, leaf);
      break;
    }
    case 4: {  // winter: snow stars falling
      Color ice = s.dragons[2];
      SnowStar(c, 20, 30, 10, ice);
      SnowStar(c, 35, 48, 7, ice);
      SnowStar(c, 15, 54, 5, ice);
      c.Fill(RingSdf(CircleSdf(20, 30, 3), 0.8f), ice);
      break;
    }
  }
}

}  // namespace gen
