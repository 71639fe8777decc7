/*
 * Checks how the settings record is written to and read from its parameter file: the exact bytes
 * of a first start, round trips, saves over an existing file, and files that are cut short,
 * damaged or hold unusable names. The tests work on the global record `parameters`: they fill it,
 * save it or write bytes by hand, overwrite the record in memory, read the file again and compare.
 * Expected results are built from two records, the defaults and one with unusual values, and from
 * a table of field ends that tells how many fields a cut file still holds. The fixture gives the
 * file tests a temporary program folder and resets the globals around them.
 */
#include "stored/ModParams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Compares the encoded bytes, so two records are equal when they would be written as the same
// file.
bool SameRecord(const ParameterRecord& a, const ParameterRecord& b) {
  return EncodeParameterRecord(a) == EncodeParameterRecord(b);
}

// SetDefaultParameters works on the global record and leaves its display mode alone. The record is
// therefore blanked first, so that no mode leaks into the result, and put back afterwards, so that
// a test can call this while its own record is still to be checked.
ParameterRecord Defaults() {
  ParameterRecord saved = parameters;
  parameters = ParameterRecord{};
  SetDefaultParameters();
  ParameterRecord defaults = parameters;
  parameters = saved;
  return defaults;
}

// Every field away from its default.
ParameterRecord Unusual() {
  ParameterRecord r;
  // \xF1 is one byte, so this name counts 7 in the size sums below; as UTF-8 the letter would take
  // two bytes.
  r.language = "Espa\xF1ol";
  r.backgroundName = "Night";
  r.previewOnBackground = kFalse;
  r.tileSetName = "brannoc";
  r.hardLevel = 1;
  // The two layout files differ here, while their defaults are the same name; a reader or writer
  // that swapped them would be noticed.
  r.savedLayoutFile = "Pyramid.lay";
  r.layoutFile = "Temporary.lay";
  r.layoutName = "Temporary";
  r.randomMusic = kFalse;
  r.musicName = "nocturne";
  r.dateFormat = "MM/DD/YYYY";
  // A negative number in a two-byte field: its sign must survive the round trip, as must that of
  // autoFrequency in four bytes.
  r.highlightStyle = -2;
  r.musicAtStart = kFalse;
  r.soundEffects = kFalse;
  r.musicEnabled = kFalse;
  r.autoVideo = kTrue;
  r.autoBitsPerPixel = 32;
  r.autoFrequency = -75;
  r.showNumbers = kTrue;
  return r;
}

class ParameterFolder : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern must be a writable array; folder_ takes a
    // copy before the array goes out of scope.
    char pattern[] = "/tmp/korvane-params-XXXXXX";
    folder_ = mkdtemp(pattern);
    plat::SetProgramFolder(folder_);
    parameterFileName = kDefaultParameterFileName;
    parameters = ParameterRecord{};
  }
  // Runs after a failed ASSERT too, so a test that changed the program folder or the parameter
  // file's name cannot disturb the next one.
  void TearDown() override {
    plat::SetProgramFolder("");
    fs::remove_all(folder_);
    parameterFileName = kDefaultParameterFileName;
    parameters = ParameterRecord{};
  }
  // The name is spelled out instead of taken from parameterFileName, so it keeps meaning the
  // default file when a test selects another edition's.
  std::string FilePath() { return folder_ + "/Parametres.prm"; }
  std::string FileBytes() {
    std::string bytes;
    EXPECT_TRUE(plat::ReadFileBytes(FilePath(), bytes));
    return bytes;
  }
  // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
  // bytes are on file before the next read.
  void WriteFile(const std::string& bytes) {
    std::ofstream(FilePath(), std::ios::binary) << bytes;
  }
  std::string folder_;
};

