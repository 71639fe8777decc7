// A save that failed is told to the player with its cause, taken from what
// the system said ("there is no space left on the disk.", "the folder cannot
// be written.") and the file's path.
#pragma once
#include <string>

#include "platform/files.h"

// The message numbers of what could not be saved.
constexpr int kHallFameNotSavedMessage = 17;
constexpr int kLayoutNotSavedMessage = 19;
constexpr int kSettingsNotSavedMessage = 23;

// "<what> <cause>" and the path on a line of its own.
std::string SaveFailureText(int whatMessage, const std::string& path, const plat::SaveFailure& failure);
// Tells the last failed save.
void TellSaveFailure(int whatMessage, const std::string& path);
// The same, told once a run for a file and its cause: a folder that cannot
// be written is not told at every deal or every setting changed.
void TellSaveFailureOnce(int whatMessage, const std::string& path);

// Saves the settings after a change; a failure is told once a run.
void SaveParametersTellingFailure();
