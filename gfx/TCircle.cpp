/*
 * Draws an oval in the circle's bounding box, a 2r square from (x-r, y-r). Without a Color it uses
 * whatever drawing colour is current.
 */
#include "gfx/TCircle.h"

#include "gfx/TColor.h"
#include "platform/Platform.h"

std::shared_ptr<TCircle> TCircle::Create(int x, int y, int r) {
    auto c = std::make_shared<TCircle>();
    c->x = static_cast<float>(x);
    c->y = static_cast<float>(y);
    c->r = static_cast<float>(r);
    return c;
}

void TCircle::Draw() const {
    if (Color) Color->Apply();
    platform::Services().display().DrawOval(x - r, y - r, 2 * r, 2 * r);
    if (Color) TColor::Restore();
}
