// The memory game: every tile of a one-layer board lies face down; a click
// turns one over, and the next tile clicked leaves the board with it when
// both carry the identical code. The extreme level shows false faces
// (decoys) on the face-down tiles, drawn anew every 10 seconds.
#pragma once
#include <cstdint>
#include <string>

#include "rules/Flag.h"
#include "rules/ModBoard.h"

// The one layer the memory boards use.
constexpr int kMemoryLayer = 1;

// 0 easy, 1 hard, 2 extreme.
extern int32_t memoryLevel;
constexpr int32_t kMemoryExtremeLevel = 2;
// The extreme level's decoys change whenever the clock reaches a multiple of
// this many seconds.
constexpr int32_t kMemoryScrambleSeconds = 10;

// One turned card.
struct MemoryPick {
  Flag turned = 0;
  int16_t pickCol = 0;
  int16_t pickRow = 0;
  int16_t pickLayer = 0;
  std::string pickCode;
  int16_t pickImage = 0;
};

// Element 1: the card turned face up; element 2: the second card while a
// click compares it; element 0 is not used.
extern MemoryPick memoryPick[3];

// What a click of the memory game did.
enum class MemoryClickOutcome {
  Ignored,     // no tile stands at the clicked cell
  Turned,      // no card was turned: this one is now
  TurnedBack,  // the turned card itself was clicked: it lies face down again
  Waiting,     // a second card is still being compared
  PairTaken,   // identical codes: both left the board
  Mismatch,    // different codes: the card turned before goes face down, this one stays up
};

// The layout file a level is played on: "Memory easy.lay" for the easy
// level, "Memory Hard.lay" for the hard and the extreme one.
std::string MemoryBoardFile(int32_t level);

// New decoy codes for the whole of layer 1 of memoryFaceGrid, drawn from the
// kind pool the deal draws from, after the pool has been filled again.
void ScrambleMemoryFaces();

// The click on the tile at cell, whose hit area is image. Any tile can be
// turned: there is no free-tile rule. On PairTaken the hit areas to hide are
// memoryPick[1].pickImage and image.
MemoryClickOutcome MemoryTileClick(const BoardCell& cell, int16_t image);
