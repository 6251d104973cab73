/*
 * Runs a card round for tests without the real frame loop. SetUp opens a world over the data
 * folder, StartRound builds and starts a round for the profile Tester, and Tick advances the test
 * clock 5 ms and runs one logic step. ClickAt and Settle are built on Tick, and Settle also checks
 * that the table on show matches the rules' table. The Set helpers rearrange the table directly
 * and end with SyncRules, which copies the shown table into the rules so the two agree.
 */
#include "CardGameFixture.h"

#include "harness/TableOnShow.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "cards/PlayerProfile.h"
#include "cards/TCardList.h"
#include "cards/THand.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TImageBank.h"
#include "harness/FirstScreens.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "screens/GameSetup.h"
#include "ui/TMousePointer.h"

void CardGameFixture::SetUp() {
    // A failed ASSERT here stops the test before any test body runs.
    ASSERT_TRUE(world_.Open(DUSTRUNNER_DATA_DIR, false)) << "no data folder at " << DUSTRUNNER_DATA_DIR;
    clock_ = world_.platform->testClock();
}

void CardGameFixture::TearDown() {
    world_.Close();
}

void CardGameFixture::StartRound(int stage, int round, unsigned seed, int hints, bool skipIntro) {
    // The leading :: calls the global StartRound, not this member.
    auto screen = ::StartRound("Tester", stage, round);
    P().SaveData.showHints = hints;
    P().SaveData.noOfBullets = startBullets;
    // Hints and bullets are saved to the profile before the screen loads.
    P().WriteProfile(Game->CurrentProfile.get());
    // The seed is set right before Load and Start, so one seed always deals the same round.
    platform::Rng().Seed(seed);
    screen->Load();
    screen->Start();
    // The stage objective of a first round is shown only to the tests that ask for it.
    if (!showObjective) G().shownObjective = 1;
    if (skipIntro) {
        Game->GameFade->Finish();
        G().IntroAnim->Clear();
    }
}

void CardGameFixture::Tick() {
    clock_->Advance(5);
    // A delta of 1 makes each Logic call one logic step.
    Game->FixedRateLogic.SetDelta(1.0f);
    G().Logic();
    // The mouse hit is cleared after logic so a click counts on one tick only.
    Game->Mouse->ClearMouseHit();
}

void CardGameFixture::PointAt(float x, float y) {
    Game->Mouse->x = static_cast<int>(x);
    Game->Mouse->y = static_cast<int>(y);
}

void CardGameFixture::ClickAt(float x, float y) {
    PointAt(x, y);
    Game->Mouse->h1 = 1;
    // CalcButtonTotals turns the raised h1 into a press before the tick reads it.
    Game->Mouse->CalcButtonTotals();
    Tick();
}

bool CardGameFixture::Settle(int limit) {
    for (int i = 0; i < limit; i++) {
        // Settle returns as soon as clicks are allowed. With a limit of 0 it just reports canClick
        // without ticking.
        if (P().canClick) {
            // Whatever a rule did, the table on show and the rules' table end up the same.
            EXPECT_EQ(TableText(TableOnShow(G())), TableText(G().Rules.table))
                << "the table on show is not the rules' table";
            return true;
        }
        Tick();
    }
    return P().canClick != 0;
}

int CardGameFixture::Frame(bool draw) {
    // Each frame advances the clock by one sixtieth of a second, about 16.7 ms.
    clock_->Advance(1000.0 / 60.0);
    int r = Game->MainLogicLoop();
    // No drawing happens when MainLogicLoop returns -1.
    if (r != -1 && draw) Game->ScreenDraw();
    return r;
}

void CardGameFixture::ReloadProfile() {
    P().SaveData = TSaveData{};
    // The fastestRound of -7 marks the reset state, so a test can see what ReadProfile overwrote.
    P().SaveData.fastestRound = -7;
    OpenPlayerProfile("Tester");
    P().ReadProfile(Game->CurrentProfile.get(), 0);
}

void CardGameFixture::SendClick(int x, int y) {
    using T = platform::Event::Type;
    // Move, press and release are injected at one spot, with data 1 on the button events.
    for (auto [type, data] : {std::pair{T::MouseMove, 0}, {T::MouseDown, 1}, {T::MouseUp, 1}}) {
        platform::Event e;
        e.type = type;
        e.data = data;
        e.x = x;
        e.y = y;
        world_.platform->input().Inject(e);
    }
}

std::shared_ptr<TCard> CardGameFixture::Card(int value, const std::string& suit) {
    // cashCard and bulletCard have their own images; every other suit uses "cards".
    std::string image = suit == "cashCard" ? "cashCard" : suit == "bulletCard" ? "bulletcard" : "cards";
    auto card = G().Cards->AddNew(ImageBank->Find(image), suit, value, 0, 0, 0, 0, 0);
    // AddNew puts the card in the stock, and Remove takes it out again so the caller can place it
    // anywhere.
    G().Cards->Remove(card);
    card->isFaceDown = 0;
    return card;
}

void CardGameFixture::SetPile(const std::vector<std::shared_ptr<TCard>>& cards) {
    G().DiscardPile->RemoveAllCards();
    for (auto& c : cards)
        G().DiscardPile->AddCard(c);
    SyncRules();
}

void CardGameFixture::SetStock(const std::vector<std::shared_ptr<TCard>>& cards) {
    G().Cards->Clear();
    for (auto& c : cards) {
        c->isFaceDown = 1;
        G().Cards->AddLast(c);
    }
    G().setDeckPosition();
    // deckIndex points at the last card: 1 for two cards, or -1 for an empty stock.
    G().deckIndex = static_cast<int>(cards.size()) - 1;
    G().NoCardsLeft = 0;
    SyncRules();
}

void CardGameFixture::SetColumn(int column, const std::vector<std::shared_ptr<TCard>>& cards, bool faceDown) {
    auto& hand = G().hands[column];
    hand->RemoveAllCards();
    for (auto& c : cards) {
        c->hand = column;
        c->isFaceDown = faceDown ? 1 : 0;
        // Face-up cards get turn flag 2, and face-down cards get 0.
        c->TurnFaceUpFlag = faceDown ? 0 : 2;
        hand->AddCard(c);
    }
    hand->SplayVery(TGameScreen::kColumnY0, TGameScreen::kColumnDY,
                    TGameScreen::kColumnX0 + TGameScreen::kColumnDX * column);
    SyncRules();
}

void CardGameFixture::SyncRules() {
    G().Rules.table = TableOnShow(G());
}

void CardGameFixture::ClearColumns() {
    for (auto& h : G().hands)
        h->RemoveAllCards();
    SyncRules();
}

std::vector<std::shared_ptr<TCard>> CardGameFixture::TableCards() const {
    // Cards are listed in the order stock, then pile, then each column.
    auto cards = GameScreen->Cards->Items();
    for (auto& c : GameScreen->DiscardPile->Items())
        cards.push_back(c);
    for (auto& h : GameScreen->hands)
        for (auto& c : h->cards->Items())
            cards.push_back(c);
    return cards;
}
