/*
 * Reads the current display mode from a device context, searches and lists the modes the driver
 * offers, and switches through a function held in displayServices. The search and the list walk
 * the enumeration twice, first to count and then to look, and count deeper modes as 32-bit ones,
 * while the switch walks it once and compares the raw depth. ListDisplayModes fills the list box
 * and modeList in step, so a line's index also finds its depth and frequency.
 */
#include "windows/ModVideoModes.h"

#include <string>

#include "platform/display.h"

int32_t origWidth = 0;
int32_t origHeight = 0;
int32_t origBitsPerPixel = 0;
int32_t origFrequency = 0;
Flag videoChanged = kFalse;

int32_t colorDepths[5] = {0, 8, 16, 24, 32};
Flag has1024Mode = kFalse;
int32_t selBitsPerPixel = 0;
int32_t selFrequency = 0;
// Starts with the spare entry in place, because ListDisplayModes writes through back(), which is
// undefined on an empty vector.
std::vector<ModeEntry> modeList(1);

DisplayServices displayServices;

namespace {

constexpr uint16_t kModeRecordSize = 124;

plat::DEVMODE PreparedModeRecord() {
  plat::DEVMODE mode;
  mode.dmSize = kModeRecordSize;
  mode.dmFields = plat::DM_BITSPERPEL | plat::DM_PELSWIDTH | plat::DM_PELSHEIGHT;
  return mode;
}

// The first index that fails is the count: with nine modes, 0 to 8 succeed and n stops at 9. The
// caller's record is overwritten on the way.
uint32_t CountDisplayModes(plat::DEVMODE& mode) {
  uint32_t n = 0;
  while (plat::EnumDisplaySettings(nullptr, n, &mode)) ++n;
  return n;
}

// Deeper modes count as 32-bit ones.
int32_t EffectiveDepth(const plat::DEVMODE& mode) {
  return mode.dmBitsPerPel > 32 ? 32 : static_cast<int32_t>(mode.dmBitsPerPel);
}

bool Is1024x768(const plat::DEVMODE& mode) { return mode.dmPelsWidth == 1024 && mode.dmPelsHeight == 768; }

// Goes on to the next match when the display refuses one, so false means that nothing matched or
// that each match was refused.
bool SwitchToFirstAcceptedMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency) {
  plat::DEVMODE mode = PreparedModeRecord();
  for (uint32_t i = 0; plat::EnumDisplaySettings(nullptr, i, &mode); ++i) {
    // The depth is not capped here: a 40-bit mode does not match a request for 32.
    if (static_cast<int32_t>(mode.dmPelsWidth) != width || static_cast<int32_t>(mode.dmPelsHeight) != height ||
        static_cast<int32_t>(mode.dmBitsPerPel) != bitsPerPixel)
      continue;
    if (frequency != 0 && static_cast<int32_t>(mode.dmDisplayFrequency) != frequency) continue;
    if (plat::ChangeDisplaySettings(&mode, plat::CDS_FOR_THIS_RUN) == plat::DISP_CHANGE_SUCCESSFUL) return true;
  }
  return false;
}

}  // namespace

Flag ReadCurrentDisplayMode(plat::HDC dc) {
  colorDepths[1] = 8;
  colorDepths[2] = 16;
  colorDepths[3] = 24;
  colorDepths[4] = 32;
  // These four are what the confirmation window switches back to, so they must be read before the
  // first switch.
  origBitsPerPixel = plat::GetDeviceCaps(dc, plat::BITSPIXEL);
  origWidth = plat::GetDeviceCaps(dc, plat::HORZRES);
  origHeight = plat::GetDeviceCaps(dc, plat::VERTRES);
  origFrequency = plat::GetDeviceCaps(dc, plat::VREFRESH);
  return ToFlag(origWidth >= 1024);
}

// The height is not compared: a 1024 x 600 mode at 24 bits makes (1024, 24) found, though
// ListDisplayModes would add no line for it.
Flag FindDisplayMode(int32_t width, int32_t depth) {
  plat::DEVMODE mode = PreparedModeRecord();
  const uint32_t n = CountDisplayModes(mode);
  for (uint32_t i = 0; i < n; ++i) {
    plat::EnumDisplaySettings(nullptr, i, &mode);
    if (static_cast<int32_t>(mode.dmPelsWidth) == width && EffectiveDepth(mode) == depth) return kTrue;
  }
  return kFalse;
}

// Nothing is cleared first, so calls for several depths build one list. To keep the indexes
// matched, the first call needs an empty list box and a modeList of one entry.
void ListDisplayModes(plat::ListBox& list, int32_t depth) {
  plat::DEVMODE mode = PreparedModeRecord();
  const uint32_t n = CountDisplayModes(mode);
  for (uint32_t i = 0; i < n; ++i) {
    plat::EnumDisplaySettings(nullptr, i, &mode);
    if (EffectiveDepth(mode) != depth || !Is1024x768(mode)) continue;
    const int32_t frequency = static_cast<int32_t>(mode.dmDisplayFrequency);
    list.AddItem("1024 x 768 - " + std::to_string(depth) + " bpp @ " + std::to_string(frequency) + " Hz");
    // Fills the spare entry, then appends a new spare: after six lines modeList holds seven
    // entries.
    modeList.back() = ModeEntry{depth, frequency};
    modeList.emplace_back();
  }
}

Flag SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency) {
  // Calling an empty std::function would throw, so a service that was cleared counts as a refused
  // switch.
  if (!displayServices.setDisplayMode) return kFalse;
  return ToFlag(displayServices.setDisplayMode(width, height, bitsPerPixel, frequency));
}

void InstallDisplayServices() {
  displayServices.setDisplayMode = SwitchToFirstAcceptedMode;
  displayServices.setTaskbarShown = [](bool) {};
}
