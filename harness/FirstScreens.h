#pragma once

#include <memory>
#include <string>

class TScreen;

// The first screens the script harness and the tests begin with instead of the way in (the splash
// pictures, the loading screen, the title). Each is called once the game's objects exist and its assets are
// loaded, and returns the screen, ready to be loaded and started.

// A round of the card game as the first screen: the profile NAME becomes the current one (made with
// fresh progress when it has no file yet); a stage and a round above 0 are chosen for it (the stage is
// opened when it was locked) and saved. Returns the card game screen, ready to be loaded and started.
std::shared_ptr<TScreen> StartRound(const std::string& profile, int stage, int round);
// The level complete screen as the first screen, as it follows a round: the profile prepared as for
// StartRound, the round (stage, round) just played with `cash` dollars won in it (before the bonus, which
// is 1.2 with the hat). Returns the level complete screen, ready to be loaded and started.
std::shared_ptr<TScreen> StartLevelComplete(const std::string& profile, int stage, int round, int cash);

// The title screen as the first screen, entered as on the program's first start: with a profile NAME
// (made with fresh progress when it has no file yet) that profile is the remembered one; with an empty
// name the title finds what the profile folder holds (an empty one: the name prompt).
std::shared_ptr<TScreen> StartTitle(const std::string& profile);

// The level select map as the first screen, for the profile NAME prepared as StartRound does.
std::shared_ptr<TScreen> StartLevelSelect(const std::string& profile, int stage, int round);
// The general store for the profile NAME (made when missing); "back" leads to the stage map.
std::shared_ptr<TScreen> StartStore(const std::string& profile, int stage, int round);

// A freshly dealt round as StartRound makes it, over which the mini-game of the special card `value` (13 to
// 18) starts as soon as the round is in play; when that game ends the round goes on with its winnings.
std::shared_ptr<TScreen> StartMiniGame(const std::string& profile, int stage, int round, int value);

// The statistics of the profile NAME (made when missing); "ok" leads to the title screen.
std::shared_ptr<TScreen> StartStats(const std::string& profile);
// The closing scene for the profile NAME (made when missing); "ok" leads to the title screen.
std::shared_ptr<TScreen> StartFinale(const std::string& profile);
