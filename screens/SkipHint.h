#pragma once

// The small "click to skip" line that the splash pictures and the intro show at the bottom of the screen
// once they have shown for a second (fading in over a few frames); nothing else about them changes.
inline constexpr float kSkipHintDelayMs = 1000;
inline constexpr const char* kSkipHintText = "click to skip";

// Draws the line when shownMs (how long the picture or the intro has shown) is past the delay.
void DrawSkipHint(float shownMs);
// Whether the line shows after shownMs.
bool SkipHintShows(float shownMs);
