// Calls from the main window into services that later parts of the program
// provide: the window-system menu, the owner-drawn menus, the sound devices
// and wave player, and the congratulation window. Until their modules
// install the real routines, each does the least that keeps the game
// playable.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"

struct MainWindowHooks {
  // Takes the Close command off the window's system menu.
  std::function<void(plat::Form& window)> removeSystemMenuClose = [](plat::Form&) {};
  // Attaches the owner-drawn menus to a window, with their pattern picture.
  std::function<void(plat::Form& window, plat::Image& pattern, Flag skin)> setupODMenus =
      [](plat::Form&, plat::Image&, Flag) {};
  // Gives a window its own menus back before the program ends.
  std::function<void(plat::Form& window)> detachODMenus = [](plat::Form&) {};
  // 1 for wave output, plus 2 for MIDI output.
  std::function<int16_t()> detectSoundDevices = [] { return int16_t{0}; };
  // Starts a wave file (full path) without waiting for it.
  std::function<void(const std::string& path)> playWave = [](const std::string&) {};
  // Stops the background music.
  std::function<void()> stopMidi = [] {};
  // The end of a won game, after the timers stopped: the ranking named by
  // section ("" for the current layout's) is loaded and the congratulation
  // window opens. Until it exists: a plain message box.
  std::function<void(const std::string& section)> showPrevHallFame;
  // Opens the tile-set viewer over the main window ("Ver Fichas").
  std::function<void()> showTileSetViewer = [] {};
};

extern MainWindowHooks mainHooks;

// Plays one of the game's wave sounds ("\select.wav") from the program's
// folder when a wave device exists and sound effects are on.
void PlayWaveSound(const std::string& name);
