/*
 * Builds and runs the window that shows one ranking of ten places, either to take the name for a
 * new record or to browse the boards. The constructor lays out the controls and then wires their
 * events; Form_Load reads enteringNewRecord to choose the mode. In entry mode the name box feeds
 * the new record's row through its Change event until Ok saves. In view mode each choice in the
 * board list shows that board's ranking. ShowRow keeps rowEntries in step with the labels, and
 * both Ok and erase clear enteringNewRecord before the window closes.
 */
#include "windows/frmHallFame.h"

#include <memory>

#include "rules/ModBoard.h"
#include "rules/ModLayout.h"
#include "stored/ModLanguage.h"
#include "stored/ModParams.h"
#include "windows/frmPrevHallFame.h"
#include "windows/FrmSprites.h"
#include "windows/ModHallFameShow.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModSkin.h"

// The length is given because the last of the eight characters is NUL. Without it the string would
// end before the NUL, and a name could then hold one.
const std::string kRefusedNameChars("@#*[]\r\n\0", 8);

namespace {

constexpr int kNameLength = 10;
// Row i starts at 1380 + 360 * i. The tenth starts at 4620 and ends at 4875, just inside the table
// frame, whose lower edge is at 900 + 4020 = 4920. A larger step or another row would run over the
// frame.
constexpr int kRowTopTw = 1380;
constexpr int kRowStepTw = 360;
constexpr int kRowHeightTw = 255;
constexpr int kTableLeftTw = 420;
constexpr int kTableWidthTw = 5220;
// In pixels, unlike the twip measures above, so it has to go through ToTwips before it is added to
// or taken from them.
constexpr int kTableBorderPx = 2;

constexpr plat::COLORREF kInk = 0x00000000;
constexpr plat::COLORREF kWhite = 0x00FFFFFF;
// A COLORREF keeps red in its lowest byte, so 0x80 here is a half-bright red and not a blue.
constexpr plat::COLORREF kDarkRed = 0x00000080;
constexpr plat::COLORREF kNewRecordGreen = 0x0000FF00;  // red 0, green 255, blue 0

plat::Font RowFont(bool bold) {
  plat::Font font;
  font.size = 8.25;
  font.bold = bold;
  return font;
}

void DesignLabel(plat::Label& label, int leftTw, int topTw, int widthTw, int heightTw, const std::string& caption,
                 bool bold = true) {
  plat::DesignLabel(label, leftTw, topTw, widthTw, heightTw, RowFont(bold), kInk, caption);
}

// DesignLabel sets the black ink, so the heading's own colours have to come after it. At 1020 +
// 255 = 1275 the heading ends above the underline at 1320.
void DesignHeading(plat::Label& label, int leftTw, int widthTw, const std::string& caption) {
  DesignLabel(label, leftTw, 1020, widthTw, kRowHeightTw, caption);
  label.SetBackStyle(plat::BackStyle::Opaque);
  label.SetBackColor(kDarkRed);
  label.SetForeColor(kWhite);
}

void DesignLine(plat::Line& line, int x1Tw, int y1Tw, int x2Tw, int y2Tw) {
  line.SetPoints(plat::Tw(x1Tw), plat::Tw(y1Tw), plat::Tw(x2Tw), plat::Tw(y2Tw));
  line.SetBorderColor(kInk);
}

// The holder is created at the first call, so it does not depend on the order in which other files
// set up their globals. It stays empty until HallFameWindow fills it.
std::unique_ptr<plat::FormRef<frmHallFame>>& WindowSlot() {
  static std::unique_ptr<plat::FormRef<frmHallFame>> window;
  return window;
}

}  // namespace

// Refused characters go first and the cut comes second, so they use up none of the ten places:
// "AB@CDEFGHIJK" becomes "ABCDEFGHIJK" and then "ABCDEFGHIJ". The length counts bytes. Cleaning a
// clean name changes nothing, which the name box's Change handler relies on.
std::string CleanPlayerName(const std::string& name) {
  std::string clean;
  for (char c : name)
    if (kRefusedNameChars.find(c) == std::string::npos) clean += c;
  if (clean.size() > kNameLength) clean.resize(kNameLength);
  return clean;
}

