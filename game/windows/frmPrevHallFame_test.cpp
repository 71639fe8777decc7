// The congratulation window at the end of a won game, and the road from it
// into the name entry.
#include "windows/frmPrevHallFame.h"

#include <gtest/gtest.h>

#include "windows/frmHallFame.h"
#include "windows/HallFameTestFolder.h"
#include "windows/ModHallFameShow.h"

namespace {

using PrevHallFameTest = HallFameFolder;

TEST_F(PrevHallFameTest, ATimeThatEntersLeadsToTheNameEntryAndTheSave) {
  // A row reads name@seconds#malus*date, with both times in seconds.
  PutHallFame(SectionText("Traditional", {"Anna@754#0*01/01/2006"}));
  elapsedSeconds = 700;
  // Each flag starts at the opposite of what is expected, so a step that never runs fails the
  // test.
  bool hallFameVisible = false, prevLoadedMeanwhile = true, enterShown = false;
  std::string time;
  // The steps are queued before the call because ShowGameWonWindows blocks until its windows
  // close. The first step runs in the congratulation, the second in the name entry that its click
  // opens.
  hl.Script({[&] {
               frmPrevHallFame& prev = PrevHallFameWindow();
               enterShown = prev.lblprevHFcongratulations(2).Visible();
               time = prev.lblprevHFtime.Caption();
               hl.Click(prev.cmdprevHFAction);
             },
             [&] {
               hallFameVisible = HallFameWindowLoaded() && HallFameWindow().IsVisible();
               prevLoadedMeanwhile = PrevHallFameWindowLoaded();
               hl.Type("Eve");
               hl.Key(plat::VK_RETURN);  // OK is the default button
             }});
  ShowGameWonWindows("");
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(enterShown);
  // 700 seconds are 11 * 60 + 40.
  EXPECT_EQ(time, "11:40");
  EXPECT_TRUE(hallFameVisible);
  EXPECT_FALSE(prevLoadedMeanwhile) << "the entry's load closes the congratulation";
  EXPECT_FALSE(PrevHallFameWindowLoaded());
  EXPECT_FALSE(HallFameWindowLoaded());
  // The button's handler set the flag to kTrue and does not reset it on this path, so it must have
  // been cleared while the name entry was open or closing.
  EXPECT_EQ(enteringNewRecord, kFalse);
  EXPECT_EQ(HallFameText(), SectionText("Traditional", {"Eve@700#0*25/12/2006", "Anna@754#0*01/01/2006"}));
}

// Each hint has already put its 30 seconds on the clock: the congratulation
// shows the clock's time as it is, and the entry keeps the hints' part as
// its malus, counted once.
TEST_F(PrevHallFameTest, WithHintsUsedTheTimeIsTheClocksAndTheMalusIsKeptApart) {
  PutHallFame(SectionText("Traditional", {"Anna@754#0*01/01/2006"}));
  elapsedSeconds = 700;
  // Two hints at 30 seconds make a malus of 60, shown as 01:00 and saved as #60. The 700 seconds
  // already contain it, so a result of 760 would mean it was counted twice.
  hintsUsed = 2;
  std::string time, rowTime, rowMalus;
  hl.Script({[&] {
               time = PrevHallFameWindow().lblprevHFtime.Caption();
               hl.Click(PrevHallFameWindow().cmdprevHFAction);
             },
             [&] {
               frmHallFame& entry = HallFameWindow();
               rowTime = entry.lblHFTime(entry.newRecordPos).Caption();
               rowMalus = entry.lblHFMalus(entry.newRecordPos).Caption();
               hl.Type("Eve");
               hl.Key(plat::VK_RETURN);
             }});
  ShowGameWonWindows("");
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(time, "11:40");
  EXPECT_EQ(rowTime, "11:40");
  EXPECT_EQ(rowMalus, "01:00");
  EXPECT_EQ(HallFameText(), SectionText("Traditional", {"Eve@700#60*25/12/2006", "Anna@754#0*01/01/2006"}));
}

TEST_F(PrevHallFameTest, ATimeThatDoesNotEnterOnlyCloses) {
  std::vector<std::string> ten;
  // Times of 60, 120 and so on up to 600 fill all ten places, leaving no free one for the new time
  // to take.
  for (int i = 1; i <= 10; ++i) ten.push_back("P" + std::to_string(i) + "@" + std::to_string(60 * i) + "#0*d");
  PutHallFame(SectionText("Traditional", ten));
  const std::string before = HallFameText();
  elapsedSeconds = 600;  // equal to the tenth
  // Set beforehand so that the check below proves the closing path clears it.
  enteringNewRecord = kTrue;
  bool enterShown = true;
  hl.Script({[&] {
    enterShown = PrevHallFameWindow().lblprevHFcongratulations(2).Visible();
    hl.Click(PrevHallFameWindow().cmdprevHFAction);
  }});
  ShowGameWonWindows("");
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_FALSE(enterShown);
  EXPECT_FALSE(PrevHallFameWindowLoaded());
  EXPECT_FALSE(HallFameWindowLoaded());
  EXPECT_EQ(enteringNewRecord, kFalse);
  EXPECT_EQ(HallFameText(), before);
}

TEST_F(PrevHallFameTest, TheMemoryGameIsJudgedAndSavedInItsLevelsRanking) {
  // Anna's 10 seconds and Bo's 20 both beat the new 30, so row 1 would come out of either ranking.
  // The check that hallFameTimes[0] is 20 tells which one was loaded.
  const std::string traditional = SectionText("Traditional", {"Anna@10#0*d"});
  PutHallFame(traditional + SectionText("Memory Easy", {"Bo@20#0*d"}));
  gameMode = 2;
  memoryLevel = 0;
  elapsedSeconds = 30;
  int row = -1;
  hl.Script({[&] { hl.Click(PrevHallFameWindow().cmdprevHFAction); },
             [&] {
               row = HallFameWindow().newRecordPos;
               hl.Type("Mo");
               hl.Key(plat::VK_RETURN);
             }});
  ShowGameWonWindows(kMemoryEasySection);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_EQ(hallFameTimes[0], 20);
  // The ranking held one row when it was loaded, so the second place still has the free-place
  // value. The save writes Mo's 30 to the file without changing this array.
  EXPECT_EQ(hallFameTimes[1], kFreePlaceSeconds);
  EXPECT_EQ(row, 1);
  // The Traditional section must come through the save unchanged, ahead of the one that gained a
  // row.
  EXPECT_EQ(HallFameText(), traditional + SectionText("Memory Easy", {"Bo@20#0*d", "Mo@30#0*25/12/2006"}));
}

}  // namespace
