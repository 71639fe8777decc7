// The about window: the program's name, its version, a line of credits and
// the address of its page, in the same fixed texts in every edition and
// language. Modal; OK (or Enter) closes it.
#pragma once
#include <string>

#include "platform/ui.h"

// "v." and the version numbers as plain decimals: v.2.1, v.2.10, v.10.0.
std::string VersionText(int major, int minor);

class frmAbout : public plat::Form {
 public:
  frmAbout();

  plat::Label Label1{this, "Label1"};
  plat::Label lblVersionInfo{this, "lblVersionInfo"};
  plat::Label lblCredits{this, "lblCredits"};
  plat::Label lblSTATUS{this, "lblSTATUS"};
  plat::CommandButton cmdOk{this, "cmdOk"};
  plat::Label Label2{this, "Label2"};
  plat::Label lblURL{this, "lblURL"};

  // The credited names, five blanks between each and the next.
  std::string creditsText;

  void Form_Load() override;
  void Form_Paint() override;
  void cmdOk_Click();
};

// The about window as the program opens it: built afresh at every load.
frmAbout& AboutWindow();
// Shows the about window modally.
void ShowAboutWindow();