frmHallFame& HallFameWindow() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<plat::FormRef<frmHallFame>>();
  return WindowSlot()->Get();
}

// Looks at the slot before using it, so asking the question neither creates the holder nor follows
// a null pointer.
bool HallFameWindowLoaded() { return WindowSlot() && WindowSlot()->IsLoaded(); }

// ---------------------------------------------------------------- design

frmHallFame::frmHallFame() {
  DesignWindow();
  DesignHeadings();
  DesignRows();
  DesignNameEntry();
  DesignBoardChoice();
  DesignButtons();
  // Every row starts as a free place, so rowEntries holds no made-up record before a ranking is
  // shown.
  rowEntries.fill(FreeHallFamePlace());

  // Wired after the design steps, so setting up the controls cannot run a handler on a half-built
  // window.
  cboHF.Click = [this] { cboHF_Click(); };
  txtHallFamePlayerName.Change = [this] { txtHallFamePlayerName_Change(); };
  cmdHallFameOk.Click = [this] { cmdHallFameOk_Click(); };
  cmdHallFameErase.Click = [this] { cmdHallFameErase_Click(); };
}

void frmHallFame::DesignWindow() {
  SetCaption("Hall of Fame");
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetShowInTaskbar(false);
  SetSizeTwips(8160, 5370);
  SetCentered(true);

  // The table, the window's inner frame, the headings' underline and the
  // divider between the table and the buttons. The underline ends on the
  // table's right border and the divider starts there and runs to the
  // window's frame, so neither stands past or apart from the frames.
  int innerWidth = plat::ToTwips(ScaleWidth());
  int innerHeight = plat::ToTwips(ScaleHeight());
  Shape1.MoveTwips(kTableLeftTw, 900, kTableWidthTw, 4020);
  Shape1.SetBorderColor(kInk);
  Shape1.SetBorderWidth(kTableBorderPx);
  Shape2.MoveTwips(60, 60, innerWidth - 120, innerHeight - 120);
  Shape2.SetBorderColor(kInk);
  // The left edge of the table's right border: 420 + 5220 = 5640, less the border's two pixels. At
  // 15 twips a pixel that is 5610.
  const int tableBorderTw = kTableLeftTw + kTableWidthTw - plat::ToTwips(kTableBorderPx);
  DesignLine(Line1, kTableLeftTw, 1320, tableBorderTw, 1320);
  // Ends at innerWidth - 60, which is where the right side of Shape2 lies.
  DesignLine(Line2, tableBorderTw, 3780, innerWidth - 60, 3780);
}

void frmHallFame::DesignHeadings() {
  DesignHeading(lblHallFameInfoRanking, 480, 795, "Ranking");
  DesignHeading(lblHallFameInfoPlayerName, 1320, 1155, "Jugador..Nombre");
  DesignHeading(lblHallFameInfoTime, 2520, 735, "Tiempo");
  DesignHeading(lblHallFameMalus, 3300, 735, "Malus");
  DesignHeading(lblHallFameDate, 4380, 1155, "Fecha");
}

void frmHallFame::DesignRows() {
  for (int i = 0; i < kHallFamePlaces; ++i) {
    int top = kRowTopTw + kRowStepTw * i;
    DesignLabel(lblNRanking.Create(i), 540, top, 255, kRowHeightTw, std::to_string(i + 1));
    DesignLabel(lblHFPlayerName.Create(i), 1320, top, 1155, kRowHeightTw, "Player1");
    DesignLabel(lblHFTime.Create(i), 2520, top, 735, kRowHeightTw, "00:00", false);
    lblHFTime(i).SetAlignment(plat::Alignment::Right);
    DesignLabel(lblHFMalus.Create(i), 3300, top, 735, kRowHeightTw, "00:00", false);
    lblHFMalus(i).SetAlignment(plat::Alignment::Right);
    DesignLabel(lblHlFDate.Create(i), 4380, top, 1155, kRowHeightTw, "11/7/2003", false);
    // Only the record's four labels are hidden; the rank number stays visible even beside a free
    // place.
    lblHFPlayerName(i).SetVisible(false);
    lblHFTime(i).SetVisible(false);
    lblHFMalus(i).SetVisible(false);
    lblHlFDate(i).SetVisible(false);
  }
}

