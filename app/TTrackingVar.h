#pragma once

#include <string>

// A labelled meter with a current and a highest value.
class TTrackingVar {
public:
    virtual ~TTrackingVar() = default;

    int current = 0;
    int maximum = 0;
    int displayLimit = 999;
    int displayLimitChars = 3;
    std::string Label;

    virtual void Init();
    virtual void Display(int x, int y);
    virtual std::string GetDisplay();

protected:
    std::string Pad(int value) const;
};
