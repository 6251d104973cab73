#pragma once

// The shared sounds and pictures, loaded once into SoundBank and ImageBank; every screen finds them there
// by name. Each item moves the loading screen's bar on (when there is one).
int LoadSounds();
int LoadImages();
// The tin can's 45 rotation frames, built from the upright can picture "canGame/can1.png" and banked as
// "can1" (cells as wide and high as the picture's diagonal). A can picture that cannot be read is fatal.
int MakeCanStrip();
