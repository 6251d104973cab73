/*
 * Builds generators that call a user function to emit particles, and steps them each tick. Create
 * emits once straight away and leaves Qty as the count still to come. Manage moves the generator
 * by its speed and spends the remaining emissions on a timer measured in logic ticks.
 */
#include "gfx/TParticleGenerator.h"

#include "app/Globals.h"
#include "app/TGame.h"

std::shared_ptr<TParticleGenerator>
TParticleGenerator::Create(float x, float y, int qty, float intervalMs,
                           std::function<void(TParticleGenerator&)> makeFunction, int data1, int data2) {
    auto g = std::make_shared<TParticleGenerator>();
    g->x = x;
    g->y = y;
    // The first emission happens inside Create, so Qty counts only the ones that remain; qty 4
    // leaves 3.
    g->Qty = qty - 1;
    g->Interval = g->IntervalCounter = Game->CalcAnimLengthFromFloat(intervalMs);
    g->MakeParticleFunction = std::move(makeFunction);
    g->Data1 = data1;
    g->Data2 = data2;
    g->Emit();
    return g;
}

void TParticleGenerator::Emit() {
    if (MakeParticleFunction) MakeParticleFunction(*this);
}

int TParticleGenerator::Manage() {
    if (!Active) return -1;
    x += dx * LogicDelta;
    y += dy * LogicDelta;
    if (Qty <= 0) {
        // Nothing left to emit (made with a quantity of 1 or less).
        Active = 0;
        return 1;
    }
    if (Interval <= 0) {
        // Without an interval every remaining emission is due now; waiting would never end.
        while (Qty > 0) {
            Qty--;
            Emit();
        }
        Active = 0;
        return 1;
    }
    if (IntervalCounter <= 0) return 0;
    IntervalCounter -= LogicDelta;
    // A long tick can make several emissions due at once. With Interval 10 and a counter of 3, a
    // 25-tick delta gives -22, so the loop emits three times and leaves the counter at 8.
    while (IntervalCounter <= 0) {
        IntervalCounter += Interval;
        Qty--;
        Emit();
        if (Qty <= 0) {
            Active = 0;
            return 1;
        }
    }
    return 0;
}
