#pragma once

#include "harness/StateDump.h"

// The application in the script harness.
//
// State values: the screen and the destination (by name; "exit" for the exit screen), the fade, pause and
// suspension, the pointer, the frame and tick counters, the display, the start-up stage, the notice and the
// resident memory; under "settings." every settings field, under "paths." where the settings live.
void AddCoreState(StateDump::Entries& entries);
void AddSettingsState(StateDump::Entries& entries);

// The command "disk full|locked|ok": from then on every write into the profile folder fails as on a full
// disk (full) or as in a folder that cannot be written to (locked), or writes work again (ok). The command
// "signal TERM|INT": the process gets SIGTERM (a desktop logging out) or SIGINT (Ctrl+C), handled as the
// game handles them.
void AddAppCommands();
void RemoveAppCommands();
