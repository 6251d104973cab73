#pragma once

// A counter in degrees that loops between StartPoint and EndPoint; ratio is the sine of the counter.
class TSineCounter {
public:
    float Counter = 0;
    float Speed = 1.0f;
    float StartPoint = 0;
    float EndPoint = 360.0f;
    float ratio = 0;

    void Init(float start, float end, float speed);
    // One tick.
    void Manage();
};
