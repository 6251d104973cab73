#pragma once

#include "app/StateDump.h"

// The visual part of the harness state: the particles in each shared list and the running slide show.
void AddVisualState(StateDump::Entries& entries);

// Creates the shared particle lists (start-up) and lets them go (shutdown).
void CreateSharedParticleLists();
void ReleaseSharedParticleLists();
