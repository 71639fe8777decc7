/*
 * Lays out the start-up window for the edition, decides at load what the display needs, and runs
 * the loop that opens this window and the confirmation window. Form_Load resets the shared state,
 * reads the settings and ends in one branch: going on and the automatic switch start Timer1, while
 * the list and the no-mode notice wait for a button. Globals carry the outcome: the orig values
 * hold the start mode, the sel values the mode to set, and videoChanged tells whether the start
 * mode must be put back. The confirmation window is reached through nextStartUpStep; the main
 * window is opened directly.
 */
#include "windows/frmInitialize.h"

#include <algorithm>

#include "platform/commandline.h"
#include "platform/files.h"
#include "stored/ModEditions.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/frmChangeVideo.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModAPI.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModSaveReports.h"
#include "windows/ModSkin.h"
#include "windows/ModVideoModes.h"

// Done means that no window is waiting. A window sets the next step before it unloads, and
// RunStartUpWindows resets it to Done before it opens each window.
StartUpStep nextStartUpStep = StartUpStep::Done;

namespace {

constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
constexpr plat::COLORREF kDarkRed = plat::RGB(128, 0, 0);
constexpr plat::COLORREF kOrange = plat::RGB(255, 128, 0);
constexpr plat::COLORREF kLightRed = plat::RGB(255, 192, 192);
constexpr int kThemedWidthTw = 5175;
constexpr int kThemedHeightTw = 2175;
constexpr int kBaseWidthTw = 4680;
constexpr int kBaseHeightTw = 5670;
// The lowest control, lblInitVideoSkiping, ends here.
constexpr int kContentBottomTw = 5220 + 375 + 60;
// The Continue button of the splash ends here.
constexpr int kContinueBottomTw = 1680 + 375 + 90;
constexpr int kSplashDelayMs = 250;
const char kEnterBringsBackTheMode[] =
    "Si despues de pulsar el boton Cambiar Resolucion no ves correctamente la pantalla, pulsa la tecla Enter para "
    "regresar al modo de video actual";
const char kThemedTitle[] = "KorvaneFX Mahjongg";
const char kCredits[] =
    "KorvaneFX Mahjongg. Take away the tiles in pairs of the same picture. A tile can be taken when "
    "nothing lies on it and its left or right side is free. Clear the whole board to enter the hall of fame!";

// The static is built at the first call, so it does not depend on the order in which globals of
// other source files are initialized.
plat::FormRef<frmInitialize>& WindowSlot() {
  static plat::FormRef<frmInitialize> window;
  return window;
}

}  // namespace

frmInitialize& InitializeWindow() { return WindowSlot().Get(); }

bool InitializeWindowLoaded() { return WindowSlot().IsLoaded(); }

// The edition is read once per built window, so a change of edition shows only in a window built
// afterwards. Timer1 gets its interval but stays off until ShowGoOnBranch or RunAutomaticBranch
// starts it.
frmInitialize::frmInitialize() {
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetCentered(true);
  if (IsThemedEdition()) {
    DesignThemed();
  } else {
    DesignBase();
  }
  Timer1.SetInterval(kSplashDelayMs);
  Timer1.SetEnabled(false);

  Timer1.Tick = [this] { Timer1_Timer(); };
  Command1.Click = [this] { Command1_Click(); };
  cmdOkInitialize.Click = [this] { cmdOkInitialize_Click(); };
  cmdEXITInitialize.Click = [this] { cmdEXITInitialize_Click(); };
}

