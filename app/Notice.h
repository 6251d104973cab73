#pragma once

#include <string>

// A short message over the game screen that does not stop the game, for trouble the player should know
// about but can play on through (a save that failed). It stays for a few seconds of real time, drawn over
// the screen, the paused picture and the fade, under the pointer. A newer notice replaces the one shown.
void ShowNotice(const std::string& text);
// Draws the notice while it lasts; called once per frame by the main loop's drawing.
void DrawNotice();
// The notice on show, "" when there is none.
std::string CurrentNotice();
void ClearNotice();
