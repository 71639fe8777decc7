// End-to-end check of the windowing layer: one window with a few controls.
//
//   ui_e2e --headless <shot.png> <window.png>
//                                          the scene, clicked by a script;
//                                          window.png: what the window's own
//                                          desktop window shows before
//   ui_e2e --sdl <shot.png> <ready.txt> <after.png>
//                                          the same scene in a real window;
//                                          writes the button's centre (window
//                                          pixels) to ready.txt and waits for
//                                          a real click on it
//
// Either way a click on the button changes the status label and a corner of
// the picture, saves the screen as PNG and ends with code 0; the SDL run
// ends with code 3 when no click comes within 20 seconds. The two screens
// must be identical, and a capture of the real window must equal
// window.png. The SDL run then shows the click's change and a few pixels
// more, writes what its window should show to after.png and ends 3 s
// later: a capture of the real window must equal that too.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/picture.h"
#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace {

using namespace plat;

class FrmCheck : public Form {
 public:
  MenuItem mnuFile{this, "mnuFile"};
  ControlArray<MenuItem> mnuMFile{&mnuFile, "mnuMFile"};
  MenuItem mnuHelp{this, "mnuHelp"};
  Label lblTitle{this, "lblTitle"};
  Label lblStatus{this, "lblStatus"};
  CommandButton cmdPress{this, "cmdPress"};
  CommandButton cmdOther{this, "cmdOther"};
  CheckBox chkSound{this, "chkSound"};
  TextBox txtName{this, "txtName"};
  ListBox lstBoards{this, "lstBoards"};
  ComboBox cboLevel{this, "cboLevel"};
  PictureBox picBoard{this, "picBoard"};
  Shape shpFrame{this, "shpFrame"};
  Line linRule{this, "linRule"};
  Timer tmrReady{this, "tmrReady"};
  Timer tmrGiveUp{this, "tmrGiveUp"};
  Timer tmrShown{this, "tmrShown"};
  Timer tmrEnd{this, "tmrEnd"};
  std::string shotPath;
  std::string readyPath;
  std::string afterPath;
  int shownTicks = 0;

  FrmCheck() {
    SetCaption("Korvane UI check");
    SetSize(480, 330);
    mnuFile.SetCaption("&File");
    mnuMFile.Create(0).SetCaption("&New");
    mnuMFile.Create(1).SetCaption("-");
    mnuMFile.Create(2).SetCaption("E&xit");
    mnuHelp.SetCaption("&Help");
    lblTitle.Move(12, 10, 300, 20);
    lblTitle.SetFont(Font{"Times New Roman", 12, true, true});
    lblTitle.SetBackStyle(BackStyle::Transparent);
    lblTitle.SetForeColor(RGB(0, 0, 128));
    lblTitle.SetCaption("Mahjongg layer check");
    lblStatus.Move(12, 36, 200, 16);
    lblStatus.SetCaption("Waiting for a click");
    cmdPress.Move(12, 60, 100, 26);
    cmdPress.SetCaption("&Press me");
    cmdPress.SetDefault(true);
    cmdOther.Move(120, 60, 90, 26);
    cmdOther.SetCaption("Disabled");
    cmdOther.SetEnabled(false);
    chkSound.Move(12, 96, 140, 18);
    chkSound.SetCaption("Sound effects");
    chkSound.SetValue(vbChecked);
    txtName.Move(12, 122, 160, 21);
    txtName.SetText("Player1");
    lstBoards.Move(12, 150, 160, 90);
    lstBoards.SetSorted(true);
    for (const char* s : {"Traditional", "Fortress", "Spider", "Pyramid", "Dragon", "Bridge", "Castle"})
      lstBoards.AddItem(s);
    lstBoards.SetListIndex(2);
    cboLevel.Move(230, 122, 120, 21);
    for (const char* s : {"Easy", "Hard", "Extreme"}) cboLevel.AddItem(s);
    cboLevel.SetListIndex(1);
    picBoard.Move(230, 150, 220, 90);
    picBoard.SetBackColor(RGB(0, 128, 0));
    shpFrame.Move(240, 160, 60, 40);
    shpFrame.SetBorderColor(RGB(255, 255, 0));
    shpFrame.SetBorderWidth(2);
    linRule.SetPoints(12, 250, 450, 250);
    linRule.SetBorderColor(RGB(128, 0, 0));
    tmrReady.SetInterval(400);
    tmrGiveUp.SetInterval(20000);
    tmrShown.SetInterval(300);
    tmrShown.SetEnabled(false);
    tmrEnd.SetInterval(3000);
    tmrEnd.SetEnabled(false);

    cmdPress.Click = [this] {
      lblStatus.SetCaption("Clicked");
      FillRect(picBoard.hDC(), RECT{4, 4, 104, 64}, CreateSolidBrush(RGB(40, 60, 220)));
      bool saved = SavePng(App::Get().ComposeScreen(), shotPath);
      if (!saved || afterPath.empty()) End(saved ? 0 : 4);
      tmrGiveUp.SetEnabled(false);
      tmrShown.SetEnabled(true);
    };
    // The click's change and then a few pixels more, each sent on its own;
    // by the second tick both are on the screen: what the window should
    // show.
    tmrShown.Tick = [this] {
      if (++shownTicks == 1) {
        FillRect(picBoard.hDC(), RECT{200, 70, 206, 76}, CreateSolidBrush(RGB(250, 250, 0)));
        return;
      }
      tmrShown.SetEnabled(false);
      for (const DesktopWindow& w : App::Get().ComposeDesktopWindows())
        if (w.form == this && !SavePng(*w.pixels, afterPath)) End(4);
      tmrEnd.SetEnabled(true);
    };
    tmrEnd.Tick = [] { End(0); };
    tmrReady.Tick = [this] {
      tmrReady.SetEnabled(false);
      if (readyPath.empty()) return;
      RECT content = ContentRectOnScreen();
      POINT o = cmdPress.ScreenOrigin();
      std::ofstream(readyPath) << o.x - content.left + cmdPress.Width() / 2 << " "
                               << o.y - content.top + cmdPress.Height() / 2 << "\n";
    };
    tmrGiveUp.Tick = [] { End(3); };
  }

  void Form_Load() override {
    // Drawn on the picture box outside any Paint, as the game draws boards.
    HDC dc = picBoard.hDC();
    FillRect(dc, RECT{100, 20, 200, 70}, CreateSolidBrush(RGB(200, 160, 80)));
    RECT edge{100, 20, 200, 70};
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, 112, 36, "Tile A1");
  }
};

int Usage() {
  std::fprintf(stderr, "usage: ui_e2e --headless <shot.png> <window.png> | --sdl <shot.png> <ready.txt> <after.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  std::string mode = argv[1];
  if (mode == "--headless") {
    Headless hl;
    FrmCheck frm;
    frm.shotPath = argv[2];
    std::string windowPath = argv[3];
    hl.Script({[&] {
      for (const DesktopWindow& w : App::Get().ComposeDesktopWindows())
        if (w.form == &frm && !SavePng(*w.pixels, windowPath)) End(4);
      hl.Click(frm.cmdPress);
    }});
    return RunProgram([&] { frm.Show(); });
  }
  if (mode == "--sdl") {
    if (argc < 5) return Usage();
    FrmCheck frm;
    frm.shotPath = argv[2];
    frm.readyPath = argv[3];
    frm.afterPath = argv[4];
    try {
      return RunProgram([&] { frm.Show(); });
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ui_e2e: %s\n", e.what());
      return 5;
    }
  }
  return Usage();
}
