// Playing a round: cash, runs, undo, bullets, the special card, the end of the round, hints.
#include "CardGameFixture.h"

#include "cards/PointerHelpers.h"
#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/THand.h"
#include "cards/TOverlayGame.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TParticleList.h"
#include "harness/AudioProbe.h"
#include "harness/StateDump.h"
#include "players/TProfile.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Counts occurrences by resuming the search one character after each hit, so overlapping matches
// count too.
int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (auto pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
        n++;
    return n;
}

// A mini-game that runs for a given number of ticks and wins a given amount.
class TFakeMiniGame : public TOverlayGame {
public:
    // Call counters for Show, Load and Kill. length is how many active ticks the game runs, and
    // prize is the score it reports when it finishes.
    int ticks = 0, length = 50, prize = 25, shows = 0, loads = 0, kills = 0;
    void Load() override { loads++; }
    void Kill() override {
        kills++;
        Active = 0;
        finish = 0;
    }
    // Each Show starts the game over: active, unfinished, with no score and no ticks counted.
    void Show(int) override {
        shows++;
        Active = 1;
        finish = 0;
        score = 0;
        ticks = 0;
    }
    // Counts ticks only while active. On the length-th tick (the 50th by default) it stops, sets
    // finish and reports prize as its score. It always returns 1.
    int Logic() override {
        if (!Active) return 1;
        if (++ticks >= length) {
            Active = 0;
            finish = 1;
            score = prize;
        }
        return 1;
    }
    void Draw() override {}
};

class RoundPlay : public CardGameFixture {
protected:
    // A table of single playable steps: the pile shows `pileValue`; column j holds a face-down filler
    // and the card `values[j]` in front.
    void Chain(int pileValue, const std::vector<int>& values) {
        // Two pile cards, because the knife needs two (see
        // TheKnifeNeedsTwoPileCardsAndNoBulletCardOnTop).
        SetPile({Card(9, "Spades"), Card(pileValue, "Clubs")});
        ClearColumns();
        for (size_t j = 0; j < values.size(); j++)
            SetColumn(static_cast<int>(j), {Card(12, "Diamonds"), Card(values[j], "Hearts")});
        // The fillers stay face down.
        for (auto& h : G().hands) {
            if (h->countCardsinHand() < 2) continue;
            h->cards->First()->isFaceDown = 1;
            h->cards->First()->TurnFaceUpFlag = 0;
        }
        SyncRules();
    }
    // Plays the exposed card of the column and waits for it to land.
    void Play(int column) {
        // Fails unless the click sent the card toward the pile and, once everything settles, it is
        // the pile's top card.
        auto card = G().hands[column]->ExposedCard();
        ASSERT_TRUE(card);
        ClickAt(card->x, card->y);
        ASSERT_EQ(card->moveCard, TCard::ToPile) << "the card was not taken";
        ASSERT_TRUE(Settle());
        ASSERT_EQ(G().DiscardPile->findCurrentDiscardCard(), card);
    }
    void TurnStock() {
        // The stock's top card is the one at deckIndex.
        auto top = G().Cards->GetCardAt(G().deckIndex);
        ASSERT_TRUE(top);
        ClickAt(top->x, top->y);
        ASSERT_EQ(top->moveCard, TCard::TurnedFromStock);
        ASSERT_TRUE(Settle());
    }
    void Undo() {
        // StartUndo begins the take-back, one tick sets it moving, and Settle waits for it to
        // land.
        ASSERT_TRUE(G().CanUndo());
        G().StartUndo();
        Tick();
        ASSERT_TRUE(Settle());
    }
};

