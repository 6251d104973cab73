/*
 * Turns the round's key presses into one tick's requests and keeps a column highlight on a card
 * the player could click. Read clears the requests, moves the highlight off an emptied column,
 * then reads the keys. The round claims the play request with TakePlay and draws the frame with
 * Draw. ExposedCard and NextColumn look at the screen's hands and skip cards already flying to the
 * pile. Shown, Highlighted and Draw all go through TKeyFocus, so the highlight counts only while
 * it shows.
 */
#include "cards/TRoundKeys.h"

#include "app/Keys.h"
#include "cards/TCard.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "platform/Platform.h"
#include "ui/TKeyFocus.h"

namespace {
// The frame around the highlighted card: brass, three pixels wide, just outside the card.
constexpr int kFrameR = 255, kFrameG = 214, kFrameB = 90;
constexpr float kFrameAlpha = 0.9f, kFrameWidth = 3, kFrameGap = 1;
} // namespace

void TRoundKeys::Reset() {
    Highlight = -1;
    PlayColumn = -1;
    TurnStock = FireBullet = UseKnife = PressFinish = 0;
}

std::shared_ptr<TCard> TRoundKeys::ExposedCard(const TGameScreen& game, int column) {
    if (column < 0 || column >= TGameScreen::kColumns || !game.hands[column]) return nullptr;
    auto cards = game.hands[column]->cards->Items();
    // Walks back from the front card: a card moving ToPile has already been taken, so the card
    // under it is the one a click would take.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if ((*it)->moveCard != TCard::ToPile) return *it;
    return nullptr;
}

int TRoundKeys::NextColumn(const TGameScreen& game, int from, int step) {
    const int n = TGameScreen::kColumns;
    for (int k = 1; k <= n; k++) {
        // The double modulo keeps a negative step in range: from 0 with step -1 and k = 1, ((-1) %
        // 7 + 7) % 7 gives 6. Because k runs up to n, `from` itself is tried last.
        const int column = ((from + step * k) % n + n) % n;
        if (ExposedCard(game, column)) return column;
    }
    return -1;
}

void TRoundKeys::Read(const TGameScreen& game) {
    PlayColumn = -1;
    TurnStock = FireBullet = UseKnife = PressFinish = 0;
    // The played card's column keeps the highlight while it has a card; an emptied one hands it on.
    if (Highlight >= 0 && !ExposedCard(game, Highlight)) Highlight = NextColumn(game, Highlight, 1);

    const bool left = KeyHit(kLeft) != 0, right = KeyHit(kRight) != 0;
    const bool play = (KeyHit(kUp) | KeyHit(kEnter)) != 0;
    const bool turn = (KeyHit(kDown) | KeyHit(kSpace)) != 0;
    const bool fire = KeyHit(kB) != 0, knife = KeyHit(kK) != 0, finish = KeyHit(kF) != 0;
    // With none of the round's keys pressed, the focus is left alone, so a highlight hidden by the
    // mouse stays hidden.
    if (!(left || right || play || turn || fire || knife || finish)) return;

    // Read before Show, so the key that brings the highlight back does not also move or play.
    const bool wasShown = TKeyFocus::Shown() && Highlight >= 0;
    TKeyFocus::Show();
    if (left || right || play) {
        // Left starts from column 0 going back, so its first candidate is the last column. Right
        // and the play keys start from the last column going forward, so their first candidate is
        // column 0.
        if (!wasShown) {
            // The first key shows the highlight: where it was, or on the first column from the side the
            // key points from.
            if (Highlight < 0)
                Highlight = NextColumn(game, left ? 0 : TGameScreen::kColumns - 1, left ? -1 : 1);
        } else {
            if (left) Highlight = NextColumn(game, Highlight, -1);
            if (right) Highlight = NextColumn(game, Highlight, 1);
            // Runs after the moves, so a play and a move in the same tick play the newly
            // highlighted column.
            if (play) PlayColumn = Highlight;
        }
    }
    // These requests do not depend on the highlight being shown, so they act even on the key that
    // shows it.
    TurnStock = turn ? 1 : 0;
    FireBullet = fire ? 1 : 0;
    UseKnife = knife ? 1 : 0;
    PressFinish = finish ? 1 : 0;
}

int TRoundKeys::Shown() const {
    return Highlight >= 0 && TKeyFocus::Shown() ? Highlight : -1;
}

bool TRoundKeys::TakePlay(int column) {
    // A request for another column stays in place. Read clears any request left unclaimed on the
    // next tick.
    if (column < 0 || PlayColumn != column) return false;
    PlayColumn = -1;
    return true;
}

void TRoundKeys::Draw(const TGameScreen& game) const {
    auto card = ExposedCard(game, Shown());
    if (!card) return;
    auto& d = platform::Services().display();
    // The card's x and y are its centre. For a card 70 wide at x 100: left = 100 - 35 - 1 - 3 = 61
    // and w = 70 + 8 = 78.
    const float left = card->x - card->w / 2.0f - kFrameGap - kFrameWidth;
    const float top = card->y - card->h / 2.0f - kFrameGap - kFrameWidth;
    const float w = static_cast<float>(card->w) + 2 * (kFrameGap + kFrameWidth);
    const float h = static_cast<float>(card->h) + 2 * (kFrameGap + kFrameWidth);
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(kFrameR, kFrameG, kFrameB);
    d.SetAlpha(kFrameAlpha);
    // Top and bottom strips span the full width, and the sides fit between them, so no corner is
    // covered twice at 0.9 alpha.
    d.DrawRect(left, top, w, kFrameWidth);
    d.DrawRect(left, top + h - kFrameWidth, w, kFrameWidth);
    d.DrawRect(left, top + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth);
    d.DrawRect(left + w - kFrameWidth, top + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth);
    // Puts alpha and colour back to plain white for whatever is drawn next.
    d.SetAlpha(1);
    d.SetColor(255, 255, 255);
}
