// The programs' icons: the windows' own and the desktop menus'.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/generator/Canvas.h"

namespace gen {

struct ProgramIcon {
  const char* executable;   // the program's file name in the run folder
  const char* desktopName;  // its command and icon name on the desktop
  uint32_t accent;          // 0xRRGGBB
};
// The ten editions and the launcher.
const std::vector<ProgramIcon>& ProgramIcons();
// The icon theme's sizes the desktop icons are drawn at.
const std::vector<int>& DesktopIconSizes();

// The icon of a program drawn at size x size.
Canvas EditionOrLauncherIcon(const ProgramIcon& icon, int size);
std::string EncodePngWithAlpha(const Canvas& c);

// Icons/<executable>.bmp and <executable>Mask.bmp under the run folder.
void WriteWindowIcons(const std::string& root);
// hicolor/<N>x<N>/apps/<desktop name>.png under folder.
void WriteDesktopIcons(const std::string& folder);

}  // namespace gen
