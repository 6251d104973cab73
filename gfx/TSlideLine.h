#pragma once

#include "gfx/TAnimation.h"

#include <memory>
#include <string>

class TColor;

// A line of text that glides from a start point to an end point, in one or more phases. Before Start and
// after the last phase it stands at the end point of the last phase.
class TSlideLine : public TAnimation {
public:
    float StartX[MAX_PHASES] = {}, StartY[MAX_PHASES] = {};
    float EndX[MAX_PHASES] = {}, EndY[MAX_PHASES] = {};
    float DX = 0, DY = 0;
    std::string text;
    std::shared_ptr<TColor> Color;
    std::shared_ptr<void> AttachedObject;

    int Manage() override;
    virtual void InitLine(const std::string& lineText, float startX, float startY, float endX, float endY,
                          int lengthMs);
    virtual void AddPhaseSpecial(float startX, float startY, float endX, float endY, int lengthMs);
    virtual void CalcDistance();
    virtual float GetX();
    virtual float GetY();
    virtual void Draw();
    virtual void AttachObject(std::shared_ptr<void> object);
};
