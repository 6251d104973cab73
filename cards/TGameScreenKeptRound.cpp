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
// The kept round's file of the current profile; empty without one.
std::string CurrentKeptRoundPath() {
    if (!Game || !Game->CurrentProfile || !IsPlainProfileName(Game->CurrentProfile->Name)) return {};
    return KeptRoundFilePath(Game->CurrentProfile->Name);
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
    kept.specialValue = Rules.specialValue;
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
    const float firstX = static_cast<float>(ScreenWidth) - TPlayer::kBulletRowFromRight;
    for (const auto& b : p.bulletList->Items()) {
        if (b->dy != 0) continue;
        kept.bullets.push_back(
            {static_cast<int>(std::lround((b->x - firstX) / TPlayer::kBulletStep)), b->value});
    }
    const TRoundTable& table = Rules.table;
    kept.stock = table.stock;
    kept.pile = table.pile;
    kept.columns = table.columns;
    bool specialLeft = false;
    for (const auto* list : {&kept.stock, &kept.pile})
        for (const auto& c : *list)
            specialLeft = specialLeft || c.IsSpecial();
    for (const auto& column : kept.columns)
        for (const auto& c : column)
            specialLeft = specialLeft || c.IsSpecial();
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
    Rules.specialValue = kept.specialValue;
    Rules.table.stock = kept.stock;
    Rules.table.pile = kept.pile;
    Rules.table.columns = kept.columns;
    CreateCards(false);

    auto& p = *Player;
    p.bulletList->Kill();
    for (const auto& b : kept.bullets)
        p.AddBullet(b.slot, b.value);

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
