#include "app/TFixedRateLogic.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"

#include <cmath>

namespace {
// The clock as a whole-millisecond counter. Each frame is measured from the previous frame's whole
// millisecond, so the fraction a frame does not make up is carried into the next frame's time instead of
// being lost: frames of 16.67 ms count 17, 17, 16, ... and three of them sum to exactly 50 ms.
double WholeMillis() {
    return std::floor(platform::Services().clock().Millis());
}
} // namespace

void TFixedRateLogic::Create() {
    History.assign(HistorySizeMax, 0);
}

void TFixedRateLogic::CalcMS() {
    MS = static_cast<float>(static_cast<int>(1000.0f / Framerate));
}

void TFixedRateLogic::Init() {
    CalcMS();
    LastTime = WholeMillis();
    NumTicks = 0;
    LastNumTicks = 1.0;
    SetDelta(1.0f);
    TTrackingVar::Init();
    First = FirstMax;
}

void TFixedRateLogic::SetDelta(float delta) {
    LogicDelta = delta;
}

void TFixedRateLogic::HistoryClear() {
    for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); i++)
        History[i] = 0;
    HistorySize = 1;
    HistoryCounter = 0;
}

void TFixedRateLogic::Calc() {
    if (Game && Game->Fast) {
        NumTicks = 1.0;
        current = static_cast<int>(NumTicks);
        return;
    }
    if (Game && Game->WindowMoved()) {
        Init();
        Game->SetWindowCoords();
        Game->SetClientCoords();
    }
    double now = WholeMillis();
    if (now < LastTime) {
        NumTicks = LastNumTicks;
    } else {
        TmpMS = now - LastTime;
        if (TmpMS > Threshold) TmpMS = Threshold;
        double average;
        if (First > 0 || History.empty()) {
            if (First > 0) First--;
            average = TmpMS;
        } else {
            History[HistoryCounter] = static_cast<int>(TmpMS);
            long sum = 0;
            for (int i = 0; i < HistorySize; i++)
                sum += History[i];
            average = static_cast<double>(sum) / HistorySize;
            HistoryCounter++;
            if (HistorySize < HistorySizeMax) HistorySize++;
            if (HistoryCounter >= HistorySize) HistoryCounter = 0;
        }
        NumTicks = JitterCorrection == 1 ? average / MS : TmpMS / MS;
    }
    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) maximum = static_cast<int>(NumTicks);
    current = static_cast<int>(NumTicks);
}
