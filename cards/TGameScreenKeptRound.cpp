// The kept round of the card game: the round in play written to its file whenever the table has settled
// after a change, and put back when the player next plays that stage.
#include "app/DebugLog.h"
#include "app/Globals.h"
#include "app/NumericHelpers.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "cards/TBullet.h"
#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/TGameScreen.h"
#include "cards/THand.h"
#include "cards/TInventory.h"
#include "cards/TKeptRound.h"
#include "cards/TOverlayGame.h"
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

// The last line the look-up wrote, so that a start that looks twice (the round's screen chosen, then
// started) says it once.
std::string lastLookUpLine;

void LookUpLog(const std::string& line) {
    if (line == lastLookUpLine) return;
    lastLookUpLine = line;
    DebugLog(line);
}
} // namespace

void TGameScreen::DropKeptRound(const std::string& profileName) {
    if (!IsPlainProfileName(profileName)) return;
    const std::string path = KeptRoundFilePath(profileName);
    // A folder in the file's place is not the game's: it stays (the look-up says so).
    if (platform::IsFolder(path)) return;
    if (platform::FileExists(path) || platform::DanglingLink(path)) platform::DeleteFile(path);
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

bool TGameScreen::RoundHeld() const {
    return DialogHints || stageCompleteDialog || BonusDialog || itemDialog;
}

void TGameScreen::CaptureRound(TKeptRound& kept) const {
    const auto& p = *Player;
    kept.owner = Game && Game->CurrentProfile ? Game->CurrentProfile->Name : p.Name;
    kept.stage = p.Level;
    kept.round = p.SaveData.round;
    kept.roundsPlayed = p.SaveData.roundsPlayed;
    kept.ended = roundOver_ ? 1 : 0;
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

    // The round as it stands: a move on its way has been judged and paid, so its card counts as landed
    // (the rules' table changes only when it lands), and a mini-game that has paid counts as played.
    TRoundRules rules = Rules;
    for (int j = 0; j < kColumns; j++)
        if (const auto& hand = hands[static_cast<std::size_t>(j)])
            for (const auto& c : hand->cards->Items())
                if (c->moveCard == TCard::ToPile) rules.LandColumnCard(j);
    for (const auto& c : Cards->Items()) {
        if (c->moveCard == TCard::TurnedFromStock) rules.LandStockCard();
        if (c->moveCard == TCard::ToPile) rules.LandBulletCard(c->value);
    }
    kept.bullets.clear();
    const float firstX = static_cast<float>(ScreenWidth) - TPlayer::kBulletRowFromRight;
    for (const auto& b : p.bulletList->Items()) {
        if (b->dy != 0) {
            // Fired: its card is on its way.
            rules.LandBulletCard(b->value);
            continue;
        }
        kept.bullets.push_back(
            {static_cast<int>(std::lround((b->x - firstX) / TPlayer::kBulletStep)), b->value});
    }
    for (const auto& c : DiscardPile->Items())
        if (c->moveCard == TCard::Undoing) rules.LandKnifeCard();
    auto top = DiscardPile->findCurrentDiscardCard();
    if (top && top->IsSpecial() && top->rotating) rules.SendOffSpecialCard();
    for (const auto& game : MiniGames) {
        if (!game || !game->finish) continue;
        // Its winnings are paid as soon as its window has gone.
        kept.roundScore = AddHeld(kept.roundScore, game->score);
        rules.SendOffSpecialCard();
    }

    kept.stock = rules.table.stock;
    kept.pile = rules.table.pile;
    kept.columns = rules.table.columns;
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
    platform::WriteFailure failure = platform::WriteFailure::None;
    keepFailed_ = !kept.Write(path, why, &failure);
    if (!keepFailed_ || keepFailureReported_) return;
    // Once a round: the player is told, the error log has it; the next change tries again.
    keepFailureReported_ = true;
    ReportTrouble(SaveFailureNotice("The round in play", failure),
                  "Could not keep the round in '" + path + "': " + why);
}

void TGameScreen::KeepRoundAsItStands() {
    if (roundInPlay_) KeepRound();
}

bool TGameScreen::FindKeptRound(TKeptRound& kept) const {
    const std::string path = CurrentKeptRoundPath();
    if (path.empty()) return false;
    const std::string line = "The kept round '" + path + "' ";
    if (platform::DanglingLink(path)) {
        LookUpLog(line + "is dropped: it is a link to nothing");
        platform::DeleteFile(path);
        return false;
    }
    if (platform::IsFolder(path)) {
        // Not the game's to delete: the round cannot be kept while it is there, and the player is told so
        // when the round is first kept.
        LookUpLog(line + "cannot be read: a folder is in its place, and it stays");
        return false;
    }
    std::string why;
    int found = kept.Read(path, why);
    if (found == 0) return false;
    const auto& p = *Player;
    const auto* profile = Game ? Game->CurrentProfile.get() : nullptr;
    if (found == 1 && profile && kept.owner != profile->Name) {
        why = "it belongs to the player '" + kept.owner + "'";
    } else if (found == 1 && (kept.stage != p.Level || kept.round != p.SaveData.round ||
                              kept.roundsPlayed != p.SaveData.roundsPlayed)) {
        if (profile && profile->Unsaved()) {
            // The record that settled it could not be saved yet: until it is, this file is the only trace
            // of that round on the disk. It is never resumed (the record has moved on).
            LookUpLog(line + "is left as it is: it belongs to a round the unsaved record has settled");
            return false;
        }
        why = "it belongs to another round than the one the profile is on";
    } else if (found == 1) {
        return true;
    }
    LookUpLog(line + "is dropped: " + why);
    platform::DeleteFile(path);
    return false;
}

void TGameScreen::ForgetLookUp() {
    lastLookUpLine.clear();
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
