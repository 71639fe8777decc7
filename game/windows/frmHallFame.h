// The hall-of-fame window: the ten places of one ranking. In entry mode it
// shows the ranking of the game just won with the new record in its place
// and takes the player's name; in view mode the player picks a board from
// the descriptions of the Layouts folders' files.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "rules/Flag.h"
#include "stored/ModHallFame.h"

class frmHallFame : public plat::Form {
 public:
  frmHallFame();

  // ---- the ten rows, told apart by the index 0-9
  plat::ControlArray<plat::Label> lblNRanking{this, "lblNRanking"};
  plat::ControlArray<plat::Label> lblHFPlayerName{this, "lblHFPlayerName"};
  plat::ControlArray<plat::Label> lblHFTime{this, "lblHFTime"};
  plat::ControlArray<plat::Label> lblHFMalus{this, "lblHFMalus"};
  plat::ControlArray<plat::Label> lblHlFDate{this, "lblHlFDate"};

  // ---- frames and headings
  plat::Shape Shape1{this, "Shape1"};
  plat::Shape Shape2{this, "Shape2"};
  plat::Line Line1{this, "Line1"};
  plat::Line Line2{this, "Line2"};
  plat::Label lblHallFameInfoRanking{this, "lblHallFameInfoRanking"};
  plat::Label lblHallFameInfoPlayerName{this, "lblHallFameInfoPlayerName"};
  plat::Label lblHallFameInfoTime{this, "lblHallFameInfoTime"};
  plat::Label lblHallFameMalus{this, "lblHallFameMalus"};
  plat::Label lblHallFameDate{this, "lblHallFameDate"};

  // ---- name entry (entry mode)
  plat::Label lblHallFameInputPlayerName{this, "lblHallFameInputPlayerName"};
  plat::TextBox txtHallFamePlayerName{this, "txtHallFamePlayerName"};
  plat::Line Line3{this, "Line3"};
  plat::Line Line4{this, "Line4"};
  plat::Line Line5{this, "Line5"};
  plat::Line Line6{this, "Line6"};
  plat::Line Line7{this, "Line7"};

  // ---- board choice (view mode)
  plat::Label lblHFSelectBoard{this, "lblHFSelectBoard"};
  plat::ComboBox cboHF{this, "cboHF"};
  // Never filled: the boards come from LayoutFileNames, which lists the
  // player's folder too.
  plat::FileListBox File1{this, "File1"};

  plat::CommandButton cmdHallFameErase{this, "cmdHallFameErase"};
  plat::CommandButton cmdHallFameOk{this, "cmdHallFameOk"};

  // ---- form variables
  // Row of the new record in entry mode.
  int16_t newRecordPos = 0;
  // What each row shows, the new record included; free places are hidden
  // rows. The save writes these stored numbers, never the shown texts.
  HallFameRanking rowEntries;

  // ---- events
  void Form_Load() override;
  void Form_Paint() override;
  void cboHF_Click();
  void txtHallFamePlayerName_Change();
  void cmdHallFameOk_Click();
  void cmdHallFameErase_Click();

  // Fills cboHF with the descriptions of the Layouts folders' files.
  void FillBoardCombo();
  // Entry mode: name prompt, box and frame shown, board choice hidden; view
  // mode the other way round.
  void ShowEntryControls(bool entry);
  // The row's four labels show an entry (or hide for a free place).
  void ShowRow(int row, const HallFameEntry& entry);
  // Row of the new record: green, opaque, with the name as it is typed.
  void ShowNewRecordRow(int row, const HallFameEntry& record);

 private:
  void DesignWindow();
  void DesignRows();
  void DesignHeadings();
  void DesignNameEntry();
  void DesignBoardChoice();
  void DesignButtons();
};

// Characters a player name may not hold: the separators of a record, the
// brackets of a section line, line breaks and NUL.
extern const std::string kRefusedNameChars;
// The name without refused characters, at most 10 characters long.
std::string CleanPlayerName(const std::string& name);

// The window as the program opens it: built afresh at every load.
frmHallFame& HallFameWindow();
bool HallFameWindowLoaded();
