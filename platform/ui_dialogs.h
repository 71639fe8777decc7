// Message boxes and the save-file dialog, drawn by the layer as modal
// windows. Timers keep ticking while they are open.
#pragma once
#include <string>

namespace plat {

// Buttons, icons and answers (VB's values).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Shows text with an icon and OK, OK/Cancel or Yes/No buttons; returns the
// answer. Lines break at CR LF, LF or CR; a long line wraps within the
// screen, and a word longer than a line (a path) is broken. The title
// defaults to the executable's name. Enter picks the first button; Escape
// picks Cancel, No, or OK in a box with only OK.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");

struct SaveFileRequest {
  std::string title = "Save As";
  std::string folder;  // start folder ("\" and case resolved)
  std::string filter;  // "Name (*.ext)|*.ext[|Name2|*.x2...]"
  std::string fileName;  // initial name in the box
};

// The save dialog: the folder's files matching the filter's first pattern,
// a name box and Save/Cancel. Returns the full path of the chosen name, or
// "" when cancelled. A name that is not a plain file name, or is longer than
// the folder's file system takes, is refused with a message; a name without
// an extension gets the pattern's extension.
std::string ShowSaveDialog(const SaveFileRequest& request);

}  // namespace plat
