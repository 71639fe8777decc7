// The memory game on the board picture.
#pragma once

// Redraws the memory board: layer 1 face down (decoys in the extreme level),
// the turned cards' real faces, the hover highlight; counts the tiles into
// paintTally and the tile label, shows the clock, presents the board.
void PaintMemoryBoard();
