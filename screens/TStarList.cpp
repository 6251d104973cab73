/*
 * Keeps the sky's stars in a TList. AddNew links each new star back to this list, and Draw and
 * Kill walk the stars in order.
 */
#include "screens/TStarList.h"

std::shared_ptr<TStar> TStarList::AddNew(float x, float y) {
    auto star = TStar::Create(x, y);
    star->stars = this;
    AddLast(star);
    return star;
}

void TStarList::Draw() {
    ForEach([](const std::shared_ptr<TStar>& star) { star->Draw(); });
}

void TStarList::Kill() {
    ForEach([](const std::shared_ptr<TStar>& star) { star->Kill(); });
    Clear();
}
