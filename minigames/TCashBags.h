#pragma once

#include "minigames/TCashBag.h"
#include "minigames/TTargetList.h"

// The money bags in flight, in the order they appeared.
class TCashBags : public TTargetList<TCashBag> {};
