// Flags of the game and of its files are 16-bit values: true is -1, false 0.
#pragma once
#include <cstdint>

using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

inline Flag ToFlag(bool value) { return value ? kTrue : kFalse; }
