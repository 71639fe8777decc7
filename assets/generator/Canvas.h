// A small floating-point RGBA canvas for drawing the game's pictures:
// anti-aliased shapes from signed distances, gradients and noise.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // channels 0..255, alpha 0..1
};
Color Rgb(int r, int g, int b, float a = 1.0f);
Color Hex(uint32_t rgb, float a = 1.0f);
Color Mix(Color x, Color y, float t);
Color Shade(Color c, float factor);  // factor < 1 darker, > 1 lighter
Color WithAlpha(Color c, float a);
// Relative luminance (0 black .. 1 white) and the contrast ratio of two
// colours (1 .. 21) as readability guidelines define them.
float Luminance(Color c);
float ContrastRatio(Color a, Color b);

struct Pt {
  float x, y;
};

// Signed distance from a point to a shape: negative inside.
using Sdf = std::function<float(float x, float y)>;
// Colour of a fill at a pixel centre.
using Paint = std::function<Color(float x, float y)>;

Sdf CircleSdf(float cx, float cy, float r);
Sdf EllipseSdf(float cx, float cy, float rx, float ry);
Sdf RoundRectSdf(float x0, float y0, float x1, float y1, float radius);
Sdf SegmentSdf(Pt a, Pt b, float halfWidth);
Sdf PolylineSdf(const std::vector<Pt>& pts, float halfWidth);
Sdf PolygonSdf(const std::vector<Pt>& pts);
Sdf RingSdf(Sdf inner, float halfWidth);  // a band around the outline of inner
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);

Paint Solid(Color c);
Paint VerticalGradient(float y0, float y1, Color top, Color bottom);
Paint RadialGradient(float cx, float cy, float r, Color inner, Color outer);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = Color{0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Premultiplied colour and alpha of one pixel.
  Color At(int x, int y) const;
  void Set(int x, int y, Color c);  // c is straight, not premultiplied
  // Source-over blend of c with coverage cov (0..1).
  void Blend(int x, int y, Color c, float cov);

  void Fill(const Sdf& shape, const Paint& paint);
  void Fill(const Sdf& shape, Color c) { Fill(shape, Solid(c)); }
  // The same, looking only at pixels inside [x0, x1) x [y0, y1).
  void Fill(const Sdf& shape, const Paint& paint, int x0, int y0, int x1, int y1);
  void Fill(const Sdf& shape, Color c, int x0, int y0, int x1, int y1) { Fill(shape, Solid(c), x0, y0, x1, y1); }
  // Fills the whole canvas (or a rectangle) without anti-aliasing.
  void FillRect(int x0, int y0, int x1, int y1, const Paint& paint);
  void FillAll(const Paint& paint) { FillRect(0, 0, width_, height_, paint); }

  // Composites src over this canvas at (dx, dy).
  void Draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);
  // Copies a block of src (no blending).
  void CopyBlock(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
  Canvas Crop(int x, int y, int w, int h) const;
  // Box-filtered resize to any smaller or larger size.
  Canvas Resized(int w, int h) const;
  // A copy of the alpha, blurred, tinted c: for soft shadows.
  Canvas Shadow(Color c, int radius) const;

  // Straight 8-bit RGB of every pixel over a background colour.
  std::vector<uint8_t> ToRgb(Color background = Color{0, 0, 0, 1}) const;
  // Straight RGB where the pixel is at least half covered, else black, and
  // the matching AND mask: black where the sprite covers, white elsewhere.
  std::vector<uint8_t> ToSpriteRgb() const;
  std::vector<uint8_t> ToMaskRgb() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<float> px_;  // premultiplied r, g, b (0..255) and a (0..1)
};

// Deterministic pseudo-random numbers (xorshift), the same on every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next();
  float Uniform();                      // [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  int Int(int lo, int hiInclusive);

 private:
  uint32_t s_;
};

// Smooth value noise that repeats every `period` units in x and y, so
// textures made from it tile without seams.
class TiledNoise {
 public:
  TiledNoise(uint32_t seed, int period);
  float At(float x, float y) const;     // 0..1
  float Fractal(float x, float y, int octaves) const;

 private:
  int period_;
  std::vector<float> lattice_;
};

}  // namespace gen
