/*
 * An explosion sprite that moves, scales and turns each Manage. Its AnimCounter, set by StartAnim,
 * falls by LogicDelta each Manage, and at 0 the explosion removes itself from its list.
 */
#include "gfx/TExplosion.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TExplosionList.h"

std::shared_ptr<TExplosion> TExplosion::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto e = std::make_shared<TExplosion>();
    e->SetImage(image);
    e->x = x;
    e->y = y;
    return e;
}

void TExplosion::StartAnim(int ms, int frames) {
    AnimLength = static_cast<int>(Game->CalcAnimLength(ms));
    AnimCounter = static_cast<float>(AnimLength);
    FramesTotal = frames;
}

void TExplosion::Move() {
    TSprite::Move();
}

void TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    AnimCounter -= 1.0f * LogicDelta;
    if (AnimCounter <= 0) Kill();
}

void TExplosion::Kill() {
    if (Explosions) {
        auto* list = Explosions;
        // The pointer is cleared before Remove, so a second Kill, or a Kill after the list is
        // destroyed, does nothing.
        Explosions = nullptr;
        list->Remove(this);
    }
}
