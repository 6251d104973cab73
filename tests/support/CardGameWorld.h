#pragma once

#include "app/GameEntry.h"
#include "app/TGame.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

// The game on the built data folder, started on a headless platform by the entry sequence's own start-up
// (StartGame): the application object, the effect pool, the banks with every shared sound and picture,
// the fonts, the shared particle lists and the card game with its mini-games; no screen is current and no
// main loop runs. For tests and benchmarks, which run its ticks and frames themselves.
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
    GameOptions options_;
};
