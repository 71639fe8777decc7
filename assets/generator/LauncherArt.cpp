/*
 * Paints the launcher's background and a button for each edition, then saves them all as JPEGs.
 * WriteLauncherPictures drives the work: it walks kEditions and hands each name and tile style to
 * DrawEditionButton. The buttons share one text size, which EditionNameSize measures over all the
 * names on first use and then keeps, so a longer name in the table can shrink the lettering on
 * every button.
 */
#include "assets/generator/LauncherArt.h"

#include <algorithm>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"
#include "assets/generator/TileFaces.h"

namespace gen {
namespace {

struct Edition {
  const char* name;     // as under its button, and the button's file name
  const char* tileSet;  // style of its artwork
};
const Edition kEditions[] = {{"Tornabe", "tornabe"},   {"Dellwyn", "dellwyn"}, {"Quendril", "quendril"},
                             {"Brannoc", "brannoc"},   {"Ulvenor", "ulvenor"}, {"Nimbrel", "nimbrel"},
                             {"Kestovar", "kestovar"}, {"Mirabek", "Mirabek"}, {"Oskelin", "WoodT"}};

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), ::toupper);
  return text;
}

constexpr int kOutlineColumns = 8, kOutlineRows = 5;
constexpr float kOutlineW = 22, kOutlineH = 28;

}  // namespace

std::vector<Pt> LauncherOutlineCorners() {
  // The fixed seed gives the same layout on every call. The middle row is centred on y 198.5, half
  // the window's height, so the random shift decides on which side each of its eight outlines
  // falls; the test's count of ten per quarter hangs on this seed and on drawing x before y.
  Rng rng(17);
  const float cellW = float(kLauncherW) / kOutlineColumns, cellH = float(kLauncherH) / kOutlineRows;
  std::vector<Pt> corners;
  for (int row = 0; row < kOutlineRows; ++row)
    for (int col = 0; col < kOutlineColumns; ++col) {
      // A cell is 80 wide, so an outline 22 wide has 29 free on either side, and a shift of up to
      // 8 keeps it inside its cell.
      float x = col * cellW + (cellW - kOutlineW) / 2 + rng.Range(-8, 8);
      float y = row * cellH + (cellH - kOutlineH) / 2 + rng.Range(-8, 8);
      corners.push_back({x, y});
    }
  return corners;
}

const std::vector<std::string>& EditionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Edition& e : kEditions) v.push_back(Upper(e.name));
    return v;
  }();
  return names;
}

// The largest size at which the longest name fits its space.
float EditionNameSize() {
  static const float size = [] {
    // Steps down by halves from 16 and stops at 9, whether or not the names fit by then.
    float s = 16;
    auto fitsAll = [&] {
      for (const std::string& name : EditionNames())
        if (RenderText(kEditionNameFont, name, s).ink.Width() > kEditionNameRight - kEditionNameLeft) return false;
      return true;
    };
    while (s > 9 && !fitsAll()) s -= 0.5f;
    return s;
  }();
  return size;
}

Canvas DrawLauncherBackground() {
  Canvas c(kLauncherW, kLauncherH);
  c.FillAll(VerticalGradient(0, kLauncherH, Hex(0x16263A), Hex(0x070C14)));
  for (const Pt& p : LauncherOutlineCorners())
    c.Fill(RingSdf(RoundRectSdf(p.x, p.y, p.x + kOutlineW, p.y + kOutlineH, 3), 0.6f), Hex(0x8FB3D9, 0.10f), int(p.x - 2),
           int(p.y - 2), int(p.x + kOutlineW + 3), int(p.y + kOutlineH + 3));
  c.Fill(RingSdf(RoundRectSdf(4, 4, kLauncherW - 4, kLauncherH - 4, 14), 1.5f), Hex(0xD4AF5A));
  c.Fill(RingSdf(RoundRectSdf(9, 9, kLauncherW - 9, kLauncherH - 9, 10), 0.6f), Hex(0xD4AF5A, 0.7f));
  // The title's plate: near black, so its pure red reads, in a thin gold line.
  const Box& p = kTitlePlate;
  c.Fill(RoundRectSdf(p.x0, p.y0, p.x1, p.y1, 10), Hex(0x08070A));
  c.Fill(RingSdf(RoundRectSdf(p.x0 + 0.5f, p.y0 + 0.5f, p.x1 - 0.5f, p.y1 - 0.5f, 9.5f), 0.6f), Hex(0xD4AF5A, 0.8f));
  return c;
}

Canvas DrawEditionButton(const std::string& name, const std::string& tileSet) {
  const TileStyle& s = TileStyleNamed(tileSet);
  Canvas c(kEditionButtonW, kEditionButtonH);
  c.FillAll(VerticalGradient(0, kEditionButtonH, Shade(s.frame, 1.25f), Shade(s.frame, 0.55f)));
  c.Fill(RingSdf(RoundRectSdf(2, 2, 163, 63, 5), 0.8f), Hex(0xFFFFFF, 0.45f));
  const char* codes[] = {"D1", "W1"};
  for (int i = 0; i < 2; ++i) {
    Canvas face = DrawFace(s, codes[i][0], codes[i][1] - '0').Resized(32, 40);
    // The faces are 32 wide but stand 26 apart: the first covers x 8 to 40, the second overlaps it
    // from 34 and ends at 66, just short of the name's space at 68.
    int x = 8 + i * 26, y = 13 - i * 4;
    c.Fill(RoundRectSdf(x - 3.0f, y + 3.0f, x + 30.0f, y + 43.0f, 2), Rgb(0, 0, 0, 0.35f));
    c.CopyBlock(face, 0, 0, 32, 40, x, y);
  }
  const std::string upper = Upper(name);
  const float size = EditionNameSize(), mid = (kEditionNameLeft + kEditionNameRight) / 2;
  // The dark copy goes first, one pixel right and down, so that the bright name lies over its own
  // shadow.
  DrawTextCentered(c, kEditionNameFont, upper, size, mid + 1, 34, Rgb(0, 0, 0, 0.5f));
  DrawTextCentered(c, kEditionNameFont, upper, size, mid, 33, Hex(0xFFF8E8));
  return c;
}

void WriteLauncherPictures(const std::string& root) {
  WriteOutput(root, "Launcher/Background.jpg",
              EncodeJpeg(kLauncherW, kLauncherH, DrawLauncherBackground().ToRgb(), 92));
  for (const Edition& e : kEditions) {
    Canvas button = DrawEditionButton(e.name, e.tileSet);
    WriteOutput(root, std::string("Launcher/") + e.name + ".jpg",
                EncodeJpeg(button.Width(), button.Height(), button.ToRgb(), 92));
  }
}

}  // namespace gen
