/*
 * Stores the best times of each ranking as one section of an initialisation file, a line
 * "name@seconds#malus*date" for each place. Reading goes from ReadIniSection through
 * HallFamePlacesOf to CutHallFameRecord, which turns damaged or empty text into a free place. A
 * finished game is checked by NewRecordPosition against hallFameTimes, so LoadHallFameTimes must
 * have run for the same section; InsertHallFameRecord then works on copies, and
 * SaveHallFameRanking writes the result. Both paths obey hallFamePath when it is filled.
 */
#include "stored/ModHallFame.h"

#include <algorithm>

#include "platform/calendar.h"
#include "platform/datafolder.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModMemory.h"
#include "stored/ModParams.h"

HallFameRanking hallFameEntries = [] {
  HallFameRanking free;
  free.fill(FreeHallFamePlace());
  return free;
}();
// Starts with free times, so before a ranking is loaded a time below kFreePlaceSeconds gets the
// first place.
std::array<int16_t, kHallFamePlaces> hallFameTimes = [] {
  std::array<int16_t, kHallFamePlaces> times;
  times.fill(kFreePlaceSeconds);
  return times;
}();
// When not empty, replaces both the read path and the save path; hallFameFileName is then ignored.
std::string hallFamePath;
std::string hallFameFileName = kDefaultHallFameFileName;

namespace {

// The section's buffer, as large as the system's initialisation-file reader allows.
constexpr unsigned kSectionBufferSize = 32767;

std::string RankKey(int place) { return "Rank" + std::to_string(place); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string DropLeadingBlanks(const std::string& s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return s.substr(b);
}

std::string Trim(const std::string& s) {
  std::string t = DropLeadingBlanks(s);
  while (!t.empty() && IsBlank(t.back())) t.pop_back();
  return t;
}

// A plain decimal number from 0 to limit, blanks around it allowed.
bool ReadWholeNumber(const std::string& text, int limit, int16_t& number) {
  // Signs, inner blanks and empty text are refused, and number is left untouched on failure.
  // Testing the limit after each digit keeps value from overflowing on long input: with limit
  // 32767, "32768" fails at its fifth digit.
  std::string digits = Trim(text);
  if (digits.empty()) return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > limit) return false;
  }
  number = static_cast<int16_t>(value);
  return true;
}

std::string WithoutChars(const std::string& text, const std::string& unwanted) {
  std::string out;
  for (char c : text)
    if (unwanted.find(c) == std::string::npos) out += c;
  return out;
}

// Records of a ranking, best first; equal times keep their order.
std::vector<HallFameEntry> SortedRecords(const HallFameRanking& entries) {
  // Leaving out free places also closes gaps between records.
  std::vector<HallFameEntry> records;
  for (const HallFameEntry& e : entries)
    if (!IsFreePlace(e)) records.push_back(e);
  std::stable_sort(records.begin(), records.end(),
                   [](const HallFameEntry& a, const HallFameEntry& b) { return a.seconds < b.seconds; });
  return records;
}

// The value the list holds under a key (first match, letter case ignored).
std::optional<std::string> ValueOfKey(const std::optional<std::vector<std::string>>& list,
                                      const std::string& key) {
  if (!list) return std::nullopt;
  // The list alternates key and value. Keys are trimmed here because ReadIniSection keeps blanks
  // in front of the equals sign.
  for (size_t i = 0; i + 1 < list->size(); i += 2)
    if (plat::EqualsNoCase(Trim((*list)[i]), key)) return (*list)[i + 1];
  return std::nullopt;
}

}  // namespace

std::string HallFameFilePath() {
  return hallFamePath.empty() ? plat::StoredFilePath(hallFameFileName) : hallFamePath;
}

std::string HallFameSavePath() {
  return hallFamePath.empty() ? plat::SaveFilePath(hallFameFileName) : hallFamePath;
}

bool WriteIniValue(const std::string& fileName, const std::string& section,
                   const std::string& key, const std::string& value) {
  return plat::WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(),
                                         fileName.c_str());
}

