#pragma once

#include "harness/StateDump.h"

// The application in the script harness.
//
// State values: the screen and the destination (by name; "exit" for the exit screen), the fade, pause and
// suspension, the pointer, the frame and tick counters, the display, the start-up stage, the notice and the
// resident memory; under "settings." every settings field, under "paths." where the settings live.
void AddCoreState(StateDump::Entries& entries);
void AddSettingsState(StateDump::Entries& entries);
