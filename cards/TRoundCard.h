#pragma once

// One card of a round as the rules see it: its suit, its value (0 Ace to 12 King; 13 to 18 for the special
// card, which chooses its mini-game; 1 to 8 for a card made from a bullet, printed as value + 1), whether it
// lies face down, and the column it was dealt to (-1 for a card that never was in one).
struct TRoundCard {
    enum Suit { Clubs = 0, Spades, Hearts, Diamonds, Special, Bullet };

    int suit = Clubs;
    int value = 0;
    int faceDown = 1;
    int hand = -1;

    bool operator==(const TRoundCard&) const = default;
    bool IsSpecial() const { return suit == Special; }
    bool IsBullet() const { return suit == Bullet; }
};
