// The launcher's window: nine picture buttons that start the themed
// editions from the launcher's folder, the clock, the exit label "Esci" and
// the credits scroller, which composes its frames in a box the window keeps
// hidden.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/ui.h"

constexpr int kLauncherWidth = 640;
constexpr int kLauncherHeight = 397;

// The desktop's open-document service as the window asks it (tests put a
// recorder here): owner, verb, file, parameters, working folder, show
// command; a result above 32 means started.
using OpenDocumentService = std::function<intptr_t(plat::HWND, const std::string&, const std::string&,
                                                   const std::string&, const std::string&, int)>;
extern OpenDocumentService openDocumentService;

// "hh:mm:ss", hours 00 to 23.
std::string ClockText(const plat::TimeOfDay& time);

class frmAbout : public plat::Form {
 public:
  frmAbout();

  // The edition buttons, three rows of three (see the table in the .cpp).
  plat::PictureBox Picture8{this, "Picture8"};
  plat::PictureBox Picture9{this, "Picture9"};
  plat::PictureBox Picture2{this, "Picture2"};
  plat::PictureBox Picture3{this, "Picture3"};
  plat::PictureBox Picture7{this, "Picture7"};
  plat::PictureBox Picture5{this, "Picture5"};
  plat::PictureBox Picture1{this, "Picture1"};
  plat::PictureBox Picture4{this, "Picture4"};
  plat::PictureBox Picture6{this, "Picture6"};
  // The credits box: hidden, so a tick only moves the scroll; shown, it
  // draws the frame of the last tick.
  plat::PictureBox PicShow{this, "PicShow"};

  plat::Label lbCompany{this, "lbCompany"};
  plat::Label lbCredits{this, "lbCredits"};
  plat::Label Label3{this, "Label3"};  // first row's editions
  plat::Label Label1{this, "Label1"};  // second row's
  plat::Label Label2{this, "Label2"};  // third row's
  plat::Label lbVersion{this, "lbVersion"};
  plat::Label Label4{this, "Label4"};  // the clock
  plat::Label lbClose{this, "lbClose"};

  plat::Timer Timer1{this, "Timer1"};        // 250 ms, the clock
  plat::Timer tmrUpdate{this, "tmrUpdate"};  // 10 ms, the scroller

  std::vector<std::string> creditLines;
  int32_t scrollTop = 0;
  // The lines' places below the first line and the height of "A" in the
  // box's font, measured once when the text is read.
  std::vector<int64_t> creditLineOffsets;
  int creditHeightOfA = 0;

  // Asks the open-document service to open the file with "Open", no
  // parameters and the launcher's folder as working folder; its result.
  intptr_t OpenDocument(const std::string& DocName);
  // The file a button starts, as the launcher's folder followed by its file
  // text; the caption shows it, whatever the service answers.
  void EditionButton_Click(const std::string& fileText);

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, int x, int y) override;
  void lbClose_MouseMove(int button, int shift, int x, int y);
  void lbClose_Click();
  void Timer1_Timer();
  void tmrUpdate_Timer();

  // What a button starts: its file text ("\Mahjong Oskelin.exe").
  struct EditionButton {
    plat::PictureBox frmAbout::*box;
    int leftTwips;
    int topTwips;
    const char* fileText;
    const char* artwork;  // name of its picture in the Launcher folder
  };
  static const std::vector<EditionButton>& EditionButtons();

 private:
  void DesignButtons();
  void DesignLabels();
  void DesignCreditsBox();
  void MeasureCreditLines();
  // The box's frame for the scroll of the last tick (black before the
  // first).
  void DrawCreditsFrame();
  plat::Picture background_;
  bool framed_ = false;
  int32_t frameTop_ = 0;
};

// The launcher's one window, built afresh at every load.
frmAbout& LauncherWindow();
