#include "windows/ModBoardPaint.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "rules/ModClassic.h"
#include "rules/ModGame.h"
#include "rules/ModRules.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"

PreviewBuffers previewBuffers;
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

std::vector<BoardCell> BuildPaintOrder() {
  std::vector<BoardCell> cells;
  int startColumn = kLastAnchorColumn;
  int startRow = kFirstAnchorRow;
  for (;;) {
    int column = startColumn;
    bool endedByColumn = false;
    for (int row = startRow; row <= kLastAnchorRow; ++row) {
      ++column;
      if (column > kLastAnchorColumn) {
        --startColumn;
        endedByColumn = true;
        break;
      }
      cells.push_back(BoardCell{static_cast<int16_t>(column), static_cast<int16_t>(row), 0});
    }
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

// Where a painter draws: a picture, cut to pieces of it. A tile drawn over
// a part of the board, or only where later tiles leave it showing, is cut
// to those pieces.
struct Drawing {
  plat::HDC to;
  const std::vector<plat::RECT>& pieces;
};

// One piece over all of the board and beyond, for a tile drawn whole.
const std::vector<plat::RECT>& Everywhere() {
  static const std::vector<plat::RECT> all{plat::RECT{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20}};
  return all;
}

Drawing WholeOnWork() { return Drawing{WorkWindow().PicWork.hDC(), Everywhere()}; }

// The clean background, read without drawing on it, so its picture is not
// copied.
const plat::Surface& CleanBackground() { return std::as_const(CleanWindow().PicClean).Canvas(); }

// Shows what was drawn on PicMain.
void ShowBoard() {
  MainWindow().PicMain.Refresh();
  plat::App::Get().MarkNextPresent("board");
}

// BitBlt of (x, y, w, h) wherever it falls in the pieces.
void BitBltIn(const Drawing& on, int x, int y, int w, int h, plat::HDC from, int fromX, int fromY, uint32_t rop) {
  const plat::RECT whole{x, y, x + w, y + h};
  for (const plat::RECT& piece : on.pieces) {
    plat::RECT r = plat::IntersectRects(piece, whole);
    if (r.IsEmpty()) continue;
    BitBlt(on.to, r.left, r.top, r.Width(), r.Height(), from, fromX + r.left - x, fromY + r.top - y, rop);
  }
}

// One rectangle of a tile body, given in the body's own coordinates: mask
// ANDed, then the layer's body ORed.
void DrawTileBodyPart(const Drawing& on, plat::HDC shadow, int left, int top, int layer, int bodyHeight,
                      int bodyWidth, plat::RECT part) {
  int w = part.right - part.left, h = part.bottom - part.top;
  if (w <= 0 || h <= 0) return;
  int x = left + part.left, y = top + part.top;
  BitBltIn(on, x, y, w, h, shadow, part.left, bodyHeight + part.top, SRCAND);
  BitBltIn(on, x, y, w, h, shadow, bodyWidth * layer - bodyWidth + part.left, part.top, SRCPAINT);
}

// Whether the sheet holds the face at from whole, so that copying it sets
// every pixel of the face.
bool HoldsWholeFace(const plat::PictureBox& sheet, plat::POINT from, int faceWidth, int faceHeight) {
  const plat::Surface& s = sheet.Canvas();
  return from.x >= 0 && from.y >= 0 && from.x + faceWidth <= s.width && from.y + faceHeight <= s.height;
}

// The body of a tile of the layer. When the face copied over it next (at
// x, y) is whole, the body is drawn only where that face leaves it showing:
// the pixels under the face would be overwritten anyway, and they are most
// of the body.
void DrawTileBody(const Drawing& on, int x, int y, int layer, int bodyHeight, int bodyWidth, int depth,
                  int faceWidth, int faceHeight, bool wholeFace) {
  const int left = x - depth;
  plat::HDC shadow = SpritesWindow().PicShadow.hDC();
  if (!wholeFace) {
    DrawTileBodyPart(on, shadow, left, y, layer, bodyHeight, bodyWidth, {0, 0, bodyWidth, bodyHeight});
    return;
  }
  DrawTileBodyPart(on, shadow, left, y, layer, bodyHeight, bodyWidth, {0, 0, depth, bodyHeight});
  DrawTileBodyPart(on, shadow, left, y, layer, bodyHeight, bodyWidth, {depth, faceHeight, bodyWidth, bodyHeight});
  DrawTileBodyPart(on, shadow, left, y, layer, bodyHeight, bodyWidth, {depth + faceWidth, 0, bodyWidth, faceHeight});
}

void DrawTileNumberOn(const Drawing& on, int x, int y, const std::string& letter, int digit) {
  int i = NumberLabelIndex(letter, digit);
  BitBltIn(on, x, y, 20, 8, SpritesWindow().PicNumbers.hDC(), i * 21 + 1, 1, SRCAND);
}

void DrawTileFaceOn(const Drawing& on, int x, int y, int layer, const std::string& code, int faceHeight,
                    int faceWidth, int bodyHeight, int bodyWidth, int depth, Flag decoy) {
  FrmSprites& sprites = SpritesWindow();
  plat::POINT face = FaceSheetPosition(code, faceWidth, faceHeight);
  plat::PictureBox& sheet = decoy ? sprites.PicTileSetMemoryExtreme : sprites.PicTileSet;
  DrawTileBody(on, x, y, layer, bodyHeight, bodyWidth, depth, faceWidth, faceHeight,
               HoldsWholeFace(sheet, face, faceWidth, faceHeight));
  BitBltIn(on, x, y, faceWidth, faceHeight, sheet.hDC(), face.x, face.y, SRCCOPY);
  if (parameters.showNumbers) DrawTileNumberOn(on, x + 2, y + 2, code.substr(0, 1), CodeDigit(code));
}

void DrawHighlightOn(const Drawing& on, int x, int y, int faceHeight, int faceWidth) {
  BitBltIn(on, x, y, faceWidth, faceHeight, SpritesWindow().PicSel.hDC(), 0, 0, SRCAND);
}

}  // namespace

plat::POINT TileFaceCorner(int column, int row, int layer) {
  return plat::POINT{layer * kLayerDepth + column * kCellWidth - 10, row * kCellHeight - layer * kLayerDepth - 10};
}

plat::RECT TileBodyRect(int column, int row, int layer) {
  plat::POINT face = TileFaceCorner(column, row, layer);
  int left = face.x - kLayerDepth;
  return plat::RECT{left, face.y, left + kBodyWidth, face.y + kBodyHeight};
}

plat::POINT PreviewFaceCorner(int column, int row, int layer) {
  return plat::POINT{layer * kPreviewDepth + column * kPreviewCellWidth - 2,
                     row * kPreviewCellHeight - layer * kPreviewDepth + 2};
}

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
  BitBlt(WorkWindow().PicWork.hDC(), 0, 0, boardWidth, boardHeight, CleanBackground(), 0, 0, SRCCOPY);
}

