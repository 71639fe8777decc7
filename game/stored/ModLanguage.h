// Language files: the message table the message boxes read by number, and
// the captions that replace a window's built-in ones.
//
// A language file ("\Languages\<name>.txt", Windows-1252, one entry a line)
// holds message lines "MSGINFO" + five characters of its own + the text,
// window caption lines "FRMCAPTION(<window>)=<caption>", indexed control
// lines "<control>(<index>)=<caption>" and control lines
// "<control>=<caption>"; blank lines and lines beginning "#" are comments.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Flag.h"
#include "platform/ui.h"

// Element 0 is empty; message k is the k-th message line of the language
// file applied last.
extern std::vector<std::string> messageTable;

// Message k of the table, or "" when the table has none of that number.
std::string Message(int number);

enum class LanguageLineKind {
  Ignored,         // comment or blank
  Message,         // text: the message
  WindowCaption,   // name: the window, text: its caption
  IndexedControl,  // name, index, text: a control of an array
  Control,         // name, text
  Malformed,       // breaks the format: skipped
};

struct LanguageLine {
  LanguageLineKind kind = LanguageLineKind::Ignored;
  std::string name;
  int16_t index = 0;
  std::string text;
};

// Sorts one line by the tests of the format, in their order: comment,
// message, window caption, indexed control, control. Nothing is trimmed.
LanguageLine ParseLanguageLine(const std::string& line);

// Reads the language file and applies it to the window whose name is
// windowName ("FrmMain", "frmHallFame"): rebuilds messageTable and sets the
// captions its lines give. A file that cannot be read changes nothing, not
// even the message table; a line that breaks the format is skipped.
void ApplyLanguage(plat::Form& window, const std::string& windowName, const std::string& language);
// The same for the text of a language file.
void ApplyLanguageText(plat::Form& window, const std::string& windowName, const std::string& text);

// Sets the caption of the first control of the window with that name
// (letter case counts) and, when indexed is true, that index. Only controls
// that show a caption take it: labels, buttons, check boxes and menu items;
// the items of the menus built from folders keep their file names and the
// date-format items their formats.
void SetControlCaption(plat::Form& window, const std::string& name, const std::string& caption, Flag indexed,
                       int16_t index);
