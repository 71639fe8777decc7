// The confirmation window after the player picked a 1024 x 768 mode: it
// switches the display and asks whether the screen looks right. Keep goes
// on to the main window (and may store the mode as the automatic one);
// revert, which holds the focus so that Enter alone brings the start mode
// back, returns to the start-up window's list. It never reverts by itself.
#pragma once

#include "platform/ui.h"

class frmChangeVideo : public plat::Form {
 public:
  frmChangeVideo();

  plat::Label lblInfoVideoChange{this, "lblInfoVideoChange"};
  plat::Label lblChangedResolution{this, "lblChangedResolution"};
  plat::CommandButton cmdVideoChanNO{this, "cmdVideoChanNO"};
  plat::CommandButton cmdVideoChanYES{this, "cmdVideoChanYES"};
  plat::CheckBox chkVideoAuto{this, "chkVideoAuto"};
  plat::Label lblVideoAuto{this, "lblVideoAuto"};

  void Form_Load() override;
  void Form_Paint() override;
  void cmdVideoChanYES_Click();
  void cmdVideoChanNO_Click();
};

// The window as the program opens it: built afresh at every load.
frmChangeVideo& ChangeVideoWindow();
bool ChangeVideoWindowLoaded();
