// The display mode the game found at start and whether it switched it, so
// that the exit can put the screen back as it was.
//
// Switching modes and hiding the taskbar are services of the display
// module; until it installs them, nothing is ever switched (videoChanged
// stays false) and the calls below do nothing.
#pragma once
#include <cstdint>
#include <functional>

#include "core/Flag.h"

// The mode when the start-up window read it; 0 until it did.
extern int32_t origWidth;
extern int32_t origHeight;
extern int32_t origBitsPerPixel;
extern int32_t origFrequency;
// The game switched the display and must restore the start mode at exit.
extern Flag videoChanged;

struct DisplayServices {
  // Switches to the first matching mode (frequency 0: any); true when it did.
  std::function<bool(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency)> setDisplayMode =
      [](int32_t, int32_t, int32_t, int32_t) { return false; };
  // Shows or hides the desktop's taskbar.
  std::function<void(bool shown)> setTaskbarShown = [](bool) {};
};

extern DisplayServices displayServices;

// True when the display was switched.
Flag SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency);
