/*
 * Checks the hall of fame in two halves: first the functions that read, cut, rank and save
 * records, then the panel of the main window that shows them. The file tests put an exact text at
 * hallFamePath, call a function and mostly compare the whole file afterwards, so line ends, key
 * order and neighbouring sections count too. The insertion rule is tested on rankings built in
 * memory. The code under test works through globals (hallFamePath, hallFameEntries, hallFameTimes,
 * parameters, gameMode, memoryLevel), so a test has to set those it depends on before the call.
 */
#include "stored/ModHallFame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "platform/SizeLimitedSave_test.h"
#include "stored/ModParams.h"

namespace {

// Besides being the expected text of a new section, this is the starting file of the full-disk
// test, where its length serves as the size limit.
const std::string kEmptyTraditional =
    "[Traditional]\r\nRank1=\r\nRank2=\r\nRank3=\r\nRank4=\r\nRank5=\r\nRank6=\r\nRank7=\r\n"
    "Rank8=\r\nRank9=\r\nRank10=\r\n\r\n\r\n";

// Takes plain ints so that tables can pass them directly; the casts are needed because an int
// variable does not convert to int16_t inside braces. Values must fit 16 bits, which 32762, the
// largest time used here, does.
HallFameEntry Record(const std::string& name, int seconds, int malus = 0,
                     const std::string& date = "25/12/2006") {
  return {name, static_cast<int16_t>(seconds), static_cast<int16_t>(malus), date};
}

// Free places first, records over them from index 0. At most ten records may be passed, since
// std::copy does not check the end of the array.
HallFameRanking Ranking(const std::vector<HallFameEntry>& records) {
  HallFameRanking ranking;
  ranking.fill(FreeHallFamePlace());
  std::copy(records.begin(), records.end(), ranking.begin());
  return ranking;
}

// A free place becomes -1, which no record can have as its time, so an expected list shows both
// the order and where the free places begin.
std::vector<int> Seconds(const HallFameRanking& ranking) {
  std::vector<int> out;
  for (const HallFameEntry& e : ranking) out.push_back(IsFreePlace(e) ? -1 : e.seconds);
  return out;
}

// Gives a test its own temporary folder and points hallFamePath into it, which takes the program
// folder and the player's data folder out of play.
class HallFameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/korvane_hof_XXXXXX";
    dir = mkdtemp(tmpl);
    hallFamePath = dir + "/HallFame.ini";
    parameters.layoutName = "Traditional";
  }
  void TearDown() override {
    // Entries of a read-only folder cannot be removed by an ordinary user, so write permission
    // comes back first in case a test ended while it was taken away.
    chmod(dir.c_str(), 0755);
    // An empty path means the normal lookup again; otherwise later code would still point into the
    // folder removed below.
    hallFamePath.clear();
    std::filesystem::remove_all(dir);
  }
  // ASSERT_TRUE leaves only this helper when the write fails; the test is marked as failed but
  // runs on.
  void Put(const std::string& text) { ASSERT_TRUE(plat::WriteFileAtomic(hallFamePath, text)); }
  // EXPECT_TRUE is used because the fatal ASSERT form needs a function returning void.
  std::string Get() {
    std::string text;
    EXPECT_TRUE(plat::ReadFileBytes(hallFamePath, text));
    return text;
  }
  std::string dir;
};

TEST_F(HallFameTest, CreateInAnEmptyFolderWritesThe13LineSection) {
  ASSERT_TRUE(CreateHallFameSection("Traditional"));
  std::string text = Get();
  EXPECT_EQ(text, kEmptyTraditional);
  // One section line, ten keys and two empty lines make 13; the final CR LF does not count as the
  // start of a 14th line.
  EXPECT_EQ(plat::SplitLines(text).size(), 13u);
  // Ten pairs give 20 strings: a key with an empty value still counts as an entry.
  EXPECT_EQ(ReadIniSection(hallFamePath, "Traditional")->size(), 20u);
}

// The missing line end has to be added first. Without it "[Traditional]" would be glued to
// "Rank1=" and become that key's value instead of a section line.
TEST_F(HallFameTest, CreateAppendsBehindALastLineWithoutLineEnd) {
  Put("[Memory Easy]\r\nRank1=");
  ASSERT_TRUE(CreateHallFameSection("Traditional"));
  EXPECT_EQ(Get(), "[Memory Easy]\r\nRank1=\r\n" + kEmptyTraditional);
}

