/*
 * Owns the round's bullets. AddNew gives each bullet a back link made with weak_from_this, so this
 * list must already be held by a shared_ptr when AddNew is called. Draw, Manage and Kill pass the
 * call on to every bullet in list order.
 */
#include "cards/TBulletList.h"

std::shared_ptr<TBullet> TBulletList::AddNew(const std::shared_ptr<TGameImage>& image, float x, float y,
                                             int value) {
    auto b = TBullet::Create(image, x, y);
    b->Bullets = weak_from_this();
    b->value = value;
    AddLast(b);
    return b;
}

void TBulletList::Draw() {
    ForEach([](const Ref& b) { b->Draw(); });
}

void TBulletList::Manage() {
    ForEach([](const Ref& b) { b->Manage(); });
}

void TBulletList::Kill() {
    // Each bullet's Kill removes it through its back link; Clear then drops any bullet whose link
    // no longer reaches this list.
    ForEach([](const Ref& b) { b->Kill(); });
    Clear();
}
