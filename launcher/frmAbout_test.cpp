// The launcher's window: what its buttons ask the open-document service,
// real starts of a small program, the clock, the exit label and the
// credits scroller as the window runs them.
#include "launcher/frmAbout.h"

#include <unistd.h>

#include "launcher/LauncherTestFolder.h"
#include "launcher/ModCredits.h"
#include "platform/ProgramLogTestFile.h"
#include "platform/picture.h"
#include "platform/shell.h"

namespace {

struct OpenRequest {
  std::string verb, file, parameters, folder;
  int show;
};

class LauncherTest : public LauncherFolder {
 protected:
  void SetUp() override {
    LauncherFolder::SetUp();
    Put("Credits.txt", "Thanks\r\n");
    savedService = openDocumentService;
  }
  void TearDown() override {
    openDocumentService = savedService;
    LauncherFolder::TearDown();
  }

  void RecordRequests() {
    openDocumentService = [this](plat::HWND, const std::string& verb, const std::string& file,
                                 const std::string& parameters, const std::string& folder, int show) {
      requests.push_back(OpenRequest{verb, file, parameters, folder, show});
      return intptr_t{42};
    };
  }

  frmAbout& Open() {
    frmAbout& frm = LauncherWindow();
    frm.Show();
    hl.Pump();
    return frm;
  }

  std::vector<std::string> Started(size_t count) { return WaitForLines(dir + "/started.txt", count); }

  OpenDocumentService savedService;
  std::vector<OpenRequest> requests;
};

TEST_F(LauncherTest, EachButtonOpensItsEditionInTheLaunchersFolderAndShowsThePath) {
  RecordRequests();
  frmAbout& frm = Open();
  EXPECT_EQ(frm.Caption(), "About");
  struct Case {
    plat::PictureBox& button;
    std::string file;
  };
  const Case cases[] = {
      {frm.Picture8, "\\Mahjong Tornabe.exe"},  {frm.Picture9, "\\Mahjong Dellwyn.exe"},
      {frm.Picture2, "\\Mahjong Quendril.exe"}, {frm.Picture3, "\\Mahjong Brannoc.exe"},
      {frm.Picture7, "\\Mahjong Ulvenor.exe"},  {frm.Picture5, "\\Mahjong Nimbrel.exe"},
      {frm.Picture1, "\\Mahjong Kestovar.exe"}, {frm.Picture4, "\\Mahjong Mirabek.exe"},
      {frm.Picture6, "\\Mahjong Oskelin.exe"},
  };
  for (const Case& c : cases) {
    requests.clear();
    hl.Click(c.button);
    hl.Pump();
    ASSERT_EQ(requests.size(), 1u) << c.file;
    EXPECT_EQ(requests[0].verb, "Open");
    EXPECT_EQ(requests[0].file, dir + c.file);
    EXPECT_EQ(requests[0].parameters, "");
    EXPECT_EQ(requests[0].folder, dir + "\\");
    EXPECT_EQ(requests[0].show, plat::SW_SHOWNORMAL);
    EXPECT_EQ(frm.Caption(), dir + c.file);
    EXPECT_TRUE(frm.IsVisible()) << "the launcher stays open";
  }
}

TEST_F(LauncherTest, TheButtonsLieInThreeRowsOfThreeWithTheirNamesUnderThem) {
  frmAbout& frm = Open();
  EXPECT_EQ(frm.Width(), 640);
  EXPECT_EQ(frm.Height(), 397);
  EXPECT_EQ(frm.ScaleHeight(), 397) << "no border, no title bar";
  EXPECT_FALSE(frm.ShowInTaskbar());
  EXPECT_EQ(frm.Picture6.Left(), 408);
  EXPECT_EQ(frm.Picture6.Top(), 232);
  EXPECT_EQ(frm.Picture6.Width(), 165);
  EXPECT_EQ(frm.Picture1.BorderStyle(), 0);
  EXPECT_EQ(frm.Picture4.BorderStyle(), 1);
  // Each name stands under the middle of its button, give or take a blank.
  plat::HFONT font = frm.Label2.GetFont().Handle();
  std::string row = frm.Label2.Caption();
  struct Name {
    const char* text;
    plat::PictureBox& button;
  };
  for (Name n : {Name{"KESTOVAR", frm.Picture1}, Name{"MIRABEK", frm.Picture4}, Name{"OSKELIN", frm.Picture6}}) {
    size_t at = row.find(n.text);
    ASSERT_NE(at, std::string::npos) << n.text;
    int left = frm.Label2.Left() + plat::MeasureText(font, row.substr(0, at)).cx;
    int centre = left + plat::MeasureText(font, n.text).cx / 2;
    EXPECT_NEAR(centre, n.button.Left() + n.button.Width() / 2, plat::MeasureText(font, " ").cx) << n.text;
  }
}

TEST_F(LauncherTest, AButtonStartsTheProgramOncePerClickInTheLaunchersFolder) {
  Put("Mahjong Oskelin", "#!/bin/sh\npwd >> started.txt\n");
  chmod((dir + "/Mahjong Oskelin").c_str(), 0755);
  frmAbout& frm = Open();
  hl.Click(frm.Picture6);
  hl.Pump();
  std::vector<std::string> lines = Started(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], dir);
  // A double click is two clicks: two starts; the launcher does not look
  // for one already running.
  hl.Click(frm.Picture6);
  hl.Click(frm.Picture6);
  hl.Pump();
  EXPECT_EQ(Started(3).size(), 3u);
}

