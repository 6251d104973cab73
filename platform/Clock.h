#pragma once

namespace platform {

// The millisecond clock and sleep. The game reads time only through this.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, with sub-millisecond precision.
    virtual double Millis() = 0;
    virtual void Sleep(double ms) = 0;
    // True for a clock that only moves when told to (tests, the script harness).
    virtual bool IsManual() const { return false; }
};

} // namespace platform
