// The designer on the board picture: the cursor cell under the mouse and
// the designer's repaint.
#pragma once
#include <cstdint>

// value / divisor to the nearest whole number, a value halfway between two
// going to the even one.
int32_t RoundHalfToEven(int32_t value, int32_t divisor);
// The cursor cell for a point of the board picture (pixels): half a tile
// face per cell, kept inside the cells where the designer anchors tiles.
void SetDesignCursor(int32_t x, int32_t y);

// The designer's repaint into the board picture: every tile face down, the
// ghost tile where the next one would go, paintTally := the free tiles.
// Draws nothing while the pointer is not over the board; the free-tile
// label is written either way.
void PaintDesigner();
