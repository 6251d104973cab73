/*
 * Counts milliseconds from construction on the steady clock, so wall-clock adjustments never move
 * it backwards; Sleep ignores zero and negative requests.
 */
#include "platform/SystemClock.h"

#include <thread>

namespace platform {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::Millis() {
    auto d = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration<double, std::milli>(d).count();
}

void SystemClock::Sleep(double ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

} // namespace platform
