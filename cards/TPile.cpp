/*
 * Holds the discard pile's cards at one spot and draws them in two passes: resting cards in Draw,
 * then undoing or rotating cards in DrawMovingCards.
 */
#include "cards/TPile.h"

void TPile::setPosition(float px, float py) {
    x = px;
    y = py;
}

void TPile::Draw() {
    ForEach([](const Ref& c) {
        // Moving cards are left to DrawMovingCards, and drawing every card face up overrides any
        // face-down flag.
        if (c->moveCard != TCard::Resting) return;
        c->isFaceDown = 0;
        c->Draw();
    });
}

void TPile::DrawMovingCards() {
    ForEach([](const Ref& c) {
        if (c->moveCard == TCard::Undoing || c->rotating) c->Draw();
    });
}

std::shared_ptr<TCard> TPile::GetCardAt(int i) const {
    // A negative index gives null rather than reaching the list.
    return i < 0 ? nullptr : ValueAtIndex(static_cast<std::size_t>(i));
}

void TPile::Manage() {
    ForEach([](const Ref& c) { c->Manage(); });
}

void TPile::AddCard(const std::shared_ptr<TCard>& card) {
    card->SetPosition(x, y);
    card->SetScaleXY(1, 1);
    card->GlowMode = 2;
    card->ScaleCounter = 0;
    AddLast(card);
}