TEST_F(RoundPlay, TriggerHappyFromTheFifthCardPaysMoreAndRaisesTheBonus) {
    StartRound();
    // Pile 4 and fronts 5 to 11: each card is one above the pile's new top, so all seven play in a
    // row.
    Chain(4, {5, 6, 7, 8, 9, 10, 11});
    TakeSoundsStarted();
    struct Step {
        int cash;
        float bonus;
    } after[] = {{5, 1.0f}, {10, 1.0f}, {15, 1.0f}, {20, 1.0f}, {35, 1.1f}, {50, 1.2f}, {65, 1.3f}};
    for (int j = 0; j < 7; j++) {
        Play(j);
        EXPECT_EQ(P().RoundScore, after[j].cash) << "card " << j + 1;
        EXPECT_NEAR(P().bonus, after[j].bonus, 1e-4) << "card " << j + 1;
        EXPECT_EQ(P().runTotal, j + 1);
    }
    std::string sounds = TakeSoundsStarted();
    EXPECT_EQ(Count(sounds, "yahoo"), 1) << sounds;
    // The trailing space keeps "coins" from matching, so only the three single-coin sounds of
    // cards 5 to 7 count.
    EXPECT_EQ(Count(sounds, "coin "), 3) << "one coin per trigger happy card";
    // Turning a stock card ends the run and keeps the best one.
    TurnStock();
    EXPECT_EQ(P().runTotal, 0);
    EXPECT_EQ(P().bestRunTotal, 7);
}

TEST_F(RoundPlay, ClearingAColumnPaysTenDollarsAndInvalidClicksCount) {
    StartRound();
    Chain(4, {2});
    SetColumn(1, {Card(3, "Spades")});
    SetColumn(2, {Card(9, "Spades")});
    TakeSoundsStarted();
    // A 9 does not follow the pile's 4. The click leaves it resting, counts one misfire and plays
    // the ricochet.
    auto wrong = G().hands[2]->ExposedCard();
    ClickAt(wrong->x, wrong->y);
    EXPECT_EQ(wrong->moveCard, TCard::Resting);
    EXPECT_EQ(P().noOfMisfiresRound, 1);
    EXPECT_EQ(Count(TakeSoundsStarted(), "Ricochet"), 1);
    // Column 1 holds only the 3, so playing it empties the column for $10.
    Play(1);
    EXPECT_EQ(P().RoundScore, 10);
    EXPECT_EQ(G().hands[1]->countCardsinHand(), 0);
    EXPECT_EQ(Count(TakeSoundsStarted(), "coins"), 1);
    Play(0);
    EXPECT_EQ(P().RoundScore, 15) << "the column still has its face-down card: $5";
}

TEST_F(RoundPlay, TheKnifeTakesBackAColumnCardAndAStockCard) {
    StartRound();
    Chain(4, {5});
    // The card's position is recorded so the take-back can be checked to put it exactly where it
    // lay.
    auto home = G().hands[0]->ExposedCard();
    float hx = home->x, hy = home->y;
    Play(0);
    // A run of 3 before taking back: the knife ends the run and keeps 3 as the best.
    P().runTotal = 3;
    Undo();
    EXPECT_EQ(G().hands[0]->ExposedCard(), home);
    EXPECT_FLOAT_EQ(home->x, hx);
    EXPECT_FLOAT_EQ(home->y, hy);
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard()->value, 4);
    EXPECT_EQ(P().runTotal, 0);
    EXPECT_EQ(P().bestRunTotal, 3);

    // Three stock cards. Index 2 is the top, so turning one leaves deckIndex at 1 and taking it
    // back restores 2.
    SetStock({Card(1), Card(2), Card(3)});
    auto top = G().Cards->GetCardAt(2);
    float sx = top->x;
    TurnStock();
    EXPECT_EQ(G().deckIndex, 1);
    Undo();
    EXPECT_EQ(G().deckIndex, 2);
    EXPECT_EQ(G().Cards->GetCardAt(2), top);
    EXPECT_EQ(top->isFaceDown, 1);
    EXPECT_FLOAT_EQ(top->x, sx) << "back where the stock lays it: the card below plus 5";
    EXPECT_EQ(G().NoCardsLeft, 0);
}

TEST_F(RoundPlay, ACardTakenBackToAnEmptyStockRestsWhereTheStockLaysIt) {
    StartRound();
    Chain(4, {});
    SetStock({Card(7)});
    TurnStock();
    // Turning the only stock card leaves deckIndex at -1. The taken-back card must rest at the
    // stock's own place, 317, 522.
    EXPECT_EQ(G().deckIndex, -1);
    Undo();
    auto back = G().Cards->GetCardAt(0);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->x, 317);
    EXPECT_FLOAT_EQ(back->y, 522);
}

