#pragma once

#include "minigames/TDuck.h"
#include "minigames/TTargetList.h"

// One row of ducks, in the order they were put on the water.
class TDuckList : public TTargetList<TDuck> {};