// The file of a first start, byte by byte. A string is a two-byte length, low byte first, then its
// characters without a terminator; a true flag is FF FF. The lengths and numbers take 42 bytes and
// the characters 78, which makes 120. A format change made in both the writer and the reader would
// pass the round trips but not this table.
const unsigned char kDefaultFile[120] = {
    0x07, 0x00, 'E', 'n', 'g', 'l', 'i', 's', 'h',                           // language
    0x07, 0x00, 'C', 'l', 'a', 's', 's', 'i', 'c',                           // backgroundName
    0xFF, 0xFF,                                                              // previewOnBackground
    0x05, 0x00, 'W', 'o', 'o', 'd', 'T',                                     // tileSetName
    0x00, 0x00,                                                              // hardLevel
    0x0F, 0x00, 'T', 'r', 'a', 'd', 'i', 't', 'i', 'o', 'n', 'a', 'l', '.', 'l', 'a', 'y',
    0x0F, 0x00, 'T', 'r', 'a', 'd', 'i', 't', 'i', 'o', 'n', 'a', 'l', '.', 'l', 'a', 'y',
    0x0B, 0x00, 'T', 'r', 'a', 'd', 'i', 't', 'i', 'o', 'n', 'a', 'l',      // layoutName
    0xFF, 0xFF,                                                              // randomMusic
    0x08, 0x00, 'l', 'u', 'm', 'b', 'r', 'a', 'e', '2',                      // musicName
    0x0A, 0x00, 'D', 'D', '/', 'M', 'M', '/', 'Y', 'Y', 'Y', 'Y',            // dateFormat
    0x03, 0x00,                                                              // highlightStyle
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                                      // music, sound
    0x00, 0x00,                                                              // autoVideo
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                          // auto mode
    0x00, 0x00,                                                              // showNumbers
};

TEST_F(ParameterFolder, FirstStartWritesTheDefaultFile) {
  InitParameters();
  // The length must be given: the second byte is already zero, and a plain C string would end
  // there.
  EXPECT_EQ(FileBytes(), std::string(reinterpret_cast<const char*>(kDefaultFile), 120));
  EXPECT_TRUE(SameRecord(parameters, Defaults()));
  EXPECT_EQ(parameters.autoBitsPerPixel, 0);
  EXPECT_EQ(parameters.autoFrequency, 0);
}

TEST_F(ParameterFolder, LaterStartsReadTheFileAndKeepIt) {
  parameters = Unusual();
  ASSERT_TRUE(SaveParameters());
  std::string written = FileBytes();
  // Blanked so that the values compared next can only have come from the file.
  parameters = ParameterRecord{};
  InitParameters();
  EXPECT_TRUE(SameRecord(parameters, Unusual()));
  EXPECT_EQ(FileBytes(), written);
}

TEST_F(ParameterFolder, RoundTripOfEveryField) {
  parameters = Unusual();
  ASSERT_TRUE(SaveParameters());
  // 42 bytes plus the characters of the eight strings.
  EXPECT_EQ(FileBytes().size(), 42u + 7 + 5 + 7 + 11 + 13 + 9 + 8 + 10);
  // Unusual() differs from the defaults in all its fields, so a field the reader skips keeps its
  // default and fails the comparison.
  parameters = Defaults();
  ReadParameters();
  EXPECT_TRUE(SameRecord(parameters, Unusual()));
  EXPECT_EQ(parameters.layoutName, "Temporary");
  EXPECT_EQ(parameters.language, "Espa\xF1ol");
}

// A save replaces the front of the file and does not shorten it, so whatever stands behind the new
// record must survive.
TEST_F(ParameterFolder, SavingOverALongerRecordKeepsTheRest) {
  SetDefaultParameters();
  ASSERT_TRUE(SaveParameters());
  std::string before = FileBytes();

  parameters.language = "Francai";  // same length
  ASSERT_TRUE(SaveParameters());
  EXPECT_EQ(FileBytes().size(), 120u);

  // "Castle" has 6 characters and "Traditional" 11, so the record shrinks from 120 to 115 bytes
  // and the last 5 bytes of the file stay from the earlier save.
  parameters.layoutName = "Castle";  // 5 characters shorter
  ASSERT_TRUE(SaveParameters());
  std::string after = FileBytes();
  // Fatal on purpose: with a file shorter than 115 bytes the substr calls below would throw.
  ASSERT_EQ(after.size(), 120u);
  EXPECT_EQ(after.substr(0, 115), EncodeParameterRecord(parameters));
  EXPECT_EQ(after.substr(115), before.substr(115));
  ParameterRecord expected = parameters;
  // The reader must stop at the end of the record and take nothing from the 5 leftover bytes.
  parameters = ParameterRecord{};
  ReadParameters();
  EXPECT_TRUE(SameRecord(parameters, expected));
}

// Going back to the defaults must not lose the stored display mode, the one part of the record
// that SetDefaultParameters leaves as it finds it.
TEST_F(ParameterFolder, DefaultsKeepTheSavedDisplayMode) {
  parameters = Unusual();
  SetDefaultParameters();
  EXPECT_EQ(parameters.autoBitsPerPixel, 32);
  EXPECT_EQ(parameters.autoFrequency, -75);
  ParameterRecord expected = Defaults();
  expected.autoBitsPerPixel = 32;
  expected.autoFrequency = -75;
  EXPECT_TRUE(SameRecord(parameters, expected));
}

