// Routines of the main window that the games, the designer and the side
// windows call, and the values its start-up sets for them.
#pragma once
#include <cstdint>
#include <string>

#include "rules/Flag.h"

// The operating system's major and minor version, "6.1".
extern std::string windowsVersion;
// True only inside a development environment; a built program runs without.
extern Flag inDesignEnvironment;

// Starts the mahjongg game on the dealt board: new hit areas, the game
// mode, the tick, the clock and the idle animation.
void StartMahjonggGame();
// Switches off the five game timers (tick, designer tick, clock, idle
// animation, time-attack bar).
void StopGameTimers();
// Starts the timers of the running game again after a pause: the mahjongg
// game's (with the time-attack bar in a time attack) or the memory game's.
void ResumeMahjonggGame();
// Installs the main window's routines into the engine's hooks: the status
// line the deal switches to the game's labels, and the timers it stops.
void InstallMainWindowHooks();
// While the start-up window waits for the player, decodes the pictures the
// main window's start-up loads (one an idle step), so that its load only
// takes them.
void DecodeMainWindowPicturesAhead();
// Enables the idle animation, the clock and the 50 ms game tick.
void EnableGameTimers();
// Loads the current mahjongg layout (one that cannot be read gives way to the
// default, with a message) and deals a mahjongg game on it. On failure it
// leaves the board, its counters and the game mode as they were: false.
bool LoadAndDealCurrentLayout();
// Loads a board of the Layouts folder that must load as it is (the memory
// game's) and deals it for the game mode (2 memory). On failure it shows why
// (the file's name when it cannot be read or holds no tile, else the deal
// error) and leaves the board, its counters and the game mode as they were:
// false.
bool LoadAndDealLayout(const std::string& fileName, int32_t mode);
// The message box of a refused layout check or a failed deal: message 11
// when the layout cannot be dealt (dealError 1), else message 12.
void ShowDealError();
// The message box of a layout file that cannot be read (missing, too short,
// a character other than a digit where a cell should be) or holds no tile:
// message 21 with the file's name. Message 11 stays for a layout that reads
// but cannot be dealt.
void ShowLayoutReadError(const std::string& fileName);
