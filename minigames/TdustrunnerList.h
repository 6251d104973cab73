#pragma once

#include "minigames/TTargetList.h"
#include "minigames/Tdustrunner.h"

// The figures of the shoot out: one at a time.
class TdustrunnerList : public TTargetList<Tdustrunner> {};
