#include "minigames/TCanList.h"

#include "app/Globals.h"
#include "gfx/TCounter.h"
#include "minigames/MiniGameSupport.h"

namespace {
// The bottom of the window: a can whose top has passed it has fallen out.
constexpr float kWindowBottom = 453;
// The window's sides, off which the cans bounce.
constexpr float kLeftSide = 172, kRightSide = 632;
constexpr float kFallGravity = 0.01f;
} // namespace

void TCanList::Manage(bool introRunning, const std::shared_ptr<TGameSound>& dropSound) {
    int count = 0;
    ForEach([&](const Ref& can) {
        if (!introRunning && can->introTimer) {
            if (!can->introTimer->Active) can->introTimer->Activate();
            if (can->introTimer->Manage() && !can->start) {
                can->ygravity = kFallGravity;
                can->start = 1;
            }
        }
        if (can->y > kWindowBottom + can->h2) {
            PlayOnPool(dropSound, (can->x - ScreenWidth / 2.0f) / ScreenWidth);
            can->Kill();
        }
        can->Manage();
        count++;
        // Off a side only while heading out: a can just thrown back outwards from beyond a side must not
        // be turned on every tick and stick there.
        if ((can->x < kLeftSide && can->dx < 0) || (can->x > kRightSide && can->dx > 0)) can->dx = -can->dx;
    });
    noOfCans = count;
}