std::optional<std::vector<std::string>> ReadIniSection(const std::string& fileName,
                                                       const std::string& section) {
  std::vector<char> buffer(kSectionBufferSize);
  unsigned count = plat::GetPrivateProfileSection(section.c_str(), buffer.data(),
                                                  kSectionBufferSize, fileName.c_str());
  // A missing section and one without entries look the same here; CreateHallFameSection tells them
  // apart by the file's text.
  if (count == 0) return std::nullopt;
  std::string text(buffer.data(), count);
  // The length 2 is needed: without it the literal would end at its first NUL, and the empty
  // string would be found at 0.
  size_t end = text.find(std::string("\0\0", 2));
  if (end != std::string::npos) text.resize(end);

  std::vector<std::string> list;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nul = text.find('\0', pos);
    if (nul == std::string::npos) nul = text.size();
    std::string piece = DropLeadingBlanks(text.substr(pos, nul - pos));
    // Moved on before the checks below, so that a skipped piece can't stall the loop.
    pos = nul + 1;
    // The first equals sign divides, so a value may contain more of them. "Rank1 = A=B" gives the
    // key "Rank1 " and the value "A=B".
    size_t eq = piece.find('=');
    if (piece.empty() || eq == std::string::npos) continue;
    list.push_back(piece.substr(0, eq));
    list.push_back(DropLeadingBlanks(piece.substr(eq + 1)));
  }
  return list;
}

// The empty values read back as free places.
std::string HallFameSectionText(const std::string& section) {
  std::string text = "[" + section + "]\r\n";
  for (int place = 1; place <= kHallFamePlaces; ++place) text += RankKey(place) + "=\r\n";
  return text + "\r\n\r\n";
}

bool CreateHallFameSection(const std::string& section) {
  if (!plat::IniSectionNameOk(section)) return false;
  std::string path = HallFameSavePath();
  std::string text;
  // A failed read ends here, before anything is written over the file.
  if (!plat::ReadProfileText(path, text)) return false;
  // A section that is there but has no entries stays as it is: appending a
  // second one would never be read (the first of a name wins) and the file
  // would grow at every deal.
  if (plat::IniHasSection(text, section)) return true;
  std::string changed = plat::IniAppend(text, HallFameSectionText(section));
  // Looks the new section up in the changed text first; if it can't be found there, the file is
  // not touched.
  if (!plat::IniHasSection(changed, section)) return false;
  return plat::WriteProfileText(path, changed);
}

bool EnsureHallFameSection(const std::string& section) {
  if (ReadIniSection(HallFameFilePath(), section)) return true;
  return CreateHallFameSection(section);
}

void LoadHallFameTimes(const std::string& section) {
  // An empty argument stands for the Mahjongg ranking of the current layout.
  const std::string name = section.empty() ? MahjonggRankingSection(parameters.layoutName) : section;
  HallFameRanking places = HallFamePlacesOf(ReadIniSection(HallFameFilePath(), name));
  std::vector<int16_t> times;
  for (const HallFameEntry& place : places)
    times.push_back(IsFreePlace(place) ? kFreePlaceSeconds : place.seconds);
  // NewRecordPosition needs ascending times, and the file may hold them in another order. Free
  // places sort last because CutHallFameRecord accepts just times below kFreePlaceSeconds.
  SortIntegers(times, 0, kHallFamePlaces - 1);
  std::copy(times.begin(), times.end(), hallFameTimes.begin());
}

void LoadHallFameEntries(const std::string& section) {
  // Places keep the file's order here; nothing is sorted.
  hallFameEntries = HallFamePlacesOf(ReadIniSection(HallFameFilePath(), section));
}

bool EraseHallFame(const std::string& section) {
  // The keys stay and lose their values, so the section still exists afterwards and reads as ten
  // free places.
  std::vector<std::pair<std::string, std::string>> empty;
  for (int place = 1; place <= kHallFamePlaces; ++place) empty.push_back({RankKey(place), ""});
  return plat::WriteProfileStrings(HallFameSavePath(), section, empty);
}

