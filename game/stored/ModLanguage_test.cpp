/*
 * Checks the language code at three levels: single lines through ParseLanguageLine, whole texts
 * applied to a small sample window, and files read from a Languages folder, both temporary and
 * shipped ones. The message table and the program folder are shared by the whole process, so a
 * test applies a language before it looks at the table, and the tests that set the folder set it
 * back at their end.
 */
#include "stored/ModLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/ui_headless.h"
#include "windows/FrmMain.h"
#include "windows/ModLanguageApply.h"

namespace {

using K = LanguageLineKind;

// Each row gives a line and the full result expected of it. Fields that a kind does not use must
// come back as "" and 0, so a malformed line may not leak a half-read name or index.
TEST(LanguageLine, EachLineByTheFirstTestThatFits) {
  struct Case {
    const char* line;
    K kind;
    const char* name;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {"", K::Ignored, "", 0, ""},
      {"    ", K::Ignored, "", 0, ""},
      {"# a comment (with) = signs", K::Ignored, "", 0, ""},
      {"MSGINFO(01)=Hello", K::Message, "", 0, "Hello"},
      {"msgInfo(02)=any case", K::Message, "", 0, "any case"},
      {"MSGINFO(03)=", K::Message, "", 0, ""},          // 12 characters: an empty message
      {"MSGINFO", K::Message, "", 0, ""},               // shorter still
      {"MSGINFOxxxxx (kept) = as is ", K::Message, "", 0, " (kept) = as is "},
      {"FRMCAPTION(frmHallFame)=Hall of fame", K::WindowCaption, "frmHallFame", 0, "Hall of fame"},
      {"frmcaption(FrmMain)=Main (one)", K::WindowCaption, "FrmMain", 0, "Main (one)"},
      {"FRMCAPTION(FrmMain)", K::WindowCaption, "FrmMain", 0, ""},
      {"FRMCAPTION(FrmMain=no close", K::Malformed, "", 0, ""},
      {"FRMCAPTION)x", K::Malformed, "", 0, ""},
      {"lblToolExit(2)=Exit", K::IndexedControl, "lblToolExit", 2, "Exit"},
      {"mnuMConfig( 10 )=Music on", K::IndexedControl, "mnuMConfig", 10, "Music on"},
      {"mnuX(-1)=Minus", K::IndexedControl, "mnuX", -1, "Minus"},
      {"mnuX(3)=a (b) c", K::IndexedControl, "mnuX", 3, "a (b) c"},
      {"mnuX()=no number", K::Malformed, "", 0, ""},
      {"mnuX(a1)=not a number", K::Malformed, "", 0, ""},
      {"mnuX(40000)=too big", K::Malformed, "", 0, ""},
      {"caption with ) only", K::Malformed, "", 0, ""},
      {" #lblTime=blank first is no comment", K::Control, " #lblTime", 0, "blank first is no comment"},
      {"lblTime=Time:", K::Control, "lblTime", 0, "Time:"},
      {"lblTime =x=y", K::Control, "lblTime ", 0, "x=y"},
      {"lblTime=", K::Control, "lblTime", 0, ""},
      {"no equals sign", K::Malformed, "", 0, ""},
  };
  // The line is printed with each failure, because the rows share the same five checks and could
  // not be told apart otherwise.
  for (const Case& c : cases) {
    LanguageLine l = ParseLanguageLine(c.line);
    EXPECT_EQ(l.kind, c.kind) << c.line;
    EXPECT_EQ(l.name, c.name) << c.line;
    EXPECT_EQ(l.index, c.index) << c.line;
    EXPECT_EQ(l.text, c.text) << c.line;
  }
}

// A window with a label, a label array, a text box, a folder-built menu
// and a menu array.
class FrmSample : public plat::Form {
 public:
  plat::Label lblTime{this, "lblTime"};
  // Two elements are needed to show that a line without an index reaches the first one only, while
  // "(1)" reaches the second.
  plat::ControlArray<plat::Label> lblToolExit{this, "lblToolExit"};
  plat::TextBox txtDescLayout{this, "txtDescLayout"};
  plat::MenuItem mnuMusic{this, "mnuMusic"};
  plat::ControlArray<plat::MenuItem> mnuMMusic{&mnuMusic, "mnuMMusic"};
  // The built-in texts differ from those in the applied files, so a caption shows whether it was
  // replaced or kept.
  FrmSample() {
    SetCaption("Sample");
    lblTime.SetCaption("Tiempo:");
    lblToolExit.Create(0).SetCaption("Salir");
    lblToolExit.Create(1).SetCaption("Salir");
    txtDescLayout.SetText("Traditional");
    mnuMMusic.Create(0).SetCaption("Musica Aleatoria");
    mnuMMusic.Create(1).SetCaption("-");
    mnuMMusic.Create(2).SetCaption("Waltz");
  }
};

// Applies one text that mixes good, foreign and broken lines, then checks that the broken ones
// stop nothing: the empty third message stands behind them and still has to be counted.
TEST(ApplyLanguage, MessagesCaptionsAndTheFirstMatchOnly) {
  plat::Headless hl;
  FrmSample frm;
  const std::string file =
      "# sample\r\n"
      "MSGINFO(01)=First\r\n"
      "FRMCAPTION(frmsample)=Translated\r\n"
      "FRMCAPTION(frmOther)=Not this one\r\n"
      "MSGINFO(02)=Dise\xF1o\r\n"
      "lblToolExit=Exit\r\n"                 // no index: the first element only
      "lblToolExit(1)=Exit shadow\r\n"
      "lblTime(0)=not an array element\r\n"  // an index never matches a lone control
      "lbltime=wrong case\r\n"
      "lblTime=Time:\r\n"
      "lblTime=second line loses\r\n"        // first match of the line, last line wins
      "txtDescLayout=../../etc/passwd\r\n"   // text boxes take no caption
      "mnuMMusic(0)=Random music\r\n"
      "mnuMMusic(2)=/tmp/evil\r\n"           // a file name stays a file name
      "mnuMMusic(9)=not loaded yet\r\n"
      "broken line\r\n"
      "FRMCAPTION(broken\r\n"
      "x()=y\r\n"
      "MSGINFO(03)=\r\n";
  // The text is passed in directly, so neither a file nor the program folder plays a part here.
  ApplyLanguageText(frm, "frmSample", file);
  // Four elements: the empty one at 0 and three messages. The last message is empty yet keeps its
  // place; dropping it would shift the numbers of any message that followed.
  EXPECT_EQ(messageTable, (std::vector<std::string>{"", "First", "Dise\xF1o", ""}));
  EXPECT_EQ(Message(2), "Dise\xF1o");
  // 4 is the first number past the end of this table, and -1 lies before its start.
  EXPECT_EQ(Message(4), "");
  EXPECT_EQ(Message(-1), "");
  // The file spells the window "frmsample", so window names match without regard to letter case.
  EXPECT_EQ(frm.Caption(), "Translated");
  EXPECT_EQ(frm.lblToolExit(0).Caption(), "Exit");
  EXPECT_EQ(frm.lblToolExit(1).Caption(), "Exit shadow");
  EXPECT_EQ(frm.lblTime.Caption(), "second line loses");
  EXPECT_EQ(frm.txtDescLayout.Text(), "Traditional");
  // Two elements of one array behave differently: the fixed entry 0 is translated, while entry 2
  // holds the name "Waltz" and must keep it.
  EXPECT_EQ(frm.mnuMMusic(0).Caption(), "Random music");
  EXPECT_EQ(frm.mnuMMusic(2).Caption(), "Waltz");

  // Another window's name changes nothing here; a second file rebuilds the
  // table from scratch.
  ApplyLanguageText(frm, "frmOther", "MSGINFO(01)=Only\r\nFRMCAPTION(frmSample)=Again\r\n");
  // The table shrinks from four elements to two, so no message of the earlier file can still be
  // read.
  EXPECT_EQ(messageTable, (std::vector<std::string>{"", "Only"}));
  // The second text does name frmSample, but it was applied under the name frmOther, and the name
  // passed in decides.
  EXPECT_EQ(frm.Caption(), "Translated");
}

// Runs the path through the disk: one good file first, then names and files that must be refused
// without disturbing what the good one set.
TEST(ApplyLanguage, ReadsTheLanguagesFolderAndKeepsTheTableWhenAFileIsMissing) {
  plat::Headless hl;
  namespace fs = std::filesystem;
  // The process number in the folder name keeps test runs going on at the same time out of each
  // other's files.
  fs::path dir = fs::temp_directory_path() / ("korvane-language-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Languages");
  {
    // Binary mode writes the "\r\n" line ends exactly as given on every platform.
    std::ofstream out(dir / "Languages" / "Sample.txt", std::ios::binary);
    out << "MSGINFO(01)=From the file\r\nlblTime=Zeit:\r\n";
  }
  // This has to come before the first ApplyLanguage, since ReadLanguageFile builds its path from
  // the program folder.
  plat::SetProgramFolder(dir.string());
  FrmSample frm;
  ApplyLanguage(frm, "frmSample", "sample");  // folder and file names match without case
  EXPECT_EQ(Message(1), "From the file");
  EXPECT_EQ(frm.lblTime.Caption(), "Zeit:");
  for (const char* name : {"Missing", "../Languages/Sample", "", "Languages/Sample"}) {
    ApplyLanguage(frm, "frmSample", name);
    EXPECT_EQ(Message(1), "From the file") << name;
  }
  // A file with no entry is as unreadable as a missing one: the table and
  // the captions stay those of the language applied before.
  const std::pair<const char*, std::string> empties[] = {
      {"Empty", ""},
      {"Comments", "# only a comment\r\n\r\n   \r\n"},
      {"Malformed", "no equals sign\r\nlblTool(x)=y\r\nFRMCAPTION(open\r\n"},
      {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
  };
  // These files exist and have plain names, so it is their content that gets them refused:
  // HasLanguageEntries finds only ignored or malformed lines in them.
  for (const auto& [name, text] : empties) {
    std::ofstream(dir / "Languages" / (std::string(name) + ".txt"), std::ios::binary) << text;
    ApplyLanguage(frm, "frmSample", name);
    EXPECT_EQ(Message(1), "From the file") << name;
    EXPECT_EQ(frm.lblTime.Caption(), "Zeit:") << name;
    // The starting value shows that a refused file leaves the caller's text untouched, rather than
    // emptied or filled with what was read.
    std::string read = "before";
    EXPECT_FALSE(ReadLanguageFile(name, read)) << name;
    EXPECT_EQ(read, "before") << name;
  }
  // The folder setting outlives this test, so it must not go on naming a directory that is about
  // to be deleted.
  plat::SetProgramFolder("");
  fs::remove_all(dir);
}

TEST(ApplyLanguage, ShippedFilesHoldEveryMessageTheGameReads) {
  plat::Headless hl;
  const char* run = std::getenv("KORVANE_RUN_DIR");
  // Without the variable the test ends here instead of passing a null pointer on as the folder.
  ASSERT_NE(run, nullptr);
  plat::SetProgramFolder(run);
  for (const char* language : {"English", "Spanish"}) {
    FrmSample frm;
    ApplyLanguage(frm, "frmSample", language);
    // Element 0 is the empty one, so a size of 17 means messages 1 to 16.
    EXPECT_GE(messageTable.size(), 17u) << language;
    EXPECT_FALSE(Message(7).empty()) << language;
    EXPECT_FALSE(Message(13).empty()) << language;
  }
  plat::SetProgramFolder("");
}

TEST(ApplyLanguage, ShippedEnglishTranslatesTheMainWindowButNotItsValues) {
  plat::Headless hl;
  const char* run = std::getenv("KORVANE_RUN_DIR");
  ASSERT_NE(run, nullptr);
  plat::SetProgramFolder(run);
  FrmMain frm(MainWindowDesign::Base);
  // Stands in for an item whose caption is a stored name. The check below expects it to stay
  // "Classic" after the language is applied.
  frm.mnuMBackGround.Load(3).SetCaption("Classic");
  ApplyLanguage(frm, "FrmMain", "English");
  EXPECT_EQ(frm.lblToolNew(0).Caption(), "New");
  EXPECT_EQ(frm.lblToolExit(1).Caption(), "Exit");
  EXPECT_EQ(frm.mnuMConfig(11).Caption(), "Automatic resolution change");
  EXPECT_EQ(frm.mnuMBackGround(3).Caption(), "Classic");
  // This caption is itself the setting's value, the same text as the default dateFormat, so a
  // translation must leave it alone.
  EXPECT_EQ(frm.mnuDateFormat(0).Caption(), "DD/MM/YYYY");
  // Applied to the same window on top of English, which shows that captions already translated
  // once can be replaced again.
  ApplyLanguage(frm, "FrmMain", "Spanish");
  // The expected captions are single-byte Windows-1252 text, as in the files: \xE1 is an accented
  // a and \xF1 below is n with a tilde.
  EXPECT_EQ(frm.lblToolBack(0).Caption(), "Atr\xE1s");
  EXPECT_EQ(frm.mnuDessing.Caption(), "Dise\xF1o");
  plat::SetProgramFolder("");
}

}  // namespace
