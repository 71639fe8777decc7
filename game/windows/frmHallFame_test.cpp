// The hall-of-fame window: where a new record lands, what the name box
// takes, what OK and erase write, and the board choice of view mode.
#include "windows/frmHallFame.h"

#include <gtest/gtest.h>

#include "stored/ModLanguage.h"
#include "windows/frmPrevHallFame.h"
#include "windows/HallFameTestFolder.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModLanguageApply.h"

namespace {

using HallFameWindowTest = HallFameFolder;

// "-" for a hidden row, else the name the row shows.
std::vector<std::string> ShownNames(frmHallFame& window) {
  std::vector<std::string> names;
  for (int row = 0; row < kHallFamePlaces; ++row)
    names.push_back(window.lblHFPlayerName(row).Visible() ? window.lblHFPlayerName(row).Caption() : "-");
  return names;
}

// Builds one stored record: Record("Anna", 754, 60, "25/12/2006") gives "Anna@754#60*25/12/2006".
std::string Record(const std::string& name, int seconds, int malus = 0, const std::string& date = "01/02/2003") {
  return name + "@" + std::to_string(seconds) + "#" + std::to_string(malus) + "*" + date;
}

// Opens the window in entry mode for a game of the given seconds, after the
// end of the game loaded the ranking's times.
frmHallFame& OpenEntry(int seconds, int hints = 0) {
  // Form_Load reads these values while the window is being shown, so all of them, and the loaded
  // times, must be in place before Show.
  elapsedSeconds = seconds;
  hintsUsed = static_cast<int16_t>(hints);
  LoadHallFameTimes("");
  enteringNewRecord = kTrue;
  frmHallFame& window = HallFameWindow();
  window.Show();
  return window;
}

// Each case writes a ranking, opens the window for a game of the given seconds, and compares both
// the row and the names shown. The new record shows as an empty name because nothing has been
// typed yet.
TEST_F(HallFameWindowTest, NewRecordTakesItsRankByTime) {
  struct Case {
    const char* what;
    std::vector<std::string> stored;  // Rank1, Rank2, ... as in the file
    int seconds;
    int row;
    std::vector<std::string> shown;
  };
  std::vector<std::string> ten;
  // Gives A to J the times 90, 180 and so on up to 900, so 899 is the slowest whole second that
  // still beats the tenth.
  for (int i = 1; i <= 10; ++i) ten.push_back(Record(std::string(1, char('A' + i - 1)), 90 * i));
  // A tie goes behind the older record: 300 lands in row 3, after C with the same 300. The list is
  // ordered by time and not by file position, so 800 comes between 754 and 812 although 812 stands
  // first in the file. A record whose seconds are no number leaves no gap: C moves up and follows
  // the new record.
  const Case cases[] = {
      {"empty ranking", {}, 754, 0, {"", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"beats the tenth, which drops", ten, 899, 9, {"A", "B", "C", "D", "E", "F", "G", "H", "I", ""}},
      {"equal time goes after",
       {Record("A", 100), Record("B", 200), Record("C", 300), Record("D", 400)},
       300,
       3,
       {"A", "B", "C", "", "D", "-", "-", "-", "-", "-"}},
      {"records out of order in the file",
       {Record("Slow", 812), Record("Fast", 754), Record("Slowest", 1000)},
       800,
       1,
       {"Fast", "", "Slow", "Slowest", "-", "-", "-", "-", "-", "-"}},
      {"a damaged place counts as free",
       {Record("A", 100), "A@x#0*d", Record("C", 300)},
       200,
       1,
       {"A", "", "C", "-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutHallFame(SectionText("Traditional", c.stored));
    frmHallFame& window = OpenEntry(c.seconds);
    EXPECT_EQ(window.newRecordPos, c.row);
    EXPECT_EQ(ShownNames(window), c.shown);
    EXPECT_TRUE(window.txtHallFamePlayerName.Visible());
    EXPECT_FALSE(window.cboHF.Visible());
    // Closed before the next case, so that each one goes through a fresh load with its own file.
    window.Unload();
  }
}

TEST_F(HallFameWindowTest, OnlyTimesBelowTheTenthAndBelow32762Enter) {
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back(Record("P" + std::to_string(i), 90 * i));
  PutHallFame(SectionText("Traditional", ten));
  LoadHallFameTimes("");
  // The tenth time is 900. An equal time gets no place, and one second less takes row 9.
  EXPECT_EQ(NewRecordPosition(900), -1);
  EXPECT_EQ(NewRecordPosition(899), 9);
  // Equal to the first time, so it goes behind it, into row 1; only a shorter time takes row 0.
  EXPECT_EQ(NewRecordPosition(90), 1);
  EXPECT_EQ(NewRecordPosition(0), 0);

  PutHallFame("");
  // The positions come from the loaded times, so the emptied file has to be read again before the
  // next checks.
  LoadHallFameTimes("");
  // With all places free only the upper limit decides: 32761 is still taken and 32762 is not.
  EXPECT_EQ(NewRecordPosition(32761), 0);
  EXPECT_EQ(NewRecordPosition(32762), -1);
  // Also covers a number too large for a signed 16-bit integer.
  EXPECT_EQ(NewRecordPosition(40000), -1);
}

TEST_F(HallFameWindowTest, NewRecordRowShowsTimeMalusAndTodayInGreen) {
  // Set before the window opens, because the new record's date is written in this pattern: month
  // first here, and day first in the save tests.
  parameters.dateFormat = "MM/DD/YYYY";
  // 754 + 60 = 814 seconds, which shows as 13:34. Two hints show as a malus of 01:00, which is 30
  // seconds a hint.
  frmHallFame& window = OpenEntry(754 + 60, 2);
  int row = window.newRecordPos;
  ASSERT_EQ(row, 0);
  EXPECT_EQ(window.lblHFTime(row).Caption(), "13:34");
  EXPECT_EQ(window.lblHFMalus(row).Caption(), "01:00");
  EXPECT_EQ(window.lblHlFDate(row).Caption(), "12/25/2006");
  EXPECT_EQ(window.lblHFPlayerName(row).GetBackStyle(), plat::BackStyle::Opaque);
  EXPECT_EQ(window.lblHFPlayerName(row).BackColor(), plat::RGB(0, 255, 0));
  EXPECT_EQ(window.lblHFPlayerName(row).ForeColor(), plat::RGB(0, 0, 0));
  EXPECT_EQ(window.lblHFPlayerName(row).Caption(), "");
  // Every rank number shows; the board choice belongs to view mode.
  for (int i = 0; i < kHallFamePlaces; ++i) EXPECT_TRUE(window.lblNRanking(i).Visible());
  EXPECT_FALSE(window.lblHFSelectBoard.Visible());
}

TEST_F(HallFameWindowTest, NameBoxRefusesSeparatorsBracketsAndLineBreaksAndKeepsTenCharacters) {
  frmHallFame& window = OpenEntry(500);
  // The typed keys go to the control with the focus, so the rest of the test means nothing unless
  // the box has it.
  ASSERT_TRUE(window.txtHallFamePlayerName.HasFocus());
  // The length of 15 keeps the NUL and the g after it in the typed text. Only the seven letters
  // may arrive.
  hl.Type(std::string("A@b#c*d[e]f\r\n\0g", 15));
  hl.Pump();
  EXPECT_EQ(window.txtHallFamePlayerName.Text(), "Abcdefg");
  // The green row follows every change.
  EXPECT_EQ(window.lblHFPlayerName(0).Caption(), "Abcdefg");
  hl.Type("HIJKLMN");
  hl.Pump();
  EXPECT_EQ(window.txtHallFamePlayerName.Text(), "AbcdefgHIJ");
  // Text put in by the program obeys the same rules.
  window.txtHallFamePlayerName.SetText("Q@Z[]\r\nW");
  EXPECT_EQ(window.txtHallFamePlayerName.Text(), "QZW");
  EXPECT_EQ(window.lblHFPlayerName(0).Caption(), "QZW");
  // The star is dropped first, which leaves eleven bytes; the cut to ten then takes the o. The
  // accented letter is a single byte here.
  EXPECT_EQ(CleanPlayerName("\xC9lodie & Jo*"), "\xC9lodie & J");
}

// Puts a record in the middle of a file full of things the save has no business with: other
// rankings, a comment line and a damaged place. The whole file is then compared, so a changed line
// break anywhere would show.
TEST_F(HallFameWindowTest, SaveWritesTheRankingFromStoredSecondsAndLeavesTheRestByteIdentical) {
  const std::string before = SectionText("Memory Easy", {Record("Zed", 50)}) + "\r\n" +
                             SectionText("Traditional", {Record("Anna", 754, 60, "25/12/2006"),
                                                         Record("Bob", 3725, 0, "12/25/2006"), "", "", "", "", "",
                                                         "damaged"}) +
                             "; kept comment\r\n[Pyramid]\r\nRank1=" + Record("Cy", 10, 0, "x") + "\r\n";
  PutHallFame(before);
  // 800 seconds lies between Anna's 754 and Bob's 3725, so the record takes row 1 and Bob moves to
  // row 2.
  frmHallFame& window = OpenEntry(800, 1);
  ASSERT_EQ(window.newRecordPos, 1);
  // An hour or more shows its minutes past 59 and is saved from its seconds.
  EXPECT_EQ(window.lblHFTime(2).Caption(), "62:05");
  // A stored date shows as it was written, whatever the pattern now.
  EXPECT_EQ(window.lblHlFDate(2).Caption(), "12/25/2006");
  hl.Type("Eve");
  hl.Click(window.cmdHallFameOk);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(enteringNewRecord, kFalse);

  std::string expected = before;
  // Fails when the old text is not found, so a mistyped pattern cannot leave the expected text
  // unchanged without notice.
  auto replace = [&](const std::string& from, const std::string& to) {
    size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  // Only the first three places differ: Eve goes in with the 30 seconds of one hint, and Bob moves
  // into the free third place. The damaged Rank8 must come back as it was.
  replace("[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Bob@3725#0*12/25/2006\r\nRank3=\r\n",
          "[Traditional]\r\nRank1=Anna@754#60*25/12/2006\r\nRank2=Eve@800#30*25/12/2006\r\n"
          "Rank3=Bob@3725#0*12/25/2006\r\n");
  EXPECT_EQ(HallFameText(), expected);
}

TEST_F(HallFameWindowTest, SaveOfAMemoryGameGoesToItsLevelsRanking) {
  const std::string before = SectionText("Traditional", {Record("Anna", 754)});
  PutHallFame(before);
  gameMode = 2;
  memoryLevel = 2;
  elapsedSeconds = 95;
  // Loads the times of the memory ranking, so that the position is worked out against them and not
  // against Traditional, where 95 would also come first.
  LoadHallFameTimes(kMemoryHardSection);
  enteringNewRecord = kTrue;
  frmHallFame& window = HallFameWindow();
  window.Show();
  ASSERT_EQ(window.newRecordPos, 0);
  hl.Type("Mo");
  hl.Click(window.cmdHallFameOk);
  hl.Pump();
  // The ranking had no section yet. It is added at the end of the file with just its one record,
  // and the text before it stays the same.
  EXPECT_EQ(HallFameText(), before + "[Memory Hard]\r\nRank1=Mo@95#0*25/12/2006\r\n");
}

TEST_F(HallFameWindowTest, ABlankNameIsRefusedWithMessage16AndTheWindowStays) {
  PutHallFame(SectionText("Traditional", {}));
  const std::string before = HallFameText();
  frmHallFame& window = OpenEntry(500);
  // Spaces pass the box's own filter, so it is the Ok handler that has to refuse this name.
  hl.Type("   ");
  Box box = ClickAndAnswer(window.cmdHallFameOk, plat::VK_RETURN);
  EXPECT_EQ(hl.StepsLeft(), 0u) << "no warning shown";
  EXPECT_EQ(box.text, Message(16));
  // Without this check two empty texts would count as equal above, and a box without words would
  // pass.
  EXPECT_NE(box.text, "");
  EXPECT_EQ(box.title, Message(7));
  EXPECT_TRUE(window.IsLoaded());
  EXPECT_EQ(window.txtHallFamePlayerName.Text(), "   ");
  // The flag must still be set; otherwise a second Ok would close the window without saving the
  // name.
  EXPECT_EQ(enteringNewRecord, kTrue);
  EXPECT_EQ(HallFameText(), before);
}

TEST_F(HallFameWindowTest, EraseAsksFirstAndNoLeavesEverything) {
  const std::string before = SectionText("Traditional", {Record("Anna", 754)});
  PutHallFame(before);
  frmHallFame& window = OpenEntry(500);
  // After No the window, the entry mode and the file must all be as they were, so the player can
  // still save the record.
  Box box = ClickAndAnswer(window.cmdHallFameErase, plat::VK_ESCAPE);  // No
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(box.text, Message(15));
  EXPECT_TRUE(window.IsLoaded());
  EXPECT_EQ(enteringNewRecord, kTrue);
  EXPECT_EQ(HallFameText(), before);
}

TEST_F(HallFameWindowTest, EraseYesInEntryModeEmptiesTheGamesRankingWithoutSaving) {
  const std::string other = SectionText("Pyramid", {Record("Cy", 10)});
  PutHallFame(other + SectionText("Traditional", {Record("Anna", 754), Record("Bob", 812)}));
  frmHallFame& window = OpenEntry(500);
  hl.Type("Eve");
  // The answer is lined up before the click because the handler waits inside the message box until
  // it is answered.
  hl.Script({[&] { hl.Key(plat::VK_RETURN); }});  // Yes
  hl.Click(window.cmdHallFameErase);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(enteringNewRecord, kFalse);
  // An erased ranking keeps its section, only without records. The typed name must not turn up in
  // it, and the Pyramid ranking stays as it was.
  EXPECT_EQ(HallFameText(), other + SectionText("Traditional", {}));
}

TEST_F(HallFameWindowTest, EraseYesInEntryModeAfterAMemoryGameEmptiesThatLevelsRanking) {
  const std::string traditional = SectionText("Traditional", {Record("Anna", 754)});
  const std::string easy = SectionText("Memory Easy", {Record("Ed", 40)});
  PutHallFame(traditional + easy + SectionText("Memory Hard", {Record("Hu", 90), Record("Ho", 95)}));
  gameMode = 2;
  // The test before this one for a memory game sets level 2, yet both expect the Memory Hard
  // ranking to change. That is the section handed to LoadHallFameTimes in each of them.
  memoryLevel = 1;
  elapsedSeconds = 60;
  LoadHallFameTimes(kMemoryHardSection);
  enteringNewRecord = kTrue;
  frmHallFame& window = HallFameWindow();
  window.Show();
  // 60 seconds beats the stored 90 and 95, so the window really is in entry mode when erase is
  // clicked.
  ASSERT_EQ(window.newRecordPos, 0);
  hl.Script({[&] { hl.Key(plat::VK_RETURN); }});  // Yes
  hl.Click(window.cmdHallFameErase);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(HallFameText(), traditional + easy + SectionText("Memory Hard", {}));
}

TEST_F(HallFameWindowTest, ViewModeListsTheLayoutDescriptionsAndShowsTheFirst) {
  PutLayout("a.lay", "Traditional");
  PutLayout("b.lay", "Bridge");
  // A second file with the same description gets a line of its own in the list, although both lead
  // to the same ranking.
  PutLayout("Dup.lay", "Traditional");
  // A single line is too short for a layout, so four files give three boards.
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "/Layouts/z.txt", "one line only"));
  PutHallFame(SectionText("Traditional", {Record("Anna", 754, 30, "25/12/2006")}));
  enteringNewRecord = kFalse;
  frmHallFame& window = HallFameWindow();
  window.Show();
  ASSERT_EQ(window.cboHF.ListCount(), 3);
  EXPECT_EQ(window.cboHF.List(0), "Traditional");
  EXPECT_EQ(window.cboHF.List(1), "Bridge");
  EXPECT_EQ(window.cboHF.List(2), "Traditional");
  EXPECT_EQ(window.cboHF.ListIndex(), 0);
  EXPECT_TRUE(window.cboHF.Visible());
  EXPECT_TRUE(window.lblHFSelectBoard.Visible());
  EXPECT_FALSE(window.txtHallFamePlayerName.Visible());
  EXPECT_EQ(ShownNames(window), (std::vector<std::string>{"Anna", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(window.lblHFTime(0).Caption(), "12:34");
  EXPECT_EQ(window.lblHFMalus(0).Caption(), "00:30");
  EXPECT_EQ(window.lblHlFDate(0).Caption(), "25/12/2006");
  // Filling the list must leave the file alone; only a board that is looked at gets a section.
  EXPECT_EQ(HallFameText().find("[Bridge]"), std::string::npos);

  // Looking at a board's ranking creates its empty section.
  window.cboHF.SetListIndex(1);
  EXPECT_EQ(ShownNames(window), std::vector<std::string>(10, "-"));
  EXPECT_NE(HallFameText().find(SectionText("Bridge", {})), std::string::npos);

  // OK only closes.
  const std::string before = HallFameText();
  hl.Click(window.cmdHallFameOk);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(HallFameText(), before);
}

// In a folder that cannot be written no board's section can be made: that
// is told once in the run, not for every board looked at.
// The headings' underline ends on the table's right border, and the divider
// beside the table starts on that border: nothing stands past or apart from
// the frames.
TEST_F(HallFameWindowTest, TheTablesRulesMeetItsBorder) {
  PutLayout("a.lay", "Traditional");
  enteringNewRecord = kFalse;
  frmHallFame& window = HallFameWindow();
  window.Show();
  // Lets the window paint before its pixels are read from the screen.
  hl.Pump();
  const plat::RECT client = window.ClientRectOnScreen();
  // The frames are drawn in pure black, whose colour value is 0. The coordinates count from the
  // window's client area.
  auto ink = [&](int x, int y) { return hl.PixelAt(client.left + x, client.top + y) == 0; };
  const int underline = plat::Tw(1320), divider = plat::Tw(3780);
  // The table's right border, found below the underline.
  int border = -1;
  // Each black pixel found replaces the one before, so the outermost column of the border is left.
  // The scan runs six pixels below the underline, so that the line itself is not taken for the
  // border.
  for (int x = plat::Tw(5400); x < plat::Tw(5800); ++x)
    if (ink(x, underline + 6)) border = x;
  ASSERT_GT(border, 0);
  // The underline has to stop at the border while the divider has to go on from it, so the same
  // columns are tested for opposite results.
  for (int x = border + 1; x < border + 6; ++x) EXPECT_FALSE(ink(x, underline)) << "the underline at x " << x;
  for (int x = border + 1; x < border + 12; ++x) EXPECT_TRUE(ink(x, divider)) << "the divider at x " << x;
  // A point well to the right, to show that the divider runs on and is not just a short stub at
  // the border.
  EXPECT_TRUE(ink(plat::Tw(7000), divider));
  window.Unload();
}

TEST_F(HallFameWindowTest, ViewModeTellsAFileThatCannotBeWrittenOncePerRun) {
  PutLayout("a.lay", "Traditional");
  PutLayout("b.lay", "Bridge");
  PutLayout("c.lay", "Pyramid");
  // The folder does not exist, so the section that a board needs when it is first shown cannot be
  // written.
  hallFamePath = dir + "/no such folder/HallFame.ini";
  enteringNewRecord = kFalse;
  int boxes = 0;
  Box box;
  // Only one answer is lined up. It is used up while the window loads, because choosing the first
  // board already tries to write.
  hl.Script({[&] {
    ++boxes;
    box = TopBox();
    hl.Key(plat::VK_RETURN);
  }});
  frmHallFame& window = HallFameWindow();
  window.Show();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(box.text, "The hall of fame could not be saved: the folder is missing.\r\n" + hallFamePath);
  // Another box would wait for a step that is not there.
  for (int board : {1, 2, 0}) {
    window.cboHF.SetListIndex(board);
    EXPECT_EQ(ShownNames(window), std::vector<std::string>(10, "-"));
  }
  hl.Click(window.cmdHallFameOk);
  hl.Pump();
  // A newly opened window must stay quiet too: the message is held back for the whole run and not
  // just for one window.
  frmHallFame& again = HallFameWindow();
  again.Show();
  again.cboHF.SetListIndex(1);
  EXPECT_EQ(boxes, 1);
  hl.Click(again.cmdHallFameOk);
  hl.Pump();
}

TEST_F(HallFameWindowTest, EraseYesInViewModeEmptiesTheChosenBoard) {
  PutLayout("a.lay", "Traditional");
  PutLayout("b.lay", "Bridge");
  const std::string traditional = SectionText("Traditional", {Record("Anna", 754)});
  PutHallFame(traditional + SectionText("Bridge", {Record("Bob", 812), Record("Cy", 900)}));
  frmHallFame& window = HallFameWindow();
  window.Show();
  window.cboHF.SetListIndex(1);
  // Cy stands only in the Bridge ranking, so this shows that the choice took effect before the
  // erase.
  EXPECT_EQ(ShownNames(window)[1], "Cy");
  hl.Script({[&] { hl.Key(plat::VK_RETURN); }});
  hl.Click(window.cmdHallFameErase);
  hl.Pump();
  EXPECT_FALSE(window.IsLoaded());
  // Only the chosen board is emptied; Anna's record in the first board stays.
  EXPECT_EQ(HallFameText(), traditional + SectionText("Bridge", {}));
}

// A board described like a memory ranking is browsed and erased under its
// own ranking; the memory game's stays as it was.
TEST_F(HallFameWindowTest, ABoardNamedLikeAMemoryRankingShowsItsOwnTimes) {
  PutLayout("m.lay", "Memory Hard");
  const std::string memory = SectionText("Memory Hard", {Record("Hu", 90)});
  // The board's own ranking carries an added "(Mahjongg)". This keeps it apart from the memory
  // game's section, which has the same name as the layout.
  PutHallFame(memory + SectionText("Memory Hard (Mahjongg)", {Record("Ma", 700)}));
  frmHallFame& window = HallFameWindow();
  window.Show();
  ASSERT_EQ(window.cboHF.List(0), "Memory Hard");
  // Reading the plain section would show Hu here.
  EXPECT_EQ(ShownNames(window)[0], "Ma");
  hl.Script({[&] { hl.Key(plat::VK_RETURN); }});
  hl.Click(window.cmdHallFameErase);
  hl.Pump();
  // The erase has to go through the same name change as the display, or the memory game's record
  // would be lost.
  EXPECT_EQ(HallFameText(), memory + SectionText("Memory Hard (Mahjongg)", {}));
}

TEST_F(HallFameWindowTest, AFailedSaveIsToldInAMessageBoxAndTheWindowCloses) {
  hallFamePath = dir + "/no such folder/HallFame.ini";
  // The ranking file cannot be read either, so it counts as empty and the record gets a place.
  frmHallFame& window = OpenEntry(500);
  hl.Type("Eve");
  Box box = ClickAndAnswer(window.cmdHallFameOk, plat::VK_RETURN);
  EXPECT_EQ(hl.StepsLeft(), 0u) << "the failure was not reported";
  EXPECT_NE(box.text, "");
  // The window closes even though nothing was saved, and the game does not get stuck on a folder
  // it cannot write to.
  EXPECT_FALSE(window.IsLoaded());
  // The save must not create the missing folder in order to get its file written.
  EXPECT_FALSE(plat::FileExists(hallFamePath));
}

}  // namespace

namespace {

TEST_F(HallFameWindowTest, ShippedLanguagesTranslateBothWindows) {
  // The shipped language files are found through this variable; without it the test is skipped and
  // does not fail.
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "no run folder";
  struct Case {
    const char* language;
    const char* time;
    const char* button;
    const char* enter;
  };
  // The Spanish text is split after \xA1 because the E that follows is a hexadecimal digit and
  // would be read as part of the escape.
  const Case cases[] = {{"English", "Time", "OK", "You have entered the Hall of Fame!"},
                        {"Spanish", "Tiempo", "Aceptar", "\xA1" "Entra en el Hall of Fame!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    std::string text;
    ASSERT_TRUE(plat::ReadFileBytes(std::string(run) + "/Languages/" + c.language + ".txt", text));
    // Built directly and never shown, so Form_Load does not run and the captions come only from
    // the design and the language text.
    frmHallFame window;
    ApplyLanguageText(window, "frmHallFame", text);
    EXPECT_EQ(window.lblHallFameInfoTime.Caption(), c.time);
    EXPECT_EQ(window.cmdHallFameOk.Caption(), c.button);
    EXPECT_EQ(window.Caption(), "Hall of Fame");
    // The name box has to stay empty, or the player would start with a caption in place of a name.
    EXPECT_EQ(window.txtHallFamePlayerName.Text(), "");
    // This is the caption from the design, so the language text leaves the record rows alone.
    EXPECT_EQ(window.lblHFPlayerName(0).Caption(), "Player1");
    frmPrevHallFame prev;
    ApplyLanguageText(prev, "frmPrevHallFame", text);
    EXPECT_EQ(prev.lblprevHFcongratulations(2).Caption(), c.enter);
    // The failed-save message is there, so the player reads it in the language.
    EXPECT_NE(Message(17), "");
  }
}

}  // namespace
