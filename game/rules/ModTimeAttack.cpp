/*
 * Defines the time attack's shared globals, all zero at program start.
 */
#include "rules/ModTimeAttack.h"

int32_t playKind = 0;
int16_t timeAttackProgress = 0;
int16_t timeAttackLives = 0;
