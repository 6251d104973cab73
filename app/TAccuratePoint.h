#pragma once

// A point with real coordinates, for positions that move by fractions of a pixel.
class TAccuratePoint {
public:
    float X = 0.0f;
    float Y = 0.0f;

    void Set(float x, float y);
};
