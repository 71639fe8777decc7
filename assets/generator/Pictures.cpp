// Pictures copied whole: the wood skin, the start-up splash and the board
// backgrounds with their chooser previews.
#include <algorithm>
#include <cmath>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"
#include "assets/generator/Text.h"
#include "assets/generator/TileFaces.h"

namespace gen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBoardW = 933, kBoardH = 677;
constexpr int kPreviewW = 213, kPreviewH = 153;

void WriteJpeg(const std::string& root, const std::string& path, const Canvas& c) {
  WriteOutput(root, path, EncodeJpeg(c.Width(), c.Height(), c.ToRgb(), 92));
}

// Wood grain that repeats every 256 pixels both ways: every sine has a whole
// number of periods over the tile and the noise lattice wraps. The grain runs
// along x and barely changes across it, so panels that each start the skin at
// their own left edge meet without a seam; its light and dark stay in a narrow
// band where black text and the bright labels both stay readable.
Canvas DrawWood() {
  const int n = 256;
  Canvas c(n, n);
  TiledNoise warp(11, 4), fine(12, 64);
  Color dark = Hex(0x80542F), light = Hex(0x9C6C3E);
  c.FillAll([&](float x, float y) {
    float u = x / n, v = y / n;
    float w = warp.Fractal(u * 4, v * 4, 2);
    // Broad growth rings, then fine grain lines along them.
    float ring = 0.5f + 0.5f * std::sin(2 * kPi * (5 * v + 0.1f * w));
    float grain = 0.5f + 0.5f * std::sin(2 * kPi * (37 * v + 0.3f * w));
    float fleck = fine.At(u * 64, v * 64);
    float t = 0.6f * std::pow(ring, 2.0f) + 0.3f * grain + 0.1f * fleck;
    return Mix(dark, light, t);
  });
  return c;
}

Canvas Felt() {
  Canvas c(kBoardW, kBoardH);
  TiledNoise noise(21, 128);
  Paint glow = RadialGradient(kBoardW / 2.0f, kBoardH / 2.0f, 620, Hex(0x2F7A4E), Hex(0x0F3320));
  c.FillAll([&](float x, float y) { return Shade(glow(x, y), 0.94f + 0.1f * noise.Fractal(x / 2, y / 2, 2)); });
  // A faint double frame near the edge.
  c.Fill(RingSdf(RoundRectSdf(14, 14, kBoardW - 14, kBoardH - 14, 18), 1.2f), Hex(0xD9C48A, 0.35f));
  c.Fill(RingSdf(RoundRectSdf(20, 20, kBoardW - 20, kBoardH - 20, 14), 0.6f), Hex(0xD9C48A, 0.25f));
  return c;
}

Canvas Ocean() {
  Canvas c(kBoardW, kBoardH);
  c.FillAll(VerticalGradient(0, kBoardH, Hex(0x0B2A4A), Hex(0x0E6A7A)));
  for (int band = 0; band < 7; ++band) {
    float base = 330 + band * 52.0f, amp = 9 + band * 2.0f, phase = band * 1.7f;
    Color col = Hex(0x7FD3E6, 0.06f + band * 0.018f);
    c.Fill([=](float x, float y) {
      float crest = base + amp * std::sin(x / (70 + band * 9) + phase);
      return crest - y;  // inside below the crest
    }, col, 0, int(base - amp - 2), kBoardW, kBoardH);
  }
  Rng rng(5);
  for (int i = 0; i < 60; ++i) {
    float x = rng.Range(0, kBoardW), y = rng.Range(30, 300), r = rng.Range(1, 3);
    c.Fill(CircleSdf(x, y, r), Hex(0xBFEFFF, 0.12f), int(x - 4), int(y - 4), int(x + 5), int(y + 5));
  }
  return c;
}

Canvas Sunset() {
  Canvas c(kBoardW, kBoardH);
  c.FillAll(VerticalGradient(0, 480, Hex(0x2B1B4A), Hex(0xF29A4A)));
  c.Fill(CircleSdf(640, 400, 70), RadialGradient(640, 400, 70, Hex(0xFFF0B0), Hex(0xFFB04A)), 560, 320, 720, 480);
  const uint32_t ranges[] = {0x6A3A5A, 0x4A2848, 0x2C1832};
  for (int k = 0; k < 3; ++k) {
    float base = 420 + k * 70.0f;
    c.Fill([=](float x, float y) {
      float ridge = base - 60 * std::fabs(std::sin(x / (150 - k * 20) + k)) - 25 * std::sin(x / 37 + k * 2);
      return ridge - y;
    }, Hex(ranges[k]), 0, 200, kBoardW, kBoardH);
  }
  return c;
}

