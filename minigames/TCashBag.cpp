#include "minigames/TCashBag.h"

#include "app/Globals.h"
#include "audio/TSoundBank.h"

namespace {
// Bags are dropped once they pass this line, below the bottom of the screen.
constexpr float kFloor = 630.0f;
// What a money bag is worth.
constexpr int kBagDollars = 5;
} // namespace

std::shared_ptr<TCashBag> TCashBag::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto b = Place<TCashBag>(image, x, y);
    b->ScoreValue = kBagDollars;
    b->SoundExplode = SoundBank->Find("coins");
    return b;
}

void TCashBag::Move() {
    TTarget::Move();
    BoundsCheckAndDelete();
}

void TCashBag::BoundsCheckAndDelete() {
    bool gone = (x <= -w2 && dx < 0) || (x >= ScreenWidth + w2 && dx > 0) || y <= -h2 || y >= kFloor;
    if (gone) Kill();
}
