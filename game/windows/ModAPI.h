// Small window services of the start-up and the exit.
#pragma once
#include <string>

#include "platform/ui.h"

// Takes Close and the separator above it off the window's system menu, and
// sends the window system's close request (the real window's close box) to
// this window as a close command, which the main window turns into its exit.
void RemoveSystemMenuClose(plat::HWND window);

// Hide and show the desktop's taskbar through the display services.
void HideTaskbar();
void ShowTaskbar();

// The path of an existing file as the music player may open it, or "" when
// the file does not exist. Paths here have no short form; they stay as given.
std::string GetShortPath(const std::string& path);

// Installs these services into the main window's hooks (start-up).
void InstallWindowServices();