// The video controls are placed here as well, from 2220 twips down. The Continue button needs a
// client height of only 1680 + 375 + 90 = 2145, so they stay out of sight until GrowToShowTheList
// makes the window taller.
void frmInitialize::DesignThemed() {
  SetCaption(kThemedTitle);
  SetSizeTwips(kThemedWidthTw, kThemedHeightTw);
  // Tall enough that the Continue button shows whole under this layer's
  // title bar, and the credits end inside the window.
  GrowClientHeightTwips(kContinueBottomTw);
  Picture1.MoveTwips(120, 120, 1215, 1455);
  // The box takes the picture's size inside its border, so the picture's
  // frame shows whole.
  Picture1.SetAutoSize(true);
  Picture1.LoadPicture(plat::ProgramPath("\\Skins\\Splash.jpg"));
  // The credits must end 90 twips before the right edge. Even a client area as wide as the whole
  // window, 5175, leaves 5175 - 1440 - 90 = 3645, less than 3855.
  Label1.MoveTwips(1440, 120, std::min(3855, plat::ToTwips(ScaleWidth()) - 1440 - 90), 2055);
  Label1.SetBackStyle(plat::BackStyle::Transparent);
  Label1.SetForeColor(kWhite);
  Label1.SetFont(plat::Font{.bold = true});
  Label1.SetWordWrap(true);
  Label1.SetUseMnemonic(false);
  Command1.MoveTwips(120, 1680, 1215, 375);
  Command1.SetCaption("Continua.....");
  Command1.SetFont(plat::Font{.bold = true});
  Command1.SetBackColor(kOrange);
  Command1.SetVisible(false);
  lblInfoVideoMode.SetVisible(false);
  lblInfoVersion.SetVisible(false);
  // The indexes mean the same as in the base layout, so ShowNoModeBranch can address element 3 in
  // either edition. Elements 0 to 2 do not exist here, which is why loops go through Indexes().
  plat::DesignLabel(lblInitializeInfo.Create(3), 300, 2220, 4455, 690, plat::Font{}, kWhite, kEnterBringsBackTheMode);
  plat::DesignLabel(lblInitializeInfo.Load(4), 480, 2970, 3735, 255, plat::Font{}, kWhite,
                    "Lista Resuluciones Disponibles:");
  DesignCommon(3240);
  for (int i : lblInitializeInfo.Indexes()) lblInitializeInfo(i).SetVisible(true);
}

void frmInitialize::DesignBase() {
  SetCaption("KorvaneFX v2.1 Start Up Video-Config");
  SetSizeTwips(kBaseWidthTw, kBaseHeightTw);
  Picture1.SetVisible(false);
  Label1.SetVisible(false);
  Command1.SetVisible(false);
  plat::DesignLabel(lblInfoVersion, 60, 0, 1500, 255, plat::Font{}, kWhite, "v.Beta8");
  plat::DesignLabel(lblInitializeInfo.Create(0), 480, 300, 3735, 555, plat::Font{}, kWhite,
                    "Korvane ha dectectado que su configuración actual de video es:");
  // A placeholder until CheckNarrowScreen writes the real mode; it stays when the check is skipped
  // or the screen is wide enough.
  plat::DesignLabel(lblInfoVideoMode, 480, 900, 3735, 255, plat::Font{.bold = true}, kWhite, "800 x 600");
  plat::DesignLabel(lblInitializeInfo.Load(1), 480, 1230, 3735, 495, plat::Font{}, kWhite,
                    "Es necesario una resolucion minima de 1024x768 pixels para poder ejecutar este programa");
  plat::DesignLabel(lblInitializeInfo.Load(2), 480, 1770, 3735, 495, plat::Font{}, kWhite,
                    "Korvane va a intentar cambiar el modo de video a la resolucion adecuada.:");
  plat::DesignLabel(lblInitializeInfo.Load(4), 480, 2325, 3735, 255, plat::Font{}, kWhite,
                    "Lista Resuluciones Disponibles:");
  plat::DesignLabel(lblInitializeInfo.Load(3), 300, 3690, 4080, 855, plat::Font{}, kWhite, kEnterBringsBackTheMode);
  // The list heading ends at 2325 + 255 = 2580, where the list starts. The list ends at 2580 +
  // 1035 = 3615, above the hint at 3690.
  DesignCommon(2580);
  for (int i : lblInitializeInfo.Indexes()) lblInitializeInfo(i).SetVisible(true);
  GrowToShowTheList();
}

// The list and the "not available" notice share one place, so only one of them may be visible at a
// time. The notice starts hidden, and ShowNoModeBranch swaps the two.
void frmInitialize::DesignCommon(int listTopTw) {
  LstVideoModes.MoveTwips(480, listTopTw, 3735, 1035);
  cmdOkInitialize.MoveTwips(300, 4740, 1875, 375);
  cmdOkInitialize.SetCaption("Cambiar Resolucion");
  cmdEXITInitialize.MoveTwips(2340, 4740, 1875, 375);
  cmdEXITInitialize.SetCaption("Salir");
  plat::DesignLabel(lblInitVideoSkiping, 1080, 5220, 2535, 375, plat::Font{.size = 12, .bold = true}, kWhite,
                    "Omitiendo...");
  lblInitVideoSkiping.SetVisible(false);
  lblInfoNotAvailableRes.MoveTwips(480, listTopTw, 3735, 915);
  lblInfoNotAvailableRes.SetBackColor(kLightRed);
  lblInfoNotAvailableRes.SetForeColor(kDarkRed);
  lblInfoNotAvailableRes.SetBorderStyle(1);
  lblInfoNotAvailableRes.SetWordWrap(true);
  lblInfoNotAvailableRes.SetCaption("Label1");
  lblInfoNotAvailableRes.SetVisible(false);
}

