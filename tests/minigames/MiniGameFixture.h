#pragma once

#include "GameFixture.h"

#include <string>
#include <vector>

// Whether the data folder the tests read has been built.
bool DataFolderBuilt();

// A game without the entry sequence, working in the built data folder: the pictures and sounds the
// mini-games find in the banks, the fonts, the shared particle lists and the effect pool. Logic runs in
// whole ticks; the test clock gives the millisecond clock.
class MiniGameFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pointer at (x, y); click adds one left click to be read this tick.
    void Pointer(int x, int y, bool click = false);
    // Advances the millisecond clock without running the main loop.
    void Advance(double ms);
    // The player's record as the mini-games read it.
    void SetHints(bool on);
    void SetReloadMs(int ms);
    void SetItemOwned(int index, bool owned);

    struct Started {
        std::string stem;
        float rate = 1.0f;
    };
    // The sounds started since the last call, in order.
    std::vector<Started> Sounds();
    // Their stems.
    std::vector<std::string> SoundsStarted();
    // How many of them are this one.
    static int Count(const std::vector<std::string>& sounds, const std::string& stem);

private:
    std::string oldCwd_;
};