// A name that is written but not found again would add another copy of its section at each deal.
// The names therefore include the awkward ones: other letter case, empty, with a closing bracket,
// padded with blanks, and with bytes outside ASCII.
TEST_F(HallFameTest, CreatingASectionIsIdempotent) {
  const std::string names[] = {"Traditional", "TRADITIONAL", "", "a]b", "]", " padded ",
                               "\xC9t\xE9", "Memory Hard"};
  for (const std::string& name : names) {
    ASSERT_TRUE(EnsureHallFameSection(name)) << "[" << name << "]";
    // The file keeps growing through the loop, so the text to compare with is taken anew after the
    // first call for this name.
    std::string once = Get();
    EXPECT_TRUE(CreateHallFameSection(name)) << "[" << name << "]";
    EXPECT_TRUE(EnsureHallFameSection(name)) << "[" << name << "]";
    EXPECT_EQ(Get(), once) << "[" << name << "]";
  }
  // A section that is there without entries reads as no list; it is not appended again.
  Put("[Traditional]\r\n\r\n[Other]\r\nRank1=\r\n");
  // With no list to read, EnsureHallFameSection goes on to CreateHallFameSection at each call, so
  // it is the latter's own search for the section name that keeps the file unchanged.
  for (int deal = 0; deal < 3; ++deal) EXPECT_TRUE(EnsureHallFameSection("Traditional"));
  EXPECT_EQ(Get(), "[Traditional]\r\n\r\n[Other]\r\nRank1=\r\n");
}

// A line break would split the section line in two. The refusal comes before any write, so not
// even an empty file appears.
TEST_F(HallFameTest, NamesThatCannotBeStoredAreRefusedWithoutWriting) {
  EXPECT_FALSE(CreateHallFameSection("two\r\nlines"));
  EXPECT_FALSE(EnsureHallFameSection("two\nlines"));
  EXPECT_FALSE(plat::FileExists(hallFamePath));
}

// The text differs from what the code itself would write: one key instead of ten, no empty lines,
// no final line end. None of that may be tidied up, and the lower-case name must still find the
// section.
TEST_F(HallFameTest, EnsureLeavesAnExistingSectionByteIdentical) {
  const std::string text = "[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\n[X]\r\nk=1";
  Put(text);
  EXPECT_TRUE(EnsureHallFameSection("traditional"));
  EXPECT_EQ(Get(), text);
}

