// The congratulation window of a won game: the game time, and whether it
// enters the ten best of its ranking. Its one button leads to the name
// entry of the hall-of-fame window when it does.
#pragma once
#include <string>

#include "platform/ui.h"

class frmPrevHallFame : public plat::Form {
 public:
  frmPrevHallFame();

  // 0 "Felicitaciones!", 1 "Acabo en buen lugar !", 2 "Entre en el Hall of
  // Fame !" (shown only when the time enters), 3 "Tu tiempo es....".
  plat::ControlArray<plat::Label> lblprevHFcongratulations{this, "lblprevHFcongratulations"};
  plat::Label lblprevHFtime{this, "lblprevHFtime"};
  plat::CommandButton cmdprevHFAction{this, "cmdprevHFAction"};

  void Form_Load() override;
  void Form_Paint() override;
  void cmdprevHFAction_Click();
};

// The window as the program opens it: built afresh at every load.
frmPrevHallFame& PrevHallFameWindow();
bool PrevHallFameWindowLoaded();

// The end of a won game after its timers stopped: loads the ten best times
// of the ranking named by section ("" for the current layout's) and shows
// the congratulation window modally.
void ShowGameWonWindows(const std::string& section);
