// The hall of fame: the ten best times of every layout and of the memory
// game's two rankings, kept in one initialisation file in the program's
// folder, or in the player's data folder when that cannot be written.
//
// One section per ranking ("[Traditional]", "[Memory Easy]", "[Memory Hard]"),
// keys Rank1 to Rank10, best first. A value is empty for a free place, else
// the record text name@seconds#malus*date, e.g. Rank1=Anna@754#60*25/12/2006.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Flag.h"

constexpr int kHallFamePlaces = 10;
// The seconds a free place counts as in hallFameTimes; no game this long enters.
constexpr int16_t kFreePlaceSeconds = 32762;
// playerName of a free place in hallFameEntries (longer than any typed name);
// never shown, never written.
constexpr const char* kFreePlaceMark = "** NOT ENTER YET ***";
constexpr const char* kDefaultHallFameFileName = "\\HallFame.ini";

struct HallFameEntry {
  std::string playerName;
  int16_t seconds = 0;       // game time, the malus included
  int16_t malusSeconds = 0;  // 30 per hint taken
  std::string entryDate;     // the date text as shown when the record was entered
};

using HallFameRanking = std::array<HallFameEntry, kHallFamePlaces>;

// One ranking for showing it: index 0 to 9 for Rank1 to Rank10, in file order.
extern HallFameRanking hallFameEntries;
// The seconds of one ranking, ascending; a free place counts as 32762, so
// index 9 holds the time to beat.
extern std::array<int16_t, kHallFamePlaces> hallFameTimes;
// Name of the hall-of-fame file ("\HallFame.ini"); start-up sets it from
// the edition.
extern std::string hallFameFileName;
// A full path that takes the place of both paths below (tests); empty: the
// file of that name.
extern std::string hallFamePath;

// The file read: the player's copy in the data folder when the program's
// folder cannot be written and it holds one, else the program's.
std::string HallFameFilePath();
// The file written (in the data folder it starts as the program's copy).
std::string HallFameSavePath();

// ---- Initialisation-file access ----------------------------------------

// Sets one key; false when the file could not be written (it then stays as it was).
bool WriteIniValue(const std::string& fileName, const std::string& section,
                   const std::string& key, const std::string& value);
// The section's entries as key, value, key, value, ... in file order; no
// value when the section is missing or holds no entry. Lines without "=" are
// skipped; blanks before a key and before a value are dropped.
std::optional<std::vector<std::string>> ReadIniSection(const std::string& fileName,
                                                       const std::string& section);

// ---- Sections ----------------------------------------------------------

// The text of a new, empty section: its section line, Rank1= to Rank10= and
// two empty lines, each line ended by CR LF.
std::string HallFameSectionText(const std::string& section);
// Appends a new, empty section to the hall-of-fame file (creating the file)
// unless the file already has a section of that name. False when the name
// cannot be stored (line breaks) or the file could not be read or written.
bool CreateHallFameSection(const std::string& section);
// Creates the section when reading it gives no list. False when that failed.
bool EnsureHallFameSection(const std::string& section);
// Fills hallFameTimes from a ranking: the given section, or the current
// layout's when section is empty. Creates nothing.
void LoadHallFameTimes(const std::string& section);
// Fills hallFameEntries from a ranking (a missing one reads as ten free places).
void LoadHallFameEntries(const std::string& section);
// Empties the ten places of a section (creating it when missing) in one write.
bool EraseHallFame(const std::string& section);

// ---- Records -----------------------------------------------------------

HallFameEntry FreeHallFamePlace();
bool IsFreePlace(const HallFameEntry& entry);
// Cuts a record value at its first "@", "#" and "*". A value that is blank,
// lacks a separator, has them out of order, or whose numbers are not plain
// decimal numbers (seconds 0 to 32761, malus 0 to 32767, blanks around them
// allowed) is a free place.
HallFameEntry CutHallFameRecord(const std::string& value);
// The ten places of a list from ReadIniSection: the Nth pair is place N,
// whatever its key; places without a pair are free, pairs after the tenth
// ignored.
HallFameRanking HallFamePlacesOf(const std::optional<std::vector<std::string>>& list);
// name@seconds#malus*date from the stored numbers. "@", "#", "*" and line
// breaks are left out of the name, line breaks out of the date.
std::string HallFameRecordText(const HallFameEntry& entry);

// ---- Ranking -----------------------------------------------------------

struct RankedRecord {
  HallFameRanking entries;  // the records best first, then the free places
  int newRecordPos = -1;    // row of the new record, -1 when it does not enter
};

// Puts a new record at its rank by time among the records of a ranking
// (whatever their order in the file): behind every record of equal or
// better time, so equal times keep the older above. It enters only when it
// is below 32762 seconds and a place is free or it beats the slowest record,
// which then drops out. When it does not enter, the entries come back as
// they were.
RankedRecord InsertHallFameRecord(const HallFameRanking& entries, const HallFameEntry& record);

// Writes the records of a ranking to Rank1, Rank2, ... of a section in one
// atomic write, from their stored seconds. A later key that still holds a
// record in the file is emptied, so no record stands twice; other keys and
// sections are not touched. False when the file could not be written.
bool SaveHallFameRanking(const std::string& section, const HallFameRanking& entries);

// ---- The game's ranking -----------------------------------------------

constexpr const char* kMemoryEasySection = "Memory Easy";
constexpr const char* kMemoryHardSection = "Memory Hard";

// The ranking of a game: the memory game's (mode 2) by its level, "Memory
// Easy" for level 0 and "Memory Hard" for any other; every other mode's is
// the layout's (MahjonggRankingSection).
std::string RankingSectionFor(int32_t mode, int32_t level, const std::string& layoutName);
// The ranking of a mahjongg layout: its description, except that a layout
// described like a memory ranking (in any letter case) gets its own,
// "<description> (Mahjongg)", so its times never mix with the memory game's.
std::string MahjonggRankingSection(const std::string& layoutName);
// The ranking of the game being played, from gameMode, memoryLevel and the
// settings' layoutName.
std::string hallFameSection();

// The ranking rule on hallFameTimes: the row a finished game of that time
// takes (behind equal times), or -1 when it does not beat the tenth place.
int16_t NewRecordPosition(int32_t seconds);

// "mm:ss"; from an hour on the minutes go past 59, so no time loses hours.
std::string HallFameTimeText(int32_t seconds);
// A date written by the settings' pattern: "MM/DD/YYYY" puts the month
// first, any other pattern the day ("DD/MM/YYYY").
std::string HallFameDateText(int year, int month, int day, const std::string& pattern);
// Today's date by the settings' dateFormat.
std::string TodayDateText();

// The record a won game enters with: the typed name, the clock's seconds
// (hints included), 30 seconds of malus per hint and today's date.
HallFameEntry NewHallFameRecord(const std::string& playerName);
