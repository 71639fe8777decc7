/*
 * Defines the game's shared state: nothing selected, hovered or hinted at first, and undoHistory
 * already holding its unfilled entry 0.
 */
#include "rules/ModGame.h"

Flag selActive = kFalse;
int16_t selCol = 0;
int16_t selRow = 0;
int16_t selLayer = 0;
std::string selSuit;
int16_t selRank = 0;
int16_t selImage = 0;

int16_t hoverCol = 0;
int16_t hoverRow = 0;
int16_t hoverLayer = 0;
Flag hoverActive = kFalse;

Flag hintActive = kFalse;
BoardCell hintFirst;
BoardCell hintSecond;

std::vector<UndoEntry> undoHistory(1);
