/*
 * Draws shapes from distance functions and keeps the result in floats until it is turned into
 * bytes. A shape gives the distance from a pixel centre to its outline, Fill turns that into
 * coverage, and Blend lays the paint's colour over the stored pixel. Pixels are stored
 * premultiplied while the colours passed in are straight, so a partly clear pixel read from a
 * canvas cannot go back through Set or Blend unchanged. The noise depends only on its seed, period
 * and position.
 */
#include "assets/generator/Canvas.h"

#include <algorithm>
#include <cmath>

namespace gen {

Color Rgb(int r, int g, int b, float a) { return Color{float(r), float(g), float(b), a}; }
Color Hex(uint32_t rgb, float a) {
  return Rgb((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a);
}
Color Mix(Color x, Color y, float t) {
  return Color{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
               x.a + (y.a - x.a) * t};
}
// Up to 1 scales towards black, above it moves towards white: 200 becomes 120 at 0.6 and 227.5 at
// 1.5, and from 2 on the colour is white.
Color Shade(Color c, float f) {
  auto ch = [f](float v) {
    return f <= 1 ? v * f : v + (255 - v) * std::min(1.0f, f - 1);
  };
  return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}
Color WithAlpha(Color c, float a) { return Color{c.r, c.g, c.b, a}; }

float Luminance(Color c) {
  auto linear = [](float v) {
    v /= 255;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Sdf CircleSdf(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf EllipseSdf(float cx, float cy, float rx, float ry) {
  // Distance scaled by the local gradient: close enough for anti-aliasing.
  return [=](float x, float y) {
    float nx = (x - cx) / rx, ny = (y - cy) / ry;
    float k = std::hypot(nx, ny);
    float g = std::hypot(nx / rx, ny / ry);
    // At the centre the gradient is zero and cannot be divided by.
    if (g < 1e-6f) return -std::min(rx, ry);
    return (k * k - 1) / (2 * g);
  };
}

Sdf RoundRectSdf(float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  radius = std::min({radius, hx, hy});
  return [=](float x, float y) {
    // qx and qy are measured from the corner circle's centre. For a 30 x 36 box with radius 4, the
    // middle of the right edge has qx = 4 and qy = -14, and the result is 4 + 0 - 4 = 0.
    float qx = std::fabs(x - cx) - hx + radius, qy = std::fabs(y - cy) - hy + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

static float SegmentDistance(Pt a, Pt b, float x, float y) {
  float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  float len2 = bx * bx + by * by;
  // The clamp keeps the nearest point on the segment, which gives it round ends; a segment of zero
  // length is measured as the point a.
  float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - bx * t, py - by * t);
}

Sdf SegmentSdf(Pt a, Pt b, float halfWidth) {
  return [=](float x, float y) { return SegmentDistance(a, b, x, y) - halfWidth; };
}

Sdf PolylineSdf(const std::vector<Pt>& pts, float halfWidth) {
  return [=](float x, float y) {
    // An empty list keeps this huge distance and so draws nothing; a single point becomes a dot.
    float d = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, SegmentDistance(pts[i], pts[i + 1], x, y));
    if (pts.size() == 1) d = std::hypot(x - pts[0].x, y - pts[0].y);
    return d - halfWidth;
  };
}

Sdf PolygonSdf(const std::vector<Pt>& v) {
  return [=](float x, float y) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      d = std::min(d, SegmentDistance(v[j], v[i], x, y));
      // Counts an edge when just one end lies beyond y, so a line through a vertex shared by two
      // edges does not count it twice, and the division below never meets a level edge.
      bool crosses = (v[i].y > y) != (v[j].y > y);
      if (crosses && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf RingSdf(Sdf inner, float halfWidth) {
  return [=](float x, float y) { return std::fabs(inner(x, y)) - halfWidth; };
}
Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Paint Solid(Color c) {
  return [=](float, float) { return c; };
}
Paint VerticalGradient(float y0, float y1, Color top, Color bottom) {
  return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}
Paint RadialGradient(float cx, float cy, float r, Color inner, Color outer) {
  return [=](float x, float y) {
    return Mix(inner, outer, std::clamp(std::hypot(x - cx, y - cy) / r, 0.0f, 1.0f));
  };
}

Canvas::Canvas(int width, int height, Color fill) : width_(width), height_(height) {
  px_.resize(size_t(width) * height * 4);
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = fill.r * fill.a;
    px_[i + 1] = fill.g * fill.a;
    px_[i + 2] = fill.b * fill.a;
    px_[i + 3] = fill.a;
  }
}

// No bounds check here, unlike Set and Blend.
Color Canvas::At(int x, int y) const {
  const float* p = &px_[(size_t(y) * width_ + x) * 4];
  return Color{p[0], p[1], p[2], p[3]};
}

void Canvas::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float* p = &px_[(size_t(y) * width_ + x) * 4];
  p[0] = c.r * c.a;
  p[1] = c.g * c.a;
  p[2] = c.b * c.a;
  p[3] = c.a;
}

void Canvas::Blend(int x, int y, Color c, float cov) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || cov <= 0) return;
  // Coverage acts as extra alpha: opaque 200 at coverage 0.5 over a clear pixel stores 100 with
  // alpha 0.5, which is 200 again once divided.
  float a = c.a * std::min(cov, 1.0f);
  float* p = &px_[(size_t(y) * width_ + x) * 4];
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void Canvas::Fill(const Sdf& shape, const Paint& paint) { Fill(shape, paint, 0, 0, width_, height_); }

void Canvas::Fill(const Sdf& shape, const Paint& paint, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
      float cx = x + 0.5f, cy = y + 0.5f;
      // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside; an outline
      // through the centre gives 0.5.
      float d = shape(cx, cy);
      if (d >= 0.5f) continue;
      Blend(x, y, paint(cx, cy), std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, const Paint& paint) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) Blend(x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
}

void Canvas::Draw(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.height_; ++y) {
    for (int x = 0; x < src.width_; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const float* s = &src.px_[(size_t(y) * src.width_ + x) * 4];
      float* p = &px_[(size_t(ty) * width_ + tx) * 4];
      float a = s[3] * opacity;
      // The source is already premultiplied, so its channels are scaled by opacity alone, not by
      // its alpha.
      for (int k = 0; k < 3; ++k) p[k] = s[k] * opacity + p[k] * (1 - a);
      p[3] = a + p[3] * (1 - a);
    }
  }
}

// Parts outside either canvas are skipped, so a Crop that reaches past an edge leaves those pixels
// clear.
void Canvas::CopyBlock(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int ux = sx + x, uy = sy + y, tx = dx + x, ty = dy + y;
      if (ux < 0 || uy < 0 || ux >= src.width_ || uy >= src.height_) continue;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const float* s = &src.px_[(size_t(uy) * src.width_ + ux) * 4];
      std::copy(s, s + 4, &px_[(size_t(ty) * width_ + tx) * 4]);
    }
  }
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
  Canvas out(w, h);
  out.CopyBlock(*this, x, y, w, h, 0, 0);
  return out;
}

Canvas Canvas::Resized(int w, int h) const {
  Canvas out(w, h);
  float fx = float(width_) / w, fy = float(height_) / h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The source area under this target pixel. Going from 3 to 2 wide, pixel 0 spans 0 to 1.5
      // and takes source column 0 whole and column 1 by half.
      float x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
      float acc[4] = {0, 0, 0, 0}, total = 0;
      for (int sy = int(y0); sy < std::min(height_, int(std::ceil(y1))); ++sy) {
        float wy = std::min(y1, sy + 1.0f) - std::max(y0, float(sy));
        for (int sx = int(x0); sx < std::min(width_, int(std::ceil(x1))); ++sx) {
          float wx = std::min(x1, sx + 1.0f) - std::max(x0, float(sx));
          float wgt = wx * wy;
          const float* s = &px_[(size_t(sy) * width_ + sx) * 4];
          // Averaging premultiplied values keeps clear pixels from tinting the edges.
          for (int k = 0; k < 4; ++k) acc[k] += s[k] * wgt;
          total += wgt;
        }
      }
      float* p = &out.px_[(size_t(y) * w + x) * 4];
      for (int k = 0; k < 4; ++k) p[k] = total > 0 ? acc[k] / total : 0;
    }
  }
  return out;
}

