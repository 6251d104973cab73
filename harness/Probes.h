#pragma once

// Every probe of the script harness: the state values each layer shows a script and the commands it adds.
// The framework's (the application, the audio, the pictures, the widgets) always; with wholeGame, those of
// the card game, the mini-games, the store and the screens around them too. RemoveProbes takes them all
// away again.
void AddProbes(bool wholeGame);
void RemoveProbes();
