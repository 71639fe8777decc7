// The start-up window, the first window of the game. It loads the skin and
// the settings and checks the display: a screen 1024 pixels wide (or the
// option "-NoVideoCheck") goes on to the main window; a narrower one is
// switched to the saved automatic mode, or the player picks a 1024 x 768
// mode from the list and confirms it in the confirmation window.
//
// The themed editions show a small splash (picture, credits, a Continue
// button after 250 ms) that grows when it must show the list; the base
// edition shows the whole video-configuration window and goes on by itself.
#pragma once

#include "platform/ui.h"

class frmInitialize : public plat::Form {
 public:
  frmInitialize();

  plat::PictureBox Picture1{this, "Picture1"};
  plat::Label Label1{this, "Label1"};
  plat::CommandButton Command1{this, "Command1"};
  plat::ListBox LstVideoModes{this, "LstVideoModes"};
  plat::CommandButton cmdOkInitialize{this, "cmdOkInitialize"};
  plat::CommandButton cmdEXITInitialize{this, "cmdEXITInitialize"};
  plat::Label lblInitVideoSkiping{this, "lblInitVideoSkiping"};
  plat::Label lblInfoNotAvailableRes{this, "lblInfoNotAvailableRes"};
  // Elements 0 to 4 in the base edition, 3 and 4 in the themed ones.
  plat::ControlArray<plat::Label> lblInitializeInfo{this, "lblInitializeInfo"};
  plat::Label lblInfoVideoMode{this, "lblInfoVideoMode"};
  plat::Label lblInfoVersion{this, "lblInfoVersion"};
  plat::Timer Timer1{this, "Timer1"};

  void Form_Load() override;
  void Form_Paint() override;
  void Timer1_Timer();
  void Command1_Click();
  void cmdOkInitialize_Click();
  void cmdEXITInitialize_Click();

 private:
  void DesignThemed();
  void DesignBase();
  void DesignCommon(int listTopTw);
  void CheckNarrowScreen();
  void ShowNoModeBranch();
  void ShowListBranch();
  void RunAutomaticBranch();
  void ShowGoOnBranch();
  void ShowVideoControls(bool shown);
  void GrowToShowTheList();
};

// The window as the program opens it: built afresh at every load.
frmInitialize& InitializeWindow();
bool InitializeWindowLoaded();

// The skin picture that every side window tiles and the menus use as their
// pattern, "\Skins\Wood.jpg", into FrmSprites. A missing file leaves the
// pictures empty; the start goes on.
void LoadSkinPicture();

// The start-up window and the confirmation window open each other in turn:
// each one names the next before it unloads, and one loop opens it, so
// trying modes again and again does not nest windows.
enum class StartUpStep { Done, Initialize, ChangeVideo };
extern StartUpStep nextStartUpStep;
// Opens the start-up window and runs the hand-over until the main window
// has opened (or the program ended).
void RunStartUpWindows();
// The main window's load closes whichever of the two is still open.
void UnloadStartUpWindows();
