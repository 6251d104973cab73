/*
 * Keeps the player's saved progress as one flat record of ints. Fresh sets the values of a new
 * profile, and Save writes each field in record order. Load starts from Fresh, reads as many
 * values as the stream yields, then clamps every field with HoldToRange. ForEachField is the one
 * place that fixes the field order, so Save and Load walk the same sequence. noOfShopItems is not
 * part of the record.
 */
#include "cards/TSaveData.h"

#include "app/DebugLog.h"
#include "platform/ByteStream.h"
#include "players/TProfile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {
// Calls fn with every saved field in record order; fn returns false to stop.
template <typename Data, typename Fn> void ForEachField(Data& d, Fn fn) {
    if (!fn(d.noOfBullets)) return;
    for (auto& v : d.shopItemLocked)
        if (!fn(v)) return;
    for (auto& v : d.shopItemBought)
        if (!fn(v)) return;
    for (auto* v : {&d.round, &d.showHints, &d.reloadTimer, &d.triggerHappyHint, &d.bulletCardHint,
                    &d.StageStartScore, &d.bestTriggerHappy, &d.roundsPlayed, &d.totalTime, &d.fastestRound,
                    &d.noOfPerfects, &d.bulletsFired, &d.highestRoundCash, &d.noOfMisfires})
        if (!fn(*v)) return;
}
} // namespace

// Knife is the only shop item unlocked at the start. fastestRound starts at NoFastestRound, which
// HoldToRange still allows.
void TSaveData::Fresh() {
    StageStartScore = 0;
    noOfBullets = 0;
    shopItemLocked.fill(1);
    shopItemLocked[Knife] = 0;
    shopItemBought.fill(0);
    showHints = 1;
    triggerHappyHint = 0;
    bulletCardHint = 0;
    round = 1;
    reloadTimer = ReloadTimer;
    bestTriggerHappy = 0;
    roundsPlayed = 0;
    totalTime = 0;
    fastestRound = NoFastestRound;
    noOfPerfects = 0;
    bulletsFired = 0;
    highestRoundCash = 0;
    noOfMisfires = 0;
}

void TSaveData::Init(TProfile* profile) {
    if (profile) profile->Score = 0;
    Fresh();
}

void TSaveData::Save(platform::ByteStream& stream) const {
    ForEachField(*this, [&](const int& field) {
        stream.WriteInt(field);
        return true;
    });
}

// Fresh runs first so that any field the stream runs out before keeps its new-profile value.
// Example: a stream with 20 values fills noOfBullets, both arrays, round, showHints and
// reloadTimer, stops at triggerHappyHint, and logs 20 of 31.
void TSaveData::Load(platform::ByteStream& stream) {
    Fresh();
    int read = 0;
    ForEachField(*this, [&](int& field) {
        std::int32_t v = 0;
        // The first failed read ends the walk, so no later field is read even if the stream could
        // still yield data.
        if (!stream.ReadInt(v)) return false;
        field = v;
        read++;
        return true;
    });
    if (read < RecordValues)
        DebugLog("Profile record cut short: " + std::to_string(read) + " of " + std::to_string(RecordValues) +
                 " values read, the rest start fresh");
    HoldToRange();
}

void TSaveData::HoldToRange() {
    // Every bullet owned is put on show at round start: a damaged file must not ask for millions.
    noOfBullets = std::clamp(noOfBullets, -1, MaxBullets);
    for (auto* flags : {&shopItemLocked, &shopItemBought})
        for (int& flag : *flags)
            flag = std::clamp(flag, 0, 1);
    // A round past the tenth would end the stage at once; the stage's last round is played instead.
    round = std::clamp(round, 1, RoundsPerStage);
    for (int* flag : {&showHints, &triggerHappyHint, &bulletCardHint})
        *flag = std::clamp(*flag, 0, 1);
    // Example: a stored 400 becomes 250, and a stored 0 becomes 125.
    reloadTimer = std::clamp(reloadTimer, FastReloadTimer, ReloadTimer);
    fastestRound = std::clamp(fastestRound, 0, NoFastestRound);
    for (int* count : {&StageStartScore, &bestTriggerHappy, &roundsPlayed, &totalTime, &noOfPerfects,
                       &bulletsFired, &highestRoundCash, &noOfMisfires})
        *count = std::max(*count, 0);
}
