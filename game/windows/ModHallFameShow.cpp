/*
 * Moves rankings between the hall-of-fame file and two displays: the ten-row window and the main
 * window's panel. ShowHallFame loads a section into the shared hallFameEntries and fills the
 * window from it; SaveHallFame later reads the rows back from that window, so it writes what was
 * last shown there, typed name included. Viewing a missing section creates it, and a failure to do
 * so is told through one shared reporter.
 */
#include "windows/ModHallFameShow.h"

#include <optional>
#include <string>
#include <vector>

#include "rules/ModHooks.h"
#include "rules/ModMemory.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"
#include "windows/frmHallFame.h"
#include "windows/FrmMain.h"
#include "windows/frmPrevHallFame.h"
#include "windows/ModMainHooks.h"
#include "windows/ModSaveReports.h"

Flag enteringNewRecord = kFalse;

namespace {

// A ranking's section that could not be made is told once a run for its
// file and cause, not at every deal or every board looked at.
void ReportMissingSectionOnce() { TellSaveFailureOnce(kHallFameNotSavedMessage, HallFameSavePath()); }

}  // namespace

void ShowHallFame(const std::string& section, Flag entryMode, int16_t newRecordPos) {
  frmHallFame& window = HallFameWindow();
  if (!entryMode && !EnsureHallFameSection(section)) ReportMissingSectionOnce();
  LoadHallFameEntries(section);
  HallFameRanking rows = hallFameEntries;
  // -1 matches no row, so after a plain view SaveHallFame takes no label's caption for a typed
  // name.
  window.newRecordPos = -1;
  if (entryMode) {
    // The place follows the stored times as they stand now, so the record
    // lands at its rank even when the file's records are out of order.
    RankedRecord ranked = InsertHallFameRecord(hallFameEntries, NewHallFameRecord(""));
    rows = ranked.entries;
    // In entry mode the passed position is discarded; the rank found here decides the row.
    newRecordPos = static_cast<int16_t>(ranked.newRecordPos);
    window.newRecordPos = newRecordPos;
  }
  for (int row = 0; row < kHallFamePlaces; ++row) {
    if (entryMode && row == newRecordPos) {
      window.ShowNewRecordRow(row, rows[row]);
    } else {
      window.ShowRow(row, rows[row]);
    }
  }
}

bool SaveHallFame() {
  if (gameMode != 1 && gameMode != 2) return true;
  frmHallFame& window = HallFameWindow();
  HallFameRanking shown;
  shown.fill(FreeHallFamePlace());
  // Counts the kept rows and closes gaps: if only rows 0, 2 and 3 are kept, they are written as
  // places 0, 1 and 2 and the rest stay free.
  int count = 0;
  for (int row = 0; row < kHallFamePlaces; ++row) {
    if (!window.lblHFPlayerName(row).Visible()) continue;
    HallFameEntry entry = window.rowEntries[row];
    // Only the new record's row takes its name from the label; the others keep the name in their
    // entry.
    if (row == window.newRecordPos) entry.playerName = CleanPlayerName(window.lblHFPlayerName(row).Caption());
    if (IsFreePlace(entry)) continue;
    shown[count++] = entry;
  }
  return SaveHallFameRanking(hallFameSection(), shown);
}

void ReportHallFameWriteFailure() { TellSaveFailure(kHallFameNotSavedMessage, HallFameSavePath()); }

void ShowMainHallFame() {
  FrmMain& window = MainWindow();
  std::string section = RankingSectionFor(gameMode, memoryLevel, parameters.layoutName);
  std::optional<std::vector<std::string>> list = ReadIniSection(HallFameFilePath(), section);
  // Worked out from the first read; the file is not read again after the section is created below.
  HallFameRanking places = HallFamePlacesOf(list);
  if (!list && !CreateHallFameSection(section)) ReportMissingSectionOnce();
  for (int row = 0; row < kHallFamePlaces; ++row) {
    const HallFameEntry& place = places[row];
    bool shown = !IsFreePlace(place);
    if (shown) {
      window.lblMainHFplayer(row).SetCaption(place.playerName);
      window.lblMainHFtime(row).SetCaption(HallFameTimeText(place.seconds));
    }
    // A free place only hides its labels; their captions keep the earlier text.
    window.lblMainHFplayer(row).SetVisible(shown);
    window.lblMainHFtime(row).SetVisible(shown);
  }
}

void InstallHallFameHooks() {
  gameHooks.showMainHallFame = ShowMainHallFame;
  mainHooks.showPrevHallFame = ShowGameWonWindows;
}
