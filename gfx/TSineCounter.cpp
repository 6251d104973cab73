/*
 * Steps a degree counter by Speed each tick, wraps it into its range and keeps its sine in ratio.
 */
#include "gfx/TSineCounter.h"

#include "app/Globals.h"

#include <cmath>

void TSineCounter::Init(float start, float end, float speed) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    Counter = start;
}

void TSineCounter::Manage() {
    Counter += Speed * LogicDelta;
    float range = EndPoint - StartPoint;
    // With a range of 0 to 360, 365 wraps to 5.
    if (Counter >= EndPoint) Counter -= range;
    if (Counter < StartPoint) Counter += range;
    ratio = static_cast<float>(std::sin(Counter * 3.14159265358979323846 / 180.0));
}
