/*
 * A countdown that Create starts at once, with its length from Game->CalcAnimLength(ms). Manage
 * ignores Active: it runs while Counter is above 0 and reports 1 only once.
 */
#include "gfx/TCounter.h"

#include "app/Globals.h"
#include "app/TGame.h"

std::shared_ptr<TCounter> TCounter::Create(int ms) {
    auto c = std::make_shared<TCounter>();
    c->CounterLength = static_cast<int>(Game->CalcAnimLength(ms));
    c->Activate();
    return c;
}

void TCounter::Activate() {
    Counter = static_cast<float>(CounterLength);
    Active = 1;
}

void TCounter::Stop() {
    Counter = 0;
    Active = 0;
}

int TCounter::Manage() {
    if (Counter <= 0) return 0;
    Counter -= LogicDelta;
    if (Counter <= 0) {
        Stop();
        return 1;
    }
    return 0;
}
