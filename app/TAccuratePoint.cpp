/*
 * Stores both coordinates in one call, with no rounding or range checks.
 */
#include "app/TAccuratePoint.h"

void TAccuratePoint::Set(float x, float y) {
    X = x;
    Y = y;
}
