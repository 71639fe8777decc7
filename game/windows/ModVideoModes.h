// The display modes of the game: the mode at start, the search and the list
// of the 1024 x 768 modes, and the switch, with the state the start-up
// window, the confirmation window and the exit share.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui.h"
#include "rules/Flag.h"

// The mode when the start-up window read it; 0 until it did.
extern int32_t origWidth;
extern int32_t origHeight;
extern int32_t origBitsPerPixel;
extern int32_t origFrequency;
// The game switched the display and must restore the start mode at exit.
extern Flag videoChanged;

// The colour depths tried, indexes 1 to 4: 8, 16, 24, 32.
extern int32_t colorDepths[5];
// Some display mode 1024 pixels wide exists.
extern Flag has1024Mode;
// The 1024 x 768 mode to apply next.
extern int32_t selBitsPerPixel;
extern int32_t selFrequency;

struct ModeEntry {
  int32_t bitsPerPixel = 0;
  int32_t frequency = 0;
};
// Entry i describes line i of the start-up window's mode list; one spare
// entry follows the last line.
extern std::vector<ModeEntry> modeList;

// The switch and the taskbar as the exit and the windows call them. Until
// InstallDisplayServices puts the display's in, nothing is ever switched.
struct DisplayServices {
  // Switches to the first matching mode (frequency 0: any); true when it did.
  std::function<bool(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency)> setDisplayMode =
      [](int32_t, int32_t, int32_t, int32_t) { return false; };
  // Shows or hides the desktop's taskbar.
  std::function<void(bool shown)> setTaskbarShown = [](bool) {};
};

extern DisplayServices displayServices;

// Fills colorDepths and reads the start mode from the device context (the
// start-up window's); true when the screen is at least 1024 pixels wide.
Flag ReadCurrentDisplayMode(plat::HDC dc);
// True when some mode has that width and that depth (above 32 counts as 32).
Flag FindDisplayMode(int32_t width, int32_t depth);
// Appends every 1024 x 768 mode of that depth to the list and to modeList.
void ListDisplayModes(plat::ListBox& list, int32_t depth);
// True when the display was switched.
Flag SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency);
// The switch over the platform's display: enumerate the modes, change to the
// first matching one it accepts. On this platform the desktop's panels
// belong to the window manager, so the taskbar calls touch nothing.
void InstallDisplayServices();