// The video controls lie below the splash: the themed window takes the
// base window's height (tall enough for the lowest control under this
// layer's title bar) whenever the player must see them.
void frmInitialize::GrowToShowTheList() {
  // The frame is measured, not assumed. At 15 twips a pixel the two heights are 378 and 377
  // pixels, so with a frame of 25 pixels the window gets 377 + 25 = 402. A second call gives the
  // same height.
  const int frame = Height() - ScaleHeight();
  const int height = std::max(plat::Tw(kBaseHeightTw), plat::Tw(kContentBottomTw) + frame);
  SetSize(Width(), height);
}

void frmInitialize::Form_Load() {
  if (IsThemedEdition()) Label1.SetCaption(kCredits);
  LoadSkinPicture();
  if (ChangeVideoWindowLoaded()) ChangeVideoWindow().Unload();
  // The whole command line is compared, ignoring case, so a trailing space or a further argument
  // makes the check run.
  const bool skip = plat::ToUpperCp1252(plat::CommandLine()) == plat::ToUpperCp1252("-NoVideoCheck");
  // These globals outlive the window, which is loaded again after a mode is reverted, so each load
  // starts them afresh.
  has1024Mode = kFalse;
  videoChanged = kFalse;
  // The settings come first because the language is one of them. A failed save is only reported;
  // the start goes on with the parameters in memory.
  const bool settingsKept = InitParameters();
  ApplyLanguage(*this, "frmInitialize", parameters.language);
  if (!settingsKept) TellSaveFailureOnce(kSettingsNotSavedMessage, ParameterSavePath());
  // With skip set, the display mode is not read at all and the orig values keep what they held.
  if (skip || ReadCurrentDisplayMode(hDC())) {
    ShowGoOnBranch();
    return;
  }
  CheckNarrowScreen();
}

void frmInitialize::CheckNarrowScreen() {
  if (!IsThemedEdition())
    lblInfoVideoMode.SetCaption(std::to_string(origWidth) + " x " + std::to_string(origHeight) + " - " +
                                std::to_string(origBitsPerPixel) + " bpp @ " + std::to_string(origFrequency) + " Hz");
  // Only the width and depth are asked for here, so a 1024 x 600 mode sets has1024Mode too.
  // ShowListBranch catches that case by its empty list.
  for (int i = 1; i <= 4; ++i)
    if (FindDisplayMode(1024, colorDepths[i])) has1024Mode = kTrue;
  if (!has1024Mode) {
    ShowNoModeBranch();
  } else if (parameters.autoVideo != kTrue) {
    ShowListBranch();
  } else {
    RunAutomaticBranch();
  }
}

// Reached when no mode is 1024 wide, and from ShowListBranch when the list stays empty. The change
// button takes message 14 as its caption, since its click then ends the program.
void frmInitialize::ShowNoModeBranch() {
  if (IsThemedEdition()) GrowToShowTheList();
  lblInitializeInfo(3).SetVisible(false);
  lblInfoNotAvailableRes.SetVisible(true);
  LstVideoModes.SetVisible(false);
  cmdOkInitialize.SetCaption(Message(14));
}

void frmInitialize::ShowListBranch() {
  if (IsThemedEdition()) GrowToShowTheList();
  // Needed after a failed automatic switch, because RunAutomaticBranch has hidden these controls
  // before it falls back to the list.
  ShowVideoControls(true);
  LstVideoModes.Clear();
  modeList.assign(1, ModeEntry{});
  for (int i = 1; i <= 4; ++i) ListDisplayModes(LstVideoModes, colorDepths[i]);
  // Some mode is 1024 pixels wide but none is 1024 x 768: nothing to pick.
  if (LstVideoModes.ListCount() == 0) {
    ShowNoModeBranch();
    return;
  }
  LstVideoModes.SetListIndex(LstVideoModes.ListCount() - 1);
}

