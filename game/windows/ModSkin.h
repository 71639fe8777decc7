// The main window's small looks: the wood skin repeated over window
// backgrounds, the mascot in the bottom-right corner that falls asleep when
// no tile is clicked, and the pause screen's crumbling board.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui.h"
#include "rules/Flag.h"

// ---------------------------------------------------------------- skin

// Which copies of the skin picture a routine places.
enum class SkinPart {
  Whole,        // every copy
  RightColumn,  // the last column, without its two bottom copies
  Corner,       // the last column's two bottom copies (the mascot's place)
  BottomRow,    // the last row, without the corner
};

// Top-left corners of the copies for a picture of w x h on an inner area of
// W x H; every copy is drawn whole and cut at the window's edge. Nothing for
// a picture without size.
std::vector<plat::POINT> SkinCopyPlaces(SkinPart part, int w, int h, int W, int H);

void PaintSkin(plat::Form& window, const plat::Surface& picture, SkinPart part);
void PaintSkinWhole(plat::Form& window, const plat::PictureBox& picture);
void PaintSkinCorner(plat::Form& window, const plat::PictureBox& picture);
void PaintSkinRightColumn(plat::Form& window, const plat::PictureBox& picture);
void PaintSkinBottomRow(plat::Form& window, const plat::PictureBox& picture);

// ---------------------------------------------------------------- toolbar icons

constexpr int kToolIconSize = 16;
// The icon sits this many pixels left of its label's left edge.
constexpr int kToolIconGap = 18;

// Draws a 16 x 16 icon into the panel's picture at (left, vertically
// centred): the mask (white where the skin stays) is ANDed, then the icon
// (black where it is transparent) ORed. Drawn into the picture, it stays
// through every repaint and clearing of the panel.
void DrawToolbarIcon(plat::PictureBox& panel, int left, const plat::Surface& icon, const plat::Surface& mask);

// ---------------------------------------------------------------- mascot

// Where the mascot stands on the main window's inner area, and its size.
constexpr int kMascotLeft = 936;
constexpr int kMascotTop = 549;
constexpr int kMascotWidth = 81;
constexpr int kMascotHeight = 156;

enum class MascotPicture { Awake, FirstSleep, SecondSleep };

// The sleeping frame the idle timer draws next (0 or 1).
extern int16_t zzzFrame;

// Frame 0 is the first sleeping frame; frame 1 the second when sleeping,
// else the awake mascot.
MascotPicture MascotPictureFor(int16_t frame, Flag sleeping);
// The frame for this tick of the idle timer; moves zzzFrame on.
int16_t TakeSleepFrame();
// Draws one frame onto the main window at the mascot's place.
void DrawCornerAnimation(int16_t frame, Flag sleeping);

// ---------------------------------------------------------------- pause

struct PauseBlock {
  int x = 0;
  int y = 0;
  int dx = 0;  // -1 to 19
  int dy = 0;
};
constexpr int kPauseBlockSize = 128;
constexpr int kPauseSpriteLeft = 40;
constexpr int kPauseSpriteTop = 40;
constexpr int kPauseSpriteWidth = 360;
constexpr int kPauseSpriteHeight = 52;
// Milliseconds from one pass of the pause screen to the next: four passes
// a second crumble the board slowly, block by block, and cost little (each
// pass wakes the program and sends its 128 x 128 block to the display).
constexpr int kPausePassMs = 250;

// The block one pass moves, from four uniform draws in [0, 1).
PauseBlock PauseBlockFrom(int boardWidth, int boardHeight, double u1, double u2, double u3, double u4);
// One pass on the work buffer: the block moved, the pause sprite over it.
void CrumbleBoardOnce(const PauseBlock& block);
// Runs the pause screen until gamePaused of the main window is cleared.
void RunPauseScreen();
