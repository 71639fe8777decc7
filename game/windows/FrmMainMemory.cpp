// The memory game in the main window: its start from the Game menu, its
// tile click and its game tick.
#include <string>
#include <vector>

#include "rules/ModBoard.h"
#include "rules/ModClassic.h"
#include "rules/ModGame.h"
#include "rules/ModMemory.h"
#include "stored/ModHallFame.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"
#include "windows/ModBoardPaint.h"
#include "windows/ModMainHooks.h"
#include "windows/ModMainWindow.h"
#include "windows/ModMemoryPaint.h"

namespace {

constexpr int32_t kMemoryGameMode = 2;

// What a start changes before its deal: put back when the deal fails, so
// that the game that was running goes on as it was.
struct MemoryStartState {
  int32_t level = 0;
  std::vector<int16_t> pool;
  std::vector<std::string> faces;  // layer 1 of memoryFaceGrid, column by column
};

MemoryStartState SaveMemoryStart() {
  MemoryStartState state;
  state.level = memoryLevel;
  state.pool = tileKindPool;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) state.faces.push_back(memoryFaceGrid[c][r][1]);
  return state;
}

void RestoreMemoryStart(const MemoryStartState& state) {
  memoryLevel = state.level;
  tileKindPool = state.pool;
  size_t i = 0;
  for (int c = 0; c <= kLastColumn; ++c)
    for (int r = 0; r <= kLastRow; ++r) memoryFaceGrid[c][r][1] = state.faces[i++];
}

}  // namespace

void FrmMain::mnuMMemory_Click(int index) {
  bool endsPause = gamePaused == kTrue;
  gamePaused = kFalse;
  const MemoryStartState before = SaveMemoryStart();
  memoryLevel = index;
  if (index == kMemoryExtremeLevel) {
    FrmSprites& sprites = SpritesWindow();
    sprites.PicTileSetMemoryExtreme.SetPicture(sprites.PicTileSet.GetPicture());
    ScrambleMemoryFaces();
  }
  if (!LoadAndDealLayout(MemoryBoardFile(index), kMemoryGameMode)) {
    RestoreMemoryStart(before);
    // The pause screen has ended; the game it covered goes on.
    if (endsPause) ResumeMahjonggGame();
    return;
  }
  MiPGBar.SetVisible(false);
  lblInfoTimeAttackLives.SetVisible(false);
  lblTimeAttackLives.SetVisible(false);
  // The memory game has no moves to count.
  lblInfoMoves.SetVisible(false);
  lblMoves.SetVisible(false);
  imgTile.UnloadAbove(0);
  CreateTileHotspots();
  // The old board's hover cell names no tile the pointer is over now.
  hoverActive = kFalse;
  StopGameTimers();
  gameEnded = kFalse;
  startTileCount = tileCount;
  EnableGameTimers();
}

void FrmMain::MemoryTileClicked(const BoardCell& cell, int index) {
  // The pause screen covers the board: no card turns under it.
  if (gamePaused == kTrue) return;
  if (MemoryTileClick(cell, static_cast<int16_t>(index)) != MemoryClickOutcome::PairTaken) return;
  for (int image : {static_cast<int>(memoryPick[1].pickImage), index})
    if (imgTile.Exists(image)) imgTile(image).SetVisible(false);
  PlayWaveSound(kRemoveWave);
}

void FrmMain::MemoryGameTick() {
  PaintMemoryBoard();
  if (tileCount != 0 || gameEnded) return;
  gameEnded = kTrue;
  StopGameTimers();
  if (mainHooks.showPrevHallFame) mainHooks.showPrevHallFame(hallFameSection());
}
