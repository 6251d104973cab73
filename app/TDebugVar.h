#pragma once

#include "app/TTrackingVar.h"

// Measures how long a piece of work took, in milliseconds.
class TDebugVar : public TTrackingVar {
public:
    void Start();
    void Calc();
};
