/*
 * Holds a drop-shadow offset and alpha, and hands them either to the text-shadow helper or to the
 * display as a black drawing colour. Restore puts the display back to opaque white after shadowed
 * drawing.
 */
#include "gfx/TShadow.h"

#include "app/DrawHelpers.h"
#include "platform/Platform.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
    auto s = std::make_shared<TShadow>();
    s->Init(x, y, alpha);
    return s;
}

void TShadow::Init(float x, float y, float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
}

void TShadow::Copy(const TShadow& other) {
    Init(other.X, other.Y, other.Alpha);
}

void TShadow::ApplyToText() const {
    SetTextShadow(X, Y, Alpha);
}

void TShadow::Apply() const {
    auto& d = platform::Services().display();
    d.SetColor(0, 0, 0);
    d.SetAlpha(Alpha);
}

void TShadow::Restore() {
    auto& d = platform::Services().display();
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
}
