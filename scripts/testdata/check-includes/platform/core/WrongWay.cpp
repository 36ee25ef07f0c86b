// A known-bad file: the engine layer reaching up into the game.
#include "platform/core/Log.h"
#include "game/foundation/utilities/MathUtility.h"
