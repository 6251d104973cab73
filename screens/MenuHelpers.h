#pragma once

class TMenu;

// Adds the "ok" button (mouse-over picture "okMO", no text) to the menu as its OK button (Enter presses
// it), its top 15 pixels above the bottom edge of the 800 x 600 picture less its height, centred
// horizontally. Used by the options, statistics and closing screens.
void AddOkButton(TMenu& menu);
