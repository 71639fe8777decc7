// State of the time attack: the mahjongg game against a filling bar.
#pragma once
#include <cstdint>

// 999 in the classic game, 0 in the time attack.
extern int32_t playKind;
// Fill of the bar in percent.
extern int16_t timeAttackProgress;
extern int16_t timeAttackLives;

constexpr int16_t kTimeAttackStartLives = 5;
