// The hall of fame on the screen: its window's rows, the main window's
// ranking panel, and the message when its file cannot be written.
#pragma once
#include <cstdint>
#include <string>

#include "rules/Flag.h"

// True opens the hall-of-fame window to enter a new record, false to look
// at the rankings.
extern Flag enteringNewRecord;

// Fills the ten rows of the hall-of-fame window: a ranking as stored (view
// mode, creating a missing section), or the game's ranking with the new
// record at its rank by time (entry mode; newRecordPos then becomes its row).
void ShowHallFame(const std::string& section, Flag entryMode, int16_t newRecordPos);
// Writes the shown rows of the hall-of-fame window to the game's ranking,
// from their stored numbers. Nothing is written outside the mahjongg and
// memory games (true then). False when the file could not be written.
bool SaveHallFame();
// Tells the player that the hall of fame could not be written, and why.
void ReportHallFameWriteFailure();

// The ranking panel of the main window for the game being dealt; creates
// the ranking's section when it is missing.
void ShowMainHallFame();

// Installs the panel into the deal and the congratulation window into the
// end of a won game (start-up).
void InstallHallFameHooks();