TEST_F(RoundPlay, TheKnifeNeedsTwoPileCardsAndNoBulletCardOnTop) {
    StartRound();
    SetPile({Card(4)});
    EXPECT_FALSE(G().CanUndo());
    SetPile({Card(4), Card(5, "bulletCard")});
    EXPECT_FALSE(G().CanUndo());
    SetPile({Card(4), Card(5)});
    EXPECT_TRUE(G().CanUndo());
    // Even with two ordinary pile cards, the knife is refused while clicks are off.
    P().canClick = 0;
    EXPECT_FALSE(G().CanUndo());
}

TEST_F(RoundPlay, ABulletOfValueFourBecomesAFiveThatTakesAFourOrASix) {
    StartRound();
    // A stored 0 gives one bullet. NewLevelStats lays it out so it can be clicked.
    P().SaveData.noOfBullets = 0;
    P().NewLevelStats();
    auto bullet = P().bulletList->First();
    ASSERT_TRUE(bullet);
    bullet->value = 4;
    Chain(9, {3, 5, 4});
    int stock = G().Cards->getNumberOfCards();
    ClickAt(bullet->x, bullet->y);
    // Clicks stop while the bullet flies. The round's bullet count drops to -1 and one shot is
    // counted.
    EXPECT_EQ(P().canClick, 0);
    EXPECT_EQ(P().noOfRoundBullets, -1);
    EXPECT_EQ(P().noOfBulletsFiredRound, 1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(P().bulletList->IsEmpty());
    auto top = G().DiscardPile->findCurrentDiscardCard();
    EXPECT_TRUE(top->IsBulletCard());
    EXPECT_EQ(top->value, 4);
    EXPECT_EQ(top->isFaceDown, 0) << "two whole turns end face up";
    // Four flips are two whole turns, so the card ends face up. The stock count is unchanged
    // because it only passed through.
    EXPECT_EQ(top->flips, 4);
    EXPECT_EQ(G().Cards->getNumberOfCards(), stock) << "it passed through the stock onto the pile";
    // Against the value-4 bullet card, the 3 and the 5 are playable and the 4 is not.
    EXPECT_TRUE(IsPlayable(*G().hands[0]->ExposedCard(), *top));
    EXPECT_TRUE(IsPlayable(*G().hands[1]->ExposedCard(), *top));
    EXPECT_FALSE(IsPlayable(*G().hands[2]->ExposedCard(), *top));
    // A bullet card on top blocks the knife.
    EXPECT_FALSE(G().CanUndo());
}

TEST_F(RoundPlay, TheFinishButtonReactsOnlyOnceTheStockIsEmpty) {
    StartRound();
    Chain(4, {9});
    SetStock({Card(2), Card(3)});
    Tick();
    EXPECT_EQ(G().NoCardsLeft, 0) << "two stock cards left";
    TurnStock();
    Tick();
    // NoCardsLeft becomes 1 once only the last stock card remains on top.
    EXPECT_EQ(G().NoCardsLeft, 1) << "shown while the last card is on top";
    // A point of the button that the last stock card does not cover: a click there reaches the button.
    auto button = G().Menu->FindButton("FinishLevelButton");
    auto last = G().Cards->GetCardAt(0);
    ASSERT_TRUE(button && last);
    // Scans the button's middle row, two pixels in from each side, for the first point the last
    // stock card does not cover. A click there is meant for the button, not the card.
    float bx = -1, by = button->y + button->h / 2.0f;
    for (float x = button->x + 2; x < button->x + button->w - 2 && bx < 0; x++) {
        PointAt(x, by);
        if (!PointerOn(*last)) bx = x;
    }
    ASSERT_GE(bx, 0) << "the last stock card covers the whole button";
    ClickAt(bx, by);
    // While that last stock card remains, a click on the button neither starts the outro nor takes
    // the card.
    EXPECT_EQ(G().OutroAnim->Active, 0) << "a stock card is left";
    EXPECT_EQ(last->moveCard, TCard::Resting);
    TurnStock();
    EXPECT_EQ(G().deckIndex, -1);
    ClickAt(bx, by);
    // Once the stock is empty, the same click starts the outro and stops further clicks.
    EXPECT_EQ(G().OutroAnim->Active, 1);
    EXPECT_EQ(P().canClick, 0);
}

TEST_F(RoundPlay, APerfectRoundPaysFiveHundredOnce) {
    StartRound();
    Chain(4, {5});
    G().hands[0]->RemoveAllCards();
    auto last = Card(5, "Hearts");
    // The column holds only the 5 and the other columns are empty, so this one card clears the
    // table.
    SetColumn(0, {last});
    ClickAt(last->x, last->y);
    // 400 ticks give the card time to land and the round time to end.
    for (int i = 0; i < 400; i++)
        Tick();
    // $10 for clearing the column plus $500 for the perfect, counted once.
    EXPECT_EQ(P().RoundScore, 510);
    EXPECT_EQ(P().noOfPefects, 1);
    EXPECT_EQ(G().Finish, G().perfectImg);
    EXPECT_EQ(G().OutroAnim->Active, 1);
    EXPECT_EQ(P().bestRunTotal, 1) << "the run that cleared the table counts";
}

TEST_F(RoundPlay, OneColumnCardLeftIsNoPerfect) {
    StartRound();
    Chain(4, {5});
    Play(0);
    for (int i = 0; i < 400; i++)
        Tick();
    // The face-down filler stays behind, so the round pays only $5 and does not end.
    EXPECT_EQ(G().HandCardCount(), 1) << "the face-down card under the five";
    EXPECT_EQ(P().RoundScore, 5);
    EXPECT_EQ(P().noOfPefects, 0);
    EXPECT_EQ(G().OutroAnim->Active, 0);
}

// In the tick a column card lands it belongs to the pile, and a click in that tick is judged against it: the
// pile takes no click (the card is no longer its column's exposed card), a card one away from the landed
// card is taken, one that only suited the card below is refused. A pointer that rested on the pile as the
// card landed leaves no glow behind.
TEST_F(RoundPlay, AClickInTheTickACardLandsIsJudgedAgainstTheLandedCard) {
    struct Case {
        const char* what;
        int column; // the column clicked; -1 the pile
        bool click; // clicked every tick of the flight, or only pointed at
        bool taken; // the clicked card leaves for the pile
        // misfires and cash are the totals expected once the eight has landed: $5 for the eight,
        // plus $5 if the clicked nine is taken.
        int misfires, cash;
    } cases[] = {
        {"the pile clicked", -1, true, false, 0, 5},
        {"the pile pointed at", -1, false, false, 0, 5},
        {"an eight of diamonds, playable on the seven below only", 3, true, false, 1, 5},
        {"a nine, playable on the eight", 4, true, true, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRound();
        SetPile({Card(9, "Spades"), Card(7, "Clubs")});
        ClearColumns();
        auto eight = Card(8, "Spades");
        SetColumn(0, {Card(12, "Clubs"), eight});
        SetColumn(3, {Card(12, "Hearts"), Card(8, "Diamonds")});
        SetColumn(4, {Card(12, "Diamonds"), Card(9, "Hearts")});
        auto target = c.column < 0 ? nullptr : G().hands[c.column]->ExposedCard();
        // With no target card, the aim is the pile's own position.
        float tx = target ? target->x : TGameScreen::kPileX, ty = target ? target->y : TGameScreen::kPileY;
        ClickAt(eight->x, eight->y);
        ASSERT_EQ(eight->moveCard, TCard::ToPile);
        // Until the eight is the pile's top, each tick either clicks the target or only points at
        // it and ticks.
        for (int i = 0; i < 400 && G().DiscardPile->findCurrentDiscardCard() != eight; i++) {
            if (c.click)
                ClickAt(tx, ty);
            else {
                PointAt(tx, ty);
                Tick();
            }
        }
        ASSERT_EQ(G().DiscardPile->findCurrentDiscardCard(), eight);
        EXPECT_EQ(eight->moveCard, TCard::Resting) << "played once";
        EXPECT_EQ(P().RoundScore, c.cash);
        EXPECT_EQ(P().noOfMisfiresRound, c.misfires);
        if (target) {
            EXPECT_EQ(target->moveCard == TCard::ToPile, c.taken);
        }
        // The pointer leaves the pile before settling, so any glow left behind comes from the
        // landing tick.
        PointAt(10, 10);
        EXPECT_TRUE(Settle()) << "the round goes on";
        for (int i = 0; i < 5; i++)
            Tick();
        // Raw pointers are compared because the target is null in the pile cases.
        EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard().get(), (c.taken ? target : eight).get());
        EXPECT_NE(eight->GlowMode, 3) << "the pile card does not glow";
        G().Kill();
    }
}

TEST_F(RoundPlay, ASpecialCardLastPlaysItsGameThenTheRoundIsPerfectWithoutGivingClicksBack) {
    StartRound();
    auto game = std::make_shared<TFakeMiniGame>();
    // The fake mini-game is put in slot 0 for the special card below.
    G().MiniGames[0] = game;
    Chain(4, {});
    auto special = Card(13, "cashCard");
    SetColumn(0, {special});
    ClickAt(special->x, special->y);
    for (int i = 0; i < 200 && !game->Active; i++)
        Tick();
    ASSERT_EQ(game->shows, 1);
    EXPECT_EQ(G().OutroAnim->Active, 0) << "the round waits for the mini-game";
    // Up to 2000 ticks for the 50-tick mini-game and the card's spin off the pile.
    for (int i = 0; i < 2000 && G().DiscardPile->Contains(special.get()); i++)
        Tick();
    EXPECT_FALSE(G().DiscardPile->Contains(special.get())) << "the spent card spun off the pile";
    // $10 for clearing the column, $25 from the mini-game and $500 for the perfect.
    EXPECT_EQ(P().RoundScore, 10 + 25 + 500);
    EXPECT_EQ(P().noOfPefects, 1);
    EXPECT_EQ(G().OutroAnim->Active, 1);
    EXPECT_EQ(P().canClick, 0) << "no clicks during the outro";
    // With the special card gone, the pile shows the 4 again.
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard()->value, 4);
}

