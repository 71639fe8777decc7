#include "windows/frmLoadLays.h"

#include <memory>

#include "platform/files.h"
#include "rules/ModBoard.h"
#include "rules/ModDesigner.h"
#include "rules/ModLayout.h"
#include "rules/ModRules.h"
#include "stored/ModEditions.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModLanguageApply.h"
#include "windows/ModMainWindow.h"
#include "windows/ModSaveReports.h"
#include "windows/ModSkin.h"

namespace {

constexpr plat::COLORREF kListBack = plat::RGB(255, 192, 128);
constexpr plat::COLORREF kPreviewBack = plat::RGB(0, 128, 0);
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
constexpr plat::COLORREF kPink = plat::RGB(255, 128, 255);
// Every label is one line high, every button as high as the others.
constexpr int kLabelHeightTw = 255;
constexpr int kButtonHeightTw = 435;

// Where a control of the window goes, in twips, and what it says.
struct Place {
  int leftTw;
  int topTw;
  int widthTw;
  const char* caption;
};

// The preview's place in both designs; its height is the design's.
constexpr Place kPreview{3900, 180, 3195, ""};

// The two designs of the window differ only in these places.
struct ChooserDesign {
  const char* caption;
  int widthTw, heightTw;
  int previewHeightTw;
  Place check, checkLabel, play, cancel, edit, newDesign, view;
  bool editAndNew;  // enabled and inside the window
  bool viewEnabled;
  Place tilesCaption, tiles, freeCaption, freeTiles;
  bool favourites;
  int bottomTw;  // of the lowest control the player sees
};

const ChooserDesign kThemedDesign = {
    "Selezione Tipo Disegno", 7365, 3930, 2415,
    {3900, 2820, 225, ""}, {4140, 2820, 2955, "Seleccione con el fondo actual"},
    {3900, 3420, 1575, "Jugar este."}, {5640, 3420, 1335, "Esci"},
    {3840, 4920, 975, "Crea"}, {6000, 4200, 975, "Nuovo"}, {4320, 4320, 975, "Ver >>"},
    false, true,
    {120, 3525, 1620, "N\xBA de Fichas:"}, {1800, 3525, 420, "999"},
    {2280, 3525, 840, "Fichas Libres:"}, {3120, 3525, 420, "999"},
    false, 3420 + kButtonHeightTw};

const ChooserDesign kBaseDesign = {
    "Seleccion de Dise\xF1os", 7365, 6405, 2295,
    {3900, 2520, 225, ""}, {4140, 2520, 2955, "Seleccione con el fondo actual"},
    {3900, 2820, 1575, "Jugar este."}, {6060, 3300, 975, "Cancele"},
    {3900, 3300, 975, "Edite"}, {4980, 3300, 975, "Nuevo"}, {5520, 2820, 1575, "Ver >>"},
    true, false,
    {120, 3480, 1200, "N\xBA de Fichas:"}, {1380, 3480, 420, "999"},
    {1800, 3480, 1320, "Fichas Libres:"}, {3120, 3480, 420, "999"},
    true, 4020 + 2205};

// A transparent label of one line.
void PlaceLabel(plat::Label& label, const Place& place, plat::COLORREF color, bool bold) {
  plat::Font font;
  font.bold = bold;
  plat::DesignLabel(label, place.leftTw, place.topTw, place.widthTw, kLabelHeightTw, font, color, place.caption);
}

void PlaceButton(plat::CommandButton& button, const Place& place, bool enabled) {
  button.MoveTwips(place.leftTw, place.topTw, place.widthTw, kButtonHeightTw);
  button.SetCaption(place.caption);
  button.SetEnabled(enabled);
}

// The floor on layer 0 and no tile on layers 1-5.
void EmptyPreviewGrid() {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) {
      previewGrid[c][r][0] = -1;
      for (int l = 1; l <= kTopLayer; ++l) previewGrid[c][r][l] = 0;
    }
}

