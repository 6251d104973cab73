#pragma once

#include "minigames/TCan.h"
#include "minigames/TTargetList.h"

#include <memory>

class TGameSound;

// The cans of the tin can range. Managing the list starts the cans' falls once the intro is over, drops
// cans that have fallen out of the window, and bounces cans off the window's sides.
class TCanList : public TTargetList<TCan> {
public:
    // The cans counted by the last Manage (a can that fell out in that pass included).
    int noOfCans = 0;

    // introRunning: the delays wait while the "start" zoom runs. dropSound: the sound of a can falling out.
    void Manage(bool introRunning, const std::shared_ptr<TGameSound>& dropSound);
};
