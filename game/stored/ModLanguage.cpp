#include "stored/ModLanguage.h"

#include <string_view>

#include "platform/files.h"
#include "windows/modODMenus.h"

std::vector<std::string> messageTable(1);

namespace {

// Menus whose items from this index on carry a value as their caption:
// file names built from a folder, and the date formats. The settings store
// the caption, so no language line may change it.
struct FolderMenu {
  const char* name;
  int firstLoadedItem;
};
constexpr FolderMenu kFolderMenus[] = {
    {"mnuMLanguageConfig", 1},
    {"mnuMBackGround", 3},
    {"mnuMTiles", 3},
    {"mnuMMusic", 2},
    {"mnuDateFormat", 0},
};

bool StartsWithNoCase(const std::string& line, const char* word) {
  std::string_view w(word);
  return line.size() >= w.size() && plat::EqualsNoCase(line.substr(0, w.size()), std::string(w));
}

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
  if (start >= digits.size() || digits.size() - start > 5) return false;
  long value = 0;
  for (size_t i = start; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    value = value * 10 + (digits[i] - '0');
  }
  if (digits[0] == '-') value = -value;
  if (value < -32768 || value > 32767) return false;
  index = static_cast<int16_t>(value);
  return true;
}

LanguageLine Malformed() { return LanguageLine{LanguageLineKind::Malformed, {}, 0, {}}; }

bool TakesCaption(const plat::Control& control) {
  switch (control.Kind()) {
    case plat::ControlKind::Label:
    case plat::ControlKind::CommandButton:
    case plat::ControlKind::CheckBox:
    case plat::ControlKind::MenuItem:
      return true;
    default:
      return false;
  }
}

bool IsFolderMenuItem(const plat::Control& control) {
  for (const FolderMenu& menu : kFolderMenus) {
    if (control.Name() == menu.name && control.Index() >= menu.firstLoadedItem) return true;
  }
  return false;
}

}  // namespace

std::string Message(int number) {
  if (number < 0 || number >= static_cast<int>(messageTable.size())) return "";
  return messageTable[static_cast<size_t>(number)];
}

LanguageLine ParseLanguageLine(const std::string& line) {
  if (IsBlank(line) || line[0] == '#') return LanguageLine{};
  if (StartsWithNoCase(line, "MSGINFO")) return LanguageLine{LanguageLineKind::Message, {}, 0, Rest(line, 12)};
  size_t close = line.find(')');
  if (StartsWithNoCase(line, "FRMCAPTION")) {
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
  size_t equals = line.find('=');
  if (equals == std::string::npos) return Malformed();
  return LanguageLine{LanguageLineKind::Control, line.substr(0, equals), 0, line.substr(equals + 1)};
}

void SetControlCaption(plat::Form& window, const std::string& name, const std::string& caption, Flag indexed,
                       int16_t index) {
  for (plat::Control* control : window.Controls()) {
    if (control->Name() != name) continue;
    if (indexed && control->Index() != index) continue;
    if (TakesCaption(*control) && !IsFolderMenuItem(*control)) control->SetCaption(caption);
    return;
  }
}

void ApplyLanguageText(plat::Form& window, const std::string& windowName, const std::string& text) {
  messageTable.assign(1, std::string());
  for (const std::string& line : plat::SplitLines(text)) {
    LanguageLine entry = ParseLanguageLine(line);
    switch (entry.kind) {
      case LanguageLineKind::Message:
        messageTable.push_back(entry.text);
        break;
      case LanguageLineKind::WindowCaption:
        if (plat::EqualsNoCase(entry.name, windowName)) window.SetCaption(entry.text);
        break;
      case LanguageLineKind::IndexedControl:
        SetControlCaption(window, entry.name, entry.text, kTrue, entry.index);
        break;
      case LanguageLineKind::Control:
        SetControlCaption(window, entry.name, entry.text, kFalse, 0);
        break;
      case LanguageLineKind::Ignored:
      case LanguageLineKind::Malformed:
        break;
    }
  }  // Owner-drawn menus paint the captions they recorded: record the new ones.
  RefreshODMenuCaptions(window);
}

void ApplyLanguage(plat::Form& window, const std::string& windowName, const std::string& language) {
  if (!plat::IsPlainFileName(language + ".txt")) return;
  std::string text;
  if (!plat::ReadFileBytes(plat::ProgramPath("\\Languages\\" + language + ".txt"), text)) return;
  ApplyLanguageText(window, windowName, text);
}
