// The kept round of the card game: the round in play written to its file whenever the table has settled
// after a change, and put back when the player next plays that stage.
#include "app/DebugLog.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TBullet.h"
#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TInventory.h"
#include "cards/TKeptRound.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TImageBank.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"

#include <cmath>
#include <string>

namespace {
const char* const kSuitNames[] = {"Clubs", "Spades", "Hearts", "Diamonds", "cashCard", "bulletCard"};
// The resting bullets' row: slot i lies this far from the right edge, one step apart.
constexpr float kBulletRowFromRight = 195, kBulletStep = 23, kBulletRowFromBottom = 40;

// The kept round's file of the current profile; empty without one.
std::string CurrentKeptRoundPath() {
    if (!Game || !Game->CurrentProfile || !IsPlainProfileName(Game->CurrentProfile->Name)) return {};
    return KeptRoundFilePath(Game->CurrentProfile->Name);
}

int SuitCode(const std::string& suit) {
    for (int i = 0; i <= TKeptRound::Bullet; i++)
        if (suit == kSuitNames[i]) return i;
    return TKeptRound::Clubs;
}

TKeptRound::Card Kept(const TCard& c, bool column) {
    TKeptRound::Card k;
    k.suit = SuitCode(c.suit);
    k.value = c.value;
    // A column card already turning face up is kept as it will be.
    k.faceDown = column ? (c.isFaceDown && c.TurnFaceUpFlag != 1 ? 1 : 0) : (c.isFaceDown ? 1 : 0);
    k.hand = c.hand;
    return k;
}

std::vector<TKeptRound::Card> KeptList(const std::vector<std::shared_ptr<TCard>>& cards, bool column) {
    std::vector<TKeptRound::Card> kept;
    for (const auto& c : cards)
        kept.push_back(Kept(*c, column));
    return kept;
}
} // namespace

void TGameScreen::DropKeptRound(const std::string& profileName) {
    if (!IsPlainProfileName(profileName)) return;
    const std::string path = KeptRoundFilePath(profileName);
    if (platform::FileExists(path)) platform::DeleteFile(path);
}

void TGameScreen::DropKeptRound() {
    if (Game && Game->CurrentProfile) DropKeptRound(Game->CurrentProfile->Name);
}

bool TGameScreen::TableSettled() const {
    if (IntroAnim->Active || OutroAnim->Active || !Player->canClick || MiniGameActive()) return false;
    for (const auto& c : Cards->Items())
        if (c->moveCard != TCard::Resting) return false;
    for (const auto& c : DiscardPile->Items())
        if (c->moveCard != TCard::Resting || c->rotating) return false;
    for (const auto& h : hands)
        for (const auto& c : h->cards->Items())
            if (c->moveCard != TCard::Resting || c->TurnFaceUpFlag == 1) return false;
    for (const auto& b : Player->bulletList->Items())
        if (b->dy != 0) return false;
    return true;
}

void TGameScreen::CaptureRound(TKeptRound& kept) const {
    const auto& p = *Player;
    kept.stage = p.Level;
    kept.round = p.SaveData.round;
    kept.roundsPlayed = p.SaveData.roundsPlayed;
    kept.ended = OutroAnim && OutroAnim->Active ? 1 : 0;
    kept.specialValue = specialValue_;
    kept.objectiveMet = objectiveMetInRound ? 1 : 0;
    kept.welcomeShown = shownhints ? 1 : 0;
    kept.objectiveShown = shownObjective ? 1 : 0;
    kept.knifeUsed = p.Items && p.Items->KnifeUsed() ? 1 : 0;
    kept.triggerHappyHint = p.SaveData.triggerHappyHint ? 1 : 0;
    kept.bulletCardHint = p.SaveData.bulletCardHint ? 1 : 0;
    kept.roundScore = p.RoundScore;
    kept.bonusTenths = static_cast<int>(std::lround(static_cast<double>(p.bonus) * 10.0));
    kept.runTotal = p.runTotal;
    kept.bestRunTotal = p.bestRunTotal;
    kept.misfires = p.noOfMisfiresRound;
    kept.bulletsFired = p.noOfBulletsFiredRound;
    kept.perfects = p.noOfPefects ? 1 : 0;
    kept.kills = p.Kills;
    kept.timeTaken = p.TimeTaken;
    kept.roundBullets = p.noOfRoundBullets;
    kept.bullets.clear();
    const float firstX = static_cast<float>(ScreenWidth) - kBulletRowFromRight;
    for (const auto& b : p.bulletList->Items()) {
        if (b->dy != 0) continue;
        kept.bullets.push_back({static_cast<int>(std::lround((b->x - firstX) / kBulletStep)), b->value});
    }
    kept.stock = KeptList(Cards->Items(), false);
    kept.pile = KeptList(DiscardPile->Items(), false);
    bool specialLeft = false;
    for (int j = 0; j < kColumns; j++) {
        kept.columns[static_cast<std::size_t>(j)] = KeptList(hands[j]->cards->Items(), true);
        for (const auto& c : hands[j]->cards->Items())
            specialLeft = specialLeft || c->IsSpecial();
    }
    for (const auto* list : {&kept.stock, &kept.pile})
        for (const auto& c : *list)
            specialLeft = specialLeft || c.suit == TKeptRound::Special;
    kept.miniGamePlayed = specialLeft ? 0 : 1;
}

void TGameScreen::KeepRound() {
    roundChanged_ = false;
    const std::string path = CurrentKeptRoundPath();
    if (path.empty()) return;
    TKeptRound kept;
    CaptureRound(kept);
    std::string why;
    if (!kept.Write(path, why)) DebugLog("Could not keep the round in '" + path + "': " + why);
}

