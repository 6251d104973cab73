#pragma once

// The shared sounds and pictures, loaded once into SoundBank and ImageBank; every screen finds them there
// by name. Each item moves the loading screen's bar on (when there is one).
int LoadSounds();
int LoadImages();
// The tin can's 45 rotation frames, built from the upright can picture "canGame/can1.png" and banked as
// "can1" (cells as wide and high as the picture's diagonal). A can picture that cannot be read is fatal.
int MakeCanStrip();

// Everything the game loads before its main loop, behind the loading screen: the bar of 130 steps (31
// sounds, 98 pictures, the title screen's first load), where the loading screen leads (the intro when the
// "Intro" setting is on, else the title) and the pointer's sparkle trail. Leaves the loading screen as the
// current screen, ready to fade out to its destination.
int LoadData();
// The pointer's trail: one sparkle at the pointer every SparkleLength ticks while the pointer is on.
void EmitPointerSparkle();
// The progress reports the loading has made so far.
int LoadingReports();
