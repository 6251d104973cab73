/*
 * A coloured rectangle. Init stores the geometry and colour, and Draw fills it on the display and
 * then restores white. Kill drops the colour so that later Draws draw nothing.
 */
#include "gfx/TBox.h"

#include "gfx/TColor.h"
#include "platform/Platform.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h,
                                   const std::shared_ptr<TColor>& colour) {
    auto b = std::make_shared<TBox>();
    b->Init(x, y, w, h, colour);
    return b;
}

void TBox::Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& colour) {
    X = x;
    Y = y;
    W = w;
    H = h;
    Color = colour;
}

void TBox::Draw() const {
    if (!Color) return;
    Color->Apply();
    platform::Services().display().DrawRect(X, Y, W, H);
    TColor::Restore();
}

void TBox::Kill() {
    Color.reset();
}
