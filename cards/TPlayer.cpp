/*
 * Keeps one player's figures for the card game and moves them to and from a profile. NewLevelStats
 * resets a round and deals its bullets. Manage adds up the round's logic time. SettleRound turns
 * that time into seconds and folds the round into the totals, SaveData and the profile, while
 * CompleteStage adds a stage's cash and opens the next stage. The HUD methods draw a sign plate
 * first, then shadowed text in the old-town font.
 */
#include "cards/TPlayer.h"

#include "app/Globals.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "cards/CardGameRules.h"
#include "cards/TBulletList.h"
#include "cards/TInventory.h"
#include "cards/TRoundRules.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "platform/Platform.h"
#include "players/TProfile.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

// When no factory is set, Items stays null, and drawing and managing the inventory then do
// nothing.
std::function<std::shared_ptr<TInventory>(TPlayer&)> TPlayer::CreateItemsFunction;

namespace {
void DrawHudText(const std::string& text, float x, float y, int alignment) {
    if (BitmapFontOldTown) BitmapFontOldTown->DrawAlignedWithShadow(text, x, y, alignment, 0, 0);
}

void DrawPlate(const std::shared_ptr<TSprite>& plate, float x, float y) {
    if (!plate) return;
    plate->SetPosition(x, y);
    plate->Draw();
}

std::string Padded(int value, int width) {
    return PadZeros(std::to_string(value), width);
}
} // namespace

TPlayer::TPlayer()
    : sign(std::make_shared<TSprite>()), sign1(std::make_shared<TSprite>()),
      sign2(std::make_shared<TSprite>()), bulletList(std::make_shared<TBulletList>()) {}

void TPlayer::InitStats() {
    Name = "";
    Level = 1;
    Unlocked = 1;
    Score = 0;
    RoundScore = 0;
    TotalKills = 0;
    Target = 10;
    TotalTimeTaken = 0;
    runTotal = 0;
    // The best run belongs to the round being played, never to another profile.
    bestRunTotal = 0;
    bonus = 1.0f;
}

// The sign images must be set before the inventory is created, which rebuilds Items on each Load.
void TPlayer::Load() {
    sign->SetImage(ImageBank->Find("sign"));
    sign1->SetImage(ImageBank->Find("sign225"));
    sign2->SetImage(ImageBank->Find("sign"));
    createItems();
}

void TPlayer::createItems() {
    Items = CreateItemsFunction ? CreateItemsFunction(*this) : nullptr;
}

// With load set, the profile re-reads its file before its fields are copied. Returns 0 only when
// there is no profile.
int TPlayer::ReadProfile(TProfile* profile, int load) {
    if (!profile) return 0;
    if (load) profile->Load();
    // A stage outside the game (a damaged file) would have no table to play on.
    int stages = Game ? Game->MaxLevels : 10;
    Name = profile->Name;
    Level = std::clamp(profile->CurrentLevel, 1, stages);
    Score = profile->Score;
    TotalKills = profile->Kills;
    TotalTimeTaken = static_cast<int>(profile->TimeTaken);
    // The profile stores one above Unlocked, and WriteProfile adds it back. A LockedLevel of 4
    // reads as Unlocked 3, and on a 10-stage game the value is held between 1 and 11.
    Unlocked = std::clamp(profile->LockedLevel - 1, 1, stages + 1);
    return 1;
}

int TPlayer::WriteProfile(TProfile* profile) {
    if (!profile) return 0;
    profile->Name = Name;
    profile->CurrentLevel = Level;
    profile->Score = Score;
    profile->Kills = TotalKills;
    profile->TimeTaken = TotalTimeTaken;
    profile->LockedLevel = Unlocked + 1;
    return profile->Save() ? 1 : 0;
}

void TPlayer::NewLevelStats() {
    canClick = 1;
    Kills = 0;
    RoundScore = 0;
    TimeTaken = 0;
    // The target grows with the stage: at Level 3 it is 30.
    Target = 10 * Level;
    runTotal = 0;
    bestRunTotal = 0;
    bonus = TRoundRules::StartingBonus(SaveData.Owns(TSaveData::Hat));
    // The stage's starting score is cleared only on the first round, so later rounds keep the cash
    // the stage began with.
    if (SaveData.round == 1) SaveData.StageStartScore = 0;
    // The old bullets are cleared first so that the new deal does not stack onto the previous
    // round's row.
    bulletList->Kill();
    createBullets();
    noOfBulletsFiredRound = 0;
    noOfPefects = 0;
    noOfMisfiresRound = 0;
}

void TPlayer::createBullets() {
    noOfRoundBullets = SaveData.noOfBullets;
    // There is one bullet per value drawn, placed in slots 0, 1, 2… along the row.
    const std::vector<int> values = TRoundRules::DrawBullets(noOfRoundBullets);
    for (std::size_t i = 0; i < values.size(); i++)
        AddBullet(static_cast<int>(i), values[i]);
}

void TPlayer::AddBullet(int slot, int value) {
    // The slot's x is the screen width minus kBulletRowFromRight, plus kBulletStep for each slot,
    // so slot 0 is the leftmost.
    bulletList->AddNew(ImageBank->Find("bullet"),
                       static_cast<float>(ScreenWidth) - kBulletRowFromRight +
                           kBulletStep * static_cast<float>(slot),
                       static_cast<float>(ScreenHeight) - kBulletRowFromBottom, value);
}

void TPlayer::drawBullets() {
    bulletList->Draw();
}

void TPlayer::drawInventory() {
    if (Items) Items->Draw();
}

void TPlayer::manageInventory() {
    if (Items) Items->Manage();
}

