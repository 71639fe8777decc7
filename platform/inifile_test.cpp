/*
 * Checks the text functions on literal strings and the file functions on real files in a fresh
 * temporary folder. The replace, insert and entry rules are driven by tables, and a failing row
 * prints its label. Expected results are whole texts, line ends included, so a stray change to a
 * byte that should have stayed also fails. The file tests share a fixture that prepares and reads
 * back the file through plat::WriteFileAtomic and plat::ReadFileBytes, not through the profile
 * calls under test.
 */
#include "platform/inifile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/SizeLimitedSave_test.h"
#include "platform/files.h"

namespace {

// One row of the table below. The rows are brace-initialised by position, so the order of the
// fields matters: section, key and value are all strings, and swapping two of them would still
// compile.
struct SetCase {
  const char* what;
  std::string before;
  std::string section, key, value;
  std::string after;
};

TEST(IniText, SetValueChangesOnlyWhatItMust) {
  const SetCase cases[] = {
      {"empty text gets the section", "", "Traditional", "Rank1", "",
       "[Traditional]\r\nRank1=\r\n"},
      {"replace in place", "[A]\r\nk=old\r\nz=1\r\n", "A", "k", "new",
       "[A]\r\nk=new\r\nz=1\r\n"},
      {"section and key without regard to case", "[TRADITIONAL]\r\nrank1=x\r\n", "Traditional",
       "Rank1", "y", "[TRADITIONAL]\r\nrank1=y\r\n"},
      {"accented letters without regard to case", "[\xC9T\xC9]\r\nk=1\r\n", "\xE9t\xE9", "K", "2",
       "[\xC9T\xC9]\r\nk=2\r\n"},
      {"insert after the last entry, before blank lines", "[A]\r\na=1\r\n\r\n\r\n[B]\r\nb=2\r\n",
       "A", "c", "3", "[A]\r\na=1\r\nc=3\r\n\r\n\r\n[B]\r\nb=2\r\n"},
      {"insert into a section without entries", "[A]\r\n\r\n[B]\r\n", "A", "k", "v",
       "[A]\r\nk=v\r\n\r\n[B]\r\n"},
      {"insert into the last section, no blank line behind it", "[A]\r\na=1\r\n[B]\r\nb=1\r\n", "B",
       "c", "", "[A]\r\na=1\r\n[B]\r\nb=1\r\nc=\r\n"},
      {"append a missing section", "[A]\r\na=1\r\n", "B", "k", "v", "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
      {"no final line end: replace", "[A]\r\nk=old", "A", "k", "new", "[A]\r\nk=new"},
      {"no final line end: insert", "[A]\r\na=1", "A", "b", "2", "[A]\r\na=1\r\nb=2\r\n"},
      {"no final line end: append", "[A]\r\na=1", "B", "k", "v", "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
      {"section line last, without line end", "x=1\r\n[A]", "A", "k", "v", "x=1\r\n[A]\r\nk=v\r\n"},
      {"a key line without = is edited in place", "[A]\r\nk\r\nz=1\r\n", "A", "K", "v",
       "[A]\r\nk=v\r\nz=1\r\n"},
      {"a key line without = keeps its blanks", "[A]\r\n k \r\n", "A", "k", "v", "[A]\r\n k =v\r\n"},
      {"blanks around key and value are not written", "[A]\r\n", "A", " Rank1 ", "   padded  ",
       "[A]\r\nRank1=padded\r\n"},
      {"a padded value replaces in place", "[A]\r\nk=1\r\n", "A", "k", "\t2 ", "[A]\r\nk=2\r\n"},
      {"a new section gets the bare key and value", "", "A", " k ", " v ", "[A]\r\nk=v\r\n"},
      {"a byte-order mark is kept and its first section found", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k",
       "2", "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
      {"line without = counts as an entry for the insert", "[A]\r\na=1\r\njunk\r\n\r\n", "A", "b",
       "2", "[A]\r\na=1\r\njunk\r\nb=2\r\n\r\n"},
      {"value with = inside is replaced whole", "[A]\r\nk=a=b\r\n", "A", "k", "c", "[A]\r\nk=c\r\n"},
      {"value with = inside is written whole", "[A]\r\nk=1\r\n", "A", "k", "x=y",
       "[A]\r\nk=x=y\r\n"},
      {"comments stay and are no entries", "[A]\r\na=1\r\n; about B\r\n[B]\r\n", "A", "c", "",
       "[A]\r\na=1\r\nc=\r\n; about B\r\n[B]\r\n"},
      {"first section of that name wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "3",
       "[A]\r\nk=3\r\n[a]\r\nk=2\r\n"},
      {"first key of that name wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "3",
       "[A]\r\nk=3\r\nK=2\r\n"},
      {"lines before the first section belong to none", "k=1\r\n[A]\r\n", "A", "k", "2",
       "k=1\r\n[A]\r\nk=2\r\n"},
      {"LF-only text keeps its line ends", "[A]\nk=1\n\n[B]\n", "A", "j", "2",
       "[A]\nk=1\nj=2\r\n\n[B]\n"},
      {"key spelling and blanks before = kept", "[A]\r\n  Rank1 = old \r\n", "A", "RANK1", "new",
       "[A]\r\n  Rank1 =new\r\n"},
      {"blanks around a section name do not count", "[ A ]\r\nk=1\r\n", "A", "k", "2",
       "[ A ]\r\nk=2\r\n"},
      {"a name with ] is found again", "[a]b]\r\nk=1\r\n", "a]b", "k", "2", "[a]b]\r\nk=2\r\n"},
      {"an empty name is found again", "[]\r\nk=1\r\n", "", "k", "2", "[]\r\nk=2\r\n"},
      {"[ without ] is no section line", "[A\r\nk=1\r\n", "A", "k", "2",
       "[A\r\nk=1\r\n[A]\r\nk=2\r\n"},
      {"rest byte-identical around odd lines",
       "; top\r\n\r\n[X]\r\nname=1\r\n\tjunk line\r\n\r\n[Traditional]\r\nRank1=Anna@754#60*25/12/2006"
       "\r\nRank2=\r\n\r\n\r\n[Memory Easy]\r\nRank1=\r\n",
       "traditional", "Rank2", "Bo@812#0*26/12/2006",
       "; top\r\n\r\n[X]\r\nname=1\r\n\tjunk line\r\n\r\n[Traditional]\r\nRank1=Anna@754#60*25/12/2006"
       "\r\nRank2=Bo@812#0*26/12/2006\r\n\r\n\r\n[Memory Easy]\r\nRank1=\r\n"},
  };
  // EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after one fails.
  for (const SetCase& c : cases) {
    EXPECT_EQ(plat::IniSetValue(c.before, c.section, c.key, c.value), c.after) << c.what;
  }
}

TEST(IniText, WrittenNamesAreFoundAgain) {
  // Names that strain the section-line rule: "]" is written as "[]]" and reads back only because
  // the last "]" closes the name, "[x" as "[[x]" because only the first "[" opens it. " spaced "
  // is found because blanks around a name do not count on either side.
  const std::string names[] = {"Traditional", "", " spaced ", "a]b", "]", "[x", ";x", "x=y",
                               "\xE9t\xE9"};
  for (const std::string& name : names) {
    // The starting text lacks all of these names, so this first write has to append a section.
    // Both values are one byte long, so a second write that replaces keeps the size, while another
    // appended section or key would make the text longer.
    std::string text = plat::IniSetValue("[Other]\r\nk=1\r\n", name, "Rank1", "v");
    EXPECT_TRUE(plat::IniHasSection(text, name)) << "[" << name << "]";
    // A second write replaces, it never appends another section.
    EXPECT_EQ(plat::IniSetValue(text, name, "Rank1", "w").size(), text.size()) << "[" << name << "]";
  }
}

TEST(IniText, SectionEntries) {
  struct Case {
    const char* what;
    std::string text, section;
    // No value means that the section is missing; an empty vector means that it is there but holds
    // no entry. Callers can tell the two apart, so the rows keep them distinct.
    std::optional<std::vector<std::string>> entries;
  };
  const Case cases[] = {
      {"missing section", "[A]\r\nk=1\r\n", "B", std::nullopt},
      {"empty text", "", "A", std::nullopt},
      {"section without entries", "[A]\r\n\r\n[B]\r\nk=1\r\n", "A", std::vector<std::string>{}},
      {"entries in file order, blanks around key and value dropped", "[A]\r\n b = 1 \r\nc=2\r\n", "a",
       std::vector<std::string>{"b=1", "c=2"}},
      {"a padded rank", "[Traditional]\r\n Rank1 = a \r\n\tRank2\t=\t\r\n", "Traditional",
       std::vector<std::string>{"Rank1=a", "Rank2="}},
      {"a byte-order mark before the first section", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A",
       std::vector<std::string>{"k=1"}},
      {"a byte-order mark elsewhere is text", "[A]\r\n\xEF\xBB\xBFk=1\r\n", "A",
       std::vector<std::string>{"\xEF\xBB\xBFk=1"}},
      {"blank lines and comments skipped, lines without = kept",
       "[A]\r\n\r\n;c=1\r\n junk \r\nk=\r\n\r\n", "A", std::vector<std::string>{"junk", "k="}},
      {"ends at the next section", "[A]\r\na=1\r\n[B]\r\nb=1\r\n", "A",
       std::vector<std::string>{"a=1"}},
      {"first section of that name", "[A]\r\na=1\r\n[a]\r\na=2\r\n", "A",
       std::vector<std::string>{"a=1"}},
      {"last line without line end", "[A]\r\na=1", "A", std::vector<std::string>{"a=1"}},
      {"lone CR and LF line ends", "[A]\ra=1\nb=2", "A", std::vector<std::string>{"a=1", "b=2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::IniSectionEntries(c.text, c.section), c.entries) << c.what;
    // IniHasSection must agree with the reader on every row, including the section that exists
    // without entries.
    EXPECT_EQ(plat::IniHasSection(c.text, c.section), c.entries.has_value()) << c.what;
  }
}

TEST(IniText, NamesThatCannotBeStored) {
  EXPECT_TRUE(plat::IniKeyOk("Rank10"));
  EXPECT_TRUE(plat::IniSectionNameOk(""));
  EXPECT_TRUE(plat::IniValueOk("Anna@754#60*25/12/2006"));
  EXPECT_TRUE(plat::IniValueOk(""));
  // The explicit length 3 keeps the NUL inside the string; built from the bare literal, it would
  // end after "a" and be a valid key.
  for (const std::string& bad : std::vector<std::string>{"", "  ", "a=b", "[a", " ;a", "a\r\nb", "a\nb", std::string("a\0b", 3)})
    EXPECT_FALSE(plat::IniKeyOk(bad)) << bad;
  for (const std::string& bad : std::vector<std::string>{"a\rb", "a\nb", std::string("a\0b", 3)}) {
    EXPECT_FALSE(plat::IniSectionNameOk(bad));
    EXPECT_FALSE(plat::IniValueOk(bad));
  }
}

// Gives each test its own folder, so that files and permissions left by one cannot affect another.
// The file itself is not created here: a test that needs one calls Put first.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char tmpl[] = "/tmp/korvane_ini_XXXXXX";
    dir = mkdtemp(tmpl);
    file = dir + "/HallFame.ini";
  }
  void TearDown() override {
    // A test may stop while the folder is still read-only; without write permission its files
    // could not be removed.
    chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir);
  }
  // A failed ASSERT returns from Put only, so the calling test goes on, with the failure recorded.
  void Put(const std::string& text) { ASSERT_TRUE(plat::WriteFileAtomic(file, text)); }
  // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
  // function that returns a string.
  std::string Get() {
    std::string text;
    EXPECT_TRUE(plat::ReadFileBytes(file, text));
    return text;
  }
  std::string dir, file;
};

TEST_F(IniFileTest, WriterCreatesAMissingFile) {
  ASSERT_TRUE(plat::WritePrivateProfileString("Traditional", "Rank1", "", file.c_str()));
  EXPECT_EQ(Get(), "[Traditional]\r\nRank1=\r\n");
}

TEST_F(IniFileTest, FileNameWithoutRegardToCase) {
  Put("[A]\r\nk=1\r\n");
  // The name differs from the created one in case and in its separator. Get reads through the
  // original spelling, so a write that made a second file would still show k=1 there.
  ASSERT_TRUE(plat::WriteProfileString(dir + "\\HALLFAME.INI", "a", "K", "2"));
  EXPECT_EQ(Get(), "[A]\r\nk=2\r\n");
  EXPECT_EQ(plat::ReadProfileSection(dir + "\\hallfame.ini", "A"),
            std::vector<std::string>{"k=2"});
}

TEST_F(IniFileTest, RawSectionReadFillsTheBufferLikeTheSystem) {
  Put("[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=\r\n");
  char buffer[64];
  unsigned n = plat::GetPrivateProfileSection("TRADITIONAL", buffer, sizeof buffer, file.c_str());
  // sizeof counts the NUL that the compiler adds: 28 characters and a NUL, 6 and a NUL, then the
  // last NUL make 37, so the call must return 36.
  const char raw[] = "Rank1=Anna@754#60*25/12/2006\0Rank2=\0";  // the array adds the last NUL
  const std::string expected(raw, sizeof raw);
  ASSERT_EQ(n, expected.size() - 1);
  EXPECT_EQ(std::string(buffer, expected.size()), expected);

  // Ten bytes cannot hold the 37, so the result is 10 - 2 = 8: "Rank1=An" and two NULs, cut in the
  // middle of an entry.
  char small[10];
  EXPECT_EQ(plat::GetPrivateProfileSection("Traditional", small, sizeof small, file.c_str()), 8u);
  EXPECT_EQ(std::string(small, 10), std::string("Rank1=An\0\0", 10));

  // Filled with x's so that the zeros checked below can only come from the call.
  char none[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(plat::GetPrivateProfileSection("Missing", none, 4, file.c_str()), 0u);
  EXPECT_EQ(none[0], 0);
  EXPECT_EQ(none[1], 0);
  EXPECT_EQ(plat::GetPrivateProfileSection("Traditional", none, 4, (dir + "/nofile").c_str()), 0u);
}

TEST_F(IniFileTest, RefusedWritesLeaveTheFile) {
  const std::string before = "[A]\r\nk=1\r\n";
  Put(before);
  // Written as it stands, this value would start a new section in the middle of the file.
  EXPECT_FALSE(plat::WriteProfileString(file, "A", "k", "x\r\n[B]"));
  EXPECT_FALSE(plat::WriteProfileString(file, "A\r\nB", "k", "x"));
  EXPECT_FALSE(plat::WriteProfileString(file, "A", "k=j", "x"));
  // In Win32 a null key deletes the whole section; here the call fails and the section stays.
  EXPECT_FALSE(plat::WritePrivateProfileString("A", nullptr, "x", file.c_str()));
  // Several keys in one write: all or nothing.
  EXPECT_FALSE(plat::WriteProfileStrings(file, "A", {{"k", "2"}, {"", "3"}}));
  // The first pair, k=2, was valid by itself, so finding k=1 shows that nothing was written before
  // the empty key was refused.
  EXPECT_EQ(Get(), before);
  ASSERT_TRUE(plat::WriteProfileStrings(file, "A", {{"k", "2"}, {"j", "3"}}));
  EXPECT_EQ(Get(), "[A]\r\nk=2\r\nj=3\r\n");
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(plat::WriteProfileString(dir + "/no/such/HallFame.ini", "A", "k", "v"));
  // Makes HallFame.ini a plain file, so that the next path uses it as if it were a folder.
  Put("x");
  // A path through a plain file.
  EXPECT_FALSE(plat::WriteProfileString(file + "/HallFame.ini", "A", "k", "v"));
  EXPECT_EQ(plat::ReadProfileSection(dir + "/no/such/HallFame.ini", "A"), std::nullopt);
  // A folder that even the superuser cannot create files in.
  EXPECT_FALSE(plat::WriteProfileString("/proc/HallFame.ini", "A", "k", "v"));
}

// Writes that cannot reach the disk fail and leave the file as it was, with
// no temporary behind: a folder where the file should be, a full disk (a
// file-size limit binds the superuser too) and, for other users, a file or
// folder marked read-only.
TEST_F(IniFileTest, WritesThatCannotReachTheDiskFailAndLeaveTheFile) {
  const std::string before = "[A]\r\nk=1\r\n";
  Put(before);
  const std::string folderInstead = dir + "/Folder.ini";
  ASSERT_EQ(mkdir(folderInstead.c_str(), 0755), 0);
  EXPECT_FALSE(plat::WriteProfileString(folderInstead, "A", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_directory(folderInstead));

  // The new text would take 109 bytes, the 10 old ones less the "1" plus 100 x's, against a limit
  // of the old size.
  EXPECT_EQ(SaveFailsUnderSizeLimit(before.size(), [&] {
              return plat::WriteProfileString(file, "A", "k", std::string(100, 'x'));
            }),
            1);
  EXPECT_EQ(Get(), before);

  // Permission bits do not stop the superuser, so these checks would fail when run as root.
  if (geteuid() != 0) {
    // Renaming over a file needs write permission on its folder only, so a read-only file is not
    // refused by the rename itself. This check pins that the writer refuses it.
    chmod(file.c_str(), 0444);
    EXPECT_FALSE(plat::WriteProfileString(file, "A", "k", "2"));
    chmod(file.c_str(), 0644);
    chmod(dir.c_str(), 0555);
    EXPECT_FALSE(plat::WriteProfileString(file, "A", "k", "2"));
    // Succeeds in a read-only folder because k already holds 1 and no temporary file is needed.
    EXPECT_TRUE(plat::WriteProfileString(file, "A", "k", "1"));  // nothing to change
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(Get(), before);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator gives no fixed order. A temporary file left by one of the failed writes
  // would show up as an extra name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Folder.ini", "HallFame.ini"}));
}

}  // namespace
