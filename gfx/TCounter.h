#pragma once

#include <memory>

// A one-shot countdown in ticks.
class TCounter {
public:
    int Active = 0;
    float Counter = 0;
    int CounterLength = 1000;

    virtual ~TCounter() = default;
    static std::shared_ptr<TCounter> Create(int ms);
    virtual void Activate();
    virtual void Stop();
    // One tick; 1 on the tick the countdown reaches 0.
    virtual int Manage();
};
