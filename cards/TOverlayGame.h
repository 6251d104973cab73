#pragma once

#include "app/TScreen.h"

#include <memory>

class TAnimation;
class TGameSound;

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
//
// The frame they share: a fade-in and a fade-out (FadeIn, FadeOut) that dim the table and bring the
// overlay in and out, the pointer shown while the overlay is up (MouseState remembers whether it was on
// before), the sounds of opening and closing, and QuitFlag (the card game's Quit once the fade-out ends).
class TOverlayGame : public TScreen {
public:
    int Active = 0;
    int finish = 0;
    int score = 0;
    int MouseState = 0;
    std::shared_ptr<TGameSound> ActivateSound;
    std::shared_ptr<TGameSound> DeactivateSound;
    std::shared_ptr<TAnimation> FadeIn, FadeOut;
    int QuitFlag = 0;

    virtual void Show(int playSound) = 0;

protected:
    // Opening: the pointer's state is kept and the pointer shown, ActivateSound plays (when asked), the
    // fade-in starts and the input is cleared.
    void OpenFrame(int playSound);
    // Closing: the pointer as it was, DeactivateSound, the fade-out from the level the fade-in reached,
    // the input cleared.
    void CloseFrame();
    // The table's dimming, `full` once the overlay is in, eased along the fades.
    float FrameDim(float full) const;
    // The overlay's own alpha along the fades (1 once it is in).
    float FrameAlpha() const;
};
