// The programs' own icons: the window icon of each edition and of the
// launcher (a 64 x 64 picture and mask in Icons/ of the run folder, named
// after the executable) and the desktop's menu icons at the icon theme's
// usual sizes (hicolor/NxN/apps/NAME.png, with transparency).
#include <algorithm>

#include "assets/generator/AppIcons.h"
#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"

namespace gen {

const std::vector<ProgramIcon>& ProgramIcons() {
  static const std::vector<ProgramIcon> icons = {
      {"KorvaneV2", "korvane", 0xC62828},
      {"Mahjong Oskelin", "korvane-oskelin", 0x2E7D32},
      {"Mahjong Brannoc", "korvane-brannoc", 0x1565C0},
      {"Mahjong Dellwyn", "korvane-dellwyn", 0x6A1B9A},
      {"Mahjong Kestovar", "korvane-kestovar", 0xEF6C00},
      {"Mahjong Mirabek", "korvane-mirabek", 0x00838F},
      {"Mahjong Ulvenor", "korvane-ulvenor", 0x4E342E},
      {"Mahjong Tornabe", "korvane-tornabe", 0xAD1457},
      {"Mahjong Quendril", "korvane-quendril", 0x558B2F},
      {"Mahjong Nimbrel", "korvane-nimbrel", 0x283593},
      {"Tessalune", "tessalune", 0xF2C12E},
  };
  return icons;
}

const std::vector<int>& DesktopIconSizes() {
  static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
  return sizes;
}

namespace {

constexpr int kWindowIconSize = 64;

// Shapes are laid out on a 64-unit square and drawn at the size asked, so
// every size is sharp rather than scaled.
struct Grid {
  float unit;
  float operator()(float v) const { return v * unit; }
};

// One upright tile: its green body below and left, the ivory face, and an
// accent of circles on the face.
void DrawTile(Canvas& c, const Grid& g, float x, float y, Color accent) {
  c.Fill(RoundRectSdf(g(x - 3), g(y + 3), g(x + 27), g(y + 39), g(4)), Hex(0x1F5C45));
  c.Fill(RoundRectSdf(g(x), g(y), g(x + 30), g(y + 36), g(4)), Hex(0xF4EAD2));
  c.Fill(RingSdf(RoundRectSdf(g(x), g(y), g(x + 30), g(y + 36), g(4)), g(0.9f)), Hex(0x6B4A2A));
  c.Fill(CircleSdf(g(x + 15), g(y + 18), g(8.5f)), accent);
  c.Fill(RingSdf(CircleSdf(g(x + 15), g(y + 18), g(5)), g(1.3f)), Hex(0xF4EAD2));
  c.Fill(CircleSdf(g(x + 15), g(y + 18), g(2)), Shade(accent, 0.6f));
}

// An edition: two stacked tiles, the front one in the edition's colour.
Canvas EditionIcon(int size, Color accent) {
  Canvas c(size, size);
  Grid g{size / 64.0f};
  DrawTile(c, g, 28, 6, Hex(0x8D8D8D));
  DrawTile(c, g, 10, 20, accent);
  return c;
}

// The launcher: three tiles side by side under a crescent moon.
Canvas LauncherIcon(int size, Color accent) {
  Canvas c(size, size);
  Grid g{size / 64.0f};
  c.Fill(Subtract(CircleSdf(g(46), g(14), g(12)), CircleSdf(g(52), g(9), g(10.5f))), accent);
  const uint32_t colours[] = {0x2E7D32, 0x1565C0, 0xC62828};
  constexpr float kSmall = 0.7f;  // the three tiles side by side fill the width
  Grid small{g.unit * kSmall};
  for (int i = 0; i < 3; ++i) DrawTile(c, small, (3 + i * 19.5f) / kSmall, 30 / kSmall, Hex(colours[i]));
  return c;
}

}  // namespace

Canvas EditionOrLauncherIcon(const ProgramIcon& icon, int size) {
  if (std::string(icon.executable) == "Tessalune") return LauncherIcon(size, Hex(icon.accent));
  return EditionIcon(size, Hex(icon.accent));
}

std::string EncodePngWithAlpha(const Canvas& c) {
  std::vector<uint8_t> rgba;
  rgba.reserve(size_t(c.Width()) * c.Height() * 4);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      Color p = c.At(x, y);  // premultiplied
      float a = p.a > 0 ? p.a : 1;
      rgba.push_back(uint8_t(std::clamp(p.r / a, 0.0f, 255.0f) + 0.5f));
      rgba.push_back(uint8_t(std::clamp(p.g / a, 0.0f, 255.0f) + 0.5f));
      rgba.push_back(uint8_t(std::clamp(p.b / a, 0.0f, 255.0f) + 0.5f));
      rgba.push_back(uint8_t(std::clamp(p.a, 0.0f, 1.0f) * 255 + 0.5f));
    }
  }
  return EncodePngRgba(c.Width(), c.Height(), rgba);
}

void WriteWindowIcons(const std::string& root) {
  for (const ProgramIcon& icon : ProgramIcons()) {
    Canvas c = EditionOrLauncherIcon(icon, kWindowIconSize);
    std::string name = std::string("Icons/") + icon.executable;
    WriteOutput(root, name + ".bmp", EncodeBmp24(kWindowIconSize, kWindowIconSize, c.ToSpriteRgb()));
    WriteOutput(root, name + "Mask.bmp", EncodeBmp24(kWindowIconSize, kWindowIconSize, c.ToMaskRgb()));
  }
}

void WriteDesktopIcons(const std::string& folder) {
  for (const ProgramIcon& icon : ProgramIcons()) {
    for (int size : DesktopIconSizes()) {
      std::string dim = std::to_string(size) + "x" + std::to_string(size);
      WriteOutput(folder, "hicolor/" + dim + "/apps/" + icon.desktopName + ".png", EncodePngWithAlpha(EditionOrLauncherIcon(icon, size)));
    }
  }
}

}  // namespace gen
