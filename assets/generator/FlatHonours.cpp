// The flat style's own bird, dragons, winds, flowers and seasons: solid
// shapes in one colour each, with parts cut out in the face's ground.
#include <cmath>
#include <string>
#include <vector>

#include "assets/generator/Honours.h"
#include "assets/generator/Text.h"

namespace gen {
namespace {

// A regular polygon of n corners around (cx, cy), the first at angle turn.
std::vector<Pt> Regular(float cx, float cy, float r, int n, float turn) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) {
    float a = turn + i * 2 * kPi / n;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A solid arrow head at (x, y) pointing along angle.
void Arrow(Canvas& c, float x, float y, float angle, float size, Color col) {
  float dx = std::cos(angle), dy = std::sin(angle);
  c.Fill(PolygonSdf({{x + dx * size, y + dy * size},
                     {x - dx * size * 0.6f - dy * size * 0.8f, y - dy * size * 0.6f + dx * size * 0.8f},
                     {x - dx * size * 0.6f + dy * size * 0.8f, y - dy * size * 0.6f - dx * size * 0.8f}}),
         col);
}

// East, south, west, north as angles on the face.
float WindAngle(int n) {
  static const float angles[] = {0, kPi / 2, kPi, -kPi / 2};
  return angles[n - 1];
}

}  // namespace

// A bird in flight, its wings raised: no perch, unlike the glossy bird.
void DrawFlatBird(Canvas& c, const TileStyle& s) {
  Color body = s.bamboo[0], red = s.dragons[0], cut = GroundAt(s, 34);
  c.Fill(PolygonSdf({{21, 36}, {10, 13}, {19, 14}, {31, 34}}), body);
  c.Fill(PolygonSdf({{27, 35}, {33, 9}, {41, 14}, {35, 35}}), body);
  c.Fill(EllipseSdf(26, 39, 13, 6.5f), body);
  c.Fill(PolygonSdf({{16, 38}, {6, 32}, {8, 47}}), body);
  c.Fill(CircleSdf(39, 34, 6), body);
  c.Fill(PolygonSdf({{44, 31.5f}, {50, 35}, {44, 37.5f}}), red);
  c.Fill(SegmentSdf({21, 36}, {31, 34}, 0.7f), cut);
  c.Fill(CircleSdf(40.5f, 33, 1.4f), cut);
  c.Fill(PolygonSdf({{22, 45}, {27, 45}, {24.5f, 52}}), red);
}

void DrawFlatDragon(Canvas& c, const TileStyle& s, int n) {
  if (n == 1) {  // its sign in a bold red ring
    Color red = s.dragons[0];
    c.Fill(RingSdf(CircleSdf(27, 34, 16), 2.2f), red);
    c.Fill(RingSdf(RoundRectSdf(19, 28, 35, 40, 1), 1.6f), red);
    c.Fill(RoundRectSdf(25.3f, 20, 28.7f, 48, 1), red);
  } else if (n == 2) {  // a solid flame in a bold green diamond
    Color green = s.dragons[1];
    c.Fill(RingSdf(PolygonSdf({{27, 10}, {46, 34}, {27, 58}, {8, 34}}), 2.0f), green);
    DrawLeaf(c, 27, 46, -kPi / 2, 22, 10, green);
    DrawLeaf(c, 26, 47, -kPi / 2 - 0.7f, 12, 6, green);
    DrawLeaf(c, 28, 47, -kPi / 2 + 0.7f, 12, 6, green);
  } else {  // a bold square frame round a solid diamond
    Color blue = s.dragons[2];
    c.Fill(RingSdf(RoundRectSdf(12, 17, 42, 51, 1.5f), 2.0f), blue);
    c.Fill(PolygonSdf({{27, 25}, {35, 34}, {27, 43}, {19, 34}}), blue);
    for (float x : {12.0f, 42.0f})
      for (float y : {17.0f, 51.0f}) c.Fill(CircleSdf(x, y, 3.5f), blue);
  }
}

// The wind's letter cut out of a solid disc, and an arrow to its quarter.
void DrawFlatWind(Canvas& c, const TileStyle& s, int n) {
  static const char* letters[] = {"E", "S", "W", "N"};
  c.Fill(CircleSdf(27, 28, 16), s.wind);
  DrawTextCentered(c, s.letterFont, letters[n - 1], 24, 27, 28, GroundAt(s, 28));
  float a = WindAngle(n);
  c.Fill(SegmentSdf({27 - 7 * std::cos(a), 54 - 7 * std::sin(a)}, {27 + 3 * std::cos(a), 54 + 3 * std::sin(a)}, 1.6f),
         s.wind);
  Arrow(c, 27 + 4 * std::cos(a), 54 + 4 * std::sin(a), a, 5.5f, s.dragons[0]);
}

// A flower in a pot: its head a bold geometric emblem.
void DrawFlatFlower(Canvas& c, const TileStyle& s, int n) {
  Color col = s.flowers[n - 1], cut = GroundAt(s, 28);
  c.Fill(RoundRectSdf(25.6f, 32, 28.4f, 54, 1), s.leaf);
  c.Fill(PolygonSdf({{27, 47}, {15, 39}, {18, 49}}), s.leaf);
  c.Fill(PolygonSdf({{27, 43}, {39, 36}, {36, 46}}), s.leaf);
  c.Fill(PolygonSdf({{16, 53}, {38, 53}, {35, 61}, {19, 61}}), s.wind);
  const float cx = 25, cy = 25;
  switch (n) {
    case 1:  // plum: five round petals round a cut-out eye
      for (const Pt& p : Regular(cx, cy, 6, 5, -kPi / 2)) c.Fill(CircleSdf(p.x, p.y, 5), col);
      c.Fill(CircleSdf(cx, cy, 2.5f), cut);
      break;
    case 2:  // orchid: three kite petals
      for (const Pt& p : Regular(cx, cy, 11, 3, -kPi / 2)) {
        float mx = (p.x + cx) / 2, my = (p.y + cy) / 2, nx = -(p.y - cy) * 0.35f, ny = (p.x - cx) * 0.35f;
        c.Fill(PolygonSdf({{cx, cy}, {mx + nx, my + ny}, p, {mx - nx, my - ny}}), col);
      }
      c.Fill(CircleSdf(cx, cy, 2.2f), cut);
      break;
    case 3:  // chrysanthemum: a wheel of bars
      for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        c.Fill(SegmentSdf({cx + 4 * std::cos(a), cy + 4 * std::sin(a)}, {cx + 11 * std::cos(a), cy + 11 * std::sin(a)}, 1.4f),
               col);
      }
      c.Fill(CircleSdf(cx, cy, 3.5f), col);
      break;
    case 4:  // lotus: three points over a bowl
      c.Fill(Subtract(CircleSdf(cx, cy, 10), RoundRectSdf(cx - 11, cy - 11, cx + 11, cy, 0)), col);
      for (float dx : {-7.0f, 0.0f, 7.0f})
        c.Fill(PolygonSdf({{cx + dx - 4, cy + 1}, {cx + dx, cy - (dx == 0 ? 13.0f : 9.0f)}, {cx + dx + 4, cy + 1}}), col);
      break;
  }
}

