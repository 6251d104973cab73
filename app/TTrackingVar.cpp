/*
 * Formats a meter as Label followed by current and maximum, each zero-padded to displayLimitChars
 * digits: with Label "Cards ", 7 and 52 give "Cards 007/052".
 */
#include "app/TTrackingVar.h"

#include "platform/ImageFont.h"

void TTrackingVar::Init() {
    current = 0;
    maximum = 0;
    displayLimit = 999;
    displayLimitChars = 3;
}

std::string TTrackingVar::Pad(int value) const {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < displayLimitChars) s.insert(0, displayLimitChars - s.size(), '0');
    return s;
}

std::string TTrackingVar::GetDisplay() {
    return Label + Pad(current) + "/" + Pad(maximum);
}

void TTrackingVar::Display(int x, int y) {
    platform::ImageFont::DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
}
