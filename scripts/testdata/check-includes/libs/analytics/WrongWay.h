#pragma once
// A known-bad file: a library reaching up into the game, and one that keeps to its layers.
#include "platform/core/Log.h"
#include "libs/appservices/ReflectionUtils.h"
#include "game/elements/ElementBase.h"
