// Connects the owner-drawn menus to the main window and holds the menu
// colour table.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"

// True while the designer rebuilds the main window's menus.
extern Flag menusOwnerDrawn;

// Chooses the background, attaches the window and registers the item
// pictures ("Nuevo" 101/102, "Salir" 103/104).
void SetupODMenus(plat::Form& form, plat::Image& image, Flag useSkin);
// The menu colour named by key (any letter case); 0 for an unknown key.
plat::COLORREF ODMenuColor(const std::string& key);
// Installs the set-up and the detach into the main window's hooks.
void InstallMenuHooks();