bool TGameScreen::FindKeptRound(TKeptRound& kept) const {
    const std::string path = CurrentKeptRoundPath();
    if (path.empty()) return false;
    std::string why;
    int found = kept.Read(path, why);
    if (found == 0) return false;
    const auto& p = *Player;
    if (found == 1 && (kept.stage != p.Level || kept.round != p.SaveData.round ||
                       kept.roundsPlayed != p.SaveData.roundsPlayed))
        why = "it belongs to another round than the one the profile is on";
    else if (found == 1)
        return true;
    DebugLog("The kept round '" + path + "' is dropped: " + why);
    platform::DeleteFile(path);
    return false;
}

void TGameScreen::RestorePlayer(const TKeptRound& kept) {
    auto& p = *Player;
    p.RoundScore = kept.roundScore;
    p.bonus = static_cast<float>(kept.bonusTenths) / 10.0f;
    p.runTotal = kept.runTotal;
    p.bestRunTotal = kept.bestRunTotal;
    p.noOfMisfiresRound = kept.misfires;
    p.noOfBulletsFiredRound = kept.bulletsFired;
    p.noOfPefects = kept.perfects;
    p.Kills = kept.kills;
    p.TimeTaken = kept.timeTaken;
    p.noOfRoundBullets = kept.roundBullets;
    if (kept.triggerHappyHint) p.SaveData.triggerHappyHint = 1;
    if (kept.bulletCardHint) p.SaveData.bulletCardHint = 1;
    if (p.Items) p.Items->SetKnifeUsed(kept.knifeUsed);
    objectiveMetInRound = kept.objectiveMet;
    // A stage objective met in the round opened the next stage then; a profile that was not saved since
    // (the program was killed) gets that now, without the dialogs it has seen.
    if (kept.objectiveMet && p.Level == p.Unlocked) {
        bool item = false, gloves = false;
        p.CompleteStage(item, gloves);
    }
    shownhints = 1;
    shownObjective = 1;
    resumed = 1;
}

void TGameScreen::RestoreTable(const TKeptRound& kept) {
    std::vector<std::shared_ptr<TCard>> old = Cards->Items();
    for (const auto& c : DiscardPile->Items())
        old.push_back(c);
    for (const auto& h : hands)
        for (const auto& c : h->cards->Items())
            old.push_back(c);
    ClearLists();
    for (const auto& c : old)
        c->Kill();

    specialValue_ = kept.specialValue;
    auto make = [this](const TKeptRound::Card& k) {
        std::shared_ptr<TGameImage> image;
        if (k.suit == TKeptRound::Special)
            image = ImageBank->Find(CardGameRules::SpecialCardPicture(k.value));
        else if (k.suit == TKeptRound::Bullet)
            image = ImageBank->Find("bulletcard");
        else
            image = ImageBank->Find("cards");
        auto card = Cards->AddNew(image, kSuitNames[k.suit], k.value, 0, Cards->getNumberOfCards(), 0, 0, 0);
        card->hand = k.hand;
        card->isFaceDown = k.faceDown;
        return card;
    };
    for (const auto& k : kept.stock)
        make(k);
    setDeckPosition();
    deckIndex = Cards->getNumberOfCards() - 1;
    NoCardsLeft = 0;
    for (int j = 0; j < kColumns; j++) {
        for (const auto& k : kept.columns[static_cast<std::size_t>(j)]) {
            auto card = make(k);
            Cards->Remove(card);
            hands[j]->AddCard(card);
            card->TurnFaceUpFlag = k.faceDown ? 0 : 2;
        }
        hands[j]->SplayVery(kColumnY0 + RoundOffset(kept.round, j), kColumnDY, kColumnX0 + kColumnDX * j);
    }
    for (const auto& k : kept.pile) {
        auto card = make(k);
        Cards->Remove(card);
        card->isFaceDown = 0;
        // The knife sends a column card back where it would lie now.
        if (k.hand >= 0) {
            card->handx = kColumnX0 + kColumnDX * k.hand;
            card->handy = kColumnY0 + RoundOffset(kept.round, k.hand) +
                          kColumnDY * static_cast<float>(hands[k.hand]->countCardsinHand());
        }
        DiscardPile->AddCard(card);
    }

    auto& p = *Player;
    p.bulletList->Kill();
    auto bulletImage = ImageBank->Find("bullet");
    for (const auto& b : kept.bullets)
        p.bulletList->AddNew(bulletImage,
                             static_cast<float>(ScreenWidth) - kBulletRowFromRight + kBulletStep * b.slot,
                             static_cast<float>(ScreenHeight) - kBulletRowFromBottom, b.value);

    // A special card on top of the pile had its mini-game to come: it starts afresh.
    auto top = DiscardPile->findCurrentDiscardCard();
    if (top && top->IsSpecial()) {
        p.canClick = 0;
        if (MiniGameFor(top->value))
            pendingMiniGame_ = top->value;
        else
            SendOffSpecialCard(*top);
    }
    roundChanged_ = false;
}

std::shared_ptr<TScreen> TGameScreen::PlayScreen() {
    auto self = std::static_pointer_cast<TScreen>(shared_from_this());
    // Without a kept round the profile is read once, when the round starts.
    const std::string path = CurrentKeptRoundPath();
    if (!RoundEndDestination || path.empty() || !platform::FileExists(path)) return self;
    GameStart();
    TKeptRound kept;
    if (!FindKeptRound(kept) || !kept.ended) return self;
    // The round had ended: its level complete screen settles it as it would have.
    setUpLevelObjectives();
    Player->NewLevelStats();
    RestorePlayer(kept);
    Player->UpdateTotals();
    return RoundEndDestination();
}
