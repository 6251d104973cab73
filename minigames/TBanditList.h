#pragma once

#include "minigames/TBandit.h"
#include "minigames/TTargetList.h"

// The six squares of find the bandit, in their places' order (top row left to right, then the bottom row).
class TBanditList : public TTargetList<TBandit> {};