void DrawFlatSeason(Canvas& c, const TileStyle& s, int n) {
  const float cx = 26, cy = 38;
  Color cut = GroundAt(s, cy);
  switch (n) {
    case 1: {  // spring: a tulip
      Color bud = Legible(Mix(s.flowers[0], s.flowers[2], 0.3f), s.faceTop, s.faceBottom);
      c.Fill(RoundRectSdf(cx - 1.4f, 34, cx + 1.4f, 60, 1), s.leaf);
      c.Fill(PolygonSdf({{cx, 58}, {cx - 12, 42}, {cx - 4, 58}}), s.leaf);
      c.Fill(PolygonSdf({{cx, 54}, {cx + 11, 40}, {cx + 4, 56}}), s.leaf);
      c.Fill(Union(CircleSdf(cx, 28, 8), RoundRectSdf(cx - 8, 18, cx + 8, 28, 0)), bud);
      c.Fill(PolygonSdf({{cx - 8.5f, 19}, {cx - 4, 13}, {cx, 19}, {cx + 4, 13}, {cx + 8.5f, 19}}), bud);
      c.Fill(SegmentSdf({cx, 21}, {cx, 33}, 0.7f), cut);
      break;
    }
    case 2: {  // summer: a gold disc inside a bold ring and its bars
      Color rays = SunRays(s);
      for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        c.Fill(SegmentSdf({cx + 15.5f * std::cos(a), cy + 15.5f * std::sin(a)}, {cx + 20 * std::cos(a), cy + 20 * std::sin(a)},
                          2.4f),
               rays);
      }
      c.Fill(RingSdf(CircleSdf(cx, cy, 12.2f), 1.3f), rays);
      c.Fill(CircleSdf(cx, cy, 8.5f), Hex(kSunGold));
      c.Fill(CircleSdf(cx, cy, 4.5f), Hex(kSunLight));
      break;
    }
    case 3: {  // autumn: a round leaf with its veins cut out
      Color leaf = Legible(Mix(s.dragons[0], s.flowers[2], 0.35f), s.faceTop, s.faceBottom);
      c.Fill(EllipseSdf(cx, cy - 3, 12, 17), leaf);
      c.Fill(SegmentSdf({cx, cy - 16}, {cx, 60}, 0.9f), cut);
      for (int i = 0; i < 3; ++i) {
        float y = cy - 10 + i * 7;
        c.Fill(SegmentSdf({cx, y + 4}, {cx - 8, y - 1}, 0.7f), cut);
        c.Fill(SegmentSdf({cx, y + 4}, {cx + 8, y - 1}, 0.7f), cut);
      }
      c.Fill(SegmentSdf({cx, cy + 14}, {cx, 60}, 1.2f), leaf);
      break;
    }
    case 4: {  // winter: a hexagon of ice with a star cut out
      c.Fill(PolygonSdf(Regular(cx, cy, 17, 6, kPi / 6)), s.dragons[2]);
      for (int i = 0; i < 3; ++i) {
        float a = i * kPi / 3 + kPi / 2;
        c.Fill(SegmentSdf({cx - 12 * std::cos(a), cy - 12 * std::sin(a)}, {cx + 12 * std::cos(a), cy + 12 * std::sin(a)}, 1.2f),
               cut);
      }
      c.Fill(CircleSdf(cx, cy, 3), cut);
      break;
    }
  }
}

}  // namespace gen
