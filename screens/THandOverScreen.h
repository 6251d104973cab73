#pragma once

#include "app/TScreen.h"

// The screen between two rounds: the round's totals on the saloon wall and a "continue" button. It books
// the round into the player's progress (the next round, the stage cash) when it is entered and settles
// and saves the round when it is left; then the next round starts.
class THandOverScreen : public TScreen {
public:
    // 1 when the screen is entered from a round that has just ended.
    int firstShow = 0;
    int roundScore = 0;
    float bonus = 1.0f;
    int totalscore = 0;
    int stageScore = 0;
    int timetaken = 0;
    int level = 0, round = 0;

    void Load() override;
    void Start() override;
    int Logic() override;
    void Draw() override;
    void Kill() override;

private:
    bool settled_ = true;
};
