/*
 * Implements a table card. Create makes it face down with its back and glow pictures, and Draw
 * shows the back or the face, with a shadow while the card moves and its glow. Manage runs the
 * per-tick motion. The four flip steps are driven each tick by the card game: they set scale
 * speeds and change isFaceDown when a scale passes 0 or 1. Suit names are mapped to the rules'
 * suit codes so that IsPlayable can leave the check to TRoundRules.
 */
#include "cards/TCard.h"

#include "app/Globals.h"
#include "cards/TCardList.h"
#include "cards/TRoundRules.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

#include <cstdlib>
#include <string>

namespace {
// Scale change per tick of the three card animations.
constexpr float kTurnSpeed = 0.05f;
constexpr float kStockFlipSpeed = 0.02f;
constexpr float kSpinSpeed = 0.03f;
// Half-turns a bullet card makes on its way to the pile.
constexpr int kSpinHalfTurns = 4;
// Alpha gained per logic unit while spinning: a fully transparent card reaches 1 after 200 units.
constexpr float kSpinFadeIn = 0.005f;

void DrawFrame(const std::shared_ptr<TGameImage>& img, float x, float y, int frame) {
    if (img && img->image) img->image->Draw(platform::Services().display(), x, y, frame);
}
} // namespace

std::shared_ptr<TCard> TCard::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto c = std::make_shared<TCard>();
    c->SetImage(image);
    c->cardBack = ImageBank->Find("card_back");
    c->glow_ = ImageBank->Find("glow_card");
    c->x = x;
    c->y = y;
    c->rotating = 0;
    c->isFaceDown = 1;
    c->TurnFaceUpFlag = 0;
    c->GlowMode = 0;
    return c;
}

int TCard::Compare(const TCard& other) const {
    // Equal keys return 1 whichever card is asked, so two cards with the same key each compare as
    // greater than the other.
    if (&other == this) return 0;
    if (shuffleorder == other.shuffleorder) return 1;
    return shuffleorder < other.shuffleorder ? -1 : 1;
}

void TCard::Draw() {
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    d.SetRotation(Rotation);
    d.SetScale(ScaleX, ScaleY);
    d.SetAlpha(Alpha);
    bool special = suit == "cashCard" || suit == "bulletCard";
    // Cash and bullet cards draw frame 0 of their own picture; standard cards use their 52-frame
    // index.
    int faceFrame = special ? 0 : frame;
    // A card on its way has its shadow right under it.
    if (moveCard != Resting) {
        SetShadow(1, 0, 0, ShadowAlpha);
        DrawShadow(image, faceFrame, 0);
    } else {
        // A resting card has no shadow.
        Shadow = 0;
    }
    // Spin phases 1 and 3 show the back, the same as a face-down card.
    if (isFaceDown == 1 || isFaceDown == 3) {
        DrawFrame(cardBack, x, y, 0);
    } else {
        DrawFrame(image, x, y, faceFrame);
        if (suit == "bulletCard" && BitmapFontOldTown)
            BitmapFontOldTown->DrawAlignedWithShadow(std::to_string(value + 1), x - 35, y - 20, 0, 0, 0);
    }
    if (Glow > 0) {
        // The glow is drawn with the shadow off, and the card's shadow setting is put back
        // afterwards.
        int shadow = Shadow;
        Shadow = 0;
        DrawLight(Glow, 1.0f, 1.0f, 1.0f, glow_);
        Shadow = shadow;
    }
    // The display is returned to no rotation, scale 1 and full alpha, so the sprites drawn next
    // are not affected.
    d.SetRotation(0);
    d.SetScale(1, 1);
    d.SetAlpha(1);
}

void TCard::Manage() {
    if (LightCounter > 0) LightCounter -= LogicDelta;
    Move();
    ManageScale();
    ManageRotation();
    ManageGlow();
}

void TCard::Kill() {
    if (auto list = Cards.lock()) list->Remove(this);
    Cards.reset();
}

