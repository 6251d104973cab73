#pragma once

#include "app/TList.h"
#include "cards/TCard.h"

#include <memory>

// One column of the table. The first card lies at the back, the last one is the exposed card in front.
class THand {
public:
    std::shared_ptr<TList<TCard>> cards = std::make_shared<TList<TCard>>();
    float findNextx = 0, findNexty = 0;

    virtual ~THand() = default;

    static std::shared_ptr<THand> Create();
    int countCardsinHand() const { return static_cast<int>(cards->Count()); }
    // The game's layout: card i at (x, y0 + i * dy), which also becomes its home (handx, handy).
    void SplayVery(float y0, float dy, float x);
    // Columns of at most nine cards, centred on y 310, each further column a third of a card to the right.
    void SplayVer(float dy, float x);
    // Where the next card would go in the SplayVer layout.
    void FindNextCardPositionVer(float spare, float dy, float x);
    void Manage();
    // The resting cards at the given rotation, back to front.
    void DrawHand(float angle);
    void DrawMovingCards();
    void SetFaceDown(int flag);
    void AddCard(const std::shared_ptr<TCard>& card) { cards->AddLast(card); }
    void RemoveCard(const std::shared_ptr<TCard>& card) { cards->Remove(card); }
    void RemoveAllCards() { cards->Clear(); }
    std::shared_ptr<TCard> ExposedCard() const { return cards->Last(); }

private:
    // The SplayVer position of card i of a column of `count` cards.
    void SplayVerPosition(int i, int count, float dy, float x, float& px, float& py) const;
};
