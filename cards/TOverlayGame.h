#pragma once

#include "app/TScreen.h"

// A screen that the card game screen runs on top of itself instead of switching to it: the six shooting
// mini-games and the in-game menu. It is never made the current screen.
//
// How the card game screen drives it:
// - Load and Kill follow the round: the card game screen's Load calls Load of every overlay it holds, and
//   its Kill calls their Kill. Kill releases everything Load loaded and leaves the overlay inactive
//   (Active = 0, finish = 0), so no overlay ever runs on released pictures or sounds; the next round's
//   Load loads them afresh.
// - Show(playSound) starts one run (1: play the overlay's start sound).
// - Logic every logic tick and Draw every frame, for every overlay, active or not: both do nothing while
//   the overlay is not Active. While any overlay is Active the card game's own play is frozen (it keeps
//   drawing underneath).
// - A mini-game ends by setting finish = 1 with the dollars it won in score; the card game adds score to
//   the round's cash and clears finish.
class TOverlayGame : public TScreen {
public:
    int Active = 0;
    int finish = 0;
    int score = 0;

    virtual void Show(int playSound) = 0;
};