void frmHallFame::DesignNameEntry() {
  DesignLabel(lblHallFameInputPlayerName, 6060, 360, 1395, kRowHeightTw, "Nombre..Jugador");
  txtHallFamePlayerName.MoveTwips(6060, 780, 1380, 315);
  txtHallFamePlayerName.SetMaxLength(kNameLength);
  // These two limits act on typing. Text set by the program is cleaned in
  // txtHallFamePlayerName_Change.
  txtHallFamePlayerName.SetRefuseChars(kRefusedNameChars);
  // The frame's top edge stays open where the prompt stands.
  DesignLine(Line3, 5760, 480, 6000, 480);
  DesignLine(Line4, 7500, 480, 7680, 480);
  DesignLine(Line5, 5760, 480, 5760, 1320);
  DesignLine(Line6, 7680, 480, 7680, 1320);
  DesignLine(Line7, 5760, 1320, 7680, 1320);
}

void frmHallFame::DesignBoardChoice() {
  DesignLabel(lblHFSelectBoard, 420, 450, 1815, kRowHeightTw, "Seleccione un Tablero");
  cboHF.MoveTwips(2280, 420, 3315, 315);
  // Unsorted, so the boards keep the order in which LayoutFileNames gives them.
  cboHF.SetSorted(false);
  File1.SetVisible(false);
}

void frmHallFame::DesignButtons() {
  cmdHallFameErase.MoveTwips(5820, 3960, 2055, 405);
  cmdHallFameErase.SetCaption("Borrar Puntuaciones");
  cmdHallFameOk.MoveTwips(6240, 4500, 1215, 405);
  cmdHallFameOk.SetCaption("Ok");
  cmdHallFameOk.SetDefault(true);
}

// ---------------------------------------------------------------- events

void frmHallFame::Form_Load() {
  // Comes before any row is filled, so a language line cannot replace the names and times shown
  // afterwards.
  ApplyLanguage(*this, "frmHallFame", parameters.language);
  if (enteringNewRecord) {
    if (PrevHallFameWindowLoaded()) PrevHallFameWindow().Unload();
    newRecordPos = NewRecordPosition(elapsedSeconds);
    ShowHallFame(hallFameSection(), kTrue, newRecordPos);
    ShowEntryControls(true);
    if (newRecordPos >= 0) {
      // The box is made visible first, by ShowEntryControls, because a hidden control cannot take
      // the focus.
      txtHallFamePlayerName.SetFocus();
    } else {
      // The ranking changed on disk since the game ended (another edition
      // sharing the file) and has no place left: the window only shows it.
      enteringNewRecord = kFalse;
      // Hides the entry controls one by one because ShowEntryControls(false) would also bring up
      // the board choice. With the flag cleared, Ok just closes the window.
      lblHallFameInputPlayerName.SetVisible(false);
      txtHallFamePlayerName.SetVisible(false);
      for (plat::Line* line : {&Line3, &Line4, &Line5, &Line6, &Line7}) line->SetVisible(false);
    }
  } else {
    ShowEntryControls(false);
    FillBoardCombo();
    // Choosing the first line raises cboHF_Click, which shows that board's ranking. With no boards
    // nothing is chosen and the rows stay hidden.
    if (cboHF.ListCount() > 0) cboHF.SetListIndex(0);
  }
}

void frmHallFame::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmHallFame::ShowEntryControls(bool entry) {
  lblHallFameInputPlayerName.SetVisible(entry);
  txtHallFamePlayerName.SetVisible(entry);
  for (plat::Line* line : {&Line3, &Line4, &Line5, &Line6, &Line7}) line->SetVisible(entry);
  lblHFSelectBoard.SetVisible(!entry);
  cboHF.SetVisible(!entry);
}

