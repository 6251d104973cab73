#include "minigames/TCan.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "gfx/TCounter.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <cmath>

namespace {
constexpr int kCanDollars = 5;
// A can beyond kRightEdge + w2 comes back at kLeftReturn - w2, one below kLeftEdge - w2 at
// kRightReturn + w2.
constexpr float kRightEdge = 625, kLeftReturn = 176;
constexpr float kLeftEdge = 175, kRightReturn = 624;
// A hit's sideways speed: uniform in [-kMaxSideways, kMaxSideways], at least kMinSideways in size.
constexpr float kMaxSideways = 3, kMinSideways = 0.5f;
// Above this line a can is out of sight over the window; its arrow shows at kArrowY.
constexpr float kAboveWindow = 148, kArrowY = 171;
} // namespace

std::shared_ptr<TCan> TCan::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto c = Place<TCan>(image, x, y);
    c->ScoreValue = kCanDollars;
    c->upArrow = ImageBank->Find("upArrow");
    return c;
}

void TCan::Move() {
    TTarget::Move();
    if (x > kRightEdge + w2)
        x = kLeftReturn - w2;
    else if (x < kLeftEdge - w2)
        x = kRightReturn + w2;
}

void TCan::Manage() {
    Move();
    ManageRotation();
    if (dx != 0) {
        RotationSpeed = dx;
        RotationCounter = 1;
    }
}

void TCan::Lift(float liftSpeed) {
    dy = liftSpeed;
    auto& rng = platform::Rng();
    do {
        dx = static_cast<float>(rng.Real(-kMaxSideways, kMaxSideways));
    } while (std::fabs(dx) < kMinSideways);
    Prize(x, y);
}

namespace {
float InRange(float degrees) {
    if (degrees > 359) return 0;
    if (degrees < 0) return 359;
    return degrees;
}
} // namespace

void TCan::KeepRotationInRange() {
    Rotation = InRange(Rotation);
}

int TCan::RotationFrame() const {
    return static_cast<int>(InRange(Rotation) / kRotationStep);
}

void TCan::DrawArrow() {
    if (y < kAboveWindow && upArrow && upArrow->image)
        upArrow->image->Draw(platform::Services().display(), x, kArrowY, 0);
}

void TCan::Draw() {
    KeepRotationInRange();
    if (image && image->image) image->image->Draw(platform::Services().display(), x, y, RotationFrame());
    DrawArrow();
}

void TCan::DrawClipped(float clipX, float clipY, float clipW, float clipH) {
    KeepRotationInRange();
    DrawImageClipped(image, x - w2, y - h2, clipX, clipY, clipW, clipH, 0, 0, RotationFrame());
    DrawArrow();
}
