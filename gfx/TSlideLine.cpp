/*
 * Moves a text line along straight segments, one per animation phase, with the base animation
 * supplying the timing. Each phase's start and end points sit in arrays indexed by phase. DX and
 * DY cache the current segment's vector and are recalculated when Manage reports that a phase
 * ended.
 */
#include "gfx/TSlideLine.h"

#include "gfx/TColor.h"
#include "platform/ImageFont.h"

#include <algorithm>

namespace {
int LastPhase(const TAnimation& a) {
    // Indices are clamped into the arrays, so a line with no phases still reads slot 0.
    return std::clamp(a.TotalPhases - 1, 0, TAnimation::MAX_PHASES - 1);
}
int PhaseIndex(const TAnimation& a) {
    return std::clamp(a.CurrentPhase, 0, TAnimation::MAX_PHASES - 1);
}
} // namespace

void TSlideLine::InitLine(const std::string& lineText, float startX, float startY, float endX, float endY,
                          int lengthMs) {
    Init(lengthMs, 0, 0, 0);
    text = lineText;
    StartX[0] = startX;
    StartY[0] = startY;
    EndX[0] = endX;
    EndY[0] = endY;
    CalcDistance();
}

void TSlideLine::AddPhaseSpecial(float startX, float startY, float endX, float endY, int lengthMs) {
    // Phases beyond MAX_PHASES are dropped without notice.
    if (TotalPhases >= MAX_PHASES) return;
    StartX[TotalPhases] = startX;
    StartY[TotalPhases] = startY;
    EndX[TotalPhases] = endX;
    EndY[TotalPhases] = endY;
    AddPhase(lengthMs);
}

void TSlideLine::CalcDistance() {
    int p = PhaseIndex(*this);
    DX = EndX[p] - StartX[p];
    DY = EndY[p] - StartY[p];
}

int TSlideLine::Manage() {
    int ended = TAnimation::Manage();
    if (ended) CalcDistance();
    return ended;
}

float TSlideLine::GetX() {
    if (!Active) return EndX[LastPhase(*this)];
    // The position is the start plus (1 - GetRatio()) times the distance; for a start of 0, DX 100
    // and a ratio of 0.25 it is 75.
    return StartX[PhaseIndex(*this)] + (1.0f - GetRatio()) * DX;
}

float TSlideLine::GetY() {
    if (!Active) return EndY[LastPhase(*this)];
    return StartY[PhaseIndex(*this)] + (1.0f - GetRatio()) * DY;
}

void TSlideLine::Draw() {
    if (Color) Color->Apply();
    platform::ImageFont::DrawText(text, GetX(), GetY());
    if (Color) TColor::Restore();
}

void TSlideLine::AttachObject(std::shared_ptr<void> object) {
    AttachedObject = std::move(object);
}
