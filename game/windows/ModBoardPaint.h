// Drawing boards: the geometry of tiles on the board picture, the tile
// painters that compose a board in the work buffer from the picture sheets,
// the paint order every board walk follows, the play-board repaint with
// its free-tile lists, the tiles' hit areas and the status line.
//
// Every board picture is composed off screen (PicWork) and shown with one
// copy; a sprite with transparent parts is its mask ANDed, then the sprite
// ORed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "rules/Flag.h"
#include "rules/ModBoard.h"

// ---------------------------------------------------------------- geometry (pixels)

constexpr int kCellWidth = 27;
constexpr int kCellHeight = 34;
constexpr int kFaceWidth = 54;
constexpr int kFaceHeight = 68;
constexpr int kBodyWidth = 64;
constexpr int kBodyHeight = 78;
constexpr int kLayerDepth = 10;

// The layout chooser's miniatures.
constexpr int kPreviewCellWidth = 6;
constexpr int kPreviewCellHeight = 7;
constexpr int kPreviewFaceWidth = 12;
constexpr int kPreviewFaceHeight = 14;
constexpr int kPreviewBodyWidth = 14;
constexpr int kPreviewBodyHeight = 16;
constexpr int kPreviewDepth = 2;

// Top-left corner of the face of the tile anchored at the cell; each layer
// up moves it 10 pixels right and 10 up.
plat::POINT TileFaceCorner(int column, int row, int layer);
// The body rectangle, 10 pixels left of the face, 64 x 78: also the hit area.
plat::RECT TileBodyRect(int column, int row, int layer);
// Face corner of a miniature of the layout chooser's preview.
plat::POINT PreviewFaceCorner(int column, int row, int layer);

// Where a code's face lies in the tile-set sheet, for faces of the given
// size. A code that is not one of the 42 tile codes (unknown letter, digit
// missing or out of range) gets the face at (0, 0).
plat::POINT FaceSheetPosition(const std::string& code, int faceWidth, int faceHeight);
// Index 0-23 of a code's label in the number sheet; 0 for anything else.
int NumberLabelIndex(const std::string& letter, int digit);

// The 627 cells of columns 1-33, rows 1-19 in paint order: diagonals of
// constant column minus row from the top-right cell (33, 1) to the
// bottom-left (1, 19), the row ascending along each. Layer is 0.
const std::vector<BoardCell>& PaintOrder();

// ---------------------------------------------------------------- buffers

// The layout chooser's preview pictures; the chooser sets them while it is
// loaded. The preview routines do nothing while they are unset.
struct PreviewBuffers {
  plat::PictureBox* mainPrev = nullptr;   // PicMainPrev, the visible preview
  plat::PictureBox* workPrev = nullptr;   // PicWorkPrev, its work buffer
  plat::PictureBox* cleanPrev = nullptr;  // PicCleanPrev, its background
};
extern PreviewBuffers previewBuffers;

// PicClean -> PicWork, boardWidth x boardHeight.
void ClearWorkBuffer();
// PicWork -> PicMain, boardWidth x boardHeight.
void PresentBoard();
// PicCleanPrev -> PicWorkPrev over the size of PicMainPrev.
void ClearPreviewBuffer();
// PicWorkPrev -> PicMainPrev, the same size.
void CopyPreviewToScreen();

// ---------------------------------------------------------------- painters
// (x, y) is the face corner; sizes come height before width.

// A face-up tile into PicWork: body mask ANDed, layer body ORed, face
// copied (from the decoy sheet when decoy is true), then its label when the
// setting showNumbers is on.
void DrawTileFace(int x, int y, int layer, const std::string& code, int faceHeight, int faceWidth, int bodyHeight,
                  int bodyWidth, int depth, Flag decoy);
// A face-down tile into PicWork; no label.
void DrawTileBack(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth, int depth);
// A miniature into PicWorkPrev.
void DrawPreviewTile(int x, int y, int layer, int faceHeight, int faceWidth, int bodyHeight, int bodyWidth,
                     int depth);
// ANDs the highlight mask over a face in PicWork.
void DrawHighlight(int x, int y, int faceHeight, int faceWidth);
// ANDs a code's 20 x 8 label onto PicWork at (x, y).
void DrawTileNumber(int x, int y, const std::string& letter, int digit);

// ---------------------------------------------------------------- play board

// The free tiles the last play repaint found, elements 1..n in paint order;
// element 0 is empty.
extern std::vector<std::string> freeCodes;
extern std::vector<int16_t> freeCols;
extern std::vector<int16_t> freeRows;
extern std::vector<int16_t> freeLayers;

// Redraws a running mahjongg game: tiles, selection, hover and hint
// highlights; rebuilds the free-tile lists, paintTally and movesAvailable;
// updates the tile, move and time labels; shows the board. A repaint whose
// inputs (board, codes, selection, hover, hint, highlight style, numbers,
// the pictures it uses) equal the last one's only updates the labels; one
// where only tiles and marks changed, while PicMain still holds the last
// repaint, redraws only those tiles' bodies. It draws straight onto
// PicMain; PicWork is left to the other boards.
void PaintPlayBoard();
// The same, always drawn afresh.
void RepaintPlayBoard();
// One hit area per tile (imgTile 1..N in paint order over layers 1-6),
// tagged "(cc,rr,l)". The caller has unloaded the earlier ones.
void CreateTileHotspots();
// The tag of a tile's hit area.
std::string TileTag(int column, int row, int layer);
// The status line: the game's labels (kTrue) or the designer's (kFalse).
void ShowPlayLabels(Flag shown);