// The preview is 3195 twips wide and as high as the design says; its two
// buffers take exactly its size.
void DesignChooser(frmLoadLays& w, const ChooserDesign& d) {
  w.SetCaption(d.caption);
  w.SetSizeTwips(d.widthTw, d.heightTw);
  w.lstDescriptionFile.MoveTwips(120, 180, 3375, 3180);
  w.lstDescriptionFile.SetSorted(true);
  w.lstDescriptionFile.SetBackColor(kListBack);
  for (plat::PictureBox* box : {&w.PicMainPrev, &w.PicWorkPrev, &w.PicCleanPrev}) {
    box->MoveTwips(kPreview.leftTw, kPreview.topTw, kPreview.widthTw, d.previewHeightTw);
    box->SetBorderStyle(0);
    box->SetAutoRedraw(true);
    box->SetBackColor(kPreviewBack);
  }
  w.PicWorkPrev.SetVisible(false);
  w.PicCleanPrev.SetVisible(false);
  w.chkPrevSelectBackGND.MoveTwips(d.check.leftTw, d.check.topTw, d.check.widthTw, kLabelHeightTw);
  w.chkPrevSelectBackGND.SetValue(plat::vbChecked);
  PlaceLabel(w.lblPrevSelectBackGND, d.checkLabel, kWhite, false);
  PlaceButton(w.cmdPlayPrev, d.play, true);
  PlaceButton(w.cmdCancelPrev, d.cancel, true);
  PlaceButton(w.cmdEditPrev, d.edit, d.editAndNew);
  PlaceButton(w.cmdNewPrev, d.newDesign, d.editAndNew);
  PlaceButton(w.cmdViewPrev, d.view, d.viewEnabled);
  PlaceLabel(w.lblCapNumPrevTiles, d.tilesCaption, kWhite, true);
  PlaceLabel(w.lblNumPrevTiles, d.tiles, kPink, false);
  PlaceLabel(w.lblCapFreePrevTiles, d.freeCaption, kWhite, true);
  PlaceLabel(w.lblFreePrevTiles, d.freeTiles, kPink, false);
  w.lstFavoritesLayouts.MoveTwips(120, 4020, 3435, 2205);
  PlaceLabel(w.lblCapPrevFav01, {3660, 4020, 3435, "<< Favoritos"}, kWhite, true);
  PlaceLabel(w.lblCapPrevFav02,
             {3660, 4380, 3435,
              "Esta es la lista de dise\xF1os que aparece en el men\xFA. Puede agregar tableros arrastrando desde "
              "arriba y soltando. Borre para hacer otros nuevos"},
             kWhite, false);
  w.lblCapPrevFav02.SetHeight(plat::Tw(1800));
  w.lblCapPrevFav02.SetWordWrap(true);
  w.lblCapPrevFav01.SetVisible(d.favourites);
  w.lblCapPrevFav02.SetVisible(d.favourites);
  // The inner area holds the lowest control the player sees, with a
  // margin, whatever the height of this layer's title bar.
  int frame = w.Height() - w.ScaleHeight();
  w.SetSize(w.Width(), plat::Tw(d.bottomTw + 120) + frame);
}

std::unique_ptr<plat::FormRef<frmLoadLays>>& WindowSlot() {
  static std::unique_ptr<plat::FormRef<frmLoadLays>> window;
  return window;
}

}  // namespace

frmLoadLays& LoadLaysWindow() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<plat::FormRef<frmLoadLays>>();
  return WindowSlot()->Get();
}