TEST_F(HallFameTest, RankingTimes) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file at all
    std::string section;
    std::vector<int> times;
  };
  const int F = kFreePlaceSeconds;
  // In the case with eleven pairs, Rank11 has 5 seconds and would come first if it counted, so its
  // absence proves the cut after ten. In the damaged case 99999 is above 32761, "x" is no number
  // and "Cy754" has no separators; only Di's 30 remains and moves to index 0.
  const Case cases[] = {
      {"no file", "", "Traditional", {F, F, F, F, F, F, F, F, F, F}},
      {"empty ranking", kEmptyTraditional, "Traditional", {F, F, F, F, F, F, F, F, F, F}},
      {"three records",
       "[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Bo@812#0*1/1/2007\r\n"
       "Rank3=Cy@1000#30*2/1/2007\r\nRank4=\r\n",
       "Traditional", {754, 812, 1000, F, F, F, F, F, F, F}},
      {"records out of order are sorted",
       "[Traditional]\r\nRank1=Cy@1000#0*d\r\nRank2=Anna@754#0*d\r\nRank3=Bo@812#0*d\r\n",
       "Traditional", {754, 812, 1000, F, F, F, F, F, F, F}},
      {"a value of blanks is free", "[Traditional]\r\nRank1=   \r\nRank2=Bo@812#0*d\r\n",
       "Traditional", {812, F, F, F, F, F, F, F, F, F}},
      {"more than ten pairs: the first ten count",
       "[Traditional]\r\nRank1=a@10#0*d\r\nRank2=a@20#0*d\r\nRank3=a@30#0*d\r\nRank4=a@40#0*d\r\n"
       "Rank5=a@50#0*d\r\nRank6=a@60#0*d\r\nRank7=a@70#0*d\r\nRank8=a@80#0*d\r\n"
       "Rank9=a@90#0*d\r\nRank10=a@100#0*d\r\nRank11=a@5#0*d\r\n",
       "Traditional", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {"empty section name reads the current layout's",
       "[Traditional]\r\nRank1=Anna@754#0*d\r\n[Other]\r\nRank1=Bo@5#0*d\r\n", "",
       {754, F, F, F, F, F, F, F, F, F}},
      {"description in other letter case shares the ranking",
       "[TRADITIONAL]\r\nRank1=Anna@754#0*d\r\n", "traditional", {754, F, F, F, F, F, F, F, F, F}},
      {"damaged records are free places",
       "[Traditional]\r\nRank1=Anna@99999#0*d\r\nRank2=Bo@x#0*d\r\nRank3=Cy754\r\nRank4=Di@30#0*d\r\n",
       "Traditional", {30, F, F, F, F, F, F, F, F, F}},
  };
  for (const Case& c : cases) {
    // Removes the file of the case before, so that a case with an empty text really runs without a
    // file.
    unlink(hallFamePath.c_str());
    if (!c.file.empty()) Put(c.file);
    // No case expects a 0, so a load that left an element unset would show.
    hallFameTimes.fill(0);
    LoadHallFameTimes(c.section);
    EXPECT_EQ(std::vector<int>(hallFameTimes.begin(), hallFameTimes.end()), c.times) << c.what;
    if (c.file.empty()) {
      EXPECT_FALSE(plat::FileExists(hallFamePath)) << "loading creates nothing";
    } else {
      EXPECT_EQ(Get(), c.file) << c.what << ": the file is not changed";
    }
  }
  // The two sections differ in their best time, 754 against 5, so the result tells which one was
  // read. The layout name is in lower case to show that the match ignores case on this way in as
  // well.
  Put("[Traditional]\r\nRank1=Anna@754#0*d\r\n[Other Board]\r\nRank1=Bo@5#0*d\r\n");
  parameters.layoutName = "other board";
  LoadHallFameTimes("");
  EXPECT_EQ(hallFameTimes[0], 5) << "the section named by layoutName";
}

// A place is the position of the pair, not the number in its key: Cy is at index 0, the empty
// Rank2 at 1 and Anna at 2. Unlike the times, the entries are not sorted, so 1000 seconds stays
// ahead of 754.
TEST_F(HallFameTest, EntriesByPlaceInFileOrder) {
  Put("[Traditional]\r\n junk line\r\nRank1=Cy@1000#30*2/1/2007\r\nRank2=\r\n"
      "Rank3 =  Anna@754#60*25/12/2006\r\n");
  LoadHallFameEntries("Traditional");
  EXPECT_EQ(hallFameEntries[0].playerName, "Cy");  // the line without "=" takes no place
  EXPECT_EQ(hallFameEntries[0].seconds, 1000);
  EXPECT_EQ(hallFameEntries[0].malusSeconds, 30);
  EXPECT_EQ(hallFameEntries[0].entryDate, "2/1/2007");
  EXPECT_TRUE(IsFreePlace(hallFameEntries[1]));
  EXPECT_EQ(hallFameEntries[2].playerName, "Anna");  // blanks before the value dropped
  for (int i = 3; i < kHallFamePlaces; ++i) EXPECT_TRUE(IsFreePlace(hallFameEntries[i])) << i;
  // Loading a missing section must overwrite the ranking loaded before; otherwise Cy and Anna
  // would still be there.
  LoadHallFameEntries("Missing");
  for (const HallFameEntry& e : hallFameEntries) EXPECT_TRUE(IsFreePlace(e));
}

