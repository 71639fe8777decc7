/*
 * Builds the message for a failed save from what was lost, the cause and the path, and shows it in
 * a warning box. The cause is the platform's last recorded failure, so a report must come before
 * another failure is recorded. Reports made through TellSaveFailureOnce are remembered in
 * toldFailures for the rest of the run.
 */
#include "windows/ModSaveReports.h"

#include <algorithm>
#include <vector>

#include "platform/ui.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"

namespace {

struct ToldFailure {
  int whatMessage;
  std::string path;
  // The system's error number is not kept: two errors classed as the same fault count as one
  // failure.
  plat::SaveFault fault;
};
std::vector<ToldFailure> toldFailures;

std::string WhatText(int whatMessage) {
  switch (whatMessage) {
    case kHallFameNotSavedMessage: return MessageOr(whatMessage, "The hall of fame could not be saved:");
    case kLayoutNotSavedMessage: return MessageOr(whatMessage, "The layout could not be saved. Nothing was changed:");
    case kSettingsNotSavedMessage: return MessageOr(whatMessage, "The settings could not be saved:");
    // Other numbers have no built-in English wording to fall back on.
    default: return Message(whatMessage);
  }
}

std::string CauseText(const plat::SaveFailure& failure) {
  switch (failure.fault) {
    case plat::SaveFault::kDiskFull: return MessageOr(24, "there is no space left on the disk.");
    case plat::SaveFault::kFolderNotWritable: return MessageOr(25, "the folder cannot be written.");
    case plat::SaveFault::kFileReadOnly: return MessageOr(26, "the file is read-only.");
    case plat::SaveFault::kFolderMissing: return MessageOr(27, "the folder is missing.");
    // Only this general case adds the system's own text for the error number.
    default: return MessageOr(28, "the disk reported an error:") + " " + plat::SystemErrorText(failure.error);
  }
}

}  // namespace

std::string SaveFailureText(int whatMessage, const std::string& path, const plat::SaveFailure& failure) {
  return WhatText(whatMessage) + " " + CauseText(failure) + "\r\n" + plat::PathForDisplay(path);
}

void TellSaveFailure(int whatMessage, const std::string& path) {
  plat::MsgBox(SaveFailureText(whatMessage, path, plat::LastSaveFailure()), plat::vbExclamation, Message(7));
}

void TellSaveFailureOnce(int whatMessage, const std::string& path) {
  const plat::SaveFault fault = plat::LastSaveFailure().fault;
  bool told = std::any_of(toldFailures.begin(), toldFailures.end(), [&](const ToldFailure& t) {
    return t.whatMessage == whatMessage && t.path == path && t.fault == fault;
  });
  if (told) return;
  // Recorded before the box opens, so a repeat that arrives while it is still open already counts
  // as told.
  toldFailures.push_back({whatMessage, path, fault});
  TellSaveFailure(whatMessage, path);
}

void SaveParametersTellingFailure() {
  if (!SaveParameters()) TellSaveFailureOnce(kSettingsNotSavedMessage, ParameterSavePath());
}
