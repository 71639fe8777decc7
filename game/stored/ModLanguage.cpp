/*
 * Sorts the lines of a language file into kinds and looks up messages by number. ReadLanguageFile
 * accepts a file only when HasLanguageEntries finds a line that ParseLanguageLine can use, so the
 * parser also decides what counts as a language file. The message table is shared state that this
 * code only reads; Message and MessageOr see whatever language was applied last.
 */
#include "stored/ModLanguage.h"

#include <string_view>

#include "platform/files.h"

std::vector<std::string> messageTable(1);

namespace {

// The size test comes first, so a line shorter than the word simply does not match.
bool StartsWithNoCase(const std::string& line, const char* word) {
  std::string_view w(word);
  return line.size() >= w.size() && plat::EqualsNoCase(line.substr(0, w.size()), std::string(w));
}

// Only spaces count as blank; an empty line is blank too, since the search finds nothing in it.
bool IsBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Everything from a 0-based position to the end; "" when the line is shorter.
std::string Rest(const std::string& line, size_t from) { return from < line.size() ? line.substr(from) : ""; }

// A 16-bit whole number, blanks around it allowed.
bool ReadIndex(const std::string& text, int16_t& index) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  size_t last = text.find_last_not_of(' ');
  std::string digits = text.substr(first, last - first + 1);
  size_t start = (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
  // A sign alone is no number. Five digits at most keep the sum within 99999, so it cannot
  // overflow; leading zeros count towards the five.
  if (start >= digits.size() || digits.size() - start > 5) return false;
  long value = 0;
  for (size_t i = start; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    value = value * 10 + (digits[i] - '0');
  }
  if (digits[0] == '-') value = -value;
  // "40000" passes the digit limit and is refused here, before the cast could change its value.
  if (value < -32768 || value > 32767) return false;
  index = static_cast<int16_t>(value);
  return true;
}

LanguageLine Malformed() { return LanguageLine{LanguageLineKind::Malformed, {}, 0, {}}; }

}  // namespace

std::string Message(int number) {
  // The negative test must precede the cast to size_t, which would turn -1 into a huge position.
  if (number < 0 || number >= static_cast<int>(messageTable.size())) return "";
  return messageTable[static_cast<size_t>(number)];
}

std::string MessageOr(int number, const std::string& english) {
  std::string text = Message(number);
  // A message that is present but empty also gives the English text.
  return text.empty() ? english : text;
}

LanguageLine ParseLanguageLine(const std::string& line) {
  // IsBlank catches the empty line before line[0] is looked at.
  if (IsBlank(line) || line[0] == '#') return LanguageLine{};
  // 12 is the 7 letters plus five unchecked characters, "(01)=" for example. Testing this before
  // any search for ")" lets a message hold parentheses.
  if (StartsWithNoCase(line, "MSGINFO")) return LanguageLine{LanguageLineKind::Message, {}, 0, Rest(line, 12)};
  size_t close = line.find(')');
  if (StartsWithNoCase(line, "FRMCAPTION")) {
    // The name starts at 11, behind "FRMCAPTION(". In "FRMCAPTION)x" the ")" is at 10, and close -
    // 11 would wrap around.
    if (close == std::string::npos || close < 11) return Malformed();
    return LanguageLine{LanguageLineKind::WindowCaption, line.substr(11, close - 11), 0, Rest(line, close + 2)};
  }
  if (close != std::string::npos) {
    size_t open = line.find('(');
    int16_t index = 0;
    if (open == std::string::npos || open > close || !ReadIndex(line.substr(open + 1, close - open - 1), index)) {
      return Malformed();
    }
    return LanguageLine{LanguageLineKind::IndexedControl, line.substr(0, open), index, Rest(line, close + 2)};
  }
  // The first "=" splits the line, so "lblTime =x=y" gives "lblTime " and "x=y".
  size_t equals = line.find('=');
  if (equals == std::string::npos) return Malformed();
  return LanguageLine{LanguageLineKind::Control, line.substr(0, equals), 0, line.substr(equals + 1)};
}

bool HasLanguageEntries(const std::string& text) {
  for (const std::string& line : plat::SplitLines(text)) {
    const LanguageLineKind kind = ParseLanguageLine(line).kind;
    if (kind != LanguageLineKind::Ignored && kind != LanguageLineKind::Malformed) return true;
  }
  return false;
}

bool ReadLanguageFile(const std::string& language, std::string& text) {
  // The name is checked before it becomes part of a path, so "../Outside" is never opened.
  if (!plat::IsPlainFileName(language + ".txt")) return false;
  std::string read;
  if (!plat::ReadFileBytes(plat::ProgramPath("\\Languages\\" + language + ".txt"), read)) return false;
  // A file with no entry at all (empty, or another kind of file) would
  // leave every window with its built-in texts and no message.
  if (!HasLanguageEntries(read)) return false;
  text = std::move(read);
  return true;
}