// Where each field of a record ends in its encoding: a field is read back
// only when the file holds it whole.
std::vector<size_t> FieldEnds(const ParameterRecord& r) {
  // The sizes stand in file order, with 2 bytes of length before each string's characters; a field
  // added to the record needs its entry here and its line in FirstFieldsOfUnusual.
  const size_t sizes[] = {2 + r.language.size(), 2 + r.backgroundName.size(), 2,
                          2 + r.tileSetName.size(), 2, 2 + r.savedLayoutFile.size(),
                          2 + r.layoutFile.size(), 2 + r.layoutName.size(), 2,
                          2 + r.musicName.size(), 2 + r.dateFormat.size(), 2, 2, 2, 2, 2,
                          4, 4, 2};
  std::vector<size_t> ends;
  size_t end = 0;
  // Adds up the sizes and keeps each running total, the offset just behind that field. For
  // Unusual() they begin 9, 16, 18, 27 and finish at 112.
  for (size_t s : sizes) ends.push_back(end += s);
  return ends;
}

// With an empty layoutName the bytes from ends[6], 57 here, are two zeros for the length and then
// directly the two zeros of randomMusic.
TEST(ParameterRecordBytes, AnEmptyStringIsItsLengthAlone) {
  ParameterRecord r = Unusual();
  r.layoutName = "";
  std::string bytes = EncodeParameterRecord(r);
  std::vector<size_t> ends = FieldEnds(r);
  // layoutName (field 8) then randomMusic (false).
  EXPECT_EQ(bytes.substr(ends[6], 4), std::string("\0\0\0\0", 4));
}

// The record a reader must give for the first fields fields of Unusual().
ParameterRecord FirstFieldsOfUnusual(size_t fields) {
  ParameterRecord u = Unusual();
  // Starts from the defaults and takes over one more field for each step of the count: 0 gives the
  // defaults, 19 gives Unusual() itself.
  ParameterRecord r = Defaults();
  // A read does not keep the mode held in memory, unlike SetDefaultParameters: a file cut before
  // these fields gives 0, even when the record held 32 and -75 before.
  r.autoBitsPerPixel = 0;
  r.autoFrequency = 0;
  if (fields > 0) r.language = u.language;
  if (fields > 1) r.backgroundName = u.backgroundName;
  if (fields > 2) r.previewOnBackground = u.previewOnBackground;
  if (fields > 3) r.tileSetName = u.tileSetName;
  if (fields > 4) r.hardLevel = u.hardLevel;
  if (fields > 5) r.savedLayoutFile = u.savedLayoutFile;
  // A layout whose name was cut off goes back with it: this folder holds no
  // layout file to take the name from.
  if (fields > 7) r.layoutFile = u.layoutFile;
  if (fields > 7) r.layoutName = u.layoutName;
  if (fields > 8) r.randomMusic = u.randomMusic;
  if (fields > 9) r.musicName = u.musicName;
  if (fields > 10) r.dateFormat = u.dateFormat;
  if (fields > 11) r.highlightStyle = u.highlightStyle;
  if (fields > 12) r.musicAtStart = u.musicAtStart;
  if (fields > 13) r.soundEffects = u.soundEffects;
  if (fields > 14) r.musicEnabled = u.musicEnabled;
  if (fields > 15) r.autoVideo = u.autoVideo;
  if (fields > 16) r.autoBitsPerPixel = u.autoBitsPerPixel;
  if (fields > 17) r.autoFrequency = u.autoFrequency;
  if (fields > 18) r.showNumbers = u.showNumbers;
  return r;
}

TEST_F(ParameterFolder, TruncatedFilesKeepWhatTheyHoldWhole) {
  std::string full = EncodeParameterRecord(Unusual());
  std::vector<size_t> ends = FieldEnds(Unusual());
  // If the table of ends and the encoder disagreed, the field counts worked out below would mean
  // nothing, so the test stops here.
  ASSERT_EQ(ends.back(), full.size());
  for (size_t length = 0; length <= full.size(); ++length) {
    WriteFile(full.substr(0, length));
    parameters = Unusual();
    // Neither the stored nor the default language, so this value must be gone after each read,
    // even that of an empty file.
    parameters.language = "stale";
    ReadParameters();
    // Counts the fields that end within the cut. At length 60 the layout file, ending at 57, is
    // whole but its name, ending at 68, is not: whole is 7, and both are expected as defaults.
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= length) ++whole;
    EXPECT_TRUE(SameRecord(parameters, FirstFieldsOfUnusual(whole))) << "length " << length;
  }
}