HallFameEntry FreeHallFamePlace() {
  HallFameEntry entry;
  entry.playerName = kFreePlaceMark;
  entry.seconds = kFreePlaceSeconds;
  return entry;
}

bool IsFreePlace(const HallFameEntry& entry) { return entry.playerName == kFreePlaceMark; }

HallFameEntry CutHallFameRecord(const std::string& value) {
  // "Ann@125#30*31/12/2006" becomes the name Ann, 125 seconds, 30 malus seconds and the date. The
  // first of each separator counts, and they must come in this order.
  size_t at = value.find('@');
  size_t hash = value.find('#');
  size_t star = value.find('*');
  if (at == std::string::npos || hash == std::string::npos || star == std::string::npos ||
      !(at < hash && hash < star))
    return FreeHallFamePlace();
  HallFameEntry entry;
  entry.playerName = value.substr(0, at);
  // One bad number frees the whole place, so no half-read record gets out. The limit keeps a
  // stored time from equalling the free mark's.
  if (!ReadWholeNumber(value.substr(at + 1, hash - at - 1), kFreePlaceSeconds - 1, entry.seconds) ||
      !ReadWholeNumber(value.substr(hash + 1, star - hash - 1), 32767, entry.malusSeconds))
    return FreeHallFamePlace();
  entry.entryDate = value.substr(star + 1);
  return entry;
}

HallFameRanking HallFamePlacesOf(const std::optional<std::vector<std::string>>& list) {
  HallFameRanking places;
  places.fill(FreeHallFamePlace());
  if (!list) return places;
  // Values are taken by position and their keys are not looked at: place 3 (i = 2) is element 5.
  // Places beyond a short list stay free.
  for (int i = 0; i < kHallFamePlaces && 2 * i + 1 < static_cast<int>(list->size()); ++i)
    places[i] = CutHallFameRecord((*list)[2 * i + 1]);
  return places;
}

std::string HallFameRecordText(const HallFameEntry& entry) {
  // The explicit length brings the NUL into the set; it would otherwise end the literal.
  const std::string lineBreaks("\r\n\0", 3);
  // A separator inside the name would shift the cuts when read back, so "A@nn" is stored as "Ann".
  // The date comes last and loses just line breaks and NULs.
  return WithoutChars(entry.playerName, "@#*" + lineBreaks) + "@" +
         std::to_string(entry.seconds) + "#" + std::to_string(entry.malusSeconds) + "*" +
         WithoutChars(entry.entryDate, lineBreaks);
}

RankedRecord InsertHallFameRecord(const HallFameRanking& entries, const HallFameEntry& record) {
  RankedRecord ranked;
  ranked.entries = entries;
  // A refused record returns the entries as they came, unsorted, with newRecordPos at its default.
  if (IsFreePlace(record) || record.seconds < 0 || record.seconds >= kFreePlaceSeconds)
    return ranked;
  std::vector<HallFameEntry> records = SortedRecords(entries);
  // In a full ranking a time equal to the slowest is too late, as in NewRecordPosition.
  if (static_cast<int>(records.size()) == kHallFamePlaces && record.seconds >= records.back().seconds)
    return ranked;
  // upper_bound puts the record behind equal times: 60 into 50, 60, 60, 70 gets index 3.
  auto place = std::upper_bound(records.begin(), records.end(), record,
                                [](const HallFameEntry& a, const HallFameEntry& b) {
                                  return a.seconds < b.seconds;
                                });
  // Taken before the insert, which invalidates the iterator.
  ranked.newRecordPos = static_cast<int>(place - records.begin());
  records.insert(place, record);
  // A full ranking has one record too many now, and the slowest drops out.
  records.resize(std::min<size_t>(records.size(), kHallFamePlaces));
  ranked.entries.fill(FreeHallFamePlace());
  std::copy(records.begin(), records.end(), ranked.entries.begin());
  return ranked;
}

