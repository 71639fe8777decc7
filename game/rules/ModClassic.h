// The mahjongg game as the player drives it: the tile click, undo and hint as
// changes of the board model, and the verdict of the game tick. The main
// window turns the results into sounds and shown or hidden hit areas.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/ModBoard.h"
#include "rules/ModGame.h"

// What a tile click did.
enum class TileClickOutcome {
  Ignored,     // no tile stands at the clicked cell (a stale or foreign hit area)
  NotFree,     // blocked tile: any selection is dropped
  Selected,    // nothing was selected: the tile is now
  Unselected,  // the selected tile itself was clicked
  NoMatch,     // another free tile that does not match: selection dropped
  PairTaken,   // the pair left the board and went into the undo history
};

// What the tick found after the board was drawn.
enum class TickVerdict {
  Playing,
  NoMovesWarning,  // first look at a position where no pair can be taken
  Won,             // the board was cleared
};

// Wave files of the game's sounds, below the program's folder.
constexpr const char* kSelectWave = "\\select.wav";
constexpr const char* kNoFreeWave = "\\NoFree.wav";
constexpr const char* kRemoveWave = "\\Remove.wav";

// Seconds a hint adds to the clock, and to the time-attack bar.
constexpr int kHintPenaltySeconds = 30;
constexpr int kHintTimeAttackCharge = 30;

// A game that has ended (won, or the last time-attack life lost) stays ended
// until the next game starts: no click, hint, undo or pause acts on it.
extern Flag gameEnded;
// Tiles the running game started with; an empty board that never held a tile
// is not a win.
extern int16_t startTileCount;

// Reads a hit area's tag "(cc,rr,l)"; false for anything else or for a cell
// where no tile can be anchored.
bool ParseTileTag(const std::string& tag, BoardCell& cell);

// The click of the mahjongg game on the tile at cell whose hit area is image.
TileClickOutcome ClassicTileClick(const BoardCell& cell, int16_t image);
// The wave sound of an outcome, or nullptr for none.
const char* OutcomeWave(TileClickOutcome outcome);

// Puts back the last pair not yet undone and returns it; nothing when no pair
// is left to undo. A selected tile that the pair covers is no longer selected.
std::optional<UndoEntry> UndoLastPair();

// Picks a hint pair among elements 1..n of the free-tile lists: a random free
// tile that has a partner of identical code, and the first such partner.
// False when no free pair of identical codes exists.
bool PickHintPair(const std::vector<std::string>& codes, const std::vector<int16_t>& cols,
                  const std::vector<int16_t>& rows, const std::vector<int16_t>& layers,
                  BoardCell& first, BoardCell& second);
// Marks a hint pair from the given free-tile lists and charges it (30 s and
// one hint). kFalse, with nothing marked or charged, when there is no pair.
Flag ShowHintFrom(const std::vector<std::string>& codes, const std::vector<int16_t>& cols,
                  const std::vector<int16_t>& rows, const std::vector<int16_t>& layers);

// After the tick's repaint: the warning once per position, or the win.
TickVerdict JudgeClassicPosition();

// "mm:ss"; from an hour on the minutes go past 59 ("75:10").
std::string ElapsedTimeText(int32_t seconds);
