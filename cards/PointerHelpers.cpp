/*
 * Hit-tests the mouse pointer against a sprite and consumes clicks; both return 0 when there is no
 * game or mouse.
 */
#include "cards/PointerHelpers.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TSprite.h"
#include "ui/TMousePointer.h"

int PointerOn(const TSprite& s) {
    if (!Game || !Game->Mouse) return 0;
    float px = static_cast<float>(Game->Mouse->x), py = static_cast<float>(Game->Mouse->y);
    // The sprite's x and y are its centre. Example: x 100 and w 40 hit for 80 <= px < 120.
    float left = s.x - s.w / 2.0f, top = s.y - s.h / 2.0f;
    return px >= left && px < left + s.w && py >= top && py < top + s.h ? 1 : 0;
}

int TakeLeftClick() {
    if (!Game || !Game->Mouse) return 0;
    auto& m = *Game->Mouse;
    if (m.h1 <= 0) return 0;
    // Clearing the hit makes later callers in the tick get 0.
    m.ClearMouseHit();
    return 1;
}
