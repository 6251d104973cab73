#include "minigames/TDuck.h"

#include "app/Globals.h"
#include "audio/TSoundBank.h"

namespace {
constexpr int kDuckDollars = 10;
// A duck swimming right comes back at the left once it is beyond w + kRightEdge, at kLeftReturn - w; one
// swimming left comes back at the right once it is below kLeftEdge - w, at w + kRightReturn.
constexpr float kRightEdge = 633, kLeftReturn = 168;
constexpr float kLeftEdge = 172, kRightReturn = 637;
// The burst of a shot duck: this far below the top of its picture.
constexpr float kBurstDrop = 23;
} // namespace

std::shared_ptr<TDuck> TDuck::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto d = Place<TDuck>(image, x, y);
    d->ScoreValue = kDuckDollars;
    d->SoundExplode = SoundBank->Find("quack");
    return d;
}

void TDuck::Move() {
    TTarget::Move();
    if (dx > 0 && x > w + kRightEdge)
        x = kLeftReturn - w;
    else if (dx < 0 && x < kLeftEdge - w)
        x = w + kRightReturn;
}

bool TDuck::Contains(float px, float py) const {
    float left = x - w2;
    return px >= left && px <= left + w && py >= y - h2 && py <= y;
}

void TDuck::Die() {
    PlayDieSound();
    Burst(x, y - h2 + kBurstDrop);
    Kill();
}
