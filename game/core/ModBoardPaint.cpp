/*
 * Draws the board and its small preview with masked block copies, and keeps the free-tile lists
 * and counts that belong to the picture. PaintPlayBoard compares the present inputs with those of
 * the last repaint and either restores its results or calls RepaintPlayBoard. That one clears the
 * work buffer, draws layer by layer in PaintOrder, collects the free tiles and copies the buffer
 * to the window. The preview uses separate buffers that are cleared, drawn and shown by calls in
 * that order.
 */
#include "core/ModBoardPaint.h"

#include <cstdio>
#include <initializer_list>
#include <tuple>

#include "core/FrmMain.h"
#include "core/FrmSprites.h"
#include "core/ModClassic.h"
#include "core/ModGame.h"
#include "core/ModRules.h"
#include "services/ModParams.h"

PreviewBuffers previewBuffers;
// The four lists run in parallel, one index per free tile. Slot 0 is a blank filler, so real
// entries start at 1.
std::vector<std::string> freeCodes(1);
std::vector<int16_t> freeCols(1);
std::vector<int16_t> freeRows(1);
std::vector<int16_t> freeLayers(1);

namespace {

using plat::BitBlt;
using plat::SRCAND;
using plat::SRCCOPY;
using plat::SRCPAINT;

// Letter of a code in upper case; 0 for an empty code.
char CodeLetter(const std::string& code) {
  if (code.empty()) return 0;
  char c = code[0];
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The digit in the second place, or 0 when there is none.
int CodeDigit(const std::string& code) {
  if (code.size() < 2 || code[1] < '0' || code[1] > '9') return 0;
  return code[1] - '0';
}

// Highest digit a suit letter carries; 0 for a letter that is no suit.
int SuitSize(char letter) {
  switch (letter) {
    case 'A':
    case 'V':
    case 'R':
      return 9;
    case 'S':
    case 'W':
    case 'F':
      return 4;
    case 'D':
      return 3;
    default:
      return 0;
  }
}

bool IsTileCode(char letter, int digit) { return digit >= 1 && digit <= SuitSize(letter); }

// Lists the cells along diagonals that run down and to the right, from the upper right corner to
// the lower left. A cell left of or below another thus comes later and is painted over it. With
// last column L and first row F the order begins (L,F), (L-1,F), (L,F+1). The layer stays 0;
// callers loop over layers themselves.
std::vector<BoardCell> BuildPaintOrder() {
  std::vector<BoardCell> cells;
  int startColumn = kLastAnchorColumn;
  int startRow = kFirstAnchorRow;
  for (;;) {
    int column = startColumn;
    bool endedByColumn = false;
    for (int row = startRow; row <= kLastAnchorRow; ++row) {
      // The column is raised before use, so the first pass, starting at the last column, adds no
      // cell.
      ++column;
      if (column > kLastAnchorColumn) {
        --startColumn;
        endedByColumn = true;
        break;
      }
      cells.push_back(BoardCell{static_cast<int16_t>(column), static_cast<int16_t>(row), 0});
    }
    // startColumn was already lowered at the break; lowering it again below would skip a diagonal.
    if (endedByColumn) continue;
    if (startColumn > 0) {
      --startColumn;
    } else if (startRow < kLastAnchorRow) {
      ++startRow;
    } else {
      break;
    }
  }
  return cells;
}

bool IsCell(const BoardCell& cell, int column, int row, int layer) {
  return cell.col == column && cell.row == row && cell.layer == layer;
}

// One rectangle of a tile body, given in the body's own coordinates: mask
// ANDed, then the layer's body ORed.
void DrawTileBodyPart(int left, int top, int layer, int bodyHeight, int bodyWidth, plat::RECT part) {
  int w = part.right - part.left, h = part.bottom - part.top;
  if (w <= 0 || h <= 0) return;
  plat::HDC work = WorkWindow().PicWork.hDC();
  plat::HDC shadow = SpritesWindow().PicShadow.hDC();
  int x = left + part.left, y = top + part.top;
  // The mask lies one body height below the bodies and is the same for each layer: the AND clears
  // the shape, the OR fills it. Bodies stand side by side from layer 1, so layer 3 starts at 2 *
  // bodyWidth.
  BitBlt(work, x, y, w, h, shadow, part.left, bodyHeight + part.top, SRCAND);
  BitBlt(work, x, y, w, h, shadow, bodyWidth * layer - bodyWidth + part.left, part.top, SRCPAINT);
}

// The body of a tile of the layer, drawn only where the face that is copied
// over it next (at x, y) leaves it showing: the pixels under the face would
// be overwritten anyway, and they are most of the body.
void DrawTileBody(int x, int y, int layer, int bodyHeight, int bodyWidth, int depth, int faceWidth, int faceHeight) {
  const int left = x - depth;
  DrawTileBodyPart(left, y, layer, bodyHeight, bodyWidth, {0, 0, depth, bodyHeight});
  DrawTileBodyPart(left, y, layer, bodyHeight, bodyWidth, {depth, faceHeight, bodyWidth, bodyHeight});
  DrawTileBodyPart(left, y, layer, bodyHeight, bodyWidth, {depth + faceWidth, 0, bodyWidth, faceHeight});
}

}  // namespace

// Each layer shifts the face right and up by kLayerDepth, which makes higher tiles look raised.
plat::POINT TileFaceCorner(int column, int row, int layer) {
  return plat::POINT{layer * kLayerDepth + column * kCellWidth - 10, row * kCellHeight - layer * kLayerDepth - 10};
}

// The body starts kLayerDepth left of the face, just as DrawTileBody places it, so hit areas match
// the painted tiles.
plat::RECT TileBodyRect(int column, int row, int layer) {
  plat::POINT face = TileFaceCorner(column, row, layer);
  int left = face.x - kLayerDepth;
  return plat::RECT{left, face.y, left + kBodyWidth, face.y + kBodyHeight};
}

plat::POINT PreviewFaceCorner(int column, int row, int layer) {
  return plat::POINT{layer * kPreviewDepth + column * kPreviewCellWidth - 2,
                     row * kPreviewCellHeight - layer * kPreviewDepth + 2};
}

// The sheet holds R, V and A in rows 0 to 2, S then W in row 3, F then D in row 4. W and D begin
// at column 4, so W2 is at column 5, row 3. A code that is no tile gets (0, 0), the place of R1.
plat::POINT FaceSheetPosition(const std::string& code, int faceWidth, int faceHeight) {
  char letter = CodeLetter(code);
  int digit = CodeDigit(code);
  if (!IsTileCode(letter, digit)) return plat::POINT{0, 0};
  int sheetRow = 0;
  int sheetColumn = digit - 1;
  switch (letter) {
    case 'R':
      sheetRow = 0;
      break;
    case 'V':
      sheetRow = 1;
      break;
    case 'A':
      sheetRow = 2;
      break;
    case 'S':
      sheetRow = 3;
      break;
    case 'W':
      sheetRow = 3;
      sheetColumn = digit + 3;
      break;
    case 'F':
      sheetRow = 4;
      break;
    case 'D':
      sheetRow = 4;
      sheetColumn = digit + 3;
      break;
  }
  return plat::POINT{sheetColumn * faceWidth, sheetRow * faceHeight};
}

// R, V and A share labels 0 to 8; S takes 9 to 12, W 13 to 16, F 17 to 20 and D 21 to 23. A code
// that is no tile gets 0, like R1.
int NumberLabelIndex(const std::string& letter, int digit) {
  char l = CodeLetter(letter);
  if (!IsTileCode(l, digit)) return 0;
  switch (l) {
    case 'S':
      return digit + 8;
    case 'W':
      return digit + 12;
    case 'F':
      return digit + 16;
    case 'D':
      return digit + 20;
    default:
      return digit - 1;
  }
}

const std::vector<BoardCell>& PaintOrder() {
  static const std::vector<BoardCell> cells = BuildPaintOrder();
  return cells;
}

void ClearWorkBuffer() {
  BitBlt(WorkWindow().PicWork.hDC(), 0, 0, boardWidth, boardHeight, CleanWindow().PicClean.hDC(), 0, 0, SRCCOPY);
}

void PresentBoard() {
  plat::PictureBox& board = MainWindow().PicMain;
  BitBlt(board.hDC(), 0, 0, boardWidth, boardHeight, WorkWindow().PicWork.hDC(), 0, 0, SRCCOPY);
  board.Refresh();
  plat::App::Get().MarkNextPresent("board");
}

void ClearPreviewBuffer() {
  const PreviewBuffers& p = previewBuffers;
  if (!p.mainPrev || !p.workPrev || !p.cleanPrev) return;
  BitBlt(p.workPrev->hDC(), 0, 0, p.mainPrev->ScaleWidth(), p.mainPrev->ScaleHeight(), p.cleanPrev->hDC(), 0, 0,
         SRCCOPY);
}

void CopyPreviewToScreen() {
  const PreviewBuffers& p = previewBuffers;
  if (!p.mainPrev || !p.workPrev) return;
  BitBlt(p.mainPrev->hDC(), 0, 0, p.mainPrev->ScaleWidth(), p.mainPrev->ScaleHeight(), p.workPrev->hDC(), 0, 0,
         SRCCOPY);
  p.mainPrev->Refresh();
}

void DrawTileFace(int x, int y, int layer, const std::string& code, int faceHeight, int faceWidth, int bodyHeight,
                  int bodyWidth, int depth, Flag decoy) {
  FrmSprites& sprites = SpritesWindow();
  plat::POINT face = FaceSheetPosition(code, faceWidth, faceHeight);
  // The body leaves the face area undrawn, so the opaque face copy must follow; the number comes
  // last because that copy would erase it.
  DrawTileBody(x, y, layer, bodyHeight, bodyWidth, depth, faceWidth, faceHeight);
  plat::PictureBox& sheet = decoy ? sprites.PicTileSetMemoryExtreme : sprites.PicTileSet;
  BitBlt(WorkWindow().PicWork.hDC(), x, y, faceWidth, faceHeight, sheet.hDC(), face.x, face.y, SRCCOPY);
  if (parameters.showNumbers) DrawTileNumber(x + 2, y + 2, code.substr(0, 1), CodeDigit(code));
}

void DrawTileBack(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth, int depth) {
  DrawTileBody(x, y, layer, bodyHeight, bodyWidth, depth, faceWidth, faceHeight);
  BitBlt(WorkWindow().PicWork.hDC(), x, y, faceWidth, faceHeight, SpritesWindow().PicBackTileSet.hDC(), 0, 0,
         SRCCOPY);
}

// The preview sheet holds faces at y 0, bodies at y 14 and one shared mask at y 30, with a column
// per layer from 1. Tiles show their layer only, not their code.
void DrawPreviewTile(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth,
                     int depth) {
  if (!previewBuffers.workPrev) return;
  plat::HDC work = previewBuffers.workPrev->hDC();
  plat::HDC tiles = SpritesWindow().PicPrevTiles.hDC();
  BitBlt(work, x - depth, y, bodyWidth, bodyHeight, tiles, 0, 30, SRCAND);
  BitBlt(work, x - depth, y, bodyWidth, bodyHeight, tiles, bodyWidth * layer - bodyWidth, 14, SRCPAINT);
  BitBlt(work, x, y, faceWidth, faceHeight, tiles, faceWidth * layer - faceWidth, 0, SRCCOPY);
}

// The picture is ANDed on, so a second highlight on the same face, as when a tile is both selected
// and hovered, changes nothing more.
void DrawHighlight(int x, int y, int faceHeight, int faceWidth) {
  BitBlt(WorkWindow().PicWork.hDC(), x, y, faceWidth, faceHeight, SpritesWindow().PicSel.hDC(), 0, 0, SRCAND);
}

void DrawTileNumber(int x, int y, const std::string& letter, int digit) {
  int i = NumberLabelIndex(letter, digit);
  // Labels are 20 pixels wide at a spacing of 21 after a margin of 1: W2 has label 14 and starts
  // at x 14 * 21 + 1 = 295.
  BitBlt(WorkWindow().PicWork.hDC(), x, y, 20, 8, SpritesWindow().PicNumbers.hDC(), i * 21 + 1, 1, SRCAND);
}

namespace {

// What a play repaint shows and counts. The tick repaints 20 times a
// second; one whose inputs equal the last repaint's reuses it, since its
// pixels, free lists and counts would be the same.
struct PlayPaintInputs {
  std::vector<int16_t> grid;
  std::vector<std::string> codes;
  std::vector<int16_t> marks;      // selection, hover, hint, highlight style, numbers
  std::vector<uint64_t> pictures;  // versions of every picture it reads or writes
  bool operator==(const PlayPaintInputs&) const = default;
};

// The decoy sheet is left out because RepaintPlayBoard passes kFalse for decoy. A picture newly
// used there must be added here, or a change to it would not cause a repaint.
std::vector<uint64_t> PlayPaintPictures() {
  FrmSprites& s = SpritesWindow();
  return {CleanWindow().PicClean.Version(), WorkWindow().PicWork.Version(), MainWindow().PicMain.Version(),
          s.PicShadow.Version(),            s.PicTileSet.Version(),         s.PicNumbers.Version(),
          s.PicSel.Version()};
}

PlayPaintInputs CurrentPlayPaintInputs() {
  PlayPaintInputs in;
  in.grid.reserve((kLastColumn + 1) * (kLastRow + 1) * kTopLayer);
  // The whole grid is taken because IsTileFree receives all of it. Codes count only where a tile
  // stands, so one left behind in an empty cell forces no repaint.
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 0; l <= kLastLayer; ++l) {
        in.grid.push_back(boardGrid[c][r][l]);
        if (l >= 1 && l <= kTopLayer) in.codes.push_back(boardGrid[c][r][l] == 1 ? tileCodeGrid[c][r][l] : "");
      }
  in.marks = {static_cast<int16_t>(selActive), selCol, selRow, selLayer, static_cast<int16_t>(hoverActive),
              hoverCol, hoverRow, hoverLayer, static_cast<int16_t>(hintActive), hintFirst.col, hintFirst.row,
              hintFirst.layer, hintSecond.col, hintSecond.row, hintSecond.layer, parameters.highlightStyle,
              static_cast<int16_t>(parameters.showNumbers), static_cast<int16_t>(boardWidth),
              static_cast<int16_t>(boardHeight)};
  in.pictures = PlayPaintPictures();
  return in;
}

// What a repaint finds: the free-tile lists and the counts.
using PlayFound = std::tuple<std::vector<std::string>, std::vector<int16_t>, std::vector<int16_t>,
                             std::vector<int16_t>, int16_t, int16_t>;

// Ties references to the globals, so one assignment saves or restores them all. The order must
// match PlayFound: several members share a type, and a swap would still compile.
auto FoundByRepaint() { return std::tie(freeCodes, freeCols, freeRows, freeLayers, paintTally, movesAvailable); }

// The last repaint: its inputs and what it found.
struct PlayPaint {
  PlayPaintInputs inputs;
  PlayFound found;
};
// Starts with an empty grid, which equals no real one, so the first tick repaints.
PlayPaint lastPlayPaint;

void ShowPlayCounts() {
  FrmMain& frm = MainWindow();
  frm.lblCountTiles.SetCaption(std::to_string(paintTally));
  frm.lblMoves.SetCaption(std::to_string(movesAvailable));
  frm.lblTime.SetCaption(ElapsedTimeText(elapsedSeconds));
}

}  // namespace

