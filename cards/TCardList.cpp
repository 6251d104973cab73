/*
 * Lays out, draws, updates and shuffles the stock's cards. AddNew gives each card a weak back link
 * made with weak_from_this, so the list must be owned by a shared_ptr before it is called.
 * setDeckPosition, Splay and Circle place the cards in list order. Shuffle rebuilds the list from
 * an order and keys supplied by TRoundRules.
 */
#include "cards/TCardList.h"

#include "cards/TRoundRules.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
} // namespace

float TCardList::SlotX(int i) const {
    // With deckX 400, slots 0 to 5 sit at 370, 375, 380, 385, 390 and 395, and slot 6 and above at
    // 400.
    return i < 6 ? deckX + 5.0f * i - 30.0f : deckX;
}

void TCardList::setDeckPosition(float x, float y) {
    deckX = x;
    deckY = y;
    int i = 0;
    for (auto& c : Items()) {
        c->SetPosition(SlotX(i), deckY);
        i++;
    }
}

std::shared_ptr<TCard> TCardList::AddNew(const std::shared_ptr<TGameImage>& image, const std::string& suit,
                                         int value, int, int scoreValue, int, float x, float y) {
    auto c = TCard::Create(image, x, y);
    c->Cards = weak_from_this();
    c->suit = suit;
    c->value = value;
    c->score_value = scoreValue;
    c->hand = -1;
    // The x and y given to Create are replaced at once by the stock position.
    c->SetPosition(deckX, deckY);
    // The face frame of a standard card: value + 0, 13, 26 or 39 for the four suits.
    const int code = c->SuitCode();
    // Cards coded above Diamonds (cash and bullet) use frame 0. For example, the 5 of Hearts is
    // value 4 with code 2, so its frame is 4 + 26 = 30.
    c->frame = code <= TRoundCard::Diamonds ? value + 13 * code : 0;
    AddLast(c);
    return c;
}

void TCardList::AddCard(const std::shared_ptr<TCard>& card) {
    card->SetScaleXY(1, 1);
    card->GlowMode = 2;
    card->ScaleCounter = 0;
    AddLast(card);
}

void TCardList::Draw() {
    ForEach([](const Ref& c) {
        // Draw is split from DrawMovingCards so the game screen can draw resting cards under the
        // hands and moving ones above them.
        if (c->moveCard == TCard::Resting) c->Draw();
    });
}

void TCardList::DrawMovingCards() {
    ForEach([](const Ref& c) {
        if (c->moveCard != TCard::Resting) c->Draw();
    });
}

void TCardList::Manage() {
    ForEach([](const Ref& c) { c->Manage(); });
}

void TCardList::lightUpCards() {
    ForEach([](const Ref& c) { c->LightCounter = static_cast<float>(c->LightFadeLength); });
}

void TCardList::Kill() {
    // No Clear follows; each card's Kill removes it through its back link.
    ForEach([](const Ref& c) { c->Kill(); });
}

std::shared_ptr<TCard> TCardList::GetCardAt(int i) const {
    // A negative index gives null; any other index goes to ValueAtIndex.
    return i < 0 ? nullptr : ValueAtIndex(static_cast<std::size_t>(i));
}

void TCardList::Splay(float x, float dx, float y) {
    int i = 0;
    for (auto& c : Items())
        c->SetPosition(x + dx * i++, y);
}

void TCardList::SetFaceDown(int flag) {
    ForEach([flag](const Ref& c) { c->isFaceDown = flag; });
}

void TCardList::Circle(float cx, float cy, float angle, float step, float rx, float ry) {
    int i = 0;
    for (auto& c : Items()) {
        // Angles are in degrees: card i sits at angle + i * step on the ellipse, e.g. step 90 puts
        // four cards at its quarter points.
        double a = (angle + i++ * step) * kDegToRad;
        c->SetPosition(cx + static_cast<float>(std::cos(a)) * rx, cy + static_cast<float>(std::sin(a)) * ry);
    }
}

void TCardList::Rotate(float speed) {
    ForEach([speed](const Ref& c) { c->SetupRotation(speed, 200); });
}

void TCardList::Shuffle() {
    // Copying the items first keeps the cards alive while the list is cleared and refilled.
    auto cards = Items();
    if (cards.empty()) return;
    std::vector<int> keys;
    // ShuffleOrder returns the new order as indices into cards and fills one key per card. Each
    // key is stored as shuffleorder for Compare.
    const std::vector<int> order = TRoundRules::ShuffleOrder(static_cast<int>(cards.size()), &keys);
    for (std::size_t i = 0; i < cards.size(); i++)
        cards[i]->shuffleorder = keys[i];
    Clear();
    for (int i : order)
        AddLast(cards[static_cast<std::size_t>(i)]);
}
