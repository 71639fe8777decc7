// State of the memory game: its level and the turned cards.
#pragma once
#include <cstdint>
#include <string>

#include "core/Flag.h"

// 0 easy, 1 hard, 2 extreme.
extern int32_t memoryLevel;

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
