#pragma once

#include "minigames/TTarget.h"

#include <memory>

class TGameImage;

// One square of find the bandit: a face under a question-mark cover. A pick turns it over: the cover
// closes sideways, the face shows and opens out again.
class TBandit : public TTarget {
public:
    // Scale per tick of the turn: about 50 ticks to close and 50 to open.
    static constexpr float kTurnSpeed = 0.02f;

    // Turning states (showFace).
    enum FaceState { Covered = 0, Turning = 1, Turned = 2 };

    std::shared_ptr<TGameImage> hiddenImage; // the question-mark cover
    std::shared_ptr<TGameImage> faceImage;
    int hide = 1;           // 1 while the cover shows
    int showFace = Covered; // Covered, Turning or Turned
    int face = 0;           // which face (1 to 6), 0 when it is no numbered face

    // A covered square with that face at (x, y).
    static std::shared_ptr<TBandit> Create(const std::shared_ptr<TGameImage>& faceImage, float x, float y);
    // The scale and glow, then the cover or the face.
    void Manage() override;
    // A square is only ever taken away, never shot down.
    void Die() override { Kill(); }
    // Starts turning a covered square over; false when it is not covered.
    bool StartTurn();
    // One tick of a turn; true in the tick in which the face has opened out fully.
    bool Turn();
};
