#pragma once

#include "app/TList.h"
#include "cards/TCard.h"

#include <memory>

// The discard pile: the last card is the face-up card the player plays on.
class TPile : public TList<TCard> {
public:
    float x = 0, y = 0;

    int getNumberOfCardsOnPile() const { return static_cast<int>(Count()); }
    void setPosition(float px, float py);
    // Every resting card face up, first to last, so the last one shows on top.
    void Draw();
    // The cards being taken back (undo) and the spent special card spinning off.
    void DrawMovingCards();
    std::shared_ptr<TCard> GetCardAt(int i) const;
    void Manage();
    // The card onto the pile position, at scale 1 with its glow fading, on top.
    void AddCard(const std::shared_ptr<TCard>& card);
    std::shared_ptr<TCard> findCurrentDiscardCard() const { return Last(); }
    void RemoveAllCards() { Clear(); }
};
