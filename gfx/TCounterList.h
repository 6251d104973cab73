#pragma once

#include "app/TList.h"
#include "gfx/TCounter.h"

// An ordered list of counters.
class TCounterList : public TList<TCounter> {
public:
    std::shared_ptr<TCounter> AddNew(int ms);
    // Manages every counter; with remove set, a counter that finished in this tick leaves the list.
    void Manage(int remove);
};
