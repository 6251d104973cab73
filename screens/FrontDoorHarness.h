#pragma once

#include "app/StateDump.h"

// The way into the game in the script harness.
//
// State values: "splash.current" (the splash picture showing: "portal", "indie", "maker" or ""),
// "splash.shown" and "splash.skipped" (the splashes begun and those skipped, in order, separated by
// spaces); the loading screen's "loading.reports", "loading.steps", "loading.finished" and
// "loading.destination"; the intro's "intro.slide" (0 to 2, -1 when the show is over), "intro.particles"
// (its moving pictures) and "intro.music" ("playing", "paused" or "stopped").
void AddFrontDoorState(StateDump::Entries& entries);