TEST_F(RoundPlay, ASpecialCardWithoutItsGameSimplySpinsOff) {
    StartRound();
    // The slot is the card's value minus kFirstSpecialValue. It is emptied so the 14 has no game
    // to play.
    G().MiniGames[14 - TGameScreen::kFirstSpecialValue].reset(); // its slot left empty
    Chain(4, {});
    auto special = Card(14, "cashCard");
    // A 9 stays behind the special card, so its column is not cleared and no outro may start.
    SetColumn(0, {Card(9), special});
    ClickAt(special->x, special->y);
    auto onTable = [&] {
        return G().DiscardPile->Contains(special.get()) || G().hands[0]->cards->Contains(special.get());
    };
    for (int i = 0; i < 2000 && onTable(); i++) {
        Tick();
        // Whenever the special card rests while still on the table, clicks must be off.
        if (special->moveCard == TCard::Resting && onTable()) {
            EXPECT_EQ(P().canClick, 0) << "no clicks while it spins off";
        }
    }
    EXPECT_FALSE(G().DiscardPile->Contains(special.get()));
    EXPECT_EQ(P().canClick, 1);
    EXPECT_EQ(G().DiscardPile->findCurrentDiscardCard()->value, 4);
    EXPECT_EQ(G().OutroAnim->Active, 0);
}

