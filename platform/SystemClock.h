/*
 * Declares the Clock backed by std::chrono::steady_clock, whose construction time is its zero.
 */
#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace platform {

// Monotonic wall clock.
class SystemClock : public Clock {
public:
    SystemClock();
    double Millis() override;
    void Sleep(double ms) override;

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace platform
