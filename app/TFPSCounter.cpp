/*
 * Counts calls to Calc and, once more than 1001 ms have passed, publishes the count as current and
 * updates the highest and lowest seconds seen.
 */
#include "app/TFPSCounter.h"

#include "platform/Platform.h"

#include <algorithm>

void TFPSCounter::Init() {
    counter = 0;
    time = static_cast<int>(platform::Services().clock().Millis());
    framerate = 0;
    // Starting at 999 means the first published second always lowers the minimum.
    minimum = 999;
    TTrackingVar::Init();
}

std::string TFPSCounter::GetDisplay() {
    return Label + Pad(current) + "/" + Pad(minimum);
}

void TFPSCounter::Calc() {
    counter++;
    int now = static_cast<int>(platform::Services().clock().Millis());
    if (now > time + 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        maximum = std::max(maximum, framerate);
        minimum = std::min(minimum, framerate);
        current = framerate;
    }
}
