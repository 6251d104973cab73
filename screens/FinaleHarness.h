#pragma once

#include "app/StateDump.h"

// The statistics and closing screens in the script harness.
//
// State values while the statistics screen is on show: stats.row.N.label and stats.row.N.value for the
// rows N = 1 to 9 as drawn. While the closing scene is on show: finale.slide (1 the gold mine, 2 the
// treasure, 0 once the pictures are over), finale.showmenu (1 once the closing scene shows), finale.stars,
// finale.fireworks (sparks flying), finale.bursts (fireworks set off), finale.glints (glints on the
// treasure picture still to shine or shining), finale.glints.shining (those shining now) and finale.cover
// (the black cover's opacity).
void AddFinaleState(StateDump::Entries& entries);
