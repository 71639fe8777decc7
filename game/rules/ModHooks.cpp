/*
 * Defines the single hook table that engine and installing modules share.
 */
#include "rules/ModHooks.h"

GameHooks gameHooks;