Canvas Grove() {
  Canvas c(kBoardW, kBoardH);
  c.FillAll(VerticalGradient(0, kBoardH, Hex(0xCFE6B8), Hex(0x6E9F5A)));
  Rng rng(8);
  for (int i = 0; i < 16; ++i) {
    float x = 20 + i * 58 + rng.Range(-12, 12), w = rng.Range(12, 22);
    Color col = Hex(0x3F7A34, rng.Range(0.18f, 0.4f));
    c.Fill(RoundRectSdf(x, -10, x + w, kBoardH + 10, w / 2), col, int(x - 2), 0, int(x + w + 2), kBoardH);
    for (float y = rng.Range(20, 90); y < kBoardH; y += rng.Range(90, 140))
      c.Fill(RoundRectSdf(x - 2, y, x + w + 2, y + 4, 2), Hex(0x2C5A24, 0.35f), int(x - 4), int(y - 2), int(x + w + 4),
             int(y + 6));
  }
  return c;
}

Canvas Night() {
  Canvas c(kBoardW, kBoardH);
  c.FillAll(VerticalGradient(0, kBoardH, Hex(0x060A1F), Hex(0x1E2A5A)));
  Rng rng(3);
  for (int i = 0; i < 260; ++i) {
    float x = rng.Range(0, kBoardW), y = rng.Range(0, kBoardH), r = rng.Range(0.4f, 1.4f);
    c.Fill(CircleSdf(x, y, r), Hex(0xFFFFFF, rng.Range(0.35f, 0.9f)), int(x - 3), int(y - 3), int(x + 4), int(y + 4));
  }
  c.Fill(Subtract(CircleSdf(800, 110, 48), CircleSdf(824, 96, 44)), Hex(0xF6F0D2), 740, 50, 860, 170);
  return c;
}

void WriteBackgrounds(const std::string& root) {
  struct Bg {
    const char* name;
    Canvas (*draw)();
  };
  const Bg backgrounds[] = {{"Classic", Felt}, {"Ocean", Ocean}, {"Sunset", Sunset}, {"Grove", Grove}, {"Night", Night}};
  for (const Bg& b : backgrounds) {
    Canvas full = b.draw();
    WriteJpeg(root, std::string("BackGrounds/") + b.name + ".jpg", full);
    WriteJpeg(root, std::string("BackGrounds/PREV") + b.name + ".jpg", full.Resized(kPreviewW, kPreviewH));
  }
  Canvas blank(kPreviewW, kPreviewH, Rgb(0, 128, 0));
  WriteOutput(root, "BackGrounds/Blank.bmp", EncodeBmp24(kPreviewW, kPreviewH, blank.ToRgb()));
}

// The start-up splash of the themed editions: three tiles of the default
// set stacked on a dark plate in a gold frame.
Canvas DrawSplash() {
  const int w = 81, h = 97;
  Canvas c(w, h);
  c.FillAll(VerticalGradient(0, h, Hex(0x1E3350), Hex(0x0A111C)));
  const TileStyle& s = TileStyleNamed("WoodT");
  const char* codes[] = {"W1", "D2", "D1"};
  for (int i = 0; i < 3; ++i) {
    Canvas face = DrawFace(s, codes[i][0], codes[i][1] - '0').Resized(36, 45);
    int x = 10 + i * 12, y = 40 - i * 15;
    c.Fill(RoundRectSdf(x - 3.0f, y + 3.0f, x + 34.0f, y + 48.0f, 2), Rgb(0, 0, 0, 0.4f));
    c.CopyBlock(face, 0, 0, 36, 45, x, y);
  }
  c.Fill(RingSdf(RoundRectSdf(1.5f, 1.5f, w - 1.5f, h - 1.5f, 4), 1.0f), Hex(0xD4AF5A));
  return c;
}

}  // namespace

void WritePictures(const std::string& root) {
  WriteJpeg(root, "Skins/Wood.jpg", DrawWood());
  WriteJpeg(root, "Skins/Splash.jpg", DrawSplash());
  WriteBackgrounds(root);
}

}  // namespace gen
