#pragma once

#include "app/StateDump.h"

// The title screen, the options screen and the in-game menu in the script harness.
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
