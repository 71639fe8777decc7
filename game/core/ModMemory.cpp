/*
 * Defines the memory game's shared state, starting at level 0 with no card turned.
 */
#include "core/ModMemory.h"

int32_t memoryLevel = 0;
MemoryPick memoryPick[3];
