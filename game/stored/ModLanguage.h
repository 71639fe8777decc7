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

// Element 0 is empty; message k is the k-th message line of the language
// file applied last.
extern std::vector<std::string> messageTable;

// Message k of the table, or "" when the table has none of that number.
std::string Message(int number);
// Message k, or the English text when the player's language file is older
// than the message.
std::string MessageOr(int number, const std::string& english);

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

// True when the text holds at least one message, caption or control line.
bool HasLanguageEntries(const std::string& text);

// The text of the language file of that name (without ".txt") from the
// Languages folder. False when the name is no plain file name, the file
// cannot be read, or it holds no entry (HasLanguageEntries); text is then
// unchanged.
bool ReadLanguageFile(const std::string& language, std::string& text);