void TPlayer::UpdateTotals() {
    // The sum is taken in double and held at the int maximum before the cast, so a long play time
    // cannot overflow.
    TotalTimeTaken = static_cast<int>(
        std::min<double>(TotalTimeTaken + static_cast<double>(TimeTaken), std::numeric_limits<int>::max()));
    TotalKills = AddHeld(TotalKills, Kills);
}

void TPlayer::ScoreDraw(float x, float y) {
    DrawPlate(sign, x + 78, y + 40);
    DrawHudText("Round Cash", x + 31, y + 15, 0);
    DrawHudText("$" + Padded(RoundScore, 6), x + 42, y + 40, 0);
}

void TPlayer::TotalScoreDraw(float x, float y) {
    DrawPlate(sign, x + 78, y + 40);
    DrawHudText("Total Cash", x + 34, y + 15, 0);
    DrawHudText("$" + Padded(Score, 6), x + 42, y + 39, 0);
}

void TPlayer::KillsDraw(float, float) {}

void TPlayer::RunDraw(float x, float y) {
    auto& d = platform::Services().display();
    DrawPlate(sign1, x - 90, y + 40);
    // From the trigger-happy run length on, the line is drawn in yellow, and the colour goes back
    // to white so later text is unaffected.
    if (runTotal < CardGameRules::kTriggerHappyRun) {
        DrawHudText("Current Run: " + Padded(runTotal, 2), x - 152, y + 16, 0);
    } else {
        d.SetColor(255, 255, 0);
        DrawHudText("TRIGGER HAPPY: " + Padded(runTotal, 2), x - 171, y + 16, 0);
        d.SetColor(255, 255, 255);
    }
    DrawHudText("Best Run: " + Padded(bestRunTotal, 2), x - 137, y + 41, 0);
}

void TPlayer::DrawBonus(float x, float y) {
    DrawPlate(sign2, x - 74, y + 40);
    // Alignment 1 is used for the round line, while the bonus below uses 0; the bonus shows one
    // decimal, as in "Bonus: 1.5x".
    DrawHudText("Round: " + std::to_string(SaveData.round) + " of " + "10", x - 73, y + 14, 1);
    char text[32];
    std::snprintf(text, sizeof text, "Bonus: %.1fx", static_cast<double>(bonus));
    DrawHudText(text, x - 120, y + 39, 0);
}

void TPlayer::Die() {
    // Resets the current profile's progress without saving it (save 0).
    ProfileGameOver(Game ? Game->CurrentProfile.get() : nullptr, 0);
}

int TPlayer::ProfileGameOver(TProfile* profile, int save) {
    if (!profile) return 0;
    profile->Score = 0;
    profile->CurrentLevel = 1;
    profile->Kills = 0;
    profile->TimeTaken = 0;
    if (save) profile->Save();
    return 1;
}

int TPlayer::Manage() {
    // TimeTaken counts logic time, not seconds; RoundSeconds converts it.
    TimeTaken += LogicDelta;
    return 1;
}

int TPlayer::RoundSeconds() const {
    // The rate falls back to 200 when there is no game. At 200, each unit is 5 ms, so a TimeTaken
    // of 450 gives 2250 ms and floors to 2 seconds.
    double msPerTick = 1000.0 / (Game ? Game->FixedRateLogic.FramerateDefault : 200);
    return static_cast<int>(std::floor(TimeTaken * msPerTick / 1000.0));
}

int TPlayer::SettleRound(int roundCash) {
    // The seconds are taken once and used for both the fastest-round check and the total time.
    int seconds = RoundSeconds();
    RoundScore = roundCash;
    // The sums stop at the largest value a record holds instead of wrapping round.
    Score = AddHeld(Score, RoundScore);
    // The bullets held at the round's start carry into SaveData for the next round's deal.
    SaveData.noOfBullets = noOfRoundBullets;
    if (bestRunTotal > SaveData.bestTriggerHappy) SaveData.bestTriggerHappy = bestRunTotal;
    SaveData.bulletsFired = AddHeld(SaveData.bulletsFired, noOfBulletsFiredRound);
    if (seconds < SaveData.fastestRound) SaveData.fastestRound = seconds;
    if (roundCash > SaveData.highestRoundCash) SaveData.highestRoundCash = roundCash;
    SaveData.noOfPerfects = AddHeld(SaveData.noOfPerfects, noOfPefects);
    SaveData.totalTime = AddHeld(SaveData.totalTime, seconds);
    SaveData.roundsPlayed = AddHeld(SaveData.roundsPlayed, 1);
    SaveData.noOfMisfires = AddHeld(SaveData.noOfMisfires, noOfMisfiresRound);
    // Leaving for the exit saves too: the round's cash, statistics and any stage it opened are the
    // player's.
    return WriteProfile(Game ? Game->CurrentProfile.get() : nullptr);
}

void TPlayer::CompleteStage(bool& itemUnlocked, bool& glovesBonus) {
    Score = AddHeld(Score, CardGameRules::kStageCash);
    // Stage cash is added first, then Unlocked is raised. When Unlocked becomes 3 and there are at
    // least 3 shop items, shopItemLocked[2] is opened.
    Unlocked++;
    itemUnlocked = Unlocked <= SaveData.noOfShopItems;
    if (itemUnlocked) SaveData.shopItemLocked[Unlocked - 1] = 0;
    glovesBonus = SaveData.Owns(TSaveData::Gloves);
    // Owning the gloves adds a second, separate cash sum on top of the stage cash.
    if (glovesBonus) Score = AddHeld(Score, CardGameRules::kGlovesCash);
}
