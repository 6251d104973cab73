// The rules of a round of the card game: set-up and deal, play, stock, runs, bullets, the special card and
// its mini-game, the knife undo, the objectives checked during play and the end of the round.
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "cards/CardGameRules.h"
#include "cards/PointerHelpers.h"
#include "cards/StageDialogs.h"
#include "cards/TBullet.h"
#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TOverlayGame.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "cards/TRoundKeys.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "platform/AudioChannel.h"
#include "ui/TMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace CardGameRules;

namespace {
// Speeds in pixels per tick and the distance at which a card has arrived.
constexpr float kColumnCardSpeed = 1 / 0.30f;
constexpr float kStockCardSpeed = 1 / 1.07f;
constexpr float kBulletCardSpeed = 1 / 0.92f;
constexpr float kUndoToColumnSpeed = 1 / 0.35f;
constexpr float kUndoToStockSpeed = 1 / 1.07f;
constexpr float kArrival = 4;
// The special card's spin off the pile.
constexpr float kSpinOffDegrees = 3;
constexpr float kSpinOffGravity = 0.035f;

const char* const kSuits[] = {"Clubs", "Spades", "Hearts", "Diamonds"};

// The special cards' values by the random pick from stage 2 on (1 to the stage, at most 6).
constexpr int kSpecialKinds[] = {13, 14, 15, 18, 16, 17};

// Heads the card towards the target at speed; true when it is within the arrival distance.
bool HeadFor(TCard& card, float tx, float ty, float speed) {
    float ddx = tx - card.x, ddy = ty - card.y;
    float len = std::sqrt(ddx * ddx + ddy * ddy);
    if (len > 0) {
        card.dx = ddx / len * speed;
        card.dy = ddy / len * speed;
    }
    return WithinDistance(card.x, card.y, tx, ty, kArrival) != 0;
}

void StopCard(TCard& card) {
    card.SetScaleXY(1, 1);
    card.dx = card.dy = 0;
    card.moveCard = TCard::Resting;
}

void RecordRun(TPlayer& p) {
    if (p.runTotal > p.bestRunTotal) p.bestRunTotal = p.runTotal;
    p.runTotal = 0;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Set-up

void TGameScreen::setUpLevelObjectives() {
    const StageObjective objective = ObjectiveOfStage(Player->Level);
    objectiveCash = objective.cash;
    objectivePerfect = objective.perfect;
    objectiveTriggerHappy = objective.triggerHappy;
}

StageObjective TGameScreen::Objective() const {
    return {objectiveCash, objectivePerfect, objectiveTriggerHappy};
}

int TGameScreen::RoundOffset(int round, int column) {
    static const int offsets[5][kColumns] = {
        {0, 0, 0, 0, 0, 0, 0},       {0, 15, 30, 45, 60, 75, 90}, {16, 47, 78, 47, 16, 47, 78},
        {90, 75, 60, 45, 30, 15, 0}, {8, 31, 54, 77, 54, 31, 8},
    };
    if (round < 1 || round > 10 || column < 0 || column >= kColumns) return 0;
    return offsets[(round - 1) % 5][column];
}

void TGameScreen::LevelStart() {
    shownhints = 0;
    shownObjective = 0;
    objectiveMetInRound = 0;
    RoundKeys->Reset();
    ClearCounters();
    InvalidParticles->Clear();
    Player->NewLevelStats();
    IntroAnim->Start();
    SparkParticles->Clear();
    RewardParticles->Clear();
    DiscardPile->RemoveAllCards();
    auto stock = Cards->Items();
    Cards->Clear();
    for (auto& c : stock)
        c->Kill();

    NoCardsLeft = 0;
    triggerHappy = 0;
    resumed = 0;
    // The fresh deal is kept once it has settled.
    roundChanged_ = true;
    deckIndex = deckMaxNumber;
    CreateCards();
    Cards->Shuffle();
    setDeckPosition();
    setDiscardPilePosition();

    for (auto& h : hands)
        h = THand::Create();
    Deal();

    TurnFirstPileCard();
    TurnCardsFaceUpByChance();
    Game->FixedRateLogic.Init();
}

void TGameScreen::TurnFirstPileCard() {
    addCardtoDiscardPileFromDeck(deckIndex);
    deckIndex--;
    // A special card may not start the pile: it goes back and the stock is shuffled again.
    for (auto top = DiscardPile->findCurrentDiscardCard(); top && top->IsSpecial();
         top = DiscardPile->findCurrentDiscardCard()) {
        deckIndex--;
        for (auto& c : DiscardPile->Items()) {
            Cards->AddLast(c);
            deckIndex++;
        }
        Cards->Shuffle();
        setDeckPosition();
        Cards->SetFaceDown(1);
        DiscardPile->RemoveAllCards();
        addCardtoDiscardPileFromDeck(deckIndex);
    }
}

void TGameScreen::TurnCardsFaceUpByChance() {
    // Some column cards start face up by chance (fewer at higher stages; none at stage 10).
    int limit = 2 * Player->Level + 80;
    for (auto& h : hands)
        for (auto& c : h->cards->Items())
            if (RandomInt(0, 100) > limit) c->TurnFaceUpFlag = 1;
    // The boots turn a quarter of the cards still face down.
    if (Player->SaveData.Owns(TSaveData::Boots)) {
        int waiting = 0;
        for (auto& h : hands)
            for (auto& c : h->cards->Items())
                if (c->TurnFaceUpFlag == 0) waiting++;
        int quarter = static_cast<int>(waiting * 0.25), turned = 0;
        while (turned < quarter) {
            for (auto& h : hands) {
                for (auto& c : h->cards->Items()) {
                    if (turned >= quarter) break;
                    if (c->TurnFaceUpFlag == 0 && RandomInt(0, 100) > 80) {
                        c->TurnFaceUpFlag = 1;
                        turned++;
                    }
                }
            }
        }
    }
}

void TGameScreen::CreateCards() {
    auto faces = ImageBank->Find("cards");
    int index = 0;
    for (int value = 0; value <= 12; value++)
        for (const char* suit : kSuits)
            Cards->AddNew(faces, suit, value, 0, index++, 0, 0, 0);
    int special = kSpecialKinds[0];
    if (Player->Level > 1) special = kSpecialKinds[RandomInt(1, std::min(Player->Level, 6)) - 1];
    Cards->AddNew(ImageBank->Find(SpecialCardPicture(special)), "cashCard", special, 0, index, 0, 0, 0);
    specialValue_ = special;
}

void TGameScreen::setDeckPosition() {
    Cards->setDeckPosition(kStockX, kStockY);
}

void TGameScreen::setDiscardPilePosition() {
    DiscardPile->setPosition(kPileX, kPileY);
}

void TGameScreen::Deal() {
    for (int pass = 0; pass < kCardsPerColumn; pass++) {
        for (int j = 0; j < kColumns; j++) {
            auto card = Cards->GetCardAt(deckIndex);
            if (!card) continue;
            card->hand = j;
            hands[j]->AddCard(card);
            Cards->Remove(card);
            deckIndex--;
        }
    }
    int round = Player->SaveData.round;
    for (int j = 0; j < kColumns; j++)
        hands[j]->SplayVery(kColumnY0 + RoundOffset(round, j), kColumnDY, kColumnX0 + kColumnDX * j);
}

void TGameScreen::addCardtoDiscardPileFromDeck(int index) {
    if (index < 0) return;
    auto card = Cards->GetCardAt(index);
    if (!card) return;
    DiscardPile->AddCard(card);
    Cards->Remove(card);
}

// ---------------------------------------------------------------------------------------------------------
// Play

void TGameScreen::showLastCard(TCard& card, int n, int count) {
    card.TurnFaceUpStep(n, count);
}

void TGameScreen::moveCard(TCard& card) {
    if (card.moveCard == TCard::TurnedFromStock)
        card.StockFlipStep();
    else if (card.moveCard == TCard::ToPile)
        card.SpinStep();
}

void TGameScreen::ManageControls() {
    auto& player = *Player;
    if (deckIndex <= 0) {
        NoCardsLeft = 1;
        mouseHover = 0;
    }

    // The stock: hovering and turning its top card (a click or Down), and the cards on their way to the
    // pile.
    bool turnKey = RoundKeys->TurnStock != 0;
    for (auto& card : Cards->Items()) {
        moveCard(*card);
        auto top = Cards->GetCardAt(deckIndex);
        if (top && card->moveCard == TCard::Resting && player.canClick) {
            if (turnKey || PointerOn(*top)) {
                startTimer = 1;
                hoverx = top->x - top->w / 2.0f;
                top->GlowMode = 3;
                if (turnKey || TakeLeftClick()) {
                    turnKey = false;
                    mouseHover = 0;
                    startTimer = 0;
                    PlaySound(cardSound);
                    PlaySound(emptySound);
                    top->moveCard = TCard::TurnedFromStock;
                    top->SetGlow(0, 0, 1, 0, 1);
                    player.canClick = 0;
                    RecordRun(player);
                }
            } else {
                mouseHover = 0;
                startTimer = 0;
                top->GlowMode = 2;
                top->GlowSpeed = 0.01f;
            }
        }
        if (card->moveCard == TCard::TurnedFromStock || card->moveCard == TCard::ToPile) {
            auto pileTop = DiscardPile->findCurrentDiscardCard();
            float tx = pileTop ? pileTop->x : kEmptyPileTargetX,
                  ty = pileTop ? pileTop->y : kEmptyPileTargetY;
            float speed = card->moveCard == TCard::TurnedFromStock ? kStockCardSpeed : kBulletCardSpeed;
            if (HeadFor(*card, tx, ty, speed)) {
                PlaySound(cardSound);
                // The card on its way is the top of the stock.
                DiscardPile->AddCard(card);
                Cards->Remove(card);
                deckIndex--;
                CardLanded(card);
            }
        }
    }

    // The columns: the cards on their way to the pile, and taking an exposed card. A card that lands
    // belongs to the pile from then on (it is no longer its column's exposed card, even in this tick), and
    // a click is judged against the pile card of the moment it is handled.
    for (int column = 0; column < kColumns; column++) {
        auto& hand = hands[column];
        auto cards = hand->cards->Items();
        int count = static_cast<int>(cards.size());
        for (int n = 0; n < count; n++) {
            auto& card = cards[n];
            if (card->moveCard == TCard::ToPile) {
                card->GlowMode = 0;
                card->Glow = 0;
                if (HeadFor(*card, DiscardPile->x, DiscardPile->y, kColumnCardSpeed)) {
                    PlaySound(cardSound);
                    DiscardPile->AddCard(card);
                    hand->RemoveCard(card);
                    CardLanded(card);
                    continue;
                }
            }
            auto pileCard = DiscardPile->findCurrentDiscardCard();
            if (n == count - 1 && card->moveCard == TCard::Resting && player.canClick && pileCard) {
                float textY = std::trunc(card->y + card->h / 4.0f - 32.5f);
                // The keyboard's highlight lights a card as the pointer does; Up or Enter plays it.
                const bool pointer = PointerOn(*card) != 0;
                const bool key = RoundKeys->TakePlay(column);
                if (!pointer && !RoundKeys->Highlighted(column) && !key) {
                    card->GlowMode = 2;
                    card->GlowSpeed = 0.01f;
                } else if (IsPlayable(*card, *pileCard)) {
                    card->GlowMode = 3;
                    if (key || (pointer && TakeLeftClick())) {
                        PlaySound(cardSound);
                        PlaySound(gunShotSound);
                        card->moveCard = TCard::ToPile;
                        const int cash = count == 1 ? kLastCardCash : kCardCash;
                        RisingText(*RewardParticles, CashPicture(cash), card->x, textY, -0.2f, 1250);
                        player.RoundScore += cash;
                        if (count == 1) PlaySound(coinsSound);
                        player.canClick = 0;
                        player.runTotal++;
                        if (player.runTotal == kTriggerHappyRun) {
                            PlaySound(yahooSound);
                            RisingText(*SparkParticles, "triggerHappyText", 400, 300, -0.25f, 2500);
                            if (player.SaveData.triggerHappyHint == 0 && ShowHint(kTriggerHappyHint))
                                player.SaveData.triggerHappyHint = 1;
                        }
                        calcBonus();
                    }
                } else {
                    card->GlowMode = 2;
                    card->GlowSpeed = 0.01f;
                    if (key || (pointer && TakeLeftClick())) {
                        player.noOfMisfiresRound++;
                        RisingText(*InvalidParticles, "Invalid", card->x, textY, -0.2f, 750);
                        PlaySound(invalidSound);
                    }
                }
            }
            showLastCard(*card, n, count);
        }
    }
    Undo();
}

void TGameScreen::CardLanded(const std::shared_ptr<TCard>& card) {
    StopCard(*card);
    // A special card keeps the clicks until it has left the pile again, so that nothing lands on it
    // while its mini-game starts.
    Player->canClick = card->IsSpecial() ? 0 : 1;
    roundChanged_ = true;
    // A special card's mini-game starts now: the round is kept as it stands, the game to come.
    if (card->IsSpecial()) KeepRound();
    checkMiniGameCard(card);
}

void TGameScreen::RisingText(TParticleList& list, const std::string& image, float x, float y, float dy,
                             int fadeMs) {
    list.AddNew(x, y, ImageBank->Find(image), 0, dy, 0, static_cast<float>(fadeMs), 0, 0, 0, 1, 0, 0, 0);
}

void TGameScreen::calcBonus() {
    triggerHappy = Player->runTotal >= kTriggerHappyRun ? 1 : 0;
    if (!triggerHappy) return;
    Player->bonus += kBonusStepTenths / 10.0f;
    Player->RoundScore += kTriggerHappyCash;
    // The trigger bullet drifts in from the right edge.
    SparkParticles->AddNew(static_cast<float>(ScreenWidth), 46, ImageBank->Find("triggerBullet"), -5, 0, 0, 0,
                           0, 0, 0, 1, 0, 3000, 0);
    PlaySound(coinSound);
    triggerHappy = 0;
}

// ---------------------------------------------------------------------------------------------------------
// Bullets

void TGameScreen::BulletBecomesCard(TBullet& bullet) {
    FWParticlesMake(bullet.x, bullet.y, sparki, no_sparks);
    PlayRandomFirework();
    deckIndex++;
    auto card =
        Cards->AddNew(ImageBank->Find("bulletcard"), "bulletCard", bullet.value, 13, deckIndex, 1, 0, 0);
    card->SetPosition(bullet.x, bullet.y);
    card->isFaceDown = 0;
    card->moveCard = TCard::ToPile;
    card->Alpha = 0;
}

// ---------------------------------------------------------------------------------------------------------
// The special card and its mini-game

void TGameScreen::checkMiniGameCard(const std::shared_ptr<TCard>& card) {
    if (!card || !card->IsSpecial()) return;
    auto game = MiniGameFor(card->value);
    if (game)
        game->Show(1);
    else
        SendOffSpecialCard(*card); // no game of that kind: the card simply spins off
}

void TGameScreen::SendOffSpecialCard(TCard& card) {
    card.dx = 1;
    card.dy = -3;
    card.rotating = 1;
}

void TGameScreen::returnFromMiniGame() {
    static const int order[] = {0, 2, 4, 5, 3, 1};
    auto top = DiscardPile->findCurrentDiscardCard();
    for (int slot : order) {
        auto& game = MiniGames[slot];
        if (!game || !game->finish) continue;
        Player->RoundScore += game->score;
        game->finish = 0;
        roundChanged_ = true;
        if (top && top->IsSpecial()) SendOffSpecialCard(*top);
    }
    if (!top || !top->rotating) return;
    Player->canClick = 0;
    top->RotationSpeed = kSpinOffDegrees;
    top->RotationCounter = 1;
    top->dy += kSpinOffGravity * LogicDelta;
    if (top->y > ScreenHeight + top->h) {
        top->rotating = 0;
        top->RotationSpeed = 0;
        top->RotationCounter = 0;
        top->dy = 0;
        DiscardPile->Remove(top);
        roundChanged_ = true;
        // Clicks come back unless the round is already over.
        if (!OutroAnim->Active) Player->canClick = 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The knife

int TGameScreen::CanUndo() const {
    if (!Player->canClick || DiscardPile->getNumberOfCardsOnPile() <= 1) return 0;
    auto top = DiscardPile->findCurrentDiscardCard();
    return top && !top->IsBulletCard() && top->moveCard == TCard::Resting && !top->rotating ? 1 : 0;
}

void TGameScreen::StartUndo() {
    auto top = DiscardPile->findCurrentDiscardCard();
    if (!top) return;
    top->moveCard = TCard::Undoing;
    // Nothing else may move while the card flies back: Undo gives the clicks back when it has landed.
    Player->canClick = 0;
    RecordRun(*Player);
}

void TGameScreen::Undo() {
    auto card = DiscardPile->findCurrentDiscardCard();
    if (!card || card->moveCard != TCard::Undoing) return;
    Player->canClick = 0;
    float tx, ty, speed;
    bool toStock = card->hand < 0;
    if (toStock) {
        speed = kUndoToStockSpeed;
        card->GlowMode = 0;
        card->Glow = 0;
        card->FlipBackStep();
        auto top = Cards->GetCardAt(deckIndex);
        if (top) {
            tx = deckIndex < 5 ? top->x + 5 : top->x;
            ty = top->y;
        } else {
            // An empty stock: the card rests where the stock lays its first card.
            tx = Cards->SlotX(0);
            ty = Cards->deckY;
        }
    } else {
        speed = kUndoToColumnSpeed;
        tx = card->handx;
        ty = card->handy;
    }
    if (!HeadFor(*card, tx, ty, speed)) return;
    PlaySound(cardSound);
    DiscardPile->Remove(card);
    if (toStock) {
        Cards->AddCard(card);
        card->isFaceDown = 1;
        deckIndex++;
        NoCardsLeft = 0;
    } else {
        hands[card->hand]->AddCard(card);
    }
    card->SetPosition(tx, ty);
    StopCard(*card);
    Player->canClick = 1;
    roundChanged_ = true;
}

// ---------------------------------------------------------------------------------------------------------
// Objectives and the end of the round

int TGameScreen::HandCardCount() const {
    int n = 0;
    for (auto& h : hands)
        if (h) n += h->countCardsinHand();
    return n;
}

void TGameScreen::checkObjective() {
    if (Player->Level != Player->Unlocked) return;
    for (auto& c : Cards->Items())
        if (c->moveCard != TCard::Resting) return;
    for (auto& h : hands)
        for (auto& c : h->cards->Items())
            if (c->moveCard != TCard::Resting) return;
    // The stage cash is judged once the round is booked (the level complete screen); here the table.
    if (ObjectiveMet(Objective(), 0, HandCardCount() == 0, Player->runTotal)) stageComplete();
}

void TGameScreen::stageComplete() {
    bool item = false, gloves = false;
    Player->CompleteStage(item, gloves);
    objectiveMetInRound = 1;
    roundChanged_ = true;
    auto dialogs = ShowStageRewardDialogs(item, gloves);
    stageCompleteDialog = dialogs.stageComplete;
    itemDialog = dialogs.item;
    BonusDialog = dialogs.bonus;
}

int TGameScreen::ManageHands() {
    int n = 0;
    for (auto& h : hands) {
        if (!h) continue;
        h->Manage();
        n += h->countCardsinHand();
    }
    return n;
}

void TGameScreen::manageFinishLevelButton() {
    if (!NoCardsLeft || deckIndex != -1 || !Player->canClick || !Menu) return;
    Menu->Manage();
    const bool key = RoundKeys->PressFinish != 0;
    RoundKeys->PressFinish = 0;
    if (key) Menu->FindButton("FinishLevelButton")->PlayClick();
    if (Menu->Clicked("FinishLevelButton") || key) {
        RecordRun(*Player);
        NextLevel();
    }
}

void TGameScreen::LevelCheck() {
    if (Game->GameFade->Active || MiniGameActive()) return;
    if (ManageHands() == 0) {
        Finish = perfectImg;
        if (Player->noOfPefects == 0) {
            Player->RoundScore += kPerfectCash;
            RisingText(*RewardParticles, CashPicture(kPerfectCash), 400, 400, -0.2f, 2500);
        }
        Player->noOfPefects = 1;
        NextLevel();
    }
    NextLevelManage();
}

int TGameScreen::NextLevel() {
    if (IntroAnim->Active || OutroAnim->Active) return 0;
    if (ObjectiveDialog || stageCompleteDialog || BonusDialog) return 0;
    OutroAnim->Finished = 0;
    OutroAnim->Start();
    Player->canClick = 0;
    // The run that clears the table ends with the round: it counts towards the best run.
    if (Player->runTotal > Player->bestRunTotal) Player->bestRunTotal = Player->runTotal;
    // The ended round is kept until the level complete screen settles it.
    KeepRound();
    if (yipeeSound && Game->Channels)
        ChannelStatus = Game->Channels->PlayGameSound(yipeeSound, nullptr, 1, 0);
    return 1;
}

void TGameScreen::NextLevelManage() {
    if (!OutroAnim->Active) return;
    int sparks = static_cast<int>(FWParticles->Count());
    if (Player->noOfPefects > 0) {
        OutroAnim->Manage();
        if (!OutroAnim->Finished) {
            timer += LogicDelta;
            if (timer > RandomInt(20, 200) && sparks < 1200) {
                timer = 0;
                FWParticlesMake(static_cast<float>(RandomInt(200, 600)),
                                static_cast<float>(RandomInt(100, 400)), sparki, no_sparks);
                PlayRandomFirework();
            }
        }
    }
    OutroAnim->Manage();
    if (OutroAnim->Finished && FWParticles->Count() == 0) NextLevelEnd();
}

void TGameScreen::NextLevelEnd() {
    Player->UpdateTotals();
    FlushKeysAndMouse();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, Game->MusicChannel, 0, 0);
    Game->GameFade->Channel2 = ChannelStatus;
    // Without a screen to follow the round, the next round starts.
    Game->DestinationTScreen = RoundEndDestination ? RoundEndDestination() : shared_from_this();
    Game->MusicStop();
}
