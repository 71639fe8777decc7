// The values that set one of the ten builds of the game apart. Every build
// links the same code; its entry point picks its record before the main
// window opens.
#pragma once
#include <string>

// Version of every build; the base edition shows it in its caption.
constexpr int kProgramMajorVersion = 2;
constexpr int kProgramMinorVersion = 1;

struct EditionValues {
  // File name of the executable; the launcher starts the themed builds by it.
  std::string executableName;
  // First part of the main window's caption (empty in the base edition,
  // whose caption is built from the version).
  std::string windowTitle;
  // Joined directly behind windowTitle: a run of blanks, then the credit.
  std::string creditsLine;
  // Written into the settings' tile-set name at every start, in memory only;
  // empty in the base edition, which keeps the stored name.
  std::string startTileSet;
  std::string parameterFileName;
  // Stored with its leading backslash.
  std::string hallFameFileName;
  // The nine themed editions: borderless window without menu bar, a first
  // game dealt at start, no designer.
  bool themed = true;
};

constexpr int kEditionCount = 10;
// Index of the base edition in the table.
constexpr int kBaseEdition = 9;

// The ten builds, themed editions first, the base edition last.
const EditionValues& EditionAt(int index);
// The running build's record.
extern const EditionValues* edition;
// Chooses the running build and points the parameter and hall-of-fame files
// at its names. Out-of-range indexes choose the base edition.
void SelectEdition(int index);

bool IsThemedEdition();
// The main window's caption: the title immediately followed by the credits
// line, or "KorvaneFX v2.1" in the base edition.
std::string MainWindowCaption();
