/*
 * Defines gameHooks, the one global object that its users share.
 */
#include "core/ModHooks.h"

GameHooks gameHooks;