void TCard::TurnFaceUpStep(int n, int k) {
    // Only the column's last card (n == k - 1) starts turning, and only from state 0. For example,
    // in a column of 3 the card at n 2 turns and cards already at state 2 stay done.
    if (n == k - 1 && TurnFaceUpFlag == 0) TurnFaceUpFlag = 1;
    if (TurnFaceUpFlag != 1) return;
    ScaleYSpeed = 0;
    // The card narrows until ScaleX drops below 0, then shows its face and widens. Once past 1 it
    // is clamped to 1 and marked done.
    if (isFaceDown) {
        ScaleXSpeed = -kTurnSpeed;
        ScaleCounter = 1;
        if (ScaleX < 0) isFaceDown = 0;
    } else if (ScaleX > 1) {
        ScaleX = 1;
        ScaleXSpeed = 0;
        ScaleCounter = 0;
        TurnFaceUpFlag = 2;
    } else {
        ScaleXSpeed = kTurnSpeed;
        ScaleCounter = 1;
    }
}

void TCard::StockFlipStep() {
    GlowMode = 0;
    Glow = 0;
    ScaleYSpeed = 0;
    ScaleCounter = 1;
    if (isFaceDown) {
        ScaleXSpeed = -kStockFlipSpeed;
        // The face shows once the width has crossed zero, and the card then widens again.
        if (ScaleX < 0) isFaceDown = 0;
    } else {
        ScaleXSpeed = kStockFlipSpeed;
        if (ScaleX > 1) ScaleX = 1;
    }
}

void TCard::SpinStep() {
    Alpha += kSpinFadeIn * LogicDelta;
    if (Alpha > 1) Alpha = 1;
    ScaleXSpeed = 0;
    ScaleCounter = 1;
    switch (isFaceDown) {
    case 1: // the back shows, narrowing
        ScaleYSpeed = -kSpinSpeed;
        if (ScaleY < 0) {
            isFaceDown = 0;
            flips++;
        }
        break;
    case 0: // the face shows, widening
        ScaleYSpeed = kSpinSpeed;
        // Each zero crossing in phase 1 or 2 adds a flip. Starting face down (phase 1, flips 0),
        // the card goes 1→0→2→3→1→0→2→3→1→0 and stops face up with flips 5. It stops as soon as
        // the height reaches 1, without having to pass it.
        if (ScaleY > 1 || (flips >= kSpinHalfTurns && ScaleY >= 1)) {
            ScaleY = 1;
            if (flips < kSpinHalfTurns) {
                isFaceDown = 2;
            } else {
                ScaleYSpeed = 0;
                ScaleCounter = 0;
            }
        }
        break;
    case 2: // the face shows, narrowing
        ScaleYSpeed = -kSpinSpeed;
        if (ScaleY < 0) {
            isFaceDown = 3;
            flips++;
        }
        break;
    default: // the back shows, widening
        ScaleYSpeed = kSpinSpeed;
        if (ScaleY > 1) isFaceDown = 1;
        break;
    }
}

void TCard::FlipBackStep() {
    ScaleYSpeed = 0;
    ScaleCounter = 1;
    // This is StockFlipStep in reverse: a face-up card narrows, turns face down past zero, then
    // widens back to 1.
    if (isFaceDown) {
        ScaleXSpeed = kStockFlipSpeed;
        if (ScaleX > 1) ScaleX = 1;
    } else {
        ScaleXSpeed = -kStockFlipSpeed;
        if (ScaleX < 0) isFaceDown = 1;
    }
}

namespace {
// The names are indexed directly by the TRoundCard suit code.
const char* const kSuitNames[] = {"Clubs", "Spades", "Hearts", "Diamonds", "cashCard", "bulletCard"};
} // namespace

const char* TCard::SuitName(int code) {
    // A code outside Clubs to Bullet falls back to "Clubs".
    return code >= TRoundCard::Clubs && code <= TRoundCard::Bullet ? kSuitNames[code] : kSuitNames[0];
}

int TCard::SuitCode() const {
    for (int i = TRoundCard::Clubs; i <= TRoundCard::Bullet; i++)
        if (suit == kSuitNames[i]) return i;
    // A suit string not in the table also maps to Clubs.
    return TRoundCard::Clubs;
}

int IsPlayable(const TCard& e, const TCard& p) {
    // Only suit and value come from the card; the other two rules fields are fixed at 0 and -1.
    auto rulesCard = [](const TCard& c) { return TRoundCard{c.SuitCode(), c.value, 0, -1}; };
    return TRoundRules::Playable(rulesCard(e), rulesCard(p)) ? 1 : 0;
}
