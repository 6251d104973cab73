#pragma once

#include "gfx/TSprite.h"

#include <memory>
#include <string>

class TCardList;

// One card of the table: a standard card (suit "Clubs", "Spades", "Hearts" or "Diamonds", value 0 Ace to
// 12 King), the round's special card (suit "cashCard", value 13 to 18 choosing its mini-game) or a card
// made from a bullet (suit "bulletCard", value 1 to 8, printed as value + 1). The sprite's `frame` is the
// frame of the 52-frame face picture: value + 0, 13, 26 or 39 for Clubs, Spades, Hearts, Diamonds.
class TCard : public TSprite {
public:
    // Movement states (moveCard).
    enum { Resting = 0, ToPile = 1, TurnedFromStock = 2, Undoing = 5 };

    std::weak_ptr<TCardList> Cards; // the list that created the card (the stock)
    std::string suit;
    int value = 0;
    int score_value = 0;
    int isFaceDown = 0; // 0 face up, 1 face down; the phase 0 to 3 while spinning
    int shuffleorder = 0;
    float LightCounter = 0;
    int LightFadeLength = 50;
    int moveCard = Resting;
    std::shared_ptr<TGameImage> cardBack;
    int rotating = 0;
    int TurnFaceUpFlag = 0; // 0 waiting, 1 turning now, 2 done
    int flips = 0;
    int hand = 0; // the column it was dealt to; -1 for a card that never was in one
    float handx = 0, handy = 0;

    // A face-down card with the picture at (x, y).
    static std::shared_ptr<TCard> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // 0 for the same card, 1 for equal shuffle keys, else the sign of the difference of the keys.
    virtual int Compare(const TCard& other) const;
    void Draw() override;
    virtual void Manage();
    // Removes the card from the list that created it.
    virtual void Kill();

    // The suit name of a rules' suit code (TRoundCard::Suit), and this card's code.
    static const char* SuitName(int code);
    int SuitCode() const;

    bool IsSpecial() const { return suit == "cashCard"; }
    bool IsBulletCard() const { return suit == "bulletCard"; }

    // Steps driven every tick by the card game (each honours the logic delta):
    // turning face up in place, for a column card at position n of a column of k cards;
    void TurnFaceUpStep(int n, int k);
    // the flip of a card turned from the stock (moveCard 2): narrows, shows its face, widens;
    void StockFlipStep();
    // the spin of a bullet card on its way (moveCard 1 in the stock): two whole turns about the x axis;
    void SpinStep();
    // the flip back face down of a card taken back from the pile to the stock.
    void FlipBackStep();

private:
    std::shared_ptr<TGameImage> glow_;
};

// 1 when card e may be played on the pile card p: one apart in value (King and Ace connect), suits never
// matter; a special card goes on anything.
int IsPlayable(const TCard& e, const TCard& p);
