#pragma once
// A known-bad file: outside libraries that only the engine layer may include.
#include <unicode/locid.h>
#include "httplib.h"
