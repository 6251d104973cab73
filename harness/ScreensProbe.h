#pragma once

#include "harness/StateDump.h"

// The screens around the card game in the script harness: the way in, the title screen, the options
// screen, the in-game menu, the statistics and the closing scene.
//
// While the title is the current screen, under "title.": prompt (1 while the name prompt is open), manager
// (1 while the player manager is open), welcome (the greeting, "" when none) and the centre of each menu
// button by its name: button.NAME.x, button.NAME.y (play, store, options, stats, changeplayer, exit).
// While the options screen is current, under "options.": fullscreen, vsync, driver (0 or 1), depth (the
// full-screen colour depth), hints (the player's hint switch), sound, music (the sliders' values), each
// button's centre and state: button.NAME.x, .y, .disabled, .clickable (names in lower case without
// spaces: fullscreen, vsync, directx, opengl, 32, 16, showhints, ok), and each slider's live part:
// slider.NAME.left and .right (where the pointer sets 0 and 100) and .y (its middle).
// Always: menu.active (the in-game menu is shown), menu.fading (it fades out) and, while it is shown, the
// centre of its buttons: menu.button.NAME.x, .y (resume, options, quit).
void AddFrontEndState(StateDump::Entries& entries);

// The way in: "splash.current" (the splash picture showing: "portal", "indie", "maker" or ""),
// "splash.shown" and "splash.skipped" (the splashes begun and those skipped, in order, separated by
// spaces); the loading screen's "loading.reports" (progress reports made so far), "loading.steps",
// "loading.finished" (the bar is full) and "loading.destination" (the name of the screen the loading
// screen leads to); the intro's "intro.slide" (0 to 2, -1 when the show is over), "intro.particles" (its
// moving pictures) and "intro.music" ("playing", "paused" or "stopped").
void AddFrontDoorState(StateDump::Entries& entries);

// While the statistics screen is on show: stats.row.N.label and stats.row.N.value for the rows N = 1 to 9
// as drawn. While the closing scene is on show: finale.slide (1 the gold mine, 2 the treasure, 0 once the
// pictures are over), finale.showmenu (1 once the closing scene shows), finale.stars, finale.fireworks
// (sparks flying), finale.bursts (fireworks set off), finale.glints (glints on the treasure picture still
// to shine or shining), finale.glints.shining (those shining now) and finale.cover (the black cover's
// opacity).
void AddFinaleState(StateDump::Entries& entries);
