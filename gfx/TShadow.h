#pragma once

#include <memory>

// A drop shadow for text and images: offset and alpha.
class TShadow {
public:
    float X = 1.0f, Y = 1.0f;
    float Alpha = 0.5f;

    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
    void Init(float x, float y, float alpha);
    void Copy(const TShadow& other);
    // Makes these values the text shadow of shadowed text.
    void ApplyToText() const;
    // Drawing colour black at the shadow's alpha.
    void Apply() const;
    // Drawing colour white and alpha 1.
    static void Restore();
};