void PaintPlayBoard() {
  PlayPaintInputs inputs = CurrentPlayPaintInputs();
  PlayPaint& last = lastPlayPaint;
  if (inputs == last.inputs) {
    // The lists and counts are written back because they may have changed since, as paintTally
    // does in CreateTileHotspots.
    FoundByRepaint() = last.found;
    // The clock is not among the inputs, so the time label needs refreshing even when the picture
    // is reused.
    ShowPlayCounts();
    return;
  }
  RepaintPlayBoard();
  last.inputs = std::move(inputs);
  // The repaint itself drew into the work and board pictures, so their versions are read again;
  // the earlier ones would make the next comparison fail and the board repaint needlessly.
  last.inputs.pictures = PlayPaintPictures();
  last.found = FoundByRepaint();
}

void RepaintPlayBoard() {
  ClearWorkBuffer();
  movesAvailable = 0;
  freeCodes.assign(1, std::string());
  freeCols.assign(1, 0);
  freeRows.assign(1, 0);
  freeLayers.assign(1, 0);
  int16_t count = 0;
  // Lower layers go first so that upper tiles cover them.
  for (int layer = 1; layer <= kTopLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      int c = cell.col;
      int r = cell.row;
      plat::POINT face = TileFaceCorner(c, r, layer);
      if (boardGrid[c][r][layer] == 1) {
        const std::string& code = tileCodeGrid[c][r][layer];
        DrawTileFace(face.x, face.y, layer, code, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kLayerDepth,
                     kFalse);
        if (IsTileFree(static_cast<int16_t>(c), static_cast<int16_t>(r), static_cast<int16_t>(layer), boardGrid)) {
          freeCodes.push_back(code);
          freeCols.push_back(static_cast<int16_t>(c));
          freeRows.push_back(static_cast<int16_t>(r));
          freeLayers.push_back(static_cast<int16_t>(layer));
        }
        ++count;
      }
      // Highlights follow directly after their own cell, so tiles painted later can cover them.
      // They do not depend on a tile being in the cell.
      if (selActive && c == selCol && r == selRow && layer == selLayer) {
        DrawHighlight(face.x, face.y, kFaceHeight, kFaceWidth);
      }
      if (parameters.highlightStyle != 0 && hoverActive && c == hoverCol && r == hoverRow && layer == hoverLayer) {
        DrawHighlight(face.x, face.y, kFaceHeight, kFaceWidth);
      }
      if (hintActive && (IsCell(hintFirst, c, r, layer) || IsCell(hintSecond, c, r, layer))) {
        DrawHighlight(face.x, face.y, kFaceHeight, kFaceWidth);
      }
    }
  }
  paintTally = count;
  movesAvailable = CountAvailableMoves(freeCodes);
  ShowPlayCounts();
  PresentBoard();
}