bool SaveHallFameRanking(const std::string& section, const HallFameRanking& entries) {
  std::string path = HallFameSavePath();
  // Read from the save path, since the leftovers to clear are those in the file about to be
  // written.
  std::optional<std::vector<std::string>> stored = ReadIniSection(path, section);
  std::vector<std::pair<std::string, std::string>> values;
  int written = 0;
  for (const HallFameEntry& e : entries) {
    if (IsFreePlace(e)) continue;
    // Numbers run without gaps from Rank1, even when a free place lies between two records.
    values.push_back({RankKey(++written), HallFameRecordText(e)});
  }
  // Clears records left from a longer ranking: with three records now and five stored, Rank4 and
  // Rank5 are emptied. Keys that are absent or already read as free are not written.
  for (int place = written + 1; place <= kHallFamePlaces; ++place) {
    std::optional<std::string> old = ValueOfKey(stored, RankKey(place));
    if (old && !IsFreePlace(CutHallFameRecord(*old))) values.push_back({RankKey(place), ""});
  }
  if (values.empty()) return true;
  // All values go in one call, because the file must hold one whole ranking even if the program is
  // killed during the save.
  return plat::WriteProfileStrings(path, section, values);
}

// ---------------------------------------------------------------- the game's ranking

namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string RankingSectionFor(int32_t mode, int32_t level, const std::string& layoutName) {
  // Mode 2 ignores the layout, and each level other than 0 shares the hard ranking.
  if (mode == 2) return level == 0 ? kMemoryEasySection : kMemoryHardSection;
  return MahjonggRankingSection(layoutName);
}

std::string MahjonggRankingSection(const std::string& layoutName) {
  // A layout named like a memory section would otherwise mix its times with that ranking. Letter
  // case is ignored.
  if (plat::EqualsNoCase(layoutName, kMemoryEasySection) || plat::EqualsNoCase(layoutName, kMemoryHardSection))
    return layoutName + " (Mahjongg)";
  return layoutName;
}

std::string hallFameSection() { return RankingSectionFor(gameMode, memoryLevel, parameters.layoutName); }

int16_t NewRecordPosition(int32_t seconds) {
  // Returns an index from 0, or -1 for no place. Ties rank behind: with 90, 120 and then free
  // places, 120 gets index 2, matching InsertHallFameRecord.
  if (!(seconds < hallFameTimes[kHallFamePlaces - 1])) return -1;
  for (int i = 0; i < kHallFamePlaces; ++i)
    if (seconds < hallFameTimes[i]) return static_cast<int16_t>(i);
  return -1;
}

std::string HallFameTimeText(int32_t seconds) { return ElapsedTimeText(seconds); }

std::string HallFameDateText(int year, int month, int day, const std::string& pattern) {
  std::string yyyy = std::to_string(year);
  // Any other pattern, an unknown one included, gives day first: 31 December 2006 is "31/12/2006"
  // instead of "12/31/2006".
  if (plat::EqualsNoCase(pattern, "MM/DD/YYYY")) return TwoDigits(month) + "/" + TwoDigits(day) + "/" + yyyy;
  return TwoDigits(day) + "/" + TwoDigits(month) + "/" + yyyy;
}

std::string TodayDateText() {
  plat::CalendarDate today = plat::Today();
  return HallFameDateText(today.year, today.month, today.day, parameters.dateFormat);
}

HallFameEntry NewHallFameRecord(const std::string& playerName) {
  HallFameEntry record;
  record.playerName = playerName;
  // A game of kFreePlaceSeconds or longer is cut to that value, which InsertHallFameRecord
  // refuses, so it is not ranked.
  record.seconds = static_cast<int16_t>(std::clamp<int32_t>(elapsedSeconds, 0, kFreePlaceSeconds));
  // Each hint counts 30 seconds, so 3 hints give 90. From 1093 hints on the clamp holds the result
  // at 32767, the most an int16_t can carry.
  record.malusSeconds = static_cast<int16_t>(std::clamp<int32_t>(hintsUsed * 30, 0, 32767));
  record.entryDate = TodayDateText();
  return record;
}
