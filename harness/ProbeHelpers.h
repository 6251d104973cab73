#pragma once

#include <string>
#include <utility>

class TButton;
class TGameScreen;

// What the probes of the script harness share.

// How long a harness command waits for the game (a table to settle, a marker to show, a mini-game to come
// into play) before it fails: three minutes of frames.
constexpr int kMaxWaitFrames = 60 * 180;

// A whole number written in full ("12", "-3") that an int holds; false for anything else.
bool ParseWhole(const std::string& word, int& out);
// A number written in full ("1.5", "2"); false for anything else.
bool ParseNumber(const std::string& word, double& out);

// The centre of a button, where a click presses it, to the nearest whole pixel.
std::pair<int, int> ButtonCentre(const TButton& button);

// Whether the table of a round waits for a move: the player may click, the deal is over, no mini-game
// runs and no fade.
bool TableWaits(const TGameScreen& game);
