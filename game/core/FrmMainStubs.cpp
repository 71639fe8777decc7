// Placeholders so the program links while FrmMain.cpp is being written.
// Each line goes as soon as FrmMain.cpp defines the handler; the file goes
// when it is empty.
#include "core/FrmMain.h"

void FrmMain::lblToolMusic_Click(int) {}
void FrmMain::mnuMMemory_Click(int) {}
void FrmMain::mnuMView_Click(int) {}
void FrmMain::mnuMConfig_Click(int) {}
void FrmMain::mnuLevelMahjongg_Click(int) {}
void FrmMain::mnuMLanguageConfig_Click(int) {}
void FrmMain::mnuDateFormat_Click(int) {}
void FrmMain::mnuHighlight_Click(int) {}
void FrmMain::mnuMBackGround_Click(int) {}
void FrmMain::mnuMTiles_Click(int) {}
void FrmMain::mnuMMusic_Click(int) {}
void FrmMain::TmrMidi_Timer() {}
