// Placeholders so the program links while FrmMain.cpp is being written.
// Each line goes as soon as FrmMain.cpp defines the handler; the file goes
// when it is empty.
#include "core/FrmMain.h"

void FrmMain::PicMain_MouseDown(int, int, int, int) {}
void FrmMain::lblToolDessings_Click(int) {}
void FrmMain::mnuMDessing_Click(int) {}
void FrmMain::mnuMDessingExit_Click(int) {}
void FrmMain::mnuMMoveDessing_Click(int) {}
void FrmMain::tmrDoDessing_Timer() {}
void FrmMain::SetDesignerLabelsVisible(Flag) {}
void FrmMain::LeaveDesigner() {}
