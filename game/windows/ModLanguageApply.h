// A language file applied to a window: the message table and the captions
// of its controls.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"

// Reads the language file and applies it to the window whose name is
// windowName ("FrmMain", "frmHallFame"): rebuilds messageTable and sets the
// captions its lines give. A file that cannot be read, or that holds no
// entry, changes nothing, not even the message table (false); a line that
// breaks the format is skipped.
bool ApplyLanguage(plat::Form& window, const std::string& windowName, const std::string& language);
// The same for the text of a language file.
void ApplyLanguageText(plat::Form& window, const std::string& windowName, const std::string& text);
// Tells the player that the language file cannot be used and the texts stay
// as they are (at start-up, and when the player picks that language).
void TellUnreadableLanguage(const std::string& language);

// Sets the caption of the first control of the window with that name
// (letter case counts) and, when indexed is true, that index. Only controls
// that show a caption take it: labels, buttons, check boxes and menu items;
// the items of the menus built from folders keep their file names and the
// date-format items their formats.
void SetControlCaption(plat::Form& window, const std::string& name, const std::string& caption, Flag indexed,
                       int16_t index);
