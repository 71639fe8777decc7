// Placeholders so the program links while FrmMain.cpp is being written.
// Each line goes as soon as FrmMain.cpp defines the handler; the file goes
// when it is empty.
#include "core/FrmMain.h"

void FrmMain::mnuMMemory_Click(int) {}
