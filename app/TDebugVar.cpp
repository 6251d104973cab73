/*
 * Start stores the clock reading in current; Calc turns it into elapsed milliseconds and raises
 * maximum, capped at displayLimit.
 */
#include "app/TDebugVar.h"

#include "platform/Platform.h"

void TDebugVar::Start() {
    current = static_cast<int>(platform::Services().clock().Millis());
}

void TDebugVar::Calc() {
    current = static_cast<int>(platform::Services().clock().Millis()) - current;
    if (current > maximum) maximum = current;
    if (maximum > displayLimit) maximum = displayLimit;
}
