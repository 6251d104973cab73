#pragma once

#include "app/TTrackingVar.h"

#include <vector>

// The logic clock: says once per frame how many 5 ms ticks are owed, smoothed over recent frames.
class TFixedRateLogic : public TTrackingVar {
public:
    int FramerateDefault = 200;
    float Framerate = 200.0f;
    double LastTime = 0;
    double TmpMS = 0;
    double NumTicks = 0;
    double LastNumTicks = 0;
    float MS = 0;
    int Threshold = 50;
    int JitterCorrection = 1;
    int HistorySize = 1;
    int HistorySizeMax = 50;
    std::vector<int> History;
    int HistoryCounter = 0;
    int First = 0;
    int FirstMax = 5;

    void Init() override;
    void Create();
    void CalcMS();
    void SetThreshold(int ms) { Threshold = ms; }
    void Calc();
    void SetDelta(float delta);
    void HistoryClear();
};