void PresentBoard() {
  BitBlt(MainWindow().PicMain.hDC(), 0, 0, boardWidth, boardHeight, WorkWindow().PicWork.hDC(), 0, 0, SRCCOPY);
  ShowBoard();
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
  DrawTileFaceOn(WholeOnWork(), x, y, layer, code, faceHeight, faceWidth, bodyHeight, bodyWidth, depth, decoy);
}

void DrawTileBack(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth, int depth) {
  plat::PictureBox& back = SpritesWindow().PicBackTileSet;
  DrawTileBody(WholeOnWork(), x, y, layer, bodyHeight, bodyWidth, depth, faceWidth, faceHeight,
               HoldsWholeFace(back, plat::POINT{0, 0}, faceWidth, faceHeight));
  BitBlt(WorkWindow().PicWork.hDC(), x, y, faceWidth, faceHeight, back.hDC(), 0, 0, SRCCOPY);
}

void DrawPreviewTile(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth,
                     int depth) {
  if (!previewBuffers.workPrev) return;
  plat::HDC work = previewBuffers.workPrev->hDC();
  plat::HDC tiles = SpritesWindow().PicPrevTiles.hDC();
  BitBlt(work, x - depth, y, bodyWidth, bodyHeight, tiles, 0, 30, SRCAND);
  BitBlt(work, x - depth, y, bodyWidth, bodyHeight, tiles, bodyWidth * layer - bodyWidth, 14, SRCPAINT);
  BitBlt(work, x, y, faceWidth, faceHeight, tiles, faceWidth * layer - faceWidth, 0, SRCCOPY);
}

void DrawHighlight(int x, int y, int faceHeight, int faceWidth) {
  DrawHighlightOn(WholeOnWork(), x, y, faceHeight, faceWidth);
}

void DrawTileNumber(int x, int y, const std::string& letter, int digit) {
  DrawTileNumberOn(WholeOnWork(), x, y, letter, digit);
}

