#include "gfx/TParticleGeneratorList.h"

std::shared_ptr<TParticleGenerator>
TParticleGeneratorList::Add(float x, float y, int qty, float intervalMs,
                            std::function<void(TParticleGenerator&)> makeFunction) {
    auto g = TParticleGenerator::Create(x, y, qty, intervalMs, std::move(makeFunction), 0, 0);
    if (g->Qty > 0) AddLast(g);
    return g;
}

void TParticleGeneratorList::Manage() {
    // A generator its owner has paused (inactive, -1) stays in the list until it is switched on again.
    ForEach([this](const std::shared_ptr<TParticleGenerator>& g) {
        if (g->Manage() == 1) Remove(g);
    });
}