TEST_F(RoundPlay, RestingOnTheStockForASecondShowsTheCount) {
    StartRound();
    auto top = G().Cards->GetCardAt(G().deckIndex);
    PointAt(top->x, top->y);
    // 202 ticks resting on the stock take the hover counter past 200, and the count shows 45 to
    // the left of the card.
    for (int i = 0; i < 202; i++)
        Tick();
    EXPECT_GT(G().mouseHover, 200);
    EXPECT_FLOAT_EQ(G().hoverx, top->x - 45);
    PointAt(10, 10);
    Tick();
    EXPECT_EQ(G().mouseHover, 0);
}

TEST_F(RoundPlay, WithHintsOffNoHintOpensAndTheFlagsStayDown) {
    for (int hints : {0, 1}) {
        // The fourth argument switches hints off, then on.
        StartRound(1, 2, 1, hints);
        P().SaveData.noOfBullets = 0;
        P().NewLevelStats();
        Chain(4, {5, 6, 7, 8, 9});
        for (int j = 0; j < 4; j++)
            Play(j);
        auto fifth = G().hands[4]->ExposedCard();
        ClickAt(fifth->x, fifth->y);
        EXPECT_EQ(P().runTotal, 5);
        // With hints off, the trigger-happy flag stays 0 and no dialog opens. With hints on, it
        // becomes 1 and the hint is shown.
        EXPECT_EQ(P().SaveData.triggerHappyHint, hints);
        EXPECT_EQ(G().DialogHints != nullptr, hints == 1);
        if (hints) {
            EXPECT_EQ(
                G().DialogHints->Caption->Text,
                "Trigger Happy started by playing 5 cards in a row! Try to keep your trigger happy going for "
                "as long as you can to build up your bonus!");
            // The dialog is closed and dropped so the bullet hint that follows can open.
            G().DialogHints->Kill();
            G().DialogHints.reset();
        }
        ASSERT_TRUE(Settle());
        auto bullet = P().bulletList->First();
        ClickAt(bullet->x, bullet->y);
        EXPECT_EQ(P().SaveData.bulletCardHint, hints);
        EXPECT_EQ(G().DialogHints != nullptr, hints == 1);
        G().Kill();
    }
}