void frmHallFame::FillBoardCombo() {
  cboHF.Clear();
  for (const std::string& name : LayoutFileNames("*.*")) {
    std::string description;
    // A file that is no layout (fewer than two lines) offers no board.
    if (ReadLayoutDescription(LayoutFilePath(name), description)) cboHF.AddItem(description);
  }
}

void frmHallFame::cboHF_Click() {
  // The index is negative while no line is chosen, and then there is no board to look up.
  if (cboHF.ListIndex() < 0) return;
  // The ranking is found by the layout's description and not by its file name, so two files with
  // the same description share one ranking.
  ShowHallFame(MahjonggRankingSection(cboHF.Text()), kFalse, 0);
}

void frmHallFame::txtHallFamePlayerName_Change() {
  const std::string& text = txtHallFamePlayerName.Text();
  std::string clean = CleanPlayerName(text);
  // Text set by the program (a language line, say) obeys the same rules as typing.
  if (clean != text) {
    // Setting the clean text raises Change again, and that inner call updates the row. It stops
    // there, since the text is now clean. The return also keeps the old text reference from being
    // used after the change.
    txtHallFamePlayerName.SetText(clean);
    return;
  }
  // newRecordPos is -1 when the record has no place, so it must be checked before it is used as a
  // row index.
  if (newRecordPos >= 0 && newRecordPos < kHallFamePlaces) lblHFPlayerName(newRecordPos).SetCaption(clean);
}

void frmHallFame::cmdHallFameOk_Click() {
  if (!enteringNewRecord) {
    Unload();
    return;
  }
  // True for an empty name as well as for one made only of spaces. The window stays open and the
  // flag stays set, so the player can try again.
  if (txtHallFamePlayerName.Text().find_first_not_of(' ') == std::string::npos) {
    plat::MsgBox(Message(16), plat::vbExclamation, Message(7));
    return;
  }
  enteringNewRecord = kFalse;
  // A failed save is reported, but the window closes all the same and the record is not kept for
  // another try.
  if (!SaveHallFame()) ReportHallFameWriteFailure();
  Unload();
}

void frmHallFame::cmdHallFameErase_Click() {
  if (plat::MsgBox(Message(15), plat::vbYesNo | plat::vbQuestion, Message(7)) != plat::vbYes) return;
  bool written = true;
  if (enteringNewRecord) {
    enteringNewRecord = kFalse;
    // Empties the ranking of the game just played. SaveHallFame is not called on this path, so the
    // new record is dropped too.
    written = EraseHallFame(hallFameSection());
  } else if (cboHF.ListIndex() >= 0) {
    written = EraseHallFame(MahjonggRankingSection(cboHF.Text()));
  }
  if (!written) ReportHallFameWriteFailure();
  Unload();
}

// ---------------------------------------------------------------- rows

void frmHallFame::ShowRow(int row, const HallFameEntry& entry) {
  // Stored for a free place as well; otherwise an entry from the ranking shown before would remain
  // behind a hidden row.
  rowEntries[row] = entry;
  bool shown = !IsFreePlace(entry);
  if (shown) {
    lblHFPlayerName(row).SetCaption(entry.playerName);
    lblHFTime(row).SetCaption(HallFameTimeText(entry.seconds));
    lblHFMalus(row).SetCaption(HallFameTimeText(entry.malusSeconds));
    // Stored as it was shown when entered: a date is never re-read in the
    // other day/month order.
    lblHlFDate(row).SetCaption(entry.entryDate);
  }
  lblHFPlayerName(row).SetVisible(shown);
  lblHFTime(row).SetVisible(shown);
  lblHFMalus(row).SetVisible(shown);
  lblHlFDate(row).SetVisible(shown);
}

void frmHallFame::ShowNewRecordRow(int row, const HallFameEntry& record) {
  ShowRow(row, record);
  plat::Label& name = lblHFPlayerName(row);
  name.SetBackStyle(plat::BackStyle::Opaque);
  name.SetBackColor(kNewRecordGreen);
  name.SetForeColor(kInk);
  // Replaces the name that ShowRow has just set with what the box holds now, cleaned in the same
  // way as in the Change handler.
  name.SetCaption(CleanPlayerName(txtHallFamePlayerName.Text()));
}
