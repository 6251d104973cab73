#pragma once

#include "platform/Clock.h"

namespace platform {

// A clock that moves only when advanced; sleeping advances it by the time slept.
class TestClock : public Clock {
public:
    explicit TestClock(double startMs = 1000.0) : now_(startMs) {}
    double Millis() override { return now_; }
    void Sleep(double ms) override {
        if (ms > 0) now_ += ms;
    }
    bool IsManual() const override { return true; }

    void Advance(double ms) { now_ += ms; }
    void Set(double ms) { now_ = ms; }

private:
    double now_;
};

} // namespace platform
