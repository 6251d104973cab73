#pragma once

#include <memory>

// A phase timer with easing ratios behind timed transitions. A forward animation counts each phase down
// from its length to 0; a reversed one counts up from 0 to the length.
class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    int Active = 0;
    float Counter = 0;
    float Length[MAX_PHASES] = {};
    int LeaveActive = 0;
    int CurrentPhase = 0;
    int TotalPhases = 1;
    int Reverse = 0;
    int Cycle = 0;
    int Finished = 0;

    virtual ~TAnimation() = default;

    static std::shared_ptr<TAnimation> Create(int ms, int leaveActive, int reverse, int cycle);
    virtual void Init(int ms, int leaveActive, int reverse, int cycle);
    virtual void AddPhase(int ms);
    virtual void Clear();
    virtual void Start();
    virtual void Reset();
    // One tick; 1 on the tick a phase ends.
    virtual int Manage();
    // 1 when the whole animation has finished.
    virtual int EndAnim();
    virtual float GetRatio();
    virtual float GetRatioInv();
    virtual float GetRatioSine();
    virtual float GetRatioInvSine();
    virtual float GetRatioSin108();
    virtual float GetRatioInvSine180();
    virtual int GetAnimFrame(int frames);
};
