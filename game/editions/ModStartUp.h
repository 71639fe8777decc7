// What a build does from its entry point until its main window is open:
// the edition's values, the services the windows call, then the start-up
// window, which checks the display and opens the main window.
#pragma once

class FrmMain;

// Chooses the build's edition values, loads the skin picture that every
// window tiles and makes the main window in the edition's design (for
// tools and tests that open the main window without the start-up window).
FrmMain& PrepareEdition(int editionIndex);
// Chooses the edition, installs the services and runs the start-up window;
// returns when the windows have closed.
void RunEdition(int editionIndex);
