// The time attack as the player meets it: the bar fills every 150 ms, a
// full bar costs a life with the "no" sound, the fifth loss ends the game
// with its box; a pair empties the bar, a hint fills it by 30.
#include "rules/ModTimeAttack.h"

#include <gtest/gtest.h>

#include "rules/ModGame.h"
#include "stored/ModParams.h"
#include "windows/MainWindowTest.h"
#include "windows/ModProgressBar.h"

namespace {

constexpr int kAttackTickMs = 150;

class TimeAttackTest : public MainWindowTest {
 protected:
  // A themed edition running a fresh time attack, every wave it asks for
  // recorded.
  FrmMain& StartTimeAttack() {
    FrmMain& frm = StartThemedEdition();
    waveAvailable = kTrue;
    parameters.soundEffects = kTrue;
    mainHooks.playWave = [this](const std::string& path) { waves_.push_back(path); };
    frm.mnuMNewGame_Click(3);
    return frm;
  }
  void AttackTicks(int n) { Tick(n * kAttackTickMs); }

  // How many pixels from the left the bar shows full; -1 when what it shows
  // is neither a run of the full picture followed by the empty one.
  int FilledPixels(FrmMain& frm) {
    const plat::Surface& bar = frm.MiPGBar.Canvas();
    const plat::Surface& full = frm.picCONSUMO.Canvas();
    const plat::Surface& empty = frm.picBAK.Canvas();
    const int y = 6;
    int width = frm.MiPGBar.ScaleWidth();
    int x = 0;
    while (x < width && bar.At(x, y) == full.At(x, y) && full.At(x, y) != empty.At(x, y)) ++x;
    for (int rest = x; rest < width; ++rest)
      if (bar.At(rest, y) != empty.At(rest, y)) return -1;
    return x;
  }
  int Width(FrmMain& frm) { return frm.MiPGBar.ScaleWidth(); }

  std::vector<std::string> waves_;
};

// From an empty bar the n-th tick draws 2 (n - 1) %: the 51st draws 100 %
// and runs it over, so a life lasts 51 ticks; the bar after it starts empty.
TEST_F(TimeAttackTest, ALifeLastsFiftyOneTicksAndTheBarShowsZeroToHundred) {
  FrmMain& frm = StartTimeAttack();
  ASSERT_EQ(timeAttackProgress, 0);
  EXPECT_TRUE(frm.MiPGBar.Visible());
  EXPECT_EQ(FilledPixels(frm), 0);
  for (int n = 1; n <= 51; ++n) {
    SCOPED_TRACE(n);
    AttackTicks(1);
    ASSERT_EQ(FilledPixels(frm), FilledBarWidth(static_cast<int16_t>(2 * (n - 1)), Width(frm)));
    if (n < 51) {
      ASSERT_EQ(timeAttackLives, 5);
      ASSERT_EQ(timeAttackProgress, 2 * n);
    }
  }
  EXPECT_EQ(FilledPixels(frm), Width(frm));
  EXPECT_EQ(timeAttackLives, 4);
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "4");
  EXPECT_EQ(timeAttackProgress, 0);
  EXPECT_EQ(waves_, std::vector<std::string>{plat::ProgramPath("\\NoFree.wav")});
  EXPECT_FALSE(frm.lblPGBarValue.Visible());
  AttackTicks(1);
  EXPECT_EQ(FilledPixels(frm), 0);
  EXPECT_EQ(timeAttackProgress, 2);
}

TEST_F(TimeAttackTest, FiveFullBarsEndTheGameWithItsBox) {
  FrmMain& frm = StartTimeAttack();
  std::vector<std::string> livesShown;
  for (int life = 1; life <= 4; ++life) {
    AttackTicks(51);
    livesShown.push_back(frm.lblTimeAttackLives.Caption());
  }
  EXPECT_EQ(livesShown, (std::vector<std::string>{"4", "3", "2", "1"}));
  EXPECT_EQ(waves_.size(), 4u);
  SeenBox box;
  int boxes = 0;
  AnswerNextBox(box, boxes);
  AttackTicks(50);
  EXPECT_EQ(boxes, 0);
  AttackTicks(1);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(box.text, "Time Attack Lives=0");
  EXPECT_EQ(box.title, plat::ProgramName());
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(box.icon);
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "0");
  EXPECT_EQ(waves_.size(), 5u);
  // The timers stopped before the box: none of them ticks behind it.
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_FALSE(frm.TmrElapsedPlaying.Enabled());
  EXPECT_FALSE(frm.tmrDoPlay.Enabled());
  // The lost game stays lost: pausing and resuming it brings nothing back,
  // and the lives never go below 0.
  frm.lblToolPause_Click(0);
  frm.lblToolPause_Click(0);
  AttackTicks(60);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(timeAttackLives, 0);
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  EXPECT_EQ(gameMode, 1);
  // A new game is the way on.
  frm.mnuMNewGame_Click(3);
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "5");
  EXPECT_TRUE(frm.tmrTimerAttack.Enabled());
  EXPECT_EQ(FilledPixels(frm), 0);
}

