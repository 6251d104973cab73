#pragma once

#include <array>

namespace platform {
class ByteStream;
}
class TProfile;

// The player's progress that survives between sessions: bullets, shop items, the round within the stage,
// the hint flags and the statistics. It is stored in the profile file after the profile's own fields.
//
// Record layout (31 little-endian 32-bit integers, no header): noOfBullets, shopItemLocked[0..7],
// shopItemBought[0..7], round, showHints, reloadTimer, triggerHappyHint, bulletCardHint, StageStartScore,
// bestTriggerHappy, roundsPlayed, totalTime, fastestRound, noOfPerfects, bulletsFired, highestRoundCash,
// noOfMisfires.
class TSaveData {
public:
    static constexpr int ShopItems = 8;
    // The most bullets a player can own, counted like noOfBullets (six).
    static constexpr int MaxBullets = 5;
    // Shop item indices, the same in both arrays and in the in-game item buttons.
    enum Item { Knife = 0, Hat, Spurs, HandGun, Rifle, Headdress, Gloves, Boots };
    // The values the record holds, and the ranges of those that pick or time something.
    static constexpr int RecordValues = 1 + 2 * ShopItems + 14;
    static constexpr int RoundsPerStage = 10;
    static constexpr int ReloadTimer = 250;      // milliseconds per bullet reloaded
    static constexpr int FastReloadTimer = 125;  // with the hand gun
    static constexpr int NoFastestRound = 10000; // seconds: no round finished yet

    int noOfBullets = 0; // bullets owned minus one: -1 none, 0 one, 5 six
    int noOfShopItems = ShopItems;
    std::array<int, ShopItems> shopItemLocked{};
    std::array<int, ShopItems> shopItemBought{};
    int round = 1;
    int showHints = 1;
    int reloadTimer = 250;
    int triggerHappyHint = 0;
    int bulletCardHint = 0;
    int StageStartScore = 0;
    int bestTriggerHappy = 0;
    int roundsPlayed = 0;
    int totalTime = 0;
    int fastestRound = 0;
    int noOfPerfects = 0;
    int bulletsFired = 0;
    int highestRoundCash = 0;
    int noOfMisfires = 0;

    virtual ~TSaveData() = default;

    // The fresh progress of a new profile; the profile's cash starts at 0 too (profile may be null).
    virtual void Init(TProfile* profile);
    virtual void Save(platform::ByteStream& stream) const;
    // Reads the record in the order Save wrote it. What the stream does not hold (a file from an older
    // build, or one cut short) gets the value Init gives it, and a debug-log line says so. Every value is
    // then held to its range (HoldToRange).
    virtual void Load(platform::ByteStream& stream);
    // Takes each value outside its range to the nearer end: the bullet count to -1..5, the shop flags and
    // the hint switches to 0..1, round to 1..10, reloadTimer to 125..250, fastestRound to 0..10000, and the
    // stage cash, the best cash and every count to 0 or more.
    void HoldToRange();

    // 1 when the shop item was bought.
    bool Owns(Item item) const { return shopItemBought[item] != 0; }

private:
    // Init without touching a profile.
    void Fresh();
};
