#pragma once

#include "app/TScreen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The statistics of the current player: nine lifetime figures of the saved record under the screen's
// header, and "ok" (or Escape) back to the screen that opened it (Destination).
class TStatsScreen : public TScreen {
public:
    static constexpr int kRows = 9;

    void Load() override;
    void Start() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;
    int SetEscDestination() override;

    // A number of seconds as hours, minutes and seconds, each of at least two digits: 3725 is "01:02:05".
    static std::string calcTime(int seconds);
    virtual void drawStats();
    // The rows as drawn, label and value, from the player record.
    std::vector<std::pair<std::string, std::string>> Rows() const;

private:
    // Fades out (with the music) to the destination, once.
    void Leave();
    bool leaving_ = false;
};

extern std::shared_ptr<TStatsScreen> StatsScreen;