TEST(HallFameRecord, Cutting) {
  // The defaults let a refused value be listed with just its text and false.
  struct Case {
    std::string value;
    bool record;
    std::string name = "";
    int seconds = 0, malus = 0;
    std::string date = "";
  };
  // 32761 and 32767 are the largest numbers accepted for seconds and malus. 99999999999 does not
  // even fit 32 bits and must be refused rather than wrap round to a usable time. In "Bo@ 812
  // #0*x@y#z*w" only the first of each separator cuts, and the blanks around 812 are dropped.
  const Case cases[] = {
      {"Anna@754#60*25/12/2006", true, "Anna", 754, 60, "25/12/2006"},
      {"Anna@754#60*", true, "Anna", 754, 60, ""},
      {"@5#0*d", true, "", 5, 0, "d"},
      {"Bo@ 812 #0*x@y#z*w", true, "Bo", 812, 0, "x@y#z*w"},  // the date is all after the first "*"
      {"Ed@0000754#0*d", true, "Ed", 754, 0, "d"},
      {"Fe@32761#32767*d", true, "Fe", 32761, 32767, "d"},
      {"", false},
      {"    ", false},
      {"Anna", false},
      {"Anna@754#60", false},         // no "*"
      {"Anna@754*60#d", false},       // out of order
      {"An#na@754#60*d", false},      // first "#" before the "@"
      {"Anna@#60*d", false},          // no seconds
      {"Anna@32762#0*d", false},      // a free place's time
      {"Anna@99999999999#0*d", false},
      {"Anna@-5#0*d", false},
      {"Anna@7x#0*d", false},
      {"Anna@754#40000*d", false},
      {"Anna@754#1.5*d", false},
  };
  for (const Case& c : cases) {
    HallFameEntry e = CutHallFameRecord(c.value);
    // Stops the test on a wrong verdict, since comparing the fields of a free place with those of
    // a record would say nothing.
    ASSERT_EQ(!IsFreePlace(e), c.record) << c.value;
    if (!c.record) continue;
    EXPECT_EQ(e.playerName, c.name) << c.value;
    EXPECT_EQ(e.seconds, c.seconds) << c.value;
    EXPECT_EQ(e.malusSeconds, c.malus) << c.value;
    EXPECT_EQ(e.entryDate, c.date) << c.value;
  }
}

TEST(HallFameRecord, TextFromTheStoredNumbersAndTheDateAsWritten) {
  EXPECT_EQ(HallFameRecordText(Record("Anna", 754, 60, "25/12/2006")), "Anna@754#60*25/12/2006");
  // An hour and more keeps its hours; the date is not re-read in another day/month order.
  EXPECT_EQ(HallFameRecordText(Record("Bo", 3725, 0, "12/25/2006")), "Bo@3725#0*12/25/2006");
  // Characters that would spoil the cutting or the file stay out.
  EXPECT_EQ(HallFameRecordText(Record("A@n#n*a\r\n", 5, 0, "1/1\r\n/2007")), "Anna@5#0*1/1/2007");
  // The second record is written as "@0#0*": empty name, zero seconds and no date still make a
  // record, not a free place. The third has the largest numbers that can be read back.
  for (const HallFameEntry& e : {Record("Anna", 754, 60), Record("", 0, 0, ""), Record("Z", 32761, 32767)}) {
    HallFameEntry back = CutHallFameRecord(HallFameRecordText(e));
    EXPECT_EQ(back.playerName, e.playerName);
    EXPECT_EQ(back.seconds, e.seconds);
    EXPECT_EQ(back.malusSeconds, e.malusSeconds);
    EXPECT_EQ(back.entryDate, e.entryDate);
  }
}

