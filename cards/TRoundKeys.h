#pragma once

#include <memory>

class TCard;
class TGameScreen;

// The keyboard's play of a round. A highlight lies on the exposed card of one column; Left and Right move
// it among the columns that have one (empty columns skipped, wrapping round). Up or Enter plays the
// highlighted card, Down or Space turns the top stock card, B fires the first resting bullet, K uses the
// knife and F presses the finish button. Each tick of play reads the keys once into requests, which the
// round serves as it would a click (a request it cannot serve this tick is dropped). When the highlighted
// column empties, the highlight moves on to the next column with a card.
//
// The highlight shows only while the keyboard's highlight does (see TKeyFocus): moving the mouse hides
// it, and the next key shows it again where it was without doing anything else.
class TRoundKeys {
public:
    static constexpr int kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kB = 66,
                         kF = 70, kK = 75;

    int Highlight = -1; // the highlighted column, -1 before the first key of a round
    // This tick's requests.
    int PlayColumn = -1;
    int TurnStock = 0;
    int FireBullet = 0;
    int UseKnife = 0;
    int PressFinish = 0;

    // A new round: no highlight, no requests.
    void Reset();
    // One tick of play: the highlight kept on a column with a card, then the keys read into requests.
    void Read(const TGameScreen& game);
    // The highlighted column while the highlight shows, else -1.
    int Shown() const;
    // Whether the column's card is highlighted now.
    bool Highlighted(int column) const { return column >= 0 && column == Shown(); }
    // Takes the request to play the column's card (true once).
    bool TakePlay(int column);
    // Draws the frame around the highlighted card.
    void Draw(const TGameScreen& game) const;

    // The card a click on the column would take: its last card not on its way to the pile; none when the
    // column has no such card.
    static std::shared_ptr<TCard> ExposedCard(const TGameScreen& game, int column);
    // The next column from `from` in direction step (+1 or -1), wrapping round, that has an exposed card;
    // from itself counts last. -1 when no column has one.
    static int NextColumn(const TGameScreen& game, int from, int step);
};
