#include "gfx/TParticleGeneratorList.h"

std::shared_ptr<TParticleGenerator>
TParticleGeneratorList::Add(float x, float y, int qty, float intervalMs,
                            std::function<void(TParticleGenerator&)> makeFunction) {
    auto g = TParticleGenerator::Create(x, y, qty, intervalMs, std::move(makeFunction), 0, 0);
    if (g->Qty > 0) AddLast(g);
    return g;
}

void TParticleGeneratorList::Manage() {
    ForEach([this](const std::shared_ptr<TParticleGenerator>& g) {
        // A generator switched off by its owner is spent as well.
        if (g->Manage() != 0) Remove(g);
    });
}
