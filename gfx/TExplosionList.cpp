/*
 * Owns the running explosions and gives each one a back-pointer so it can remove itself.
 */
#include "gfx/TExplosionList.h"

// Explosions still held elsewhere lose the pointer, so their Kill no longer reaches this list.
TExplosionList::~TExplosionList() {
    for (const auto& e : Items())
        e->Explosions = nullptr;
}

std::shared_ptr<TExplosion> TExplosionList::AddNew(float x, float y,
                                                   const std::shared_ptr<TGameImage>& image) {
    auto e = TExplosion::Create(image, x, y);
    e->Explosions = this;
    AddLast(e);
    return e;
}

void TExplosionList::Draw() {
    ForEach([](const std::shared_ptr<TExplosion>& e) { e->Draw(); });
}

void TExplosionList::Manage() {
    ForEach([](const std::shared_ptr<TExplosion>& e) { e->Manage(); });
}
