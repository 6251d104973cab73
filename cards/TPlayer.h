#pragma once

#include "cards/TSaveData.h"

#include <functional>
#include <memory>
#include <string>

class TBulletList;
class TInventory;
class TProfile;
class TSprite;

// Cash times a bonus multiplier, truncated. The multiplier moves in steps of 0.1, so it is taken in
// tenths: 200 at 1.7 is 340, whatever the float holding 1.7 rounds to.
int CashWithBonus(int cash, float bonus);

// The card game's record of the player: the stage, the cash, the run and the bonus, the per-round
// counters, the bullets and item buttons on show, and the saved progress. The one player is
// GameScreen->Player; the mini-games, the store and the front end reach it there.
class TPlayer {
public:
    std::string Name;
    int Level = 1;    // the stage being played, 1 to 10
    int Unlocked = 1; // the highest stage the player may choose
    int Score = 0;    // total cash
    int RoundScore = 0;
    int Kills = 0, TotalKills = 0;
    int Target = 0;
    float TimeTaken = 0; // ticks played in the current round
    int TotalTimeTaken = 0;
    int canClick = 1;
    int runTotal = 0;
    int bestRunTotal = 0; // the longest run of the round being played
    float bonus = 1.0f;
    std::shared_ptr<TSprite> sign, sign1, sign2;
    TSaveData SaveData;
    std::shared_ptr<TBulletList> bulletList;
    int noOfRoundBullets = 0; // counted like SaveData.noOfBullets
    std::shared_ptr<TInventory> Items;
    int noOfBulletsFiredRound = 0;
    int noOfPefects = 0;
    int noOfMisfiresRound = 0;

    // Builds the in-game item buttons for a player (installed by the store).
    static std::function<std::shared_ptr<TInventory>(TPlayer&)> CreateItemsFunction;

    TPlayer();
    virtual ~TPlayer() = default;

    virtual void InitStats();
    // The HUD plates, then the item buttons.
    virtual void Load();
    virtual void createItems();
    // The record from the profile (read from its file first when load is set); 0 without a profile.
    // The stage is kept within the game's stages (1 to 10) and the unlocked one within 1 to 11.
    virtual int ReadProfile(TProfile* profile, int load);
    // The record into the profile, which is then saved with the progress: 1 when the file was written, 0
    // without a profile or when it could not be.
    virtual int WriteProfile(TProfile* profile);
    virtual void NewLevelStats();
    virtual void createBullets();
    // Hover, firing and flight of the bullets; a bullet that has flown high enough becomes a card.
    virtual void manageBullets();
    virtual void drawBullets();
    virtual void drawInventory();
    virtual void manageInventory();
    virtual void UpdateTotals();
    // The HUD pieces, each placed from its anchor point.
    virtual void ScoreDraw(float x, float y);
    virtual void TotalScoreDraw(float x, float y);
    virtual void KillsDraw(float x, float y);
    virtual void RunDraw(float x, float y);
    virtual void DrawBonus(float x, float y);
    virtual void Die();
    virtual int ProfileGameOver(TProfile* profile, int save);
    // One tick of the round clock.
    virtual int Manage();

    // Folds a finished round into the record and saves it, on every way out of the round (the program's
    // exit included): roundCash is the round's cash with its bonus applied (CashWithBonus). 1 when the
    // profile file was written.
    virtual int SettleRound(int roundCash);
    // The objective of the newest open stage is met: $500, the next stage opens and with it a shop item
    // while any are left to unlock (itemUnlocked), and with the gloves $1000 more (glovesBonus).
    virtual void CompleteStage(bool& itemUnlocked, bool& glovesBonus);
    // The round time in whole seconds.
    int RoundSeconds() const;
};
