// Hall-of-fame files and record values as hand edits leave them: every value
// reads as a record with usable numbers or as a free place, the times come out
// sorted, and a record read and written again stays the same record.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "platform/inifile.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"

namespace {

std::string Without(std::string text, const std::string& unwanted) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [&](char c) { return unwanted.find(c) != std::string::npos; }),
             text.end());
  return text;
}

bool SameEntry(const HallFameEntry& a, const HallFameEntry& b) {
  return a.playerName == b.playerName && a.seconds == b.seconds &&
         a.malusSeconds == b.malusSeconds && a.entryDate == b.entryDate;
}

void CheckRecord(const HallFameEntry& e) {
  if (IsFreePlace(e)) {
    FUZZ_CHECK(SameEntry(e, FreeHallFamePlace()));
    return;
  }
  FUZZ_CHECK(e.seconds >= 0 && e.seconds < kFreePlaceSeconds);
  FUZZ_CHECK(e.malusSeconds >= 0);
  FUZZ_CHECK(e.playerName.find_first_of("@#*") == std::string::npos);
}

void CheckValue(const std::string& value) {
  HallFameEntry e = CutHallFameRecord(value);
  CheckRecord(e);
  if (IsFreePlace(e)) return;
  // Written back, it reads as the same record (line breaks cannot be stored).
  const std::string lineBreaks("\r\n\0", 3);
  HallFameEntry expected = e;
  expected.playerName = Without(e.playerName, lineBreaks);
  expected.entryDate = Without(e.entryDate, lineBreaks);
  FUZZ_CHECK(SameEntry(CutHallFameRecord(HallFameRecordText(e)), expected));
}

// timesSection is the section, or "" for the one the layout description names.
void CheckRanking(const std::string& section, const std::string& timesSection) {
  LoadHallFameEntries(section);
  LoadHallFameTimes(timesSection);
  std::vector<int16_t> seconds;
  for (const HallFameEntry& e : hallFameEntries) {
    CheckRecord(e);
    seconds.push_back(IsFreePlace(e) ? kFreePlaceSeconds : e.seconds);
  }
  std::sort(seconds.begin(), seconds.end());
  FUZZ_CHECK(std::equal(seconds.begin(), seconds.end(), hallFameTimes.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hallFamePath = fuzz::MakeProgramFolder() + "/HallFame.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string value = in.ConsumeRandomLengthString(60);
  const std::string section = in.ConsumeRandomLengthString(30);
  const bool byLayoutName = in.ConsumeBool();
  const bool save = in.ConsumeBool();
  const std::string text = in.ConsumeRemainingBytesAsString();

  CheckValue(value);
  fuzz::PutFile(hallFamePath, text);
  // The mahjongg game names its ranking by the current layout's description
  // (set apart from the memory game's rankings).
  parameters.layoutName = section;
  CheckRanking(byLayoutName ? MahjonggRankingSection(section) : section, byLayoutName ? "" : section);

  // A new record entered into this ranking: written, it reads back in rank order.
  if (save && plat::IniSectionNameOk(section)) {
    HallFameEntry record = CutHallFameRecord(value);
    RankedRecord ranked = InsertHallFameRecord(hallFameEntries, record);
    FUZZ_CHECK(SaveHallFameRanking(section, ranked.entries));
    CheckRanking(section, section);
  }
  return 0;
}
