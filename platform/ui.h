// The windowing layer the game is written against: forms with controls,
// events, timers, menus, message boxes and the one event loop.
//
// A window is a class deriving from plat::Form. Its controls are members
// built with the form as parent (or a picture box, for controls inside it),
// in creation order, which is their z-order; the constructor plays the part
// of the form designer. Handlers are lambdas assigned to the controls'
// events, or the form's virtual Form_* methods:
//
//   class FrmHello : public plat::Form {
//    public:
//     plat::Label lblTime{this, "lblTime"};
//     plat::CommandButton cmdOk{this, "cmdOk"};
//     plat::Timer tmrClock{this, "tmrClock"};
//     int seconds = 0;
//
//     FrmHello() {
//       SetCaption("Hello");
//       SetSizeTwips(4800, 2400);               // outer size, 15 twips a pixel
//       lblTime.Move(12, 12, 200, 16);          // pixels of the inner area
//       lblTime.SetCaption("00:00");
//       cmdOk.MoveTwips(1800, 1200, 1215, 375);
//       cmdOk.SetCaption("OK");
//       cmdOk.SetDefault(true);                 // Enter clicks it
//       tmrClock.SetInterval(1000);
//       tmrClock.SetEnabled(false);             // as in the form design
//       cmdOk.Click = [this] { Unload(); };
//       tmrClock.Tick = [this] { lblTime.SetCaption(std::to_string(++seconds)); };
//     }
//     void Form_Load() override { tmrClock.SetEnabled(true); }
//     void Form_Paint() override { /* draw on hDC() with the gdi.h calls */ }
//   };
//
//   int main() {
//     plat::FormRef<FrmHello> frmHello;         // fresh controls at each load
//     return plat::RunProgram([&] { frmHello->Show(); });
//   }
//
// Control arrays: plat::ControlArray<plat::Image> imgTile{this, "imgTile"};
// imgTile.Create(0) is the design-time element; imgTile.Load(i) adds a
// hidden copy of it at run time, imgTile.Unload(i) removes one; the array's
// handlers get the index: imgTile.Click = [this](int i) { ... }.
// Menus: plat::MenuItem mnuGame{this, "mnuGame"}; then
// plat::ControlArray<plat::MenuItem> mnuMGame{&mnuGame, "mnuMGame"} with
// one Click(index) for its items; a caption "-" is a separator.
//
// Modal windows: frm.ShowModal() returns when the window unloads or hides.
// plat::MsgBox and plat::ShowSaveDialog are modal too; timers keep ticking
// in all of them and in DoEvents(). plat::End() leaves the program from any
// depth. Tests drive all of it without a window through plat::Headless
// (ui_headless.h).
#pragma once

#include "platform/gdi.h"
#include "platform/picture.h"
#include "platform/ui_app.h"
#include "platform/ui_controls.h"
#include "platform/ui_dialogs.h"
#include "platform/ui_system.h"
#include "platform/ui_window.h"
