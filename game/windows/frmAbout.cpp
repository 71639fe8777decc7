/*
 * Builds the about window once in its constructor, fills in the computed texts when it loads and
 * paints the skin behind them. ShowAboutWindow runs the shared form modally, and the OK button's
 * handler unloads it. No language is applied at any step, which keeps the texts fixed.
 */
#include "windows/frmAbout.h"

#include "stored/ModEditions.h"
#include "windows/FrmSprites.h"
#include "windows/ModSkin.h"

namespace {

const char* const kCreditedNames[] = {"Mirela Sandoval", "Tobias Wrenfield", "Anouk Varga", "Idris Calloway"};
const char kWebPage[] = "http://www.korvanefx.example/mahjongg";

constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);

plat::Font BoldFont(double size, bool underline = false) {
  return plat::Font{"MS Sans Serif", size, true, false, underline};
}

// The gap goes in front of a name and only when the line already holds one, so the result has no
// blanks at either end.
std::string CreditsLine() {
  std::string line;
  for (const char* name : kCreditedNames) line += (line.empty() ? "" : "     ") + std::string(name);
  return line;
}

}  // namespace

std::string VersionText(int major, int minor) { return "v." + std::to_string(major) + "." + std::to_string(minor); }

frmAbout& AboutWindow() {
  static plat::FormRef<frmAbout> window;
  return window.Get();
}

void ShowAboutWindow() { AboutWindow().ShowModal(); }

frmAbout::frmAbout() {
  SetCaption("Korvane");
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetShowInTaskbar(false);
  SetClientSizeTwips(6480, 5055);
  SetCentered(true);
  plat::DesignLabel(Label1, 60, 60, 2955, 615, BoldFont(24), plat::RGB(192, 255, 192), "Korvane");
  // Empty until Form_Load writes the version, built from the program's version constants.
  plat::DesignLabel(lblVersionInfo, 1560, 720, 1395, 255, plat::Font{}, kWhite, "");
  lblVersionInfo.SetAlignment(plat::Alignment::Right);
  plat::DesignLabel(lblCredits, 60, 3360, 855, 255, BoldFont(8.25, true), kWhite, "Greetz:");
  plat::DesignLabel(lblSTATUS, 60, 3660, 6315, 675, BoldFont(8.25), kWhite, "");
  // The joined names can outgrow one line; the label is 675 twips high, against 255 for the
  // single-line ones, to give the wrapped text room.
  lblSTATUS.SetWordWrap(true);
  cmdOk.MoveTwips(5400, 4440, 915, 435);
  cmdOk.SetCaption("OK");
  cmdOk.SetDefault(true);
  plat::DesignLabel(Label2, 780, 4560, 555, 255, BoldFont(8.25), kWhite, "Visit");
  plat::DesignLabel(lblURL, 1380, 4560, 3735, 255, BoldFont(8.25), plat::RGB(255, 255, 0), kWebPage);
  cmdOk.Click = [this] { cmdOk_Click(); };
}

void frmAbout::Form_Load() {
  creditsText = CreditsLine();
  lblSTATUS.SetCaption(creditsText);
  lblVersionInfo.SetCaption(VersionText(kProgramMajorVersion, kProgramMinorVersion));
}

// The picture is taken from the sprites window at each paint and no copy is kept here.
void frmAbout::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmAbout::cmdOk_Click() { Unload(); }
