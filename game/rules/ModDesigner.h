// The layout designer's editing: the cursor cell, the layer a new tile
// would rest on, placing and taking away tiles, moving the whole layout and
// the check before a design is dealt.
#pragma once
#include <cstdint>

#include "rules/Flag.h"
#include "rules/ModBoard.h"

// The work file of a design not yet saved under a name of its own, in
// Layouts, and the description a new design starts with.
constexpr const char* kWorkLayoutFile = "Temporary.lay";
constexpr const char* kNewDesignName = "New Dessing";

// Cursor cell of the designer: columns 1-33 and rows 1-19 once the mouse
// has moved over the board in the designer; 0 before.
extern int32_t designCursorCol;
extern int32_t designCursorRow;
// True from entering the designer until leaving it; presses on the board
// edit only then.
extern Flag designerActive;

// designLayer := the layer a tile anchored at the cell would rest on: one
// above the highest tile it would overlap, 1 when there is none, 6 when
// layer 5 is taken there.
void FindPlacementLayer(int32_t column, int32_t row);

// The mouse buttons of a press, numbered as the windows report them.
constexpr int kPlaceTileButton = 1;  // left
constexpr int kTakeTileButton = 2;   // right

// A press of the mouse in the designer at the cursor cell, on the layer the
// last repaint found (designLayer). The left button puts a tile there unless
// a tile of that layer overlaps it; the right one takes away the tile
// anchored one layer below when no tile lies over it. Then neededTiles
// follows tileCount. A cursor that never moved over the board edits nothing.
void DesignerPress(int button);

// The tiles tileCount lacks to reach a multiple of four; 4 for no tile.
int16_t NeededTilesFor(int16_t tiles);

// Each shift moves every tile of layers 1-5 one cell, unless a tile stands
// in the border it would be pushed over; it returns whether it moved.
bool ShiftLayoutLeft();
bool ShiftLayoutRight();
bool ShiftLayoutUp();
bool ShiftLayoutDown();

// kTrue when the design may go on to the deal. A count that is not a
// multiple of four (needed not 0) sets dealError 0; a bottom layer of
// exactly one tile sets dealError 1. A design that passes leaves dealError.
Flag ValidateLayout(int16_t& needed);