namespace {

// The faces a play repaint marks: the selection, the hovered tile (when
// the highlight style shows it) and the two tiles of a hint.
struct PlayMarks {
  bool selection = false;
  BoardCell selected;
  bool hover = false;
  BoardCell hovered;
  bool hint = false;
  BoardCell hinted[2];
  int16_t highlightStyle = 0;

  bool Lit(int column, int row, int layer) const {
    return (selection && IsCell(selected, column, row, layer)) ||
           (highlightStyle != 0 && hover && IsCell(hovered, column, row, layer)) ||
           (hint && (IsCell(hinted[0], column, row, layer) || IsCell(hinted[1], column, row, layer)));
  }
  bool operator==(const PlayMarks&) const = default;
};

PlayMarks CurrentPlayMarks() {
  PlayMarks m;
  m.selection = selActive;
  m.selected = BoardCell{selCol, selRow, selLayer};
  m.hover = hoverActive;
  m.hovered = BoardCell{hoverCol, hoverRow, hoverLayer};
  m.hint = hintActive;
  m.hinted[0] = hintFirst;
  m.hinted[1] = hintSecond;
  m.highlightStyle = parameters.highlightStyle;
  return m;
}

// What a play repaint shows and counts. The tick repaints 20 times a
// second; one whose inputs equal the last repaint's reuses it, since its
// pixels, free lists and counts would be the same.
struct PlayPaintInputs {
  std::vector<int16_t> grid;
  std::vector<std::string> codes;  // per cell of layers 1..kTopLayer; "" where no tile
  PlayMarks marks;
  std::array<int16_t, 3> look{};       // numbers shown, board size: the whole board changes with them
  std::array<uint64_t, 6> pictures{};  // versions of every picture it reads or writes
};

size_t GridIndex(int column, int row, int layer) {
  return (static_cast<size_t>(column) * (kLastRow + 1) + row) * (kLastLayer + 1) + layer;
}

size_t CodeIndex(int column, int row, int layer) {
  return (static_cast<size_t>(column) * (kLastRow + 1) + row) * kTopLayer + (layer - 1);
}

std::array<uint64_t, 6> PlayPaintPictures() {
  FrmSprites& s = SpritesWindow();
  return {CleanWindow().PicClean.Version(), MainWindow().PicMain.Version(), s.PicShadow.Version(),
          s.PicTileSet.Version(),           s.PicNumbers.Version(),         s.PicSel.Version()};
}

// The grid's cells, in the order of boardGrid's own storage.
std::vector<int16_t> GridCells() {
  const int16_t* first = &boardGrid[0][0][0];
  return std::vector<int16_t>(first, first + sizeof boardGrid / sizeof boardGrid[0][0][0]);
}

// The code a repaint draws for a cell: "" where there is no tile.
const std::string& DrawnCode(int column, int row, int layer) {
  static const std::string none;
  return boardGrid[column][row][layer] == 1 ? tileCodeGrid[column][row][layer] : none;
}

std::array<int16_t, 3> CurrentPlayLook() {
  return {static_cast<int16_t>(parameters.showNumbers), static_cast<int16_t>(boardWidth),
          static_cast<int16_t>(boardHeight)};
}

// Calls visit with the drawn code of every cell of layers 1..kTopLayer, in
// the order PlayPaintInputs keeps them; stops where visit answers false.
template <class Visit>
bool EveryDrawnCode(Visit visit) {
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 1; l <= kTopLayer; ++l)
        if (!visit(DrawnCode(c, r, l))) return false;
  return true;
}

PlayPaintInputs CurrentPlayPaintInputs() {
  PlayPaintInputs in;
  in.grid = GridCells();
  in.codes.reserve((kLastColumn + 1) * (kLastRow + 1) * kTopLayer);
  EveryDrawnCode([&](const std::string& code) {
    in.codes.push_back(code);
    return true;
  });
  in.marks = CurrentPlayMarks();
  in.look = CurrentPlayLook();
  in.pictures = PlayPaintPictures();
  return in;
}

// Whether the game still stands as it was given: the same as comparing
// CurrentPlayPaintInputs() with it, without building them, since the tick
// asks 20 times a second.
bool PlayPaintInputsStand(const PlayPaintInputs& was) {
  if (was.grid.size() != sizeof boardGrid / sizeof boardGrid[0][0][0]) return false;
  if (!(was.marks == CurrentPlayMarks()) || was.look != CurrentPlayLook() || was.pictures != PlayPaintPictures())
    return false;
  if (std::memcmp(was.grid.data(), &boardGrid[0][0][0], sizeof boardGrid) != 0) return false;
  // With the same grid, a cell without a tile draws no code either way:
  // only the tiles' codes can differ.
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r)
      for (int l = 1; l <= kTopLayer; ++l)
        if (boardGrid[c][r][l] == 1 && was.codes[CodeIndex(c, r, l)] != tileCodeGrid[c][r][l]) return false;
  return true;
}

