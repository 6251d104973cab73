#pragma once

#include <functional>
#include <memory>

// Calls a user function a number of times at a fixed interval to emit particles.
class TParticleGenerator {
public:
    int Active = 1;
    float x = 0, y = 0, dx = 0, dy = 0;
    int Qty = 0; // emissions still to come
    float Interval = 0;
    float IntervalCounter = 0;
    std::function<void(TParticleGenerator&)> MakeParticleFunction;
    int Data1 = 0, Data2 = 0;

    virtual ~TParticleGenerator() = default;

    // Emits once at once; qty - 1 emissions follow, intervalMs apart.
    static std::shared_ptr<TParticleGenerator> Create(float x, float y, int qty, float intervalMs,
                                                      std::function<void(TParticleGenerator&)> makeFunction,
                                                      int data1, int data2);
    // -1 when inactive, 1 on the tick the last emission happened, else 0.
    virtual int Manage();

private:
    void Emit();
};
