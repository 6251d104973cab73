#pragma once

#include "app/TList.h"
#include "gfx/TParticleGenerator.h"

// Runs generators until they are spent.
class TParticleGeneratorList : public TList<TParticleGenerator> {
public:
    // Emits once at once; the generator is kept only while emissions remain.
    std::shared_ptr<TParticleGenerator> Add(float x, float y, int qty, float intervalMs,
                                            std::function<void(TParticleGenerator&)> makeFunction);
    // Manages every generator and removes the spent ones.
    void Manage();
};
