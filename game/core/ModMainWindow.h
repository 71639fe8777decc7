// Routines of the main window that the games, the designer and the side
// windows call, and the values its start-up sets for them.
#pragma once
#include <string>

#include "core/Flag.h"

// The operating system's major and minor version, "6.1".
extern std::string windowsVersion;
// True only inside a development environment; a built program runs without.
extern Flag inDesignEnvironment;

// Loads the layout file of the settings (the default layout when that one
// cannot be used) and deals it as a new game's; on failure shows why and
// puts the board, the counters and the game mode back as they were.
bool LoadAndDealCurrentLayout();
// Starts the mahjongg game on the dealt board: new hit areas, the game
// mode, the tick, the clock and the idle animation.
void StartMahjonggGame();
// Switches off the five game timers (tick, designer tick, clock, idle
// animation, time-attack bar).
void StopGameTimers();
// Starts the timers of the running mahjongg game again after a pause.
void ResumeMahjonggGame();
// Installs the main window's routines into the engine's hooks: the status
// line the deal switches to the game's labels, and the timers it stops.
void InstallMainWindowHooks();
// The message box of a refused layout check or a failed deal: message 11
// when the layout cannot be dealt (dealError 1), else message 12.
void ShowDealError();
