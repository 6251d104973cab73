#pragma once

#include <memory>

// A colour: three 0..255 integers and an alpha 0..1.
class TColor {
public:
    int R = 0, G = 0, B = 0;
    float Alpha = 1.0f;

    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha = 1.0f);
    void Set(int r, int g, int b, float alpha = 1.0f);
    void Get(int& r, int& g, int& b) const;
    void GetFull(int& r, int& g, int& b, float& alpha) const;
    // Sets the drawing colour and alpha.
    void Apply() const;
    // Sets the drawing colour only.
    void ApplyNoAlpha() const;
    void Copy(const TColor& other);
    // Drawing colour white and alpha 1.
    static void Restore();
};