// Column 3, row 7, layer 2 gives "(03,07,2)".
std::string TileTag(int column, int row, int layer) {
  char tag[32];
  std::snprintf(tag, sizeof tag, "(%02d,%02d,%d)", column, row, layer);
  return tag;
}

// Makes one hit area per tile, numbered from 1, in painting order and each brought to the front,
// so where tiles overlap the one seen on top gets the click.
void CreateTileHotspots() {
  FrmMain& frm = MainWindow();
  int i = 0;
  for (int layer = 1; layer <= kLastLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      if (boardGrid[cell.col][cell.row][layer] != 1) continue;
      ++i;
      plat::Image& area = frm.imgTile.Load(i);
      plat::RECT body = TileBodyRect(cell.col, cell.row, layer);
      area.Move(body.left, body.top, kBodyWidth, kBodyHeight);
      area.SetVisible(true);
      area.ZOrder(0);
      area.SetTag(TileTag(cell.col, cell.row, layer));
    }
  }
  paintTally = 0;
}

// The tile count shows in both modes; the game and designer groups take turns, so showing one
// hides the other.
void ShowPlayLabels(Flag shown) {
  FrmMain& frm = MainWindow();
  const std::initializer_list<plat::Control*> always = {&frm.lblInfoCountTiles, &frm.lblCountTiles};
  const std::initializer_list<plat::Control*> game = {&frm.lblInfoMoves, &frm.lblMoves, &frm.lblInfoTime,
                                                      &frm.lblTime};
  const std::initializer_list<plat::Control*> designer = {&frm.lblInfoFreeTiles,   &frm.lblFreeTiles,
                                                          &frm.lblInfoNeededTiles, &frm.lblNeededTiles,
                                                          &frm.lblDescLayout,      &frm.txtDescLayout};
  bool showGame = shown != kFalse;
  for (plat::Control* c : always) c->SetVisible(true);
  for (plat::Control* c : game) c->SetVisible(showGame);
  for (plat::Control* c : designer) c->SetVisible(!showGame);
}
