/*
 * Creates started counters at the end of the list and ticks them in list order.
 */
#include "gfx/TCounterList.h"

std::shared_ptr<TCounter> TCounterList::AddNew(int ms) {
    auto c = TCounter::Create(ms);
    AddLast(c);
    return c;
}

void TCounterList::Manage(int remove) {
    ForEach([&](const std::shared_ptr<TCounter>& c) {
        if (c->Manage() == 1 && remove) Remove(c);
    });
}
