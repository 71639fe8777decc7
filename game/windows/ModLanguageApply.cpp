#include "windows/ModLanguageApply.h"

#include <string>

#include "platform/files.h"
#include "stored/ModLanguage.h"
#include "windows/modODMenus.h"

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
  }
  // Owner-drawn menus paint the captions they recorded: record the new ones.
  RefreshODMenuCaptions(window);
}

bool ApplyLanguage(plat::Form& window, const std::string& windowName, const std::string& language) {
  std::string text;
  if (!ReadLanguageFile(language, text)) return false;
  ApplyLanguageText(window, windowName, text);
  return true;
}

void TellUnreadableLanguage(const std::string& language) {
  // In the language still in force, the file's name on a line of its own.
  const std::string text =
      MessageOr(29, "This language file could not be read or holds no entry; the texts stay as they are:");
  plat::MsgBox(text + "\r\n" + language + ".txt", plat::vbExclamation, Message(7));
}
