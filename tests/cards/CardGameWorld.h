#pragma once

#include "app/TGame.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

// The game's objects on the built data folder, set up as the entry sequence does them on a headless
// platform: the application object, the channels, the banks with every shared sound and picture, the
// fonts, the shared particle lists and the card game with its mini-games. For tests and benchmarks.
class CardGameWorld {
public:
    // realClock: the platform's real clock instead of the test clock (benchmarks). False when the data
    // folder is missing.
    bool Open(const std::string& dataDir, bool realClock);
    void Close();
    ~CardGameWorld() { Close(); }

    std::string home;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<TGame> game;

private:
    std::string oldCwd_;
};
