// What a build does from its entry point until its main window is open.
// The start-up window that later checks the display sets up the skin and the
// settings first; until it exists the main window opens directly.
#pragma once

class FrmMain;

// Chooses the build's edition values, loads the skin picture that every
// window tiles and makes the main window in the edition's design.
FrmMain& PrepareEdition(int editionIndex);
// Prepares the edition and shows its main window modally; returns when the
// window closes.
void RunEdition(int editionIndex);