Canvas Canvas::Shadow(Color c, int radius) const {
  Canvas out(width_, height_);
  std::vector<float> a(size_t(width_) * height_), tmp(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = px_[i * 4 + 3];
  // Blurring along the rows and then the columns gives the same result as a square blur with far
  // fewer samples.
  auto blur = [&](bool horizontal) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        float sum = 0;
        int n = 0;
        for (int k = -radius; k <= radius; ++k) {
          int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
          if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) sum += a[size_t(sy) * width_ + sx];
          // Samples off the canvas count as clear, so the shadow fades towards the border; nothing
          // is drawn beyond it.
          ++n;
        }
        tmp[size_t(y) * width_ + x] = sum / n;
      }
    }
    // The next pass must read this pass's result.
    a.swap(tmp);
  };
  if (radius > 0) {
    blur(true);
    blur(false);
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(x, y, WithAlpha(c, c.a * a[size_t(y) * width_ + x]));
  return out;
}

static uint8_t ToByte(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

std::vector<uint8_t> Canvas::ToRgb(Color bg) const {
  std::vector<uint8_t> out(size_t(width_) * height_ * 3);
  for (size_t i = 0; i < size_t(width_) * height_; ++i) {
    const float* p = &px_[i * 4];
    for (int k = 0; k < 3; ++k) {
      float bgc = k == 0 ? bg.r : k == 1 ? bg.g : bg.b;
      out[i * 3 + k] = ToByte(p[k] + bgc * (1 - p[3]));
    }
  }
  return out;
}

std::vector<uint8_t> Canvas::ToSpriteRgb() const {
  std::vector<uint8_t> out(size_t(width_) * height_ * 3, 0);
  for (size_t i = 0; i < size_t(width_) * height_; ++i) {
    const float* p = &px_[i * 4];
    // The same 0.5 limit as in ToMaskRgb, so sprite and mask agree on each pixel; it also keeps
    // the divisor away from zero.
    if (p[3] < 0.5f) continue;
    for (int k = 0; k < 3; ++k) out[i * 3 + k] = ToByte(p[k] / p[3]);
  }
  return out;
}

std::vector<uint8_t> Canvas::ToMaskRgb() const {
  std::vector<uint8_t> out(size_t(width_) * height_ * 3, 255);
  for (size_t i = 0; i < size_t(width_) * height_; ++i)
    if (px_[i * 4 + 3] >= 0.5f) out[i * 3] = out[i * 3 + 1] = out[i * 3 + 2] = 0;
  return out;
}

// A state of zero would stay zero forever, which is why the constructor replaces a zero seed.
uint32_t Rng::Next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}
// Takes the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and 1 is never reached.
float Rng::Uniform() { return (Next() >> 8) * (1.0f / 16777216.0f); }
// Both ends are included: Int(1, 6) adds a remainder of 0 to 5 to 1. The upper end must not be
// below the lower.
int Rng::Int(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }

TiledNoise::TiledNoise(uint32_t seed, int period) : period_(period) {
  Rng rng(seed);
  lattice_.resize(size_t(period) * period);
  for (float& v : lattice_) v = rng.Uniform();
}

float TiledNoise::At(float x, float y) const {
  // C++ gives a negative remainder for a negative v: with period 8, -1 stays -1 and the added
  // period makes it 7.
  auto wrap = [this](int v) { return ((v % period_) + period_) % period_; };
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  float sx = smooth(fx), sy = smooth(fy);
  auto L = [&](int cx, int cy) { return lattice_[size_t(wrap(cy)) * period_ + wrap(cx)]; };
  float top = L(ix, iy) + (L(ix + 1, iy) - L(ix, iy)) * sx;
  float bottom = L(ix, iy + 1) + (L(ix + 1, iy + 1) - L(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}

float TiledNoise::Fractal(float x, float y, int octaves) const {
  float sum = 0, amp = 1, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += At(x * f, y * f) * amp;
    norm += amp;
    amp *= 0.5f;
    // Doubling fits whole repeats into the period, so the sum still tiles.
    f *= 2;
  }
  // Brings the sum back to 0..1: three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is
  // needed.
  return sum / norm;
}

}  // namespace gen