TEST(HallFameRanking, NewRecordAtItsRankByTime) {
  struct Case {
    const char* what;
    std::vector<int> stored;  // seconds in file order
    int seconds;
    int pos;
    std::vector<int> after;  // -1 for a free place
  };
  // A full ranking in which 900 is the time to beat.
  const std::vector<int> ten = {100, 200, 300, 400, 500, 600, 700, 800, 850, 900};
  // The row is the number of records with an equal or better time. For 300 among 100, 200, 300 and
  // 400 that is three, so it takes row 3 behind the older 300. For 800 among 1000, 754 and 812
  // only 754 is better, so it takes row 1, and the returned ranking is sorted although the stored
  // one was not.
  const Case cases[] = {
      {"empty ranking", {}, 5000, 0, {5000, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"32762 never enters", {}, 32762, -1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"32761 enters", {}, 32761, 0, {32761, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"equal to the tenth does not enter", ten, 900, -1, ten},
      {"beating the tenth drops it", ten, 899, 9, {100, 200, 300, 400, 500, 600, 700, 800, 850, 899}},
      {"best of ten", ten, 1, 0, {1, 100, 200, 300, 400, 500, 600, 700, 800, 850}},
      {"equal times go after the older", {100, 200, 300, 400}, 300, 3,
       {100, 200, 300, 300, 400, -1, -1, -1, -1, -1}},
      {"rank by time, not by file position", {1000, 754, 812}, 800, 1,
       {754, 800, 812, 1000, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    std::vector<HallFameEntry> records;
    for (int s : c.stored) records.push_back(Record("old" + std::to_string(s), s));
    RankedRecord ranked = InsertHallFameRecord(Ranking(records), Record("new", c.seconds));
    EXPECT_EQ(ranked.newRecordPos, c.pos) << c.what;
    EXPECT_EQ(Seconds(ranked.entries), c.after) << c.what;
    // The times alone cannot tell the new 300 from the old one; the name shows which of them
    // stands at the reported row.
    if (c.pos >= 0) {
      EXPECT_EQ(ranked.entries[c.pos].playerName, "new") << c.what;
    }
  }
}

TEST_F(HallFameTest, SaveWritesTheRecordPlacesAndKeepsTheRest) {
  const std::string other = "[Memory Easy]\r\nRank1=Zed@40#0*1/1/2007\r\n\r\n";
  Put(other +
      "[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Bo@812#0*26/12/2006\r\n"
      "Rank3=Cy@4000#0*27/12/2006\r\nRank4=\r\nRank5=\r\nRank6=\r\nRank7=\r\nRank8=\r\nRank9=\r\n"
      "Rank10=\r\n\r\n\r\n[Last]\r\nk=1");
  LoadHallFameEntries("Traditional");
  // Di's 4000 equals Cy's, so Di goes behind Cy to index 3, which is Rank4. In the expected file
  // that is the only line that changes; the sections around it stay, including the last line
  // without a line end.
  RankedRecord ranked = InsertHallFameRecord(hallFameEntries, Record("Di", 4000, 30, "28/12/2006"));
  ASSERT_EQ(ranked.newRecordPos, 3);
  ASSERT_TRUE(SaveHallFameRanking("Traditional", ranked.entries));
  EXPECT_EQ(Get(), other +
                       "[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Bo@812#0*26/12/2006\r\n"
                       "Rank3=Cy@4000#0*27/12/2006\r\nRank4=Di@4000#30*28/12/2006\r\nRank5=\r\n"
                       "Rank6=\r\nRank7=\r\nRank8=\r\nRank9=\r\nRank10=\r\n\r\n\r\n[Last]\r\nk=1");
}

// Bo is the third pair, under Rank7, and ranks second, so he is written to Rank2 and Rank7 is
// emptied, or he would be listed twice. Rank9 holds no readable record and is left alone. Rank3
// did not exist, so Cy's line is added at the end of the section.
TEST_F(HallFameTest, SaveNeverLeavesARecordTwice) {
  Put("[Traditional]\r\nRank1=Anna@754#0*d\r\nRank2=\r\nRank7=Bo@812#0*d\r\nRank9=junk\r\n");
  LoadHallFameEntries("Traditional");
  RankedRecord ranked = InsertHallFameRecord(hallFameEntries, Record("Cy", 900, 0, "d"));
  ASSERT_TRUE(SaveHallFameRanking("Traditional", ranked.entries));
  EXPECT_EQ(Get(), "[Traditional]\r\nRank1=Anna@754#0*d\r\nRank2=Bo@812#0*d\r\nRank7=\r\n"
                   "Rank9=junk\r\nRank3=Cy@900#0*d\r\n");
}

// Saving writes keys for records only, so the new section gets Rank1 and not the ten keys that
// CreateHallFameSection would give it.
TEST_F(HallFameTest, SaveIntoAMissingSectionCreatesIt) {
  ASSERT_TRUE(SaveHallFameRanking("Memory Hard", Ranking({Record("Anna", 3725, 0, "1/2/2007")})));
  EXPECT_EQ(Get(), "[Memory Hard]\r\nRank1=Anna@3725#0*1/2/2007\r\n");
}

// The section starts with two keys, so the other eight have to be added, and they go before the
// empty line that separates it from [Y]. The section line keeps its upper-case spelling, and the
// Rank1 of [X] must not be touched.
TEST_F(HallFameTest, EraseKeepsTenEmptyKeys) {
  const std::string before = "[X]\r\nRank1=Zed@1#0*d\r\n";
  const std::string after = "\r\n[Y]\r\nk=1\r\n";
  Put(before + "[TRADITIONAL]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Bo@812#0*d\r\n" + after);
  ASSERT_TRUE(EraseHallFame("Traditional"));
  EXPECT_EQ(Get(), before +
                       "[TRADITIONAL]\r\nRank1=\r\nRank2=\r\nRank3=\r\nRank4=\r\nRank5=\r\nRank6=\r\n"
                       "Rank7=\r\nRank8=\r\nRank9=\r\nRank10=\r\n" + after);
  // A missing section comes with its ten empty keys.
  ASSERT_TRUE(EraseHallFame("Memory Easy"));
  auto list = ReadIniSection(hallFamePath, "memory easy");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 20u);
  // The list alternates key and value, so pair i has its key at 2 * i and its value right behind
  // it.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ((*list)[2 * i], "Rank" + std::to_string(i + 1));
    EXPECT_EQ((*list)[2 * i + 1], "");
  }
}

TEST_F(HallFameTest, FailedWritesAreReportedAndLeaveTheFile) {
  // The parent folder does not exist and is not created by a save, so each of the four writing
  // functions has to report failure.
  hallFamePath = dir + "/missing/HallFame.ini";
  EXPECT_FALSE(CreateHallFameSection("Traditional"));
  EXPECT_FALSE(EnsureHallFameSection("Traditional"));
  EXPECT_FALSE(EraseHallFame("Traditional"));
  EXPECT_FALSE(SaveHallFameRanking("Traditional", Ranking({Record("Anna", 754)})));
  // Loading reports no error: a file that cannot be read gives free places.
  LoadHallFameTimes("Traditional");
  EXPECT_EQ(hallFameTimes[0], kFreePlaceSeconds);

  // A folder where the file should be: it can be neither read nor replaced.
  hallFamePath = dir;
  EXPECT_FALSE(EnsureHallFameSection("Traditional"));
  EXPECT_FALSE(EraseHallFame("Traditional"));
}

// Every write of the hall of fame grows the file here; on a full disk (a
// file-size limit, which binds the superuser too) and, for other users, in a
// read-only folder, each fails and leaves the file as it was.
TEST_F(HallFameTest, WritesThatCannotReachTheDiskFailAndLeaveTheFile) {
  Put(kEmptyTraditional);
  const std::function<bool()> writes[] = {
      [] { return EraseHallFame("Other"); },
      [] { return CreateHallFameSection("Other"); },
      [] { return SaveHallFameRanking("Traditional", Ranking({Record("Anna", 754)})); },
  };
  for (const auto& write : writes) {
    // The limit is the present size of the file, so it is the added section or record that no
    // longer fits.
    EXPECT_EQ(SaveFailsUnderSizeLimit(kEmptyTraditional.size(), write), 1);
    EXPECT_EQ(Get(), kEmptyTraditional);
    // Permission bits do not hold back the superuser, for whom the write would succeed and the
    // check fail.
    if (geteuid() != 0) {
      chmod(dir.c_str(), 0555);
      EXPECT_FALSE(write());
      chmod(dir.c_str(), 0755);
      EXPECT_EQ(Get(), kEmptyTraditional);
    }
  }
  // A failed write must not leave a temporary file behind either, so the folder may hold nothing
  // but the original.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"HallFame.ini"});
}

// With hallFamePath empty, the path is put together from the program folder and the file name,
// whose leading backslash has to come out as a slash here.
TEST_F(HallFameTest, DefaultPathIsTheProgramFolder) {
  hallFamePath.clear();
  plat::SetProgramFolder(dir);
  EXPECT_EQ(HallFameFilePath(), dir + "/HallFame.ini");
  ASSERT_TRUE(CreateHallFameSection("Traditional"));
  plat::SetProgramFolder("");
  // Get() reads through hallFamePath, so it is set to the place where the file should have been
  // created.
  hallFamePath = dir + "/HallFame.ini";
  EXPECT_EQ(Get(), kEmptyTraditional);
}

}  // namespace

// ---------------------------------------------------------------- the game's ranking and the panel

#include "windows/FrmMain.h"
#include "windows/HallFameTestFolder.h"
#include "windows/ModHallFameShow.h"

namespace {

TEST(HallFameSection, FollowsTheGameModeAndTheMemoryLevel) {
  struct Case {
    int32_t mode;
    int32_t level;
    const char* section;
  };
  // Mode 2 alone looks at the level, and there anything but 0 is Hard, even 7. Modes 0, 1 and the
  // unknown 99 give the layout's ranking whatever the level.
  const Case cases[] = {
      {1, 0, "Pyramid"},     {1, 2, "Pyramid"},     {2, 0, "Memory Easy"}, {2, 1, "Memory Hard"},
      {2, 2, "Memory Hard"}, {2, 7, "Memory Hard"}, {0, 0, "Pyramid"},     {99, 1, "Pyramid"},
  };
  // The settings are shared by the whole test program, so they are kept here and put back at the
  // end, together with the mode and the level.
  ParameterRecord saved = parameters;
  parameters.layoutName = "Pyramid";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    EXPECT_EQ(RankingSectionFor(c.mode, c.level, "Pyramid"), c.section);
    gameMode = c.mode;
    memoryLevel = c.level;
    EXPECT_EQ(hallFameSection(), c.section);
  }
  gameMode = 0;
  memoryLevel = 0;
  parameters = saved;
}

TEST(HallFameText, TimesAndDates) {
  EXPECT_EQ(HallFameTimeText(754), "12:34");
  EXPECT_EQ(HallFameTimeText(60), "01:00");
  EXPECT_EQ(HallFameTimeText(0), "00:00");
  // 3725 seconds are 62 * 60 + 5; the minutes run on instead of dropping the hour.
  EXPECT_EQ(HallFameTimeText(3725), "62:05");
  EXPECT_EQ(HallFameDateText(2006, 12, 25, "DD/MM/YYYY"), "25/12/2006");
  EXPECT_EQ(HallFameDateText(2006, 2, 5, "DD/MM/YYYY"), "05/02/2006");
  EXPECT_EQ(HallFameDateText(2006, 2, 5, "MM/DD/YYYY"), "02/05/2006");
  // The month-first pattern is recognised in lower case too, while unknown text falls back to day
  // first. 5 February shows the order, as 5 and 2 could each be a day or a month.
  EXPECT_EQ(HallFameDateText(2006, 2, 5, "mm/dd/yyyy"), "02/05/2006");
  EXPECT_EQ(HallFameDateText(2006, 2, 5, "anything else"), "05/02/2006");
}

class MainPanelTest : public HallFameFolder {
 protected:
  void SetUp() override {
    // The override replaces the fixture's own set-up, so that has to be called explicitly, and
    // before the window is created.
    HallFameFolder::SetUp();
    CreateMainWindow(MainWindowDesign::Themed);
  }
  // "-" for a hidden row, else name and time.
  std::vector<std::string> Rows() {
    FrmMain& window = MainWindow();
    std::vector<std::string> rows;
    for (int i = 0; i < kHallFamePlaces; ++i) {
      // Name and time of a row must be shown or hidden together; after that check the name label
      // alone decides whether the row counts as hidden.
      bool name = window.lblMainHFplayer(i).Visible(), time = window.lblMainHFtime(i).Visible();
      EXPECT_EQ(name, time) << "row " << i;
      rows.push_back(name ? window.lblMainHFplayer(i).Caption() + " " + window.lblMainHFtime(i).Caption() : "-");
    }
    return rows;
  }
};

TEST_F(MainPanelTest, FirstDealInAnEmptyFolderCreatesTheSectionAndHidesEveryRow) {
  ShowMainHallFame();
  // A created section ends with two empty lines, which SectionText does not include.
  EXPECT_EQ(HallFameText(), SectionText("Traditional", {}) + "\r\n\r\n");
  EXPECT_EQ(Rows(), std::vector<std::string>(10, "-"));
  EXPECT_TRUE(MainWindow().lblMainFH.Visible());
  // The next deal finds the section and leaves the file as it is.
  ShowMainHallFame();
  EXPECT_EQ(HallFameText(), SectionText("Traditional", {}) + "\r\n\r\n");
}

TEST_F(MainPanelTest, RecordsShowNameAndTimeAndFreePlacesHide) {
  PutHallFame(SectionText("Traditional", {"Anna@754#60*25/12/2006", "Bob@812#0*x", "", "broken", "Cy@3725#0*y"}));
  const std::string before = HallFameText();
  ShowMainHallFame();
  // A free place hides its own row and nothing moves up: Cy at Rank5 stays in the fifth row
  // although Rank3 is empty and Rank4 unreadable. 812 seconds are 13 * 60 + 32.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Anna 12:34", "Bob 13:32", "-", "-", "Cy 62:05", "-", "-", "-", "-",
                                              "-"}));
  EXPECT_EQ(HallFameText(), before);

  // After the ranking was erased, the next deal hides every row.
  ASSERT_TRUE(EraseHallFame("Traditional"));
  ShowMainHallFame();
  EXPECT_EQ(Rows(), std::vector<std::string>(10, "-"));
}