frmLoadLays::frmLoadLays() {
  SetBorderStyle(plat::BorderStyle::FixedSingle);
  SetControlBox(false);
  SetMovable(false);
  SetShowInTaskbar(false);
  SetCentered(true);
  DesignChooser(*this, IsThemedEdition() ? kThemedDesign : kBaseDesign);
  File1.SetVisible(false);

  lstDescriptionFile.Click = [this] { lstDescriptionFile_Click(); };
  chkPrevSelectBackGND.Click = [this] { chkPrevSelectBackGND_Click(); };
  cmdPlayPrev.Click = [this] { cmdPlayPrev_Click(); };
  cmdEditPrev.Click = [this] { cmdEditPrev_Click(); };
  cmdNewPrev.Click = [this] { cmdNewPrev_Click(); };
  cmdCancelPrev.Click = [this] { cmdCancelPrev_Click(); };
}

// ---------------------------------------------------------------- load and paint

void frmLoadLays::Form_Load() {
  ApplyLanguage(*this, "frmLoadLays", parameters.language);
  previewBuffers = PreviewBuffers{&PicMainPrev, &PicWorkPrev, &PicCleanPrev};
  // Any other way out of the window than its buttons is a cancel.
  layoutChoice = 3;

  loadingCheck = kTrue;
  chkPrevSelectBackGND.SetValue(parameters.previewOnBackground == kTrue ? plat::vbChecked : plat::vbUnchecked);
  loadingCheck = kFalse;

  EmptyPreviewGrid();

  loadingList = kTrue;
  FillList();
  if (lstDescriptionFile.ListCount() == 0) {
    // Nothing to play or edit: the list stays inert.
    cmdPlayPrev.SetEnabled(false);
    cmdEditPrev.SetEnabled(false);
    std::string title = plat::ProgramName();
    size_t dot = title.rfind('.');
    if (dot != std::string::npos) title = title.substr(0, dot);
    plat::MsgBox("No Path layout found", plat::vbCritical, title);
    return;
  }
  ShowLayoutPreview(lstDescriptionFile.List(0));
  lstDescriptionFile.SetListIndex(0);
  loadingList = kFalse;
}

// One entry per layout file whose description can be read, the program's
// and the player's own; the list keeps itself in alphabetical order.
void frmLoadLays::FillList() {
  for (const std::string& file : LayoutFileNames()) {
    std::string description;
    if (ReadLayoutDescription(LayoutFilePath(file), description)) lstDescriptionFile.AddItem(description);
  }
}

void frmLoadLays::Form_Paint() { PaintSkinWhole(*this, SpritesWindow().PicSkin); }

void frmLoadLays::Form_Unload(bool&) { previewBuffers = PreviewBuffers{}; }

// ---------------------------------------------------------------- preview

std::string frmLoadLays::FileWithDescription(const std::string& description) {
  for (const std::string& file : LayoutFileNames()) {
    std::string text;
    if (ReadLayoutDescription(LayoutFilePath(file), text) && text == description) return file;
  }
  return {};
}

void frmLoadLays::ShowLayoutPreview(const std::string& description) {
  std::string file = FileWithDescription(description);
  if (file.empty()) return;
  previewFile = file;
  // A file that breaks the format shows as an empty board.
  if (!ReadLayoutPreview(LayoutFilePath(file), previewGrid)) EmptyPreviewGrid();
  DrawLayoutPreview();
  PicMainPrev.Refresh();
}

void frmLoadLays::DrawLayoutPreview() {
  const std::string background = chkPrevSelectBackGND.Value() != plat::vbUnchecked
                                     ? "\\BackGrounds\\PREV" + parameters.backgroundName + ".jpg"
                                     : std::string("\\BackGrounds\\Blank.bmp");
  // Without its picture the preview shows its plain green.
  if (!PicCleanPrev.LoadPicture(plat::ProgramPath(background))) {
    PicCleanPrev.SetPicture(nullptr);
    PicCleanPrev.Cls();
  }
  ClearPreviewBuffer();
  previewTileCount = 0;
  previewFreeCount = 0;
  for (int layer = 1; layer <= kTopLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      if (previewGrid[cell.col][cell.row][layer] != 1) continue;
      plat::POINT face = PreviewFaceCorner(cell.col, cell.row, layer);
      DrawPreviewTile(face.x, face.y, layer, kPreviewFaceHeight, kPreviewFaceWidth, kPreviewBodyHeight,
                      kPreviewBodyWidth, kPreviewDepth);
      ++previewTileCount;
      if (IsTileFree(cell.col, cell.row, static_cast<int16_t>(layer), previewGrid)) ++previewFreeCount;
    }
  }
  CopyPreviewToScreen();
  lblNumPrevTiles.SetCaption(std::to_string(previewTileCount));
  lblFreePrevTiles.SetCaption(std::to_string(previewFreeCount));
}

