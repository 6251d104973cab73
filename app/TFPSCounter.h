#pragma once

#include "app/TTrackingVar.h"

// Frames per second, counted over whole seconds.
class TFPSCounter : public TTrackingVar {
public:
    int counter = 0;
    int time = 0;
    int framerate = 0;
    int minimum = 999;

    void Init() override;
    std::string GetDisplay() override;
    void Calc();
};
