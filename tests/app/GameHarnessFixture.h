#pragma once

#include "GameFixture.h"

#include <string>
#include <vector>

// Whether the data folder the tests read has been built.
bool DataFolderBuilt();

// The real game run by the script harness on the built data folder, with the game's objects installed and
// a fixed seed (seed 3 unless a test sets options_.seed); a test names its first screen.
class GameHarnessFixture : public HarnessFixture {
protected:
    void SetUp() override;
    // One value of a state dump that the script wrote (a file name relative to the run's folder).
    std::string Value(const std::string& dump, const std::string& key) const;
    int Number(const std::string& dump, const std::string& key) const { return std::stoi(Value(dump, key)); }
    // The script run in a child process that it ends with "kill" (as a crash or kill -9 would); false when
    // the child did not end by it.
    bool RunAndKill(std::vector<std::string> lines);
    // A round of the profile NAME at the stage and round given, dealt with the seed given.
    void PlayRound(const std::string& profile, int stage, int round, unsigned seed);
    // The script's start: the moves of the round until the special card has started the mini-game NAME
    // (checked), the state then in start.json, and the hint dialog that a new profile sees over it.
    static std::vector<std::string> UntilMiniGame(const std::string& name);
};