TEST_F(RoundPlay, AnOpenHintHoldsTheCardsTheBulletsAndTheRoundClock) {
    StartRound(1, 1, 1, 1);
    Tick();
    ASSERT_TRUE(G().DialogHints);
    EXPECT_EQ(G().DialogHints->Caption->Text, TGameScreen::kWelcomeHint);
    auto top = G().Cards->GetCardAt(G().deckIndex);
    // 300 clicks on the stock while the welcome hint is open: the card stays put and the round
    // clock stays at 0.
    for (int i = 0; i < 300; i++)
        ClickAt(top->x, top->y);
    EXPECT_FLOAT_EQ(P().TimeTaken, 0);
    EXPECT_EQ(top->moveCard, TCard::Resting);
    // OK closes it; the round goes on.
    auto ok = G().DialogHints->Menu->FindButton("OK");
    // Clicks inside the OK button until the dialog goes, for at most 100 tries.
    for (int i = 0; i < 100 && G().DialogHints; i++)
        ClickAt(ok->x + 5, ok->y + 5);
    EXPECT_FALSE(G().DialogHints);
    for (int i = 0; i < 10; i++)
        Tick();
    EXPECT_GT(P().TimeTaken, 0);
}

TEST_F(RoundPlay, ACloseRequestDuringARoundSavesTheStageTheCashAndTheProgressTogether) {
    StartRound(2);
    // Reaching the stage's trigger-happy objective unlocks the next stage, adds $500 and unlocks
    // shop item 2 within one tick.
    P().runTotal = 8;
    G().objectiveTriggerHappy = 8;
    Tick();
    EXPECT_EQ(P().Unlocked, 3);
    EXPECT_EQ(P().Score, 500);
    EXPECT_EQ(P().SaveData.shopItemLocked[2], 0);
    Game->TerminatedEvent = 1;
    // A close request returns -1. The reload then shows the stage unlock, the cash and the item
    // all saved.
    EXPECT_EQ(Game->GameTerminated(), -1);
    ReloadProfile();
    EXPECT_EQ(Game->CurrentProfile->LockedLevel, 4);
    EXPECT_EQ(Game->CurrentProfile->Score, 500);
    EXPECT_EQ(P().SaveData.shopItemLocked[2], 0);
}

TEST_F(RoundPlay, TheMiniGamesAreLoadedWithTheRoundAndReleasedWithIt) {
    auto game = std::make_shared<TFakeMiniGame>();
    // The fake is placed before the round starts, so it must be loaded with the round.
    G().MiniGames[3] = game;
    StartRound();
    EXPECT_EQ(game->loads, 1);
    // Shown and then released with the round: Kill must leave it inactive.
    game->Show(1);
    G().Kill();
    EXPECT_EQ(game->kills, 1);
    EXPECT_EQ(game->Active, 0) << "a released game never runs";
    G().Load();
    G().Start();
    // Loading and starting the round again loads the game a second time.
    EXPECT_EQ(game->loads, 2);
}