plat::RECT BoardRect() { return plat::RECT{0, 0, boardWidth, boardHeight}; }

// Adds a part of the board to redraw; parts that touch become one, so no
// tile is drawn twice for one spot.
void AddBoardArea(std::vector<plat::RECT>& areas, plat::RECT r) {
  r = plat::IntersectRects(r, BoardRect());
  if (r.IsEmpty()) return;
  for (size_t i = 0; i < areas.size();) {
    if (plat::IntersectRects(areas[i], r).IsEmpty()) {
      ++i;
      continue;
    }
    r = plat::UnionRects(r, areas[i]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas.push_back(r);
}

// The parts of the board whose pixels differ between two repaints: the
// body of every tile that came, went, changed its code or its mark. Every
// pixel a tile draws lies inside its body.
std::vector<plat::RECT> ChangedBoardAreas(const PlayPaintInputs& was, const PlayPaintInputs& now) {
  std::vector<plat::RECT> areas;
  for (int layer = 1; layer <= kTopLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      int c = cell.col, r = cell.row;
      size_t g = GridIndex(c, r, layer), k = CodeIndex(c, r, layer);
      bool tile = now.grid[g] == 1;
      bool changed = (was.grid[g] == 1) != tile || (tile && was.codes[k] != now.codes[k]) ||
                     was.marks.Lit(c, r, layer) != now.marks.Lit(c, r, layer);
      if (changed) AddBoardArea(areas, TileBodyRect(c, r, layer));
    }
  }
  return areas;
}

// A tile or mark a repaint draws over a part of the board.
struct PaintedTile {
  int col, row, layer;
  bool tile, lit;
  plat::POINT face;
  plat::RECT drawn;   // its body within the part: it draws nowhere else
  plat::RECT opaque;  // where its face copy alone sets every pixel; empty when it does not
};

// Where the face copy of a tile replaces what lies under it: its whole
// face, when the tile set holds the face whole (a copy from a short sheet
// leaves part of it untouched).
plat::RECT OpaqueFace(plat::POINT at, const std::string& code) {
  plat::POINT from = FaceSheetPosition(code, kFaceWidth, kFaceHeight);
  if (!HoldsWholeFace(SpritesWindow().PicTileSet, from, kFaceWidth, kFaceHeight)) return plat::RECT{};
  return plat::RECT{at.x, at.y, at.x + kFaceWidth, at.y + kFaceHeight};
}

// The tiles and marks that reach into the part, in paint order.
std::vector<PaintedTile> TilesOver(const plat::RECT& area, const PlayMarks& marks) {
  std::vector<PaintedTile> tiles;
  for (int layer = 1; layer <= kTopLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      int c = cell.col, r = cell.row;
      bool tile = boardGrid[c][r][layer] == 1;
      bool lit = marks.Lit(c, r, layer);
      if (!tile && !lit) continue;
      plat::RECT drawn = plat::IntersectRects(TileBodyRect(c, r, layer), area);
      if (drawn.IsEmpty()) continue;
      plat::POINT face = TileFaceCorner(c, r, layer);
      plat::RECT opaque = tile ? plat::IntersectRects(OpaqueFace(face, tileCodeGrid[c][r][layer]), area) : plat::RECT{};
      tiles.push_back(PaintedTile{c, r, layer, tile, lit, face, drawn, opaque});
    }
  }
  return tiles;
}

