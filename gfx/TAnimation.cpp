/*
 * Runs a chain of phases, each with a length from Game->CalcAnimLength, by moving Counter by
 * LogicDelta on each Manage. EndAnim steps to the next phase, wraps to phase 0 with Cycle, or
 * finishes. Create and Init set up only phase 0, and AddPhase appends more. Start or Reset must be
 * called before Manage does anything. The ratio getters turn Counter into 0..1 values for the
 * current phase.
 */
#include "gfx/TAnimation.h"

#include "app/Globals.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"

#include <cmath>

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

std::shared_ptr<TAnimation> TAnimation::Create(int ms, int leaveActive, int reverse, int cycle) {
    auto a = std::make_shared<TAnimation>();
    a->Init(ms, leaveActive, reverse, cycle);
    return a;
}

void TAnimation::Init(int ms, int leaveActive, int reverse, int cycle) {
    Length[0] = Game->CalcAnimLength(ms);
    LeaveActive = leaveActive;
    Reverse = reverse;
    Cycle = cycle;
    CurrentPhase = 0;
    TotalPhases = 1;
    Finished = 0;
}

void TAnimation::AddPhase(int ms) {
    // Phases past MAX_PHASES are dropped without notice.
    if (TotalPhases >= MAX_PHASES) return;
    Length[TotalPhases] = Game->CalcAnimLength(ms);
    TotalPhases++;
}

// Lengths stay in Length, and Finished is left as it is; only the phase count goes back to one.
void TAnimation::Clear() {
    Counter = 0;
    Active = 0;
    CurrentPhase = 0;
    TotalPhases = 1;
}

// A forward animation whose Counter is still above 0 keeps it, so Start does not restart a running
// one. Reset zeroes Counter first to force a restart.
void TAnimation::Start() {
    if (Reverse) {
        Counter = 0;
    } else if (Counter <= 0) {
        Counter = Length[CurrentPhase];
    }
    CurrentPhase = 0;
    Active = 1;
}

void TAnimation::Reset() {
    Counter = 0;
    Start();
}

// Example with LogicDelta 1 and a 30-tick phase: forward, the 30th tick brings Counter to 0 and
// returns 1. Reversed, the 31st tick takes it to 31 and returns 1.
int TAnimation::Manage() {
    if (!Active) return 0;
    if (!Reverse) {
        Counter -= LogicDelta;
        if (Counter <= 0) {
            EndAnim();
            return 1;
        }
    } else {
        Counter += LogicDelta;
        if (Counter > Length[CurrentPhase]) {
            EndAnim();
            return 1;
        }
    }
    return 0;
}

int TAnimation::EndAnim() {
    CurrentPhase++;
    if (CurrentPhase >= TotalPhases) {
        if (!Cycle) {
            Finished = 1;
            // The animation is held at the end of the last phase and stays active, so each later
            // Manage reaches EndAnim again and returns 1.
            if (LeaveActive) {
                CurrentPhase = TotalPhases - 1;
                Counter = Reverse ? Length[CurrentPhase] : 0;
            } else {
                Counter = 0;
                CurrentPhase = 0;
                Active = 0;
            }
            return 1;
        }
        CurrentPhase = 0;
    }
    Counter = Reverse ? 0 : Length[CurrentPhase];
    return 0;
}

// Forward, this runs from 1 down to 0 over a phase; reversed, it runs from 0 up to 1. A zero
// length gives 0.
float TAnimation::GetRatio() {
    float l = Length[CurrentPhase];
    return l > 0 ? Counter / l : 0.0f;
}

float TAnimation::GetRatioInv() {
    return 1.0f - GetRatio();
}

float TAnimation::GetRatioSine() {
    return static_cast<float>(std::sin(GetRatio() * 90.0 * kDegToRad));
}

float TAnimation::GetRatioInvSine() {
    return static_cast<float>(std::sin((1.0 - GetRatio()) * 90.0 * kDegToRad));
}

// This is the same curve as GetRatioSine.
float TAnimation::GetRatioSin108() {
    return static_cast<float>(std::sin(GetRatio() * 90.0 * kDegToRad));
}

// This is an S-curve over the inverse ratio: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5, and
// 1 gives 1.
float TAnimation::GetRatioInvSine180() {
    return static_cast<float>(0.5 + std::sin((GetRatioInv() - 0.5) * 180.0 * kDegToRad) / 2.0);
}

int TAnimation::GetAnimFrame(int frames) {
    // The length is cut to a whole number before AnimFrame sees it.
    return AnimFrame(Counter, static_cast<float>(static_cast<int>(Length[CurrentPhase])), frames, Reverse);
}