TEST_F(RoundPlay, AFireworkBurstFollowsTheParticleSetting) {
    StartRound();
    // The spark counts are the particle percentage of 300: 150 at 50 %, 240 at 80 %, none at 0 %.
    for (auto [percent, sparks] : {std::pair{100, 300}, {50, 150}, {80, 240}, {0, 0}}) {
        Game->Particles = percent;
        // The old sparks are cleared first, so each count is this burst's alone.
        G().FWParticles->Kill();
        G().FWParticlesMake(400, 300, G().sparki, G().no_sparks);
        EXPECT_EQ(G().FWParticles->Count(), static_cast<size_t>(sparks)) << percent << " %";
    }
}

// Clicks on every frame through a whole round: cards, stock, bullets, the finish button and empty space,
// sometimes twice in a frame. After every frame each card is in exactly one place.
TEST_F(RoundPlay, ClicksEveryFrameNeverMoveACardTwiceOrLoseOne) {
    // Two stored bullets give three bullets this round, which all fired make the three bullet
    // cards counted at the end.
    startBullets = 2;
    StartRound(1, 1, 11, 1, false);
    auto game = std::make_shared<TFakeMiniGame>();
    game->length = 300;
    G().MiniGames[0] = game;
    std::set<TCard*> known;
    for (auto& c : TableCards())
        known.insert(c.get());
    // 53 cards on the table at the start, the special card among them.
    ASSERT_EQ(known.size(), 53u);
    TCard* special = nullptr;
    for (auto* c : known)
        if (c->IsSpecial()) special = c;
    bool specialLeft = false;
    int frame = 0;
    // Runs until the round leaves the game screen, or at most 20000 frames.
    for (; frame < 20000 && Game->CurrentTScreen == GameScreen; frame++) {
        // Aim at something different every frame.
        std::vector<std::pair<int, int>> targets = {{400, 300}, {20, 590}};
        for (auto& h : G().hands)
            if (auto e = h->ExposedCard())
                targets.emplace_back(static_cast<int>(e->x), static_cast<int>(e->y));
        if (auto top = G().Cards->GetCardAt(G().deckIndex))
            targets.emplace_back(static_cast<int>(top->x), static_cast<int>(top->y));
        for (auto& b : P().bulletList->Items())
            targets.emplace_back(static_cast<int>(b->x), static_cast<int>(b->y));
        auto finish = G().Menu ? G().Menu->FindButton("FinishLevelButton") : nullptr;
        if (finish) targets.emplace_back(static_cast<int>(finish->x + 20), static_cast<int>(finish->y + 20));
        for (auto* d : TDialog::OpenDialogs())
            if (d->Menu && d->Menu->First())
                targets.emplace_back(static_cast<int>(d->Menu->First()->x + 5),
                                     static_cast<int>(d->Menu->First()->y + 5));
        // Frame number modulo the number of targets picks a different aim each frame. Every fifth
        // frame clicks twice.
        auto [x, y] = targets[frame % targets.size()];
        SendClick(x, y);
        if (frame % 5 == 0) SendClick(x, y);
        Frame(false);
        if (Game->CurrentTScreen != GameScreen) break;
        std::map<TCard*, int> where;
        // Bullet cards enter play as they are fired, so they join the known set.
        for (auto& c : TableCards()) {
            where[c.get()]++;
            if (c->IsBulletCard()) known.insert(c.get());
        }
        for (auto& [card, n] : where) {
            ASSERT_EQ(n, 1) << "frame " << frame << ": a card in two places";
            ASSERT_TRUE(known.count(card)) << "frame " << frame << ": a card from nowhere";
        }
        // A known card may leave the table only if it is the special card that spins off. Any
        // other absence is a lost card.
        for (auto* card : known) {
            if (where.count(card)) continue;
            ASSERT_EQ(card, special) << "frame " << frame << ": a card was lost";
            specialLeft = true;
        }
    }
    EXPECT_NE(Game->CurrentTScreen, GameScreen)
        << "the round never ended in " << frame << " frames; " << StateDump::ToJson(StateDump::Collect());
    EXPECT_EQ(P().noOfBulletsFiredRound, 3);
    EXPECT_EQ(known.size(), 56u) << "three bullet cards joined";
    // The mini-game is shown exactly when the special card left the table.
    EXPECT_EQ(game->shows, specialLeft ? 1 : 0);
}

} // namespace
