// Calls from the engine into windows and services that live elsewhere. The
// modules that own them install their routines at start-up; until then the
// calls do nothing, so the engine also runs alone (tests, tools).
#pragma once
#include <functional>

#include "rules/Flag.h"

struct GameHooks {
  // Status line under the board: the game's labels (kTrue) or the designer's.
  std::function<void(Flag shown)> showPlayLabels = [](Flag) {};
  // Stops the timers of whatever ran before; a deal calls it before it
  // resets the counters, so no old timer runs into the new game (a message
  // box inside the deal lets timers through).
  std::function<void()> stopGameTimers = [] {};
  // Ranking panel of the main window for the game being played.
  std::function<void()> showMainHallFame = [] {};
  // Starts the background music.
  std::function<void()> playMusic = [] {};
  // The settings a deal reads: the hard level (a deal keeps the codes of the
  // last one where a tile has one), and music that is on but waits for the
  // first deal instead of starting with the program.
  std::function<bool()> hardLevelOn = [] { return false; };
  std::function<bool()> musicWaitsForDeal = [] { return false; };
};

extern GameHooks gameHooks;
