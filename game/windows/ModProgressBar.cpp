/*
 * Paints the time-attack bar by copying from two pictures of the main window and keeps the percent
 * label in step.
 */
#include "windows/ModProgressBar.h"

#include <cmath>
#include <string>

#include "windows/FrmMain.h"

int FilledBarWidth(int16_t percent, int barWidth) {
  // In the default rounding mode halves go to even: 25 percent of 10 is 2.5 and gives 2.
  return static_cast<int>(std::nearbyint(percent / 100.0 * barWidth));
}

void DrawProgressBar(int16_t percent, plat::PictureBox& bar, FrmMain& window, Flag showPercent) {
  // Returns before the label is handled, so that stays as it was too.
  if (percent > 100 || percent < 0) return;
  int width = bar.ScaleWidth();
  int height = bar.ScaleHeight();
  if (percent > 0) {
    // Pixels right of the filled part keep what they showed, so a lower percent does not shorten
    // the bar until 0 empties it.
    plat::BitBlt(bar.hDC(), 0, 0, FilledBarWidth(percent, width), height, window.picCONSUMO.Canvas(), 0, 0,
                 plat::SRCCOPY);
  } else {
    plat::BitBlt(bar.hDC(), 0, 0, width, height, window.picBAK.Canvas(), 0, 0, plat::SRCCOPY);
  }
  bar.Refresh();
  if (showPercent) {
    if (!window.lblPGBarValue.Visible()) window.lblPGBarValue.SetVisible(true);
    window.lblPGBarValue.SetCaption(std::to_string(percent) + "%");
  } else if (window.lblPGBarValue.Visible()) {
    window.lblPGBarValue.SetVisible(false);
  }
}
