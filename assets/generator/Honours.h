// The drawings of the bird, the dragons, the winds, the flowers and the
// seasons that each drawing style has of its own, and the few helpers they
// share with the rest of the faces.
#pragma once
#include "assets/generator/Canvas.h"
#include "assets/generator/TileFaces.h"

namespace gen {

constexpr float kPi = 3.14159265f;

// Darkens a colour on a light face, lightens it on a dark one, until it has
// the contrast a glyph needs against both ends of the face's gradient.
Color Legible(Color col, Color top, Color bottom);
// A pointed leaf (or petal) from (x, y) along angle.
void DrawLeaf(Canvas& c, float x, float y, float angle, float len, float width, Color col);
// The summer sun: its disc is bright gold on every set, ringed by rays of a
// red that stands off the face.
constexpr uint32_t kSunGold = 0xFFB820, kSunLight = 0xFFF0A0;
Color SunRays(const TileStyle& s);
// The face's own ground colour, for parts cut out of a solid shape.
Color GroundAt(const TileStyle& s, float y);

// Flat: solid, bold, geometric shapes without shading.
void DrawFlatBird(Canvas& c, const TileStyle& s);
void DrawFlatDragon(Canvas& c, const TileStyle& s, int n);
void DrawFlatWind(Canvas& c, const TileStyle& s, int n);
void DrawFlatFlower(Canvas& c, const TileStyle& s, int n);
void DrawFlatSeason(Canvas& c, const TileStyle& s, int n);

// Ink: thin outlines and brush lines.
void DrawInkBird(Canvas& c, const TileStyle& s);
void DrawInkDragon(Canvas& c, const TileStyle& s, int n);
void DrawInkWind(Canvas& c, const TileStyle& s, int n);
void DrawInkFlower(Canvas& c, const TileStyle& s, int n);
void DrawInkSeason(Canvas& c, const TileStyle& s, int n);

}  // namespace gen
