#pragma once
// The world map's level icon lives with the map; this path stays for its readers.

#include "game/scenes/worldmap/BT_Level.h"