TEST_F(ParameterFolder, DamagedFiles) {
  std::string full = EncodeParameterRecord(Unusual());
  // The first case claims far more characters than the 3 that follow. The second keeps the 9 bytes
  // of the language and then claims 64 characters where 5 are left. The third is too short even
  // for a length.
  struct Case {
    const char* name;
    std::string bytes;
    size_t wholeFields;
  } cases[] = {
      {"length past the end", std::string("\xFF\xFF" "abc", 5), 0},
      {"second string too long", full.substr(0, 9) + std::string("\x40\x00" "Night", 7), 1},
      {"one odd byte", std::string("\x07", 1), 0},
  };
  for (const Case& c : cases) {
    WriteFile(c.bytes);
    ReadParameters();
    EXPECT_TRUE(SameRecord(parameters, FirstFieldsOfUnusual(c.wholeFields))) << c.name;
  }

  // A fixed seed gives the same 200 files on every run, so a failure can be repeated.
  std::mt19937 gen(11);
  for (int round = 0; round < 200; ++round) {
    // Lengths run from 0 to 299, so empty files, cut records and files longer than a usual record
    // can all come up.
    std::string garbage(gen() % 300, '\0');
    for (char& ch : garbage) ch = static_cast<char>(gen());
    WriteFile(garbage);
    ReadParameters();
    EXPECT_TRUE(plat::IsPlainFileName(parameters.language));
    EXPECT_TRUE(plat::IsPlainFileName(parameters.layoutFile));
  }
}

TEST_F(ParameterFolder, FileNameSettingsMustBePlainNames) {
  // spoil breaks one setting of an otherwise usable record, and expect names what must then read
  // as its default. The lambdas capture nothing, which lets them convert to plain function
  // pointers.
  struct Case {
    const char* name;
    void (*spoil)(ParameterRecord&);
    void (*expect)(const ParameterRecord&, const ParameterRecord& defaults);
  } cases[] = {
      {"language", [](ParameterRecord& r) { r.language = "../../etc/x"; },
       [](const ParameterRecord& r, const ParameterRecord& d) { EXPECT_EQ(r.language, d.language); }},
      {"background", [](ParameterRecord& r) { r.backgroundName = "a/b"; },
       [](const ParameterRecord& r, const ParameterRecord& d) {
         EXPECT_EQ(r.backgroundName, d.backgroundName);
       }},
      {"tile set", [](ParameterRecord& r) { r.tileSetName = ".."; },
       [](const ParameterRecord& r, const ParameterRecord& d) {
         EXPECT_EQ(r.tileSetName, d.tileSetName);
       }},
      {"music", [](ParameterRecord& r) { r.musicName = "c:tune"; },
       [](const ParameterRecord& r, const ParameterRecord& d) { EXPECT_EQ(r.musicName, d.musicName); }},
      {"saved layout", [](ParameterRecord& r) { r.savedLayoutFile = "/etc/passwd"; },
       [](const ParameterRecord& r, const ParameterRecord& d) {
         EXPECT_EQ(r.savedLayoutFile, d.savedLayoutFile);
       }},
      {"layout and its name", [](ParameterRecord& r) { r.layoutFile = "..\\..\\evil.lay"; },
       [](const ParameterRecord& r, const ParameterRecord& d) {
         EXPECT_EQ(r.layoutFile, d.layoutFile);
         // The name belongs to the layout, so it must not stay behind when the file name is
         // refused.
         EXPECT_EQ(r.layoutName, d.layoutName);
       }},
      {"empty language", [](ParameterRecord& r) { r.language = ""; },
       [](const ParameterRecord& r, const ParameterRecord& d) { EXPECT_EQ(r.language, d.language); }},
  };
  const ParameterRecord defaults = Defaults();
  for (const Case& c : cases) {
    parameters = Unusual();
    parameters.layoutName = "Pyramid";
    c.spoil(parameters);
    ASSERT_TRUE(SaveParameters());
    ParameterRecord spoiled = parameters;
    parameters = ParameterRecord{};
    ReadParameters();
    c.expect(parameters, defaults);
    // Everything else is read as stored.
    EXPECT_EQ(parameters.dateFormat, spoiled.dateFormat) << c.name;
    // The date format and the display mode stand behind the names in the file, so a refused name
    // must not end the read or shift what follows.
    EXPECT_EQ(parameters.autoBitsPerPixel, 32) << c.name;
  }
}

