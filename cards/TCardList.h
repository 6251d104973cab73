#pragma once

#include "app/TList.h"
#include "cards/TCard.h"

#include <memory>
#include <string>

// The stock: an ordered list of cards whose last card is the top. The card game addresses the top card
// by index (GetCardAt(deckIndex)); the list itself does not use deckIndex.
class TCardList : public TList<TCard>, public std::enable_shared_from_this<TCardList> {
public:
    float deckX = 0, deckY = 0;
    int deckIndex = 0;

    int getNumberOfCards() const { return static_cast<int>(Count()); }
    // Stores the stock position and lays the cards out: the first six fan out 5 pixels apart from 30
    // pixels left of it, the rest lie exactly on it.
    void setDeckPosition(float x, float y);
    // The position at which the stock lays its card number i.
    float SlotX(int i) const;
    // A new card of this list at the stock position, appended; the two spare arguments are ignored.
    std::shared_ptr<TCard> AddNew(const std::shared_ptr<TGameImage>& image, const std::string& suit,
                                  int value, int spare, int scoreValue, int spareFlag, float x, float y);
    // Appends a card where it is, at scale 1 with its glow fading.
    void AddCard(const std::shared_ptr<TCard>& card);
    // The resting cards, then (separately) the moving ones, first to last.
    void Draw();
    void DrawMovingCards();
    void Manage();
    void lightUpCards();
    void Kill();
    std::shared_ptr<TCard> GetCardAt(int i) const;
    void Splay(float x, float dx, float y);
    void SetFaceDown(int flag);
    void Circle(float cx, float cy, float angle, float step, float rx, float ry);
    void Rotate(float speed);
    // Gives every card a random key from 1 to twice the count and sorts by it; equal keys keep their
    // order.
    void Shuffle();
};
