#pragma once

#include "harness/StateDump.h"

// The pictures in the script harness: the particles in each shared list and the slide show of the current
// screen while it runs.
void AddVisualState(StateDump::Entries& entries);