TEST_F(LauncherTest, AMissingEditionOnlyChangesTheCaption) {
  frmAbout& frm = Open();
  hl.Click(frm.Picture5);
  hl.Pump();
  EXPECT_EQ(frm.Caption(), dir + "\\Mahjong Nimbrel.exe");
  EXPECT_TRUE(frm.IsVisible());
  EXPECT_EQ(plat::App::Get().TopModal(), nullptr) << "no message";
  EXPECT_EQ(frm.OpenDocument(dir + "\\Mahjong Nimbrel.exe"), plat::SE_ERR_FNF);
}

TEST_F(LauncherTest, TheClockShowsLabel4UntilItsFirstTickThenTheTimeOfDay) {
  EXPECT_EQ(ClockText(plat::TimeOfDay{0, 5, 9}), "00:05:09");
  EXPECT_EQ(ClockText(plat::TimeOfDay{23, 59, 59}), "23:59:59");
  frmAbout& frm = Open();
  hl.Run(240);
  EXPECT_EQ(frm.Label4.Caption(), "Label4");
  hl.Run(20);
  EXPECT_EQ(frm.Label4.Caption(), "00:05:09");
  plat::SetNowForTests(plat::TimeOfDay{23, 59, 59});
  hl.Run(250);
  EXPECT_EQ(frm.Label4.Caption(), "23:59:59");
}

TEST_F(LauncherTest, TheExitLabelTurnsOrangeUnderThePointerAndBrownOnlyOverTheBareWindow) {
  frmAbout& frm = Open();
  struct Step {
    plat::Control* over;  // nullptr: the window's own background
    plat::COLORREF colour;
  };
  const Step steps[] = {
      {&frm.lbClose, plat::RGB(255, 128, 10)}, {&frm.Picture6, plat::RGB(255, 128, 10)},
      {&frm.lbVersion, plat::RGB(255, 128, 10)}, {nullptr, plat::RGB(119, 60, 0)},
      {&frm.Picture1, plat::RGB(119, 60, 0)},   {&frm.lbClose, plat::RGB(255, 128, 10)},
  };
  EXPECT_EQ(frm.lbClose.ForeColor(), plat::RGB(255, 0, 0));
  for (const Step& s : steps) {
    if (s.over) {
      hl.MoveOver(*s.over);
    } else {
      hl.MoveTo(frm.Left() + 600, frm.Top() + 20);
    }
    hl.Pump();
    EXPECT_EQ(frm.lbClose.ForeColor(), s.colour) << (s.over ? s.over->Name() : "window");
  }
  hl.Click(frm.lbClose);
  hl.Pump();
  EXPECT_FALSE(frm.IsLoaded());
}

// The brightest pixel of the credits box, as a colour.
plat::COLORREF BrightestInBox(const plat::PictureBox& box) {
  uint32_t best = 0;
  for (uint32_t p : box.Canvas().pixels) best = std::max(best, p);
  return plat::PixelToColor(best);
}

TEST_F(LauncherTest, TheCreditsScrollUpOnePixelATickInTheirFadedColour) {
  Put("Credits.txt", "HHHH\r\n");
  frmAbout& frm = Open();
  EXPECT_EQ(frm.creditLines, (std::vector<std::string>{"HHHH", ""}));
  EXPECT_EQ(frm.scrollTop, 31);
  EXPECT_FALSE(frm.PicShow.Visible());
  // Shown, so that its frames are drawn to be looked at.
  frm.PicShow.SetVisible(true);
  struct Case {
    int top;  // of the line the next tick draws
    plat::COLORREF colour;
  };
  for (Case c : {Case{10, plat::RGB(205, 128, 0)}, Case{0, plat::RGB(164, 102, 0)}, Case{-10, plat::RGB(82, 51, 0)}}) {
    frm.scrollTop = c.top;
    frm.tmrUpdate_Timer();
    EXPECT_EQ(frm.scrollTop, c.top - 1);
    EXPECT_EQ(BrightestInBox(frm.PicShow), c.colour) << c.top;
  }
  // The timer does it by itself every 10 ms.
  frm.scrollTop = 20;
  hl.Run(50);
  EXPECT_LE(frm.scrollTop, 16);
  EXPECT_GE(frm.scrollTop, 14);
}

// What the screen shows where the credits box lies.
std::vector<uint32_t> CreditsBoxOnScreen(frmAbout& frm) {
  const plat::Surface& screen = plat::App::Get().ComposeScreen();
  plat::POINT o = frm.PicShow.ScreenOrigin();
  std::vector<uint32_t> shown;
  for (int y = 0; y < frm.PicShow.Height(); ++y)
    for (int x = 0; x < frm.PicShow.Width(); ++x) shown.push_back(screen.At(o.x + x, o.y + y));
  return shown;
}

