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
#include "cards/TBulletList.h"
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
// A fired bullet rises this fast; it starts to fade at the first line and becomes a card at the second.
constexpr float kBulletSpeed = -5;
constexpr float kBulletFadeLine = 300 + 234;
constexpr float kBulletCardLine = 300 - 156;
constexpr float kBulletFade = 0.013f;
// The special card's spin off the pile.
constexpr float kSpinOffDegrees = 3;
constexpr float kSpinOffGravity = 0.035f;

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
    keepFailed_ = false;
    keepFailureReported_ = false;
    roundOver_ = false;
    payoutKept_ = false;
    setDeckPosition();
    setDiscardPilePosition();
    Deal();
    Game->FixedRateLogic.Init();
}

void TGameScreen::setDeckPosition() {
    Cards->setDeckPosition(kStockX, kStockY);
}

void TGameScreen::setDiscardPilePosition() {
    DiscardPile->setPosition(kPileX, kPileY);
}

void TGameScreen::Deal() {
    Rules.Deal(Player->Level, Player->SaveData.Owns(TSaveData::Boots));
    CreateCards(true);
}

void TGameScreen::CreateCards(bool freshDeal) {
    std::vector<std::shared_ptr<TCard>> old = Cards->Items();
    for (const auto& c : DiscardPile->Items())
        old.push_back(c);
    for (const auto& h : hands)
        if (h)
            for (const auto& c : h->cards->Items())
                old.push_back(c);
    ClearLists();
    for (const auto& c : old)
        c->Kill();

    auto make = [this](const TRoundCard& k) {
        std::shared_ptr<TGameImage> image;
        if (k.suit == TRoundCard::Special)
            image = ImageBank->Find(SpecialCardPicture(k.value));
        else if (k.suit == TRoundCard::Bullet)
            image = ImageBank->Find("bulletcard");
        else
            image = ImageBank->Find("cards");
        // A card's score value is its place in the new deck: value by value, the suits in order, then the
        // special card.
        const int deckPlace = k.suit <= TRoundCard::Diamonds  ? k.value * 4 + k.suit
                              : k.suit == TRoundCard::Special ? 52
                                                              : Cards->getNumberOfCards();
        auto card = Cards->AddNew(image, TCard::SuitName(k.suit), k.value, 0, deckPlace, 0, 0, 0);
        card->hand = k.hand;
        card->isFaceDown = k.faceDown;
        return card;
    };
    const TRoundTable& table = Rules.table;
    for (const auto& k : table.stock)
        make(k);
    setDeckPosition();
    deckIndex = Cards->getNumberOfCards() - 1;
    NoCardsLeft = 0;
    const int round = Player->SaveData.round;
    for (int j = 0; j < kColumns; j++) {
        if (!hands[j]) hands[j] = THand::Create();
        for (const auto& k : table.columns[static_cast<std::size_t>(j)]) {
            auto card = make(k);
            Cards->Remove(card);
            hands[j]->AddCard(card);
            // A fresh deal shows every column card face down at first: those dealt face up turn in the
            // intro.
            if (freshDeal) {
                card->isFaceDown = 1;
                card->TurnFaceUpFlag = k.faceDown ? 0 : 1;
            } else {
                card->TurnFaceUpFlag = k.faceDown ? 0 : 2;
            }
        }
        hands[j]->SplayVery(kColumnY0 + RoundOffset(round, j), kColumnDY, kColumnX0 + kColumnDX * j);
    }
    for (const auto& k : table.pile) {
        auto card = make(k);
        Cards->Remove(card);
        card->isFaceDown = 0;
        // The knife sends a column card back where it would lie now.
        if (k.hand >= 0) {
            card->handx = kColumnX0 + kColumnDX * k.hand;
            card->handy = kColumnY0 + RoundOffset(round, k.hand) +
                          kColumnDY * static_cast<float>(hands[k.hand]->countCardsinHand());
        }
        DiscardPile->AddCard(card);
    }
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
                    Rules.TurnStock(player);
                    roundChanged_ = true;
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
                // The card on its way is the top of the stock: a turned stock card or a bullet's card.
                if (card->moveCard == TCard::TurnedFromStock)
                    Rules.LandStockCard();
                else
                    Rules.LandBulletCard(card->value);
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
                    Rules.LandColumnCard(column);
                    DiscardPile->AddCard(card);
                    hand->RemoveCard(card);
                    // The card below is exposed: it turns face up from now on, even if the knife covers it
                    // again before it has turned.
                    auto below = hand->ExposedCard();
                    if (below && below->TurnFaceUpFlag == 0) below->TurnFaceUpFlag = 1;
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
                } else if (Rules.Playable(column)) {
                    card->GlowMode = 3;
                    if (key || (pointer && TakeLeftClick())) {
                        const TRoundRules::Take take = Rules.TakeColumnCard(player, column);
                        roundChanged_ = true;
                        PlaySound(cardSound);
                        PlaySound(gunShotSound);
                        card->moveCard = TCard::ToPile;
                        RisingText(*RewardParticles, CashPicture(take.cardCash), card->x, textY, -0.2f, 1250);
                        if (count == 1) PlaySound(coinsSound);
                        player.canClick = 0;
                        if (take.triggerHappy) {
                            PlaySound(yahooSound);
                            RisingText(*SparkParticles, "triggerHappyText", 400, 300, -0.25f, 2500);
                            if (player.SaveData.triggerHappyHint == 0 && ShowHint(kTriggerHappyHint))
                                player.SaveData.triggerHappyHint = 1;
                        }
                        if (take.bonusRaised) calcBonus();
                    }
                } else {
                    card->GlowMode = 2;
                    card->GlowSpeed = 0.01f;
                    if (key || (pointer && TakeLeftClick())) {
                        // A misfire: the rules count it.
                        Rules.TakeColumnCard(player, column);
                        roundChanged_ = true;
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
    // The trigger bullet drifts in from the right edge.
    SparkParticles->AddNew(static_cast<float>(ScreenWidth), 46, ImageBank->Find("triggerBullet"), -5, 0, 0, 0,
                           0, 0, 0, 1, 0, 3000, 0);
    PlaySound(coinSound);
    triggerHappy = 0;
}

// ---------------------------------------------------------------------------------------------------------
// Bullets

void TGameScreen::manageBullets() {
    auto& player = *Player;
    // B fires the first resting bullet as a click on it would.
    bool fireKey = RoundKeys->FireBullet != 0;
    RoundKeys->FireBullet = 0;
    player.bulletList->ForEach([this, &player, &fireKey](const std::shared_ptr<TBullet>& b) {
        b->Manage();
        const bool key = fireKey && b->dy == 0;
        if (key) fireKey = false;
        if (b->dy == 0 && (key || PointerOn(*b))) {
            b->GlowMode = 3;
            b->SetScaleXY(1.1f, 1.1f);
            if (player.canClick && (key || TakeLeftClick())) {
                if (player.SaveData.bulletCardHint == 0 && ShowHint(kBulletHint))
                    player.SaveData.bulletCardHint = 1;
                b->SetScaleXY(1.0f, 1.0f);
                player.canClick = 0;
                Rules.FireBullet(player);
                roundChanged_ = true;
                b->dy = kBulletSpeed;
                PlaySound(gunShotSound);
            }
        } else {
            b->GlowMode = 2;
            b->GlowSpeed = 0.01f;
            if (b->dy == 0) b->SetScaleXY(1.0f, 1.0f);
        }
        if (b->y < kBulletFadeLine) b->Alpha = std::fmax(0.0f, b->Alpha - kBulletFade * LogicDelta);
        if (b->y < kBulletCardLine) {
            BulletBecomesCard(*b);
            b->Kill();
        }
    });
}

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
        TRoundRules::PayMiniGame(*Player, game->score);
        game->finish = 0;
        payoutKept_ = false;
        if (top && top->IsSpecial()) SendOffSpecialCard(*top);
        // Paid: the game counts as played from now on, whatever happens before its card has gone.
        KeepRound();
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
        Rules.SendOffSpecialCard();
        DiscardPile->Remove(top);
        roundChanged_ = true;
        // Clicks come back unless the round is already over.
        if (!OutroAnim->Active) Player->canClick = 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The knife

int TGameScreen::CanUndo() const {
    if (!Player->canClick || !Rules.CanKnife()) return 0;
    auto top = DiscardPile->findCurrentDiscardCard();
    return top && top->moveCard == TCard::Resting && !top->rotating ? 1 : 0;
}

void TGameScreen::StartUndo() {
    auto top = DiscardPile->findCurrentDiscardCard();
    if (!top) return;
    top->moveCard = TCard::Undoing;
    // Nothing else may move while the card flies back: Undo gives the clicks back when it has landed.
    Player->canClick = 0;
    Rules.Knife(*Player);
    roundChanged_ = true;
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
    Rules.LandKnifeCard();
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
    if (Rules.StageWon(Objective(), 0, *Player)) stageComplete();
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
    if (!NoCardsLeft || !Rules.StockEmpty() || !Player->canClick || !Menu) return;
    Menu->Manage();
    const bool key = RoundKeys->PressFinish != 0;
    RoundKeys->PressFinish = 0;
    if (key) Menu->FindButton("FinishLevelButton")->PlayClick();
    if (Menu->Clicked("FinishLevelButton") || key) {
        Rules.Finish(*Player);
        NextLevel();
    }
}

void TGameScreen::LevelCheck() {
    if (Game->GameFade->Active || MiniGameActive()) return;
    ManageHands();
    if (Rules.Cleared()) {
        Finish = perfectImg;
        const int paid = Rules.PayPerfect(*Player);
        if (paid) RisingText(*RewardParticles, CashPicture(paid), 400, 400, -0.2f, 2500);
        NextLevel();
    }
    NextLevelManage();
}

int TGameScreen::NextLevel() {
    if (IntroAnim->Active || OutroAnim->Active) return 0;
    if (ObjectiveDialog || stageCompleteDialog || BonusDialog) return 0;
    OutroAnim->Finished = 0;
    OutroAnim->Start();
    roundOver_ = true;
    Player->canClick = 0;
    // The run that clears the table ends with the round: it counts towards the best run.
    TRoundRules::EndRound(*Player);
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
    // The round is handed to the screen that follows it, which settles it.
    roundInPlay_ = false;
    Player->UpdateTotals();
    FlushKeysAndMouse();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, Game->MusicChannel, 0, 0);
    Game->GameFade->Channel2 = ChannelStatus;
    // Without a screen to follow the round, the next round starts.
    Game->DestinationTScreen = RoundEndDestination ? RoundEndDestination() : shared_from_this();
    Game->MusicStop();
}
