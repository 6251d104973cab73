#pragma once

// The shared sounds and pictures, loaded once into SoundBank and ImageBank; every screen finds them there
// by name. Each item moves the loading screen's bar on (when there is one).
int LoadSounds();
int LoadImages();