// Hidden, as the window keeps it, the box is never drawn, while the
// scroll moves one pixel a tick and starts again as it always did.
TEST_F(LauncherTest, AHiddenCreditsBoxIsNotDrawnWhileItsScrollRunsOn) {
  Put("Credits.txt", "HHHH\r\nWWW\r\n&x\r\n");
  frmAbout& frm = Open();
  const uint64_t drawn = frm.PicShow.Version();
  const int heightOfA = plat::MeasureText(frm.PicShow.GetFont().Handle(), "A").cy;
  int expected = frm.scrollTop;
  bool wrapped = false;
  for (int tick = 0; tick < 200; ++tick) {
    int before = expected;
    expected = NextScrollTop(expected, heightOfA, 4, 31);
    wrapped = wrapped || expected > before;
    frm.tmrUpdate_Timer();
    ASSERT_EQ(frm.scrollTop, expected) << tick;
  }
  EXPECT_TRUE(wrapped);
  hl.Run(100);
  EXPECT_LT(frm.scrollTop, expected - 5);
  EXPECT_EQ(frm.PicShow.Version(), drawn);
}

// A box made visible after some ticks shows the frame of the last tick,
// pixel for pixel what it shows when it was visible all along; before any
// tick it is black. The scroll ends the same either way.
TEST_F(LauncherTest, ACreditsBoxMadeVisibleShowsWhatItWouldHaveShownAllAlong) {
  Put("Credits.txt", "HHHH\r\nWWW\r\n&x\r\n");
  for (int ticks : {0, 1, 12, 30, 75, 140}) {
    frmAbout* frm = &Open();
    frm->PicShow.SetVisible(true);
    for (int i = 0; i < ticks; ++i) frm->tmrUpdate_Timer();
    hl.Pump();
    std::vector<uint32_t> allAlong = CreditsBoxOnScreen(*frm);
    int32_t top = frm->scrollTop;
    frm->Unload();

    frm = &Open();
    for (int i = 0; i < ticks; ++i) frm->tmrUpdate_Timer();
    frm->PicShow.SetVisible(true);
    hl.Pump();
    EXPECT_EQ(CreditsBoxOnScreen(*frm), allAlong) << ticks;
    EXPECT_EQ(frm->scrollTop, top) << ticks;
    bool lit = std::any_of(allAlong.begin(), allAlong.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
    // Before the first tick black; while the text passes, lit.
    if (ticks == 0) {
      EXPECT_FALSE(lit);
    }
    if (ticks == 12 || ticks == 30) {
      EXPECT_TRUE(lit) << ticks;
    }
    frm->Unload();
  }
}

TEST_F(LauncherTest, AnEmptyCreditsFileGivesNoLinesAndABlackBox) {
  Put("Credits.txt", "");
  frmAbout& frm = Open();
  EXPECT_TRUE(frm.creditLines.empty());
  hl.Run(100);
  EXPECT_EQ(BrightestInBox(frm.PicShow), plat::RGB(0, 0, 0));
  EXPECT_EQ(plat::App::Get().TopModal(), nullptr);
}

TEST_F(LauncherTest, MissingCreditsSaySorryOnceAndTheLauncherRunsOn) {
  unlink((dir + "/Credits.txt").c_str());
  std::vector<Box> boxes;
  AnswerBoxes(boxes, 2);
  frmAbout& frm = Open();
  hl.Run(300);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Sorry");
  EXPECT_TRUE(frm.creditLines.empty());
  EXPECT_TRUE(frm.IsVisible());
  EXPECT_EQ(frm.Label4.Caption(), "00:05:09");
  EXPECT_EQ(BrightestInBox(frm.PicShow), plat::RGB(0, 0, 0));
}

// The window with the run folder's own pictures and credits, for a person
// to look at: <build>/launcher-window.png.
TEST_F(LauncherTest, RendersWithTheRunFoldersPictures) {
  const char* run = std::getenv("KORVANE_RUN_DIR");
  if (!run) GTEST_SKIP() << "KORVANE_RUN_DIR is not set";
  plat::SetProgramFolder(run);
  frmAbout& frm = Open();
  hl.Run(300);
  const plat::Surface& screen = hl.Screen();
  plat::Surface window(frm.Width(), frm.Height());
  for (int y = 0; y < frm.Height(); ++y)
    for (int x = 0; x < frm.Width(); ++x) window.At(x, y) = screen.At(frm.Left() + x, frm.Top() + y);
  EXPECT_TRUE(plat::SavePng(window, std::string(run) + "/../launcher-window.png"));
  // The background picture and a button's artwork show.
  EXPECT_NE(window.At(2, 200), window.At(320, 200));
  EXPECT_NE(plat::PixelToColor(window.At(frm.Picture6.Left() + 20, frm.Picture6.Top() + 30)),
            plat::GetSysColor(plat::COLOR_BTNFACE));
}

}  // namespace
