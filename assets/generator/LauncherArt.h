// The launcher's background and its nine edition buttons, with the measures
// their checks read.
#pragma once
#include <string>
#include <vector>

#include "assets/generator/Canvas.h"
#include "assets/generator/Text.h"

namespace gen {

constexpr int kLauncherW = 640, kLauncherH = 397;
constexpr int kEditionButtonW = 165, kEditionButtonH = 65;

// The dark plate behind the red title ("Raccolta di" over "MAHJONGG"): centred
// on the window like the title, its top and bottom margins equal round the
// title's lines, and clear of the buttons below (from y 56).
struct Box {
  float x0, y0, x1, y1;
};
constexpr Box kTitlePlate{236, 17, 404, 55};
// Where the title's two lines stand on the window: "Raccolta di" from the top
// of its label, "MAHJONGG" to the bottom of its letters.
constexpr float kTitleTop = 21, kTitleBottom = 51;

// The faint tile outlines behind the buttons: one in each cell of an even
// grid, a little off its middle.
std::vector<Pt> LauncherOutlineCorners();

// How an edition's name is set on its button: one font and one size for all
// nine, in the space right of the two tiles.
constexpr FontId kEditionNameFont = FontId::SerifBold;
constexpr float kEditionNameLeft = 68, kEditionNameRight = 157;
float EditionNameSize();
const std::vector<std::string>& EditionNames();  // in capitals

Canvas DrawLauncherBackground();
Canvas DrawEditionButton(const std::string& name, const std::string& tileSet);

}  // namespace gen
