#pragma once

#include "cards/TRoundTally.h"
#include "cards/TSaveData.h"

#include <functional>
#include <memory>
#include <string>

class TBulletList;
class TInventory;
class TProfile;
class TSprite;

// The card game's record of the player: the stage, the total cash, the round's counters (TRoundTally, which
// the round's rules change), the bullets and item buttons on show, and the saved progress. The one player is
// GameScreen->Player; the mini-games, the store and the front end reach it there.
class TPlayer : public TRoundTally {
public:
    std::string Name;
    int Level = 1;    // the stage being played, 1 to 10
    int Unlocked = 1; // the highest stage the player may choose
    int Score = 0;    // total cash
    int Kills = 0, TotalKills = 0;
    int Target = 0;
    float TimeTaken = 0; // ticks played in the current round
    int TotalTimeTaken = 0;
    int canClick = 1;
    std::shared_ptr<TSprite> sign, sign1, sign2;
    TSaveData SaveData;
    std::shared_ptr<TBulletList> bulletList;
    std::shared_ptr<TInventory> Items;

    // The resting bullets' row: the bullet of slot i lies this far from the right edge, one step apart, and
    // this far above the bottom.
    static constexpr float kBulletRowFromRight = 195, kBulletStep = 23, kBulletRowFromBottom = 40;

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
    // A resting bullet of the value in the slot.
    void AddBullet(int slot, int value);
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
    // One tick of the round clock (the card game runs it while the round is played).
    virtual int Manage();

    // Folds a finished round into the record and saves it, on every way out of the round (the program's
    // exit included): roundCash is the round's cash with its bonus applied (TRoundRules::SettledCash). 1 when
    // the profile file was written.
    virtual int SettleRound(int roundCash);
    // The objective of the newest open stage is met: kStageCash, the next stage opens and with it a shop item
    // while any are left to unlock (itemUnlocked), and with the gloves kGlovesCash more (glovesBonus).
    virtual void CompleteStage(bool& itemUnlocked, bool& glovesBonus);
    // The round time in whole seconds.
    int RoundSeconds() const;
};