// Draws the tiles and marks straight onto the board over one part of it,
// on the clean background, in paint order. Nothing shows the board before
// the repaint returns, so it needs no buffer of its own. A pixel that the
// face of a later tile copies over is not drawn before: the copy alone
// sets it. That is most of the background and of the lower layers.
void DrawPlayBoardArea(plat::HDC board, const plat::RECT& area, const PlayMarks& marks) {
  std::vector<PaintedTile> tiles = TilesOver(area, marks);
  std::vector<plat::RECT> faces;
  for (const PaintedTile& t : tiles) faces.push_back(t.opaque);
  const plat::Surface& clean = CleanBackground();
  for (const plat::RECT& r : plat::SubtractRects(area, faces))
    BitBlt(board, r.left, r.top, r.Width(), r.Height(), clean, r.left, r.top, SRCCOPY);
  std::vector<plat::RECT> covering;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const PaintedTile& t = tiles[i];
    covering.clear();
    for (size_t j = i + 1; j < tiles.size(); ++j)
      if (!plat::IntersectRects(faces[j], t.drawn).IsEmpty()) covering.push_back(faces[j]);
    std::vector<plat::RECT> shown = plat::SubtractRects(t.drawn, covering);
    if (shown.empty()) continue;
    Drawing on{board, shown};
    if (t.tile) {
      DrawTileFaceOn(on, t.face.x, t.face.y, t.layer, tileCodeGrid[t.col][t.row][t.layer], kFaceHeight, kFaceWidth,
                     kBodyHeight, kBodyWidth, kLayerDepth, kFalse);
    }
    // One AND of the mask marks a face however many marks it has.
    if (t.lit) DrawHighlightOn(on, t.face.x, t.face.y, kFaceHeight, kFaceWidth);
  }
}

// The free-tile lists in paint order, paintTally and movesAvailable.
void FindFreeTiles() {
  freeCodes.assign(1, std::string());
  freeCols.assign(1, 0);
  freeRows.assign(1, 0);
  freeLayers.assign(1, 0);
  int16_t count = 0;
  for (int layer = 1; layer <= kTopLayer; ++layer) {
    for (const BoardCell& cell : PaintOrder()) {
      int16_t c = cell.col, r = cell.row, l = static_cast<int16_t>(layer);
      if (boardGrid[c][r][layer] != 1) continue;
      ++count;
      if (!IsTileFree(c, r, l, boardGrid)) continue;
      freeCodes.push_back(tileCodeGrid[c][r][layer]);
      freeCols.push_back(c);
      freeRows.push_back(r);
      freeLayers.push_back(l);
    }
  }
  paintTally = count;
  movesAvailable = CountAvailableMoves(freeCodes);
}

// What a repaint finds: the free-tile lists and the counts.
using PlayFound = std::tuple<std::vector<std::string>, std::vector<int16_t>, std::vector<int16_t>,
                             std::vector<int16_t>, int16_t, int16_t>;

auto FoundByRepaint() { return std::tie(freeCodes, freeCols, freeRows, freeLayers, paintTally, movesAvailable); }

// The last repaint: its inputs and what it found.
struct PlayPaint {
  PlayPaintInputs inputs;
  PlayFound found;
};
PlayPaint lastPlayPaint;

void ShowPlayCounts() {
  FrmMain& frm = MainWindow();
  frm.lblCountTiles.SetCaption(std::to_string(paintTally));
  frm.lblMoves.SetCaption(std::to_string(movesAvailable));
  frm.lblTime.SetCaption(ElapsedTimeText(elapsedSeconds));
}

// Redraws the given parts of the board and shows them.
void RepaintPlayBoardAreas(const std::vector<plat::RECT>& areas) {
  PlayMarks marks = CurrentPlayMarks();
  plat::PictureBox& board = MainWindow().PicMain;
  for (const plat::RECT& area : areas) DrawPlayBoardArea(board.hDC(), area, marks);
  FindFreeTiles();
  ShowPlayCounts();
  ShowBoard();
}

}  // namespace

void PaintPlayBoard() {
  PlayPaint& last = lastPlayPaint;
  if (PlayPaintInputsStand(last.inputs)) {
    // Only the repaint writes the free-tile lists, so they still hold what
    // it found; the counts are shared with the other boards.
    if (freeCodes.size() != std::get<0>(last.found).size()) FoundByRepaint() = last.found;
    paintTally = std::get<4>(last.found);
    movesAvailable = std::get<5>(last.found);
    ShowPlayCounts();
    return;
  }
  PlayPaintInputs inputs = CurrentPlayPaintInputs();
  // While the board still holds the last repaint, only the tiles that
  // changed are drawn again.
  bool lastStands = inputs.pictures == last.inputs.pictures && inputs.look == last.inputs.look;
  if (lastStands) {
    RepaintPlayBoardAreas(ChangedBoardAreas(last.inputs, inputs));
  } else {
    RepaintPlayBoard();
  }
  last.inputs = std::move(inputs);
  last.inputs.pictures = PlayPaintPictures();
  last.found = FoundByRepaint();
}

void RepaintPlayBoard() { RepaintPlayBoardAreas({BoardRect()}); }

std::string TileTag(int column, int row, int layer) {
  char tag[32];
  std::snprintf(tag, sizeof tag, "(%02d,%02d,%d)", column, row, layer);
  return tag;
}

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
