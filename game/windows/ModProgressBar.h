// The time-attack bar: the filled part copied from the full-bar picture,
// an empty bar copied whole from the empty-bar picture.
#pragma once
#include <cstdint>

#include "platform/ui.h"
#include "rules/Flag.h"

class FrmMain;

// Draws percent (0-100) of the bar from window's picCONSUMO, or empties it
// from picBAK at 0; other values draw nothing. The percent label shows
// "n%" when showPercent is true and is hidden otherwise.
void DrawProgressBar(int16_t percent, plat::PictureBox& bar, FrmMain& window, Flag showPercent);
// Pixels of a bar width that percent fills, to the nearest whole pixel.
int FilledBarWidth(int16_t percent, int barWidth);