void frmInitialize::RunAutomaticBranch() {
  // Automatic without a mode ever chosen: let the player choose one.
  if (parameters.autoBitsPerPixel <= 0) {
    ShowListBranch();
    return;
  }
  ShowVideoControls(false);
  lblInitVideoSkiping.SetVisible(true);
  selBitsPerPixel = parameters.autoBitsPerPixel;
  selFrequency = parameters.autoFrequency;
  // videoChanged is set only after this succeeds; otherwise the loop's end would restore a mode
  // that was never left.
  if (!SetDisplayMode(1024, 768, selBitsPerPixel, selFrequency)) {
    plat::MsgBox("Hardware ERROR!!!", plat::vbOKOnly);
    // The stored mode is gone or refused: the list offers the others.
    lblInitVideoSkiping.SetVisible(false);
    ShowListBranch();
    return;
  }
  videoChanged = kTrue;
  HideTaskbar();
  Timer1.SetEnabled(true);
}

void frmInitialize::ShowGoOnBranch() {
  if (!IsThemedEdition()) {
    ShowVideoControls(false);
    lblInitVideoSkiping.SetVisible(true);
  }
  Timer1.SetEnabled(true);
}

// The information texts always; in the base edition also the mode, the list
// and both buttons.
void frmInitialize::ShowVideoControls(bool shown) {
  // The set of elements differs by edition, so the loop asks the array which ones exist.
  for (int i : lblInitializeInfo.Indexes()) lblInitializeInfo(i).SetVisible(shown);
  if (IsThemedEdition()) return;
  lblInfoVideoMode.SetVisible(shown);
  cmdOkInitialize.SetVisible(shown);
  cmdEXITInitialize.SetVisible(shown);
  LstVideoModes.SetVisible(shown);
}

void frmInitialize::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmInitialize::Timer1_Timer() {
  // Stopped first: ShowModal below keeps handling events, and a running timer would tick again and
  // open the main window a second time.
  Timer1.SetEnabled(false);
  if (IsThemedEdition()) {
    Command1.SetVisible(true);
    return;
  }
  MainWindow().ShowModal();
  // The main window's load normally closes this window already, so it is unloaded only if it is
  // still there.
  if (IsLoaded()) Unload();
}

void frmInitialize::Command1_Click() {
  Command1.SetCaption("Attendere....");
  // Paints the new caption now, before the main window takes over control.
  Refresh();
  MainWindow().ShowModal();
}

void frmInitialize::cmdOkInitialize_Click() {
  const int line = LstVideoModes.ListIndex();
  // This also makes the button an exit in the no-mode case: has1024Mode is zero, or the list is
  // empty and no row is selected.
  if (!has1024Mode || line < 0 || line >= static_cast<int>(modeList.size())) plat::End(0);
  selBitsPerPixel = modeList[line].bitsPerPixel;
  selFrequency = modeList[line].frequency;
  // Set before Unload, since the loop reads it as soon as ShowModal returns.
  nextStartUpStep = StartUpStep::ChangeVideo;
  Unload();
}

void frmInitialize::cmdEXITInitialize_Click() { plat::End(0); }

void LoadSkinPicture() {
  FrmSprites& sprites = SpritesWindow();
  const std::string skin = plat::ProgramPath("\\Skins\\Wood.jpg");
  sprites.PicSkin.LoadPicture(skin);
  sprites.Image1.LoadPicture(skin);
}

void RunStartUpWindows() {
  nextStartUpStep = StartUpStep::Initialize;
  while (nextStartUpStep != StartUpStep::Done) {
    const StartUpStep step = nextStartUpStep;
    // Reset before the window opens, not after: a window that closes without naming a successor
    // ends the loop, and a step named while it is open is kept.
    nextStartUpStep = StartUpStep::Done;
    if (step == StartUpStep::Initialize) {
      InitializeWindow().ShowModal();
    } else {
      ChangeVideoWindow().ShowModal();
    }
  }
  // Closed by the window system (its close request, SIGTERM) rather than
  // ended by the exit: the monitor still gets its start mode back.
  if (videoChanged && !MainWindow().IsLoaded()) {
    SetDisplayMode(origWidth, origHeight, origBitsPerPixel, origFrequency);
    ShowTaskbar();
    videoChanged = kFalse;
  }
}

void UnloadStartUpWindows() {
  // Each window is asked for only when it is loaded, so closing does not bring up a window that
  // was not open.
  if (InitializeWindowLoaded()) InitializeWindow().Unload();
  if (ChangeVideoWindowLoaded()) ChangeVideoWindow().Unload();
}
