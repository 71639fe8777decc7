// End-to-end check of the keyboard focus between desktop windows
// (scripts/test-focus-e2e.sh): an owner window opens a modal dialog by
// itself; Return in the dialog closes it; the next Return in the owner opens
// a message box; Return closes it; one more Return in the owner closes it
// and opens its successor; Return there ends the program with code 0. Each Return only arrives when one of the program's
// windows has the focus; the script checks which one it is. No Return
// within 20 seconds: code 3. Like the game's dialogs, every window stays
// out of the taskbar, and so the window manager (openbox) gives it no focus
// of its own accord, neither when it opens after another one closed nor
// when a modal window above it closes.
//
//   focus_e2e
#include <cstdio>

#include "platform/ui.h"

namespace {

using namespace plat;

void Say(const char* step) {
  std::printf("%s\n", step);
  std::fflush(stdout);
}

class FrmDialog : public Form {
 public:
  CommandButton cmdClose{this, "cmdClose"};
  FrmDialog() {
    SetCaption("Focus dialog");
    SetShowInTaskbar(false);
    SetBorderStyle(BorderStyle::FixedSingle);
    SetSize(240, 100);
    SetCentered(true);
    cmdClose.Move(70, 30, 100, 26);
    cmdClose.SetCaption("Close");
    cmdClose.SetDefault(true);
    cmdClose.Click = [this] { Unload(); };
  }
};

// Opens as the owner goes, as one window of a sequence hands over to the
// next; Return in it ends the program.
class FrmSuccessor : public Form {
 public:
  CommandButton cmdEnd{this, "cmdEnd"};
  FrmSuccessor() {
    SetCaption("Focus successor");
    SetShowInTaskbar(false);
    SetSize(300, 120);
    SetCentered(true);
    cmdEnd.Move(100, 40, 100, 26);
    cmdEnd.SetCaption("End");
    cmdEnd.SetDefault(true);
    cmdEnd.Click = [] {
      Say("done");
      End(0);
    };
  }
};

class FrmOwner : public Form {
 public:
  CommandButton cmdNext{this, "cmdNext"};
  Timer tmrOpen{this, "tmrOpen"};
  Timer tmrGiveUp{this, "tmrGiveUp"};
  FrmDialog dialog;
  int presses = 0;

  FrmOwner() {
    SetCaption("Focus owner");
    SetShowInTaskbar(false);
    SetSize(400, 300);
    cmdNext.Move(20, 20, 120, 26);
    cmdNext.SetCaption("Next");
    cmdNext.SetDefault(true);
    tmrOpen.SetInterval(500);
    tmrGiveUp.SetInterval(20000);
    tmrOpen.Tick = [this] {
      tmrOpen.SetEnabled(false);
      Say("dialog");
      dialog.ShowModal();
      Say("dialog closed");
    };
    cmdNext.Click = [this] {
      if (++presses == 2) {
        Say("successor");
        Unload();
        return;
      }
      Say("message");
      MsgBox("Return closes this box.", vbOKOnly, "Focus message");
      Say("message closed");
    };
    tmrGiveUp.Tick = [] { End(3); };
  }
};

}  // namespace

int main() {
  FrmOwner owner;
  FrmSuccessor successor;
  return RunProgram([&] {
    owner.ShowModal();
    successor.ShowModal();
  });
}
