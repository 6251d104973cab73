/*
 * Lays out, updates and draws the cards of one column, held in order in a shared list. SplayVery
 * gives each card its position and also its home (handx, handy); SplayVer is a second layout.
 * DrawHand draws only resting cards and DrawMovingCards only the rest, so calling both draws each
 * card once.
 */
#include "cards/THand.h"

#include <algorithm>

std::shared_ptr<THand> THand::Create() {
    return std::make_shared<THand>();
}

void THand::SplayVery(float y0, float dy, float x) {
    int i = 0;
    for (auto& c : cards->Items()) {
        c->SetPosition(x, y0 + i++ * dy);
        c->handx = c->x;
        c->handy = c->y;
    }
}

void THand::SplayVerPosition(int i, int count, float dy, float x, float& px, float& py) const {
    int m = std::min(count, 9);
    int w = 0;
    if (auto first = cards->First()) w = first->w;
    // Example: dy 20, count 12, i 10 gives m 9, so py = 1 * 20 + 310 - 90 = 240, and i / 9 = 1
    // moves px a third of the first card's width to the right.
    py = (i % 9) * dy + (300 + 10 - dy * m / 2);
    px = x + static_cast<float>((w / 3) * (i / 9));
}

void THand::SplayVer(float dy, float x) {
    int count = countCardsinHand(), i = 0;
    for (auto& c : cards->Items()) {
        float px, py;
        SplayVerPosition(i++, count, dy, x, px, py);
        c->SetPosition(px, py);
    }
}

void THand::FindNextCardPositionVer(float, float dy, float x) {
    int count = countCardsinHand();
    // The current count is the new card's index and count + 1 the column size, so the centring
    // already allows for it.
    SplayVerPosition(count, count + 1, dy, x, findNextx, findNexty);
}

void THand::Manage() {
    cards->ForEach([](const std::shared_ptr<TCard>& c) { c->Manage(); });
}

void THand::DrawHand(float angle) {
    cards->ForEach([angle](const std::shared_ptr<TCard>& c) {
        if (c->moveCard != TCard::Resting) return;
        c->Rotation = angle;
        c->Draw();
    });
}

void THand::DrawMovingCards() {
    cards->ForEach([](const std::shared_ptr<TCard>& c) {
        if (c->moveCard != TCard::Resting) c->Draw();
    });
}

void THand::SetFaceDown(int flag) {
    cards->ForEach([flag](const std::shared_ptr<TCard>& c) { c->isFaceDown = flag; });
}