// Takes its record by value, so the caller's copy keeps its name and the call fits inside the
// table of cases.
ParameterRecord EmptyLayoutName(ParameterRecord r) {
  r.layoutName = "";
  return r;
}

// The layout's name is its ranking's: one that cannot be read whole, is
// empty, or holds a line break, is taken from the layout file's description, and
// when that file cannot be read either, file and name go back together.
TEST_F(ParameterFolder, ALayoutNameThatCannotBeReadIsTakenFromItsFile) {
  fs::create_directory(folder_ + "/Layouts");
  // The second line is the description, the text the reader must fall back on when the stored name
  // is unusable.
  std::ofstream(folder_ + "/Layouts/Pyramid.lay", std::ios::binary)
      << "Korvane 2.1\r\nGreat Pyramid\r\n" << std::string(3400, '0') << "\r\n";
  ParameterRecord stored = Unusual();
  stored.layoutFile = "Pyramid.lay";
  stored.layoutName = "Great Pyramid";
  const std::string full = EncodeParameterRecord(stored);
  // The end of layoutFile is where the name's length begins, at byte 55 here. The cuts below leave
  // 2, 7 and 1 bytes from there: the length alone, the length with "Great", and half a length. A
  // reader that accepted part of a name would give "Great".
  const size_t nameStart = FieldEnds(stored)[6];
  const ParameterRecord defaults = Defaults();
  struct Case {
    const char* name;
    std::string bytes;
    const char* layoutFile;
    const char* layoutName;
  };
  const Case cases[] = {
      {"cut after the length", full.substr(0, nameStart + 2), "Pyramid.lay", "Great Pyramid"},
      {"cut inside the name", full.substr(0, nameStart + 7), "Pyramid.lay", "Great Pyramid"},
      {"cut in the length", full.substr(0, nameStart + 1), "Pyramid.lay", "Great Pyramid"},
      {"whole", full, "Pyramid.lay", "Great Pyramid"},
      // An empty name would make a ranking without a name.
      {"empty", EncodeParameterRecord(EmptyLayoutName(stored)), "Pyramid.lay", "Great Pyramid"},
  };
  for (const Case& c : cases) {
    WriteFile(c.bytes);
    ReadParameters();
    EXPECT_EQ(parameters.layoutFile, c.layoutFile) << c.name;
    EXPECT_EQ(parameters.layoutName, c.layoutName) << c.name;
  }
  // A stored name with a line break.
  for (const char* name : {"Great\r\nPyramid", "Great\nPyramid", "Great\r"}) {
    parameters = stored;
    parameters.layoutName = name;
    ASSERT_TRUE(SaveParameters());
    ReadParameters();
    EXPECT_EQ(parameters.layoutName, "Great Pyramid") << name;
    // The name with the break is whole in the file, so the fields behind it must still be read
    // from their places.
    EXPECT_EQ(parameters.dateFormat, stored.dateFormat);
  }
  // The layout file is gone too: both fields go back to their defaults.
  fs::remove(folder_ + "/Layouts/Pyramid.lay");
  WriteFile(full.substr(0, nameStart + 7));
  ReadParameters();
  EXPECT_EQ(parameters.layoutFile, defaults.layoutFile);
  EXPECT_EQ(parameters.layoutName, defaults.layoutName);
}

TEST_F(ParameterFolder, FileExistsAndFailedSaves) {
  EXPECT_EQ(FileExists(FilePath()), kFalse);
  WriteFile("x");
  EXPECT_EQ(FileExists(FilePath()), kTrue);
  EXPECT_EQ(FileExists(folder_), kFalse);  // a folder is not a file

  SetDefaultParameters();
  ASSERT_TRUE(SaveParameters());
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), "Parametres.prm");  // no temporary left behind

  // The folder does not exist, so the file cannot be created, and the save must report that
  // through its result.
  plat::SetProgramFolder(folder_ + "/missing");
  EXPECT_FALSE(SaveParameters());
  InitParameters();  // no file and no way to write one: the defaults still stand
  EXPECT_TRUE(SameRecord(parameters, Defaults()));
}

// The file's name is taken from parameterFileName when the settings are read or written, so it has
// to be set before InitParameters; the default file must not appear beside the edition's own.
TEST_F(ParameterFolder, EachEditionUsesItsOwnFile) {
  parameterFileName = "ParametresOskelin.prm";
  InitParameters();
  EXPECT_TRUE(fs::exists(folder_ + "/ParametresOskelin.prm"));
  EXPECT_FALSE(fs::exists(FilePath()));
}

}  // namespace