std::string frmLoadLays::ReadableSelectedFile() {
  std::string file = FileWithDescription(lstDescriptionFile.Text());
  if (!file.empty() && IsLayoutFileReadable(LayoutFilePath(file))) return file;
  ShowLayoutReadError(file.empty() ? previewFile : file);
  return {};
}

void frmLoadLays::TakeLayoutFile(const std::string& file) {
  parameters.layoutFile = file;
  parameters.layoutName = lstDescriptionFile.Text();
}

// ---------------------------------------------------------------- handlers

void frmLoadLays::lstDescriptionFile_Click() {
  if (loadingList == kTrue) return;
  ShowLayoutPreview(lstDescriptionFile.Text());
}

void frmLoadLays::chkPrevSelectBackGND_Click() {
  if (loadingCheck == kTrue) return;
  parameters.previewOnBackground = ToFlag(chkPrevSelectBackGND.Value() != plat::vbUnchecked);
  SaveParametersTellingFailure();
  ShowLayoutPreview(lstDescriptionFile.Text());
}

// The design menu loads and deals the chosen file; only a deal that
// succeeds changes the board, the hit areas and the stored settings. A file
// that cannot be read or holds no tile is not played, and what ran goes on.
void frmLoadLays::cmdPlayPrev_Click() {
  std::string file = ReadableSelectedFile();
  if (!file.empty() && previewTileCount == 0) ShowLayoutReadError(file);
  if (file.empty() || previewTileCount == 0) {
    cmdCancelPrev_Click();
    return;
  }
  TakeLayoutFile(file);
  layoutChoice = 0;
  Unload();
}

void frmLoadLays::TakePreviewAsBoard() {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) {
      for (int l = 1; l <= kTopLayer; ++l) boardGrid[c][r][l] = previewGrid[c][r][l];
      boardGrid[c][r][0] = -1;
    }
  MainWindow().imgTile.UnloadAbove(0);
}

// A file that cannot be read is not edited: an empty design under its name
// would replace it at the first save.
void frmLoadLays::cmdEditPrev_Click() {
  const std::string file = ReadableSelectedFile();
  if (file.empty()) {
    cmdCancelPrev_Click();
    return;
  }
  FrmMain& frm = MainWindow();
  TakePreviewAsBoard();
  TakeLayoutFile(file);
  layoutChoice = 1;
  frm.txtDescLayout.SetText(parameters.layoutName);
  frm.txtDescLayout.SetVisible(true);
  tileCount = previewTileCount;
  neededTiles = NeededTilesFor(tileCount);
  frm.lblCountTiles.SetCaption(std::to_string(tileCount));
  paintTally = previewFreeCount;
  frm.lblNeededTiles.SetCaption(std::to_string(neededTiles));
  Unload();
}

void frmLoadLays::cmdNewPrev_Click() {
  FrmMain& frm = MainWindow();
  ResetBoard();
  frm.imgTile.UnloadAbove(0);
  tileCount = 0;
  frm.lblCountTiles.SetCaption("0");
  paintTally = 0;
  frm.lblFreeTiles.SetCaption("0");
  layoutChoice = 2;
  parameters.layoutName = kNewDesignName;
  frm.txtDescLayout.SetText(parameters.layoutName);
  frm.txtDescLayout.SetVisible(true);
  Unload();
}

void frmLoadLays::cmdCancelPrev_Click() {
  layoutChoice = 3;
  Unload();
}
