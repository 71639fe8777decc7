// State of the mahjongg game as the player drives it: selection, hover,
// hint and the undo history.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/ModBoard.h"

extern Flag selActive;
extern int16_t selCol;
extern int16_t selRow;
extern int16_t selLayer;
// Letter and digit of the selected tile's code.
extern std::string selSuit;
extern int16_t selRank;
// Index of the selected tile's hit area.
extern int16_t selImage;

// Cell of the tile whose hit area the pointer last moved over.
extern int16_t hoverCol;
extern int16_t hoverRow;
extern int16_t hoverLayer;
extern Flag hoverActive;

extern Flag hintActive;
extern BoardCell hintFirst;
extern BoardCell hintSecond;

// One removed pair: the tile selected first, then the one that completed the
// pair. firstCol -1 marks an entry that has been undone.
struct UndoEntry {
  int16_t firstCol = 0;
  int16_t firstRow = 0;
  int16_t firstLayer = 0;
  int16_t firstImage = 0;
  std::string firstCode;
  int16_t secondCol = 0;
  int16_t secondRow = 0;
  int16_t secondLayer = 0;
  int16_t secondImage = 0;
  std::string secondCode;
};

// Entry 0 is never filled; one entry is appended per removed pair.
extern std::vector<UndoEntry> undoHistory;
