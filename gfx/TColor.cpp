/*
 * Holds an RGB colour with alpha and pushes it to the platform display, storing values as given
 * with no range check. Drawing code pairs Apply with the static Restore, which sets white and
 * alpha 1 again.
 */
#include "gfx/TColor.h"

#include "platform/Platform.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto c = std::make_shared<TColor>();
    c->Set(r, g, b, alpha);
    return c;
}

void TColor::Set(int r, int g, int b, float alpha) {
    R = r;
    G = g;
    B = b;
    Alpha = alpha;
}

void TColor::Get(int& r, int& g, int& b) const {
    r = R;
    g = G;
    b = B;
}

void TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
    Get(r, g, b);
    alpha = Alpha;
}

void TColor::Apply() const {
    auto& d = platform::Services().display();
    d.SetColor(R, G, B);
    d.SetAlpha(Alpha);
}

// Leaves the display's alpha as it was.
void TColor::ApplyNoAlpha() const {
    platform::Services().display().SetColor(R, G, B);
}

void TColor::Copy(const TColor& other) {
    Set(other.R, other.G, other.B, other.Alpha);
}

void TColor::Restore() {
    auto& d = platform::Services().display();
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
}