// A pair taken at 98 % sets the fill to 0; the next tick empties the bar.
TEST_F(TimeAttackTest, APairEmptiesTheBar) {
  FrmMain& frm = StartTimeAttack();
  AttackTicks(49);
  ASSERT_EQ(timeAttackProgress, 98);
  ASSERT_EQ(FilledPixels(frm), FilledBarWidth(96, Width(frm)));
  TakeFirstPair(frm);
  EXPECT_EQ(timeAttackProgress, 0);
  AttackTicks(1);
  EXPECT_EQ(FilledPixels(frm), 0);
  AttackTicks(10);
  EXPECT_EQ(timeAttackLives, 5);
  EXPECT_EQ(timeAttackProgress, 22);
}

// A hint at 90 % raises the fill to 120 %: the next tick draws nothing and
// takes a life.
TEST_F(TimeAttackTest, AHintAtNinetyPercentCostsALifeOnTheNextTick) {
  FrmMain& frm = StartTimeAttack();
  AttackTicks(45);
  ASSERT_EQ(timeAttackProgress, 90);
  const plat::Surface before = frm.MiPGBar.Canvas();
  frm.lblToolHint_Click(0);
  ASSERT_TRUE(hintActive);
  EXPECT_EQ(timeAttackProgress, 120);
  AttackTicks(1);
  EXPECT_TRUE(frm.MiPGBar.Canvas() == before);
  EXPECT_EQ(timeAttackLives, 4);
  EXPECT_EQ(timeAttackProgress, 0);
  EXPECT_EQ(waves_, std::vector<std::string>{plat::ProgramPath("\\NoFree.wav")});
}

TEST_F(TimeAttackTest, AClassicGameHidesTheBarAndANewAttackStartsEmpty) {
  FrmMain& frm = StartTimeAttack();
  AttackTicks(30);
  ASSERT_GT(FilledPixels(frm), 0);
  frm.mnuMNewGame_Click(2);
  EXPECT_EQ(playKind, 999);
  EXPECT_FALSE(frm.MiPGBar.Visible());
  EXPECT_FALSE(frm.lblInfoTimeAttackLives.Visible());
  EXPECT_FALSE(frm.lblTimeAttackLives.Visible());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());
  int16_t progress = timeAttackProgress;
  AttackTicks(60);
  EXPECT_EQ(timeAttackProgress, progress);
  EXPECT_EQ(timeAttackLives, 5);
  // Pausing and resuming the classic game leaves the bar's timer off.
  hl_.Script({[&] { hl_.Click(frm.lblToolPause(0)); }});
  hl_.Click(frm.lblToolPause(0));
  hl_.Pump();
  EXPECT_TRUE(frm.tmrDoPlay.Enabled());
  EXPECT_FALSE(frm.tmrTimerAttack.Enabled());

  frm.mnuMNewGame_Click(3);
  EXPECT_TRUE(frm.MiPGBar.Visible());
  EXPECT_TRUE(frm.lblInfoTimeAttackLives.Visible());
  EXPECT_EQ(frm.lblTimeAttackLives.Caption(), "5");
  EXPECT_EQ(FilledPixels(frm), 0);
  EXPECT_EQ(timeAttackProgress, 0);
}

// The bar pictures are ours: a full bar and an empty one that differ in
// every column, at the size of the bar's pictures.
TEST_F(TimeAttackTest, TheBarsPicturesAreAFullAndAnEmptyBar) {
  FrmMain& frm = StartThemedEdition();
  ASSERT_TRUE(frm.picCONSUMO.GetPicture());
  ASSERT_TRUE(frm.picBAK.GetPicture());
  EXPECT_EQ(frm.picCONSUMO.GetPicture()->width, frm.picCONSUMO.ScaleWidth());
  EXPECT_EQ(frm.picBAK.GetPicture()->height, frm.picBAK.ScaleHeight());
  for (int x = 0; x < frm.MiPGBar.ScaleWidth(); ++x)
    ASSERT_NE(frm.picCONSUMO.Canvas().At(x, 6), frm.picBAK.Canvas().At(x, 6)) << x;
}

}  // namespace
