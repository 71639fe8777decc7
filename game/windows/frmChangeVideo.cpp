/*
 * Tries the selected 1024 x 768 mode and asks the player whether the picture is right. Loading the
 * window does the switch, so selBitsPerPixel and selFrequency must be set before it is shown. YES
 * stores the answer for the next start and opens the main window; the other button asks for the
 * start mode again and sends the start-up back to its Initialize step through nextStartUpStep.
 */
#include "windows/frmChangeVideo.h"

#include "stored/ModParams.h"
#include "windows/frmInitialize.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModAPI.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModSaveReports.h"
#include "windows/ModSkin.h"
#include "windows/ModVideoModes.h"

namespace {

constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
constexpr plat::COLORREF kLightBlue = plat::RGB(128, 255, 255);
// The text beside the check box, the lowest control, ends here.
constexpr int kContentBottomTw = 1680 + 615;

// The lead brings its own closing blank: "1024 x 768 " with 32 and 75 selected gives "1024 x 768
// 32 bpp @ 75 Hz".
std::string ModeText(const std::string& lead) {
  return lead + std::to_string(selBitsPerPixel) + " bpp @ " + std::to_string(selFrequency) + " Hz";
}

// One slot serves both functions below, so the loaded check asks about the very window
// ChangeVideoWindow hands out, without fetching it.
plat::FormRef<frmChangeVideo>& WindowSlot() {
  static plat::FormRef<frmChangeVideo> window;
  return window;
}

}  // namespace

frmChangeVideo& ChangeVideoWindow() { return WindowSlot().Get(); }

bool ChangeVideoWindowLoaded() { return WindowSlot().IsLoaded(); }

frmChangeVideo::frmChangeVideo() {
  SetCaption("KorvaneFX Video");
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetMovable(false);
  SetShowInTaskbar(false);
  SetSizeTwips(4680, 2385);
  // Tall enough that the check box and both lines of its text show whole
  // under this layer's title bar.
  GrowClientHeightTwips(kContentBottomTw);
  SetCentered(true);
  plat::DesignLabel(lblInfoVideoChange, 240, 120, 4155, 255, plat::Font{}, kWhite,
                    "¿Se ve correctamente esta pantalla?");
  lblInfoVideoChange.SetAlignment(plat::Alignment::Center);
  plat::DesignLabel(lblChangedResolution, 60, 420, 4515, 255, plat::Font{.bold = true}, kLightBlue, "");
  lblChangedResolution.SetAlignment(plat::Alignment::Center);
  cmdVideoChanYES.MoveTwips(720, 960, 1335, 495);
  cmdVideoChanYES.SetCaption("YES");
  // First in the tab order, so it holds the focus; Enter clicks it.
  cmdVideoChanNO.MoveTwips(2220, 960, 1815, 495);
  cmdVideoChanNO.SetCaption("Probar otra resolucion");
  cmdVideoChanNO.SetDefault(true);
  chkVideoAuto.MoveTwips(300, 1740, 195, 255);
  // Ticked from the start: a player who just clicks YES gets the automatic change.
  chkVideoAuto.SetValue(1);
  // The top 1680 and the height 615 are the two terms of kContentBottomTw, 2295 together; change
  // them in both places, or the window may cut this text off.
  plat::DesignLabel(lblVideoAuto, 540, 1680, 3735, 615, plat::Font{}, kWhite,
                    "Realizar el cambio de la configuracion de video de forma automatica para la proxima vez.");

  cmdVideoChanYES.Click = [this] { cmdVideoChanYES_Click(); };
  cmdVideoChanNO.Click = [this] { cmdVideoChanNO_Click(); };
}

void frmChangeVideo::Form_Load() {
  if (InitializeWindowLoaded()) InitializeWindow().Unload();
  lblChangedResolution.SetCaption(ModeText("1024 x 768 "));
  ApplyLanguage(*this, "frmChangeVideo", parameters.language);
  if (SetDisplayMode(1024, 768, selBitsPerPixel, selFrequency)) {
    // Recorded only after a successful switch, because it tells the exit that there is a mode to
    // restore.
    videoChanged = kTrue;
    HideTaskbar();
    return;
  }
  // Without YES, a mode the display refused cannot be stored as the automatic one; the button for
  // another resolution remains.
  cmdVideoChanYES.SetVisible(false);
  plat::MsgBox(ModeText("impossible change 1024x768 "), plat::vbCritical | plat::vbOKOnly, "Error");
}

void frmChangeVideo::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmChangeVideo::cmdVideoChanYES_Click() {
  if (chkVideoAuto.Value() == 1) {
    parameters.autoVideo = kTrue;
    parameters.autoBitsPerPixel = selBitsPerPixel;
    parameters.autoFrequency = selFrequency;
  } else {
    // Only the flag is cleared; the depth and frequency stored earlier stay as they were.
    parameters.autoVideo = kFalse;
  }
  // Saved before the main window opens, since ShowModal returns only when that window has closed.
  SaveParametersTellingFailure();
  MainWindow().ShowModal();
}

void frmChangeVideo::cmdVideoChanNO_Click() {
  // Needs the values ReadCurrentDisplayMode stored; an origFrequency of 0 would accept any
  // frequency of the start mode.
  SetDisplayMode(origWidth, origHeight, origBitsPerPixel, origFrequency);
  ShowTaskbar();
  // Set before Unload, so the next step is already chosen when this window goes.
  nextStartUpStep = StartUpStep::Initialize;
  Unload();
}