TEST_F(MainPanelTest, TheMemoryGameShowsItsLevelsRanking) {
  PutHallFame(SectionText("Traditional", {"Anna@754#0*d"}) + SectionText("Memory Easy", {"Easy@40#0*d"}) +
              SectionText("Memory Hard", {"Hard@90#0*d"}));
  const std::pair<int, const char*> levels[] = {{0, "Easy 00:40"}, {1, "Hard 01:30"}, {2, "Hard 01:30"}};
  for (auto [level, first] : levels) {
    gameMode = 2;
    memoryLevel = level;
    ShowMainHallFame();
    EXPECT_EQ(Rows()[0], first) << "level " << level;
  }
  // memoryLevel is still 2 here, so this also shows that the level has no effect outside the
  // memory game.
  gameMode = 1;
  ShowMainHallFame();
  EXPECT_EQ(Rows()[0], "Anna 12:34");
}

// A mahjongg layout described like a memory ranking shows, judges and
// keeps its own times, never the memory game's.
TEST_F(MainPanelTest, ALayoutNamedLikeAMemoryRankingKeepsItsOwn) {
  const std::string memory = SectionText("Memory Easy", {"Easy@40#0*d"});
  PutHallFame(memory);
  // Section names match in any letter case, so without a name of its own this layout would find
  // [Memory Easy] and show its 40 seconds.
  parameters.layoutName = "memory easy";
  gameMode = 1;
  ShowMainHallFame();
  EXPECT_EQ(Rows()[0], "-");
  LoadHallFameTimes("");
  EXPECT_EQ(hallFameTimes[0], kFreePlaceSeconds);
  EXPECT_EQ(hallFameSection(), "memory easy (Mahjongg)");
  // The layout's section is appended behind the memory game's, whose bytes must still open the
  // file unchanged.
  EXPECT_EQ(HallFameText().substr(0, memory.size()), memory);
  gameMode = 2;
  memoryLevel = 0;
  ShowMainHallFame();
  EXPECT_EQ(Rows()[0], "Easy 00:40");
}

TEST_F(MainPanelTest, ASectionThatCannotBeCreatedIsToldOnceAndTheDealGoesOn) {
  hallFamePath = dir + "/no such folder/HallFame.ini";
  std::string text;
  // The step has to be set up before the call, because the message box holds ShowMainHallFame
  // until a key closes it. The step copies the text while the box is open and then presses Return.
  hl.Script({[&] {
    text = TopBox().text;
    hl.Key(plat::VK_RETURN);
  }});
  ShowMainHallFame();
  // A step still waiting would mean that no box ever opened.
  EXPECT_EQ(hl.StepsLeft(), 0u) << "the failure was not told";
  EXPECT_NE(text, "");
  EXPECT_EQ(Rows(), std::vector<std::string>(10, "-"));
  ShowMainHallFame();  // no second box: it would wait for a step that is not there
  EXPECT_EQ(Rows(), std::vector<std::string>(10, "-"));
}

}  // namespace
