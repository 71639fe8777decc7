/*
 * Builds the launcher window and runs its clock, its edition buttons and the credits scroll. The
 * constructor places the controls, loads the pictures and connects the handlers; Form_Load then
 * reads and measures the credits before it enables the timers. One table drives the layout,
 * artwork and click of the edition buttons, and a click hands the edition's path to
 * openDocumentService. Each scroller tick records the position of its frame and then advances
 * scrollTop, so a repaint between ticks draws the recorded frame again.
 */
#include "launcher/frmAbout.h"

#include <cmath>
#include <cstdio>

#include "launcher/ModCredits.h"
#include "launcher/ModTextFiles.h"
#include "platform/files.h"
#include "platform/shell.h"

OpenDocumentService openDocumentService = plat::ShellExecute;

namespace {

constexpr plat::COLORREF kRed = plat::RGB(255, 0, 0);
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
constexpr plat::COLORREF kCloseHover = plat::RGB(255, 128, 10);
constexpr plat::COLORREF kCloseAway = plat::RGB(119, 60, 0);
// Button size in twips, shared by DesignButtons and by the centring in NamesUnderButtons, so
// captions stay under the buttons when it changes.
constexpr int kButtonWidthTw = 2475;
constexpr int kButtonHeightTw = 975;

void DesignLabel(plat::Label& label, int leftTw, int topTw, int widthTw, int heightTw, const plat::Font& font,
                 plat::COLORREF colour, plat::Alignment alignment, const std::string& caption) {
  plat::DesignLabel(label, leftTw, topTw, widthTw, heightTw, font, colour, caption);
  label.SetAlignment(alignment);
}

// One row's edition names in capitals, each moved by leading blanks so that
// it stands centred under its button.
std::string NamesUnderButtons(const plat::Font& font, int labelLeftTw, const std::vector<int>& buttonLeftsTw,
                              const std::vector<std::string>& names) {
  // Needs the same font as the label that shows the text, since the blanks are counted by measured
  // width. The lefts pair with the names by index and run from left to right, because the text can
  // only grow.
  plat::HFONT handle = font.Handle();
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // The button's middle as seen from the label's left edge: a button at 960 under a label at
    // 1080 gives 960 + 1237 - 1080 = 1117 twips, converted to pixels.
    int centre = plat::Tw(buttonLeftsTw[i] + kButtonWidthTw / 2 - labelLeftTw);
    // Half the name's width back from the middle. The whole text so far is measured, earlier names
    // included, and blanks are added while they still fit, so the name begins at or less than one
    // blank before this point; if the text already reaches past it, no blank is added.
    int start = centre - plat::MeasureText(handle, names[i]).cx / 2;
    while (plat::MeasureText(handle, text + " ").cx <= start) text += " ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::string ClockText(const plat::TimeOfDay& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

// Listed in screen order, row by row, not by picture number. The boxes are member pointers, so the
// one static table holds for whichever window instance applies it. Each file text starts with a
// backslash because it is appended directly to the program folder. The lefts are repeated in
// DesignLabels and have to change together with these.
const std::vector<frmAbout::EditionButton>& frmAbout::EditionButtons() {
  static const std::vector<EditionButton> buttons = {
      {&frmAbout::Picture8, 960, 840, "\\Mahjong Tornabe.exe", "Tornabe"},
      {&frmAbout::Picture9, 3525, 840, "\\Mahjong Dellwyn.exe", "Dellwyn"},
      {&frmAbout::Picture2, 6120, 840, "\\Mahjong Quendril.exe", "Quendril"},
      {&frmAbout::Picture3, 975, 2160, "\\Mahjong Brannoc.exe", "Brannoc"},
      {&frmAbout::Picture7, 3525, 2160, "\\Mahjong Ulvenor.exe", "Ulvenor"},
      {&frmAbout::Picture5, 6120, 2160, "\\Mahjong Nimbrel.exe", "Nimbrel"},
      {&frmAbout::Picture1, 975, 3480, "\\Mahjong Kestovar.exe", "Kestovar"},
      {&frmAbout::Picture4, 3540, 3480, "\\Mahjong Mirabek.exe", "Mirabek"},
      {&frmAbout::Picture6, 6120, 3480, "\\Mahjong Oskelin.exe", "Oskelin"},
  };
  return buttons;
}

frmAbout& LauncherWindow() {
  static plat::FormRef<frmAbout> window;
  return window.Get();
}

frmAbout::frmAbout() {
  SetCaption("About");
  SetBorderStyle(plat::BorderStyle::None);
  SetControlBox(false);
  SetShowInTaskbar(false);
  SetSizeTwips(plat::ToTwips(kLauncherWidth), plat::ToTwips(kLauncherHeight));
  SetCentered(true);
  background_ = plat::LoadPictureFile(plat::ProgramPath("\\Launcher\\Background.jpg"));
  DesignButtons();
  DesignCreditsBox();
  DesignLabels();

  Timer1.SetInterval(250);
  tmrUpdate.SetInterval(10);
  Timer1.Tick = [this] { Timer1_Timer(); };
  tmrUpdate.Tick = [this] { tmrUpdate_Timer(); };
  // A hidden box's scroll moves on unseen: its ticks may wait for the
  // loop's next wake-up, which runs them before anything could show it.
  tmrUpdate.MayTickLate = [this] { return !PicShow.Visible(); };
  lbClose.MouseMove = [this](int b, int s, int x, int y) { lbClose_MouseMove(b, s, x, y); };
  lbClose.Click = [this] { lbClose_Click(); };
}

void frmAbout::DesignButtons() {
  for (const EditionButton& button : EditionButtons()) {
    plat::PictureBox& box = this->*button.box;
    box.MoveTwips(button.leftTwips, button.topTwips, kButtonWidthTw, kButtonHeightTw);
    // Picture1 is the one button without a border.
    box.SetBorderStyle(button.box == &frmAbout::Picture1 ? 0 : 1);
    box.SetAutoRedraw(true);
    box.LoadPicture(plat::ProgramPath(std::string("\\Launcher\\") + button.artwork + ".jpg"));
    const std::string fileText = button.fileText;
    box.Click = [this, fileText] { EditionButton_Click(fileText); };
  }
}

// Lies across the top of the first button row, which starts at the same 960, 840, and so is kept
// hidden. The font has to be set before Form_Load, which measures the credits with it.
void frmAbout::DesignCreditsBox() {
  PicShow.MoveTwips(960, 840, 7455, 465);
  PicShow.SetBorderStyle(0);
  PicShow.SetBackColor(plat::RGB(0, 0, 0));
  PicShow.SetAutoRedraw(true);
  PicShow.GetFont() = plat::Font{"Times New Roman", 14.25, false, false};
  PicShow.SetVisible(false);
  PicShow.Paint = [this] { DrawCreditsFrame(); };
}

void frmAbout::DesignLabels() {
  const plat::Font rowFont = plat::Font{"Times New Roman", 9.75, true, true};
  DesignLabel(lbCompany, 5010, 285, 840, 225, plat::Font{"Times New Roman", 9, true, true}, kRed,
              plat::Alignment::Center, "Raccolta di");
  lbCompany.SetAutoSize(true);
  DesignLabel(lbCredits, 3000, 480, 3600, 360, plat::Font{"Times New Roman", 15.75, true, false}, kRed,
              plat::Alignment::Center, "MAHJONGG");
  // The label's left is given twice, to the label and to the centring, and both must agree; the
  // third row's label starts at 960 instead of 1080.
  DesignLabel(Label3, 1080, 1875, 7485, 240, rowFont, kWhite, plat::Alignment::Left,
              NamesUnderButtons(rowFont, 1080, {960, 3525, 6120}, {"TORNABE", "DELLWYN", "QUENDRIL"}));
  DesignLabel(Label1, 1080, 3225, 7485, 240, rowFont, kWhite, plat::Alignment::Left,
              NamesUnderButtons(rowFont, 1080, {975, 3525, 6120}, {"BRANNOC", "ULVENOR", "NIMBREL"}));
  DesignLabel(Label2, 960, 4485, 7485, 240, rowFont, kWhite, plat::Alignment::Left,
              NamesUnderButtons(rowFont, 960, {975, 3540, 6120}, {"KESTOVAR", "MIRABEK", "OSKELIN"}));
  DesignLabel(lbVersion, 3120, 4800, 2085, 240, rowFont, kRed, plat::Alignment::Center, "Versione Dicembre 2006");
  // This caption stays until Timer1's first tick replaces it with the time.
  DesignLabel(Label4, 1320, 5280, 855, 255, plat::Font{"MS Sans Serif", 9.75, true, false}, kRed,
              plat::Alignment::Center, "Label4");
  DesignLabel(lbClose, 7320, 5160, 1035, 360, plat::Font{"Times New Roman", 15.75, true, false}, kRed,
              plat::Alignment::Center, "Esci");
  lbClose.SetAutoSize(true);
}

void frmAbout::Form_Load() {
  // The first line starts just below the box, so the first tick draws nothing and the text then
  // rises into view.
  scrollTop = static_cast<int32_t>(std::nearbyint(PicShow.ScaleHeight()));
  creditLines = SplitCreditLines(ReadTextFile(plat::ProgramFolder() + "\\Credits.txt"));
  // Must follow the split and come before the timers: a tick relies on offsets that match
  // creditLines. When the file could not be read there are no lines, and the scroller runs on with
  // nothing to draw.
  MeasureCreditLines();
  Timer1.SetEnabled(true);
  tmrUpdate.SetEnabled(true);
}

void frmAbout::Form_Paint() {
  // Without a background picture the window is left unpainted here, and its controls still work.
  if (!background_) return;
  plat::BitBlt(hDC(), 0, 0, background_->width, background_->height, *background_, 0, 0, plat::SRCCOPY);
}

intptr_t frmAbout::OpenDocument(const std::string& DocName) {
  return openDocumentService(hWnd(), "Open", DocName, "", plat::ProgramFolder() + "\\", plat::SW_SHOWNORMAL);
}

void frmAbout::EditionButton_Click(const std::string& fileText) {
  const std::string path = plat::ProgramFolder() + fileText;
  SetCaption(path);
  OpenDocument(path);
}

// Undoes the hover colour once the pointer moves over the window itself. The exit label is red
// until the first such move, because DesignLabels gives it neither of the two hover colours.
void frmAbout::Form_MouseMove(int, int, int, int) { lbClose.SetForeColor(kCloseAway); }

void frmAbout::lbClose_MouseMove(int, int, int, int) { lbClose.SetForeColor(kCloseHover); }

void frmAbout::lbClose_Click() { Unload(); }

void frmAbout::Timer1_Timer() { Label4.SetCaption(ClockText(plat::Now())); }

// Has to run again whenever creditLines or the box's font changes. It makes exactly one offset per
// line, which DrawCreditsFrame relies on when it uses an offset's index to look up the text.
void frmAbout::MeasureCreditLines() {
  const plat::HFONT font = PicShow.GetFont().Handle();
  std::vector<int> heights;
  heights.reserve(creditLines.size());
  for (const std::string& line : creditLines) heights.push_back(plat::MeasureText(font, line).cy);
  creditLineOffsets = CreditLineOffsets(heights);
  creditHeightOfA = plat::MeasureText(font, "A").cy;
}

void frmAbout::DrawCreditsFrame() {
  // Cleared before the check, so a box painted before the first tick is blank rather than showing
  // old content.
  PicShow.Cls();
  if (!framed_) return;
  // Uses frameTop_ and not scrollTop, which the tick has already moved on to the next frame.
  for (const FadedLineAt& line : CreditLinesToDraw(creditLineOffsets, frameTop_, PicShow.ScaleHeight())) {
    DrawFadedLine(PicShow, creditLines[line.index], kCreditsLeft, static_cast<int16_t>(line.top),
                  kCreditsEdgeColour, kCreditsColour, kCreditsEdgeColour, kCreditsFadeFraction);
  }
}

// Nobody sees a hidden box: its frame is drawn only once it is shown.
void frmAbout::tmrUpdate_Timer() {
  // Recorded before the scroll moves, and also while the box is hidden: with scrollTop at 31 the
  // frame stays 31 while scrollTop goes to 30, and a box shown later paints the latest tick's
  // frame.
  framed_ = true;
  frameTop_ = scrollTop;
  if (PicShow.Visible()) DrawCreditsFrame();
  scrollTop = NextScrollTop(scrollTop, creditHeightOfA, static_cast<int>(creditLines.size()), PicShow.ScaleHeight());
}
