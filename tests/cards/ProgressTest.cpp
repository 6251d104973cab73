// The saved progress: the record in the profile file, new players, the settlement of a round.
#include "CardGameFixture.h"

#include "app/DebugLog.h"
#include "cards/PlayerProfile.h"
#include "cards/TBulletList.h"
#include "cards/TPlayer.h"
#include "cards/TSaveData.h"
#include "harness/FirstScreens.h"
#include "platform/ByteStream.h"
#include "platform/FileAccess.h"
#include "players/ProfileName.h"
#include "players/TProfile.h"
#include "screens/GameSetup.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

namespace {

// Every saved field, in record order.
std::vector<int> Fields(const TSaveData& d) {
    // The record holds noOfBullets, then the two flag arrays, then fourteen single values, in that
    // order. With the eight-entry arrays used here that is 1 + 8 + 8 + 14 = 31 values. That is why
    // a saved record is 124 bytes, 31 four-byte integers. Index 19 is reloadTimer and index 26 is
    // fastestRound. noOfShopItems is not among them.
    std::vector<int> v{d.noOfBullets};
    v.insert(v.end(), d.shopItemLocked.begin(), d.shopItemLocked.end());
    v.insert(v.end(), d.shopItemBought.begin(), d.shopItemBought.end());
    for (int x : {d.round, d.showHints, d.reloadTimer, d.triggerHappyHint, d.bulletCardHint,
                  d.StageStartScore, d.bestTriggerHappy, d.roundsPlayed, d.totalTime, d.fastestRound,
                  d.noOfPerfects, d.bulletsFired, d.highestRoundCash, d.noOfMisfires})
        v.push_back(x);
    return v;
}

// The reference for "fresh values": a record set up by Init with no profile. The cut-short and
// damaged-file tests compare against it.
TSaveData Fresh() {
    TSaveData d;
    d.Init(nullptr);
    return d;
}

TEST(SaveData, EveryFieldSurvivesARoundTripInRecordOrder) {
    // Values in their ranges, the counts all different, the flags in a pattern that shows a shift.
    TSaveData out;
    // Every field is set explicitly so that nothing depends on what a default-constructed record
    // holds.
    out.noOfBullets = 3;
    out.shopItemLocked = {0, 1, 1, 0, 1, 0, 0, 1};
    out.shopItemBought = {1, 0, 0, 1, 1, 0, 1, 0};
    out.round = 7;
    out.showHints = 0;
    out.reloadTimer = 130;
    out.triggerHappyHint = 1;
    out.bulletCardHint = 0;
    int n = 0;
    // The nine counters get n * 37 + 500, from 537 for StageStartScore up to 833 for noOfMisfires.
    // All differ, so two swapped fields would show up.
    for (int* f :
         {&out.StageStartScore, &out.bestTriggerHappy, &out.roundsPlayed, &out.totalTime, &out.fastestRound,
          &out.noOfPerfects, &out.bulletsFired, &out.highestRoundCash, &out.noOfMisfires})
        *f = ++n * 37 + 500;
    out.noOfShopItems = 3;
    platform::ByteStream stream;
    out.Save(stream);
    ASSERT_EQ(stream.Size(), 124u);
    TSaveData in;
    in.Load(stream);
    EXPECT_EQ(Fields(in), Fields(out));
    EXPECT_EQ(in.noOfShopItems, 8) << "not stored";
    // Position 19 is the reload time, 26 the fastest round: little-endian 32-bit integers.
    platform::ByteStream again(stream.Bytes());
    std::vector<int> raw;
    std::int32_t v;
    while (again.ReadInt(v))
        raw.push_back(v);
    ASSERT_EQ(raw.size(), 31u);
    EXPECT_EQ(raw[19], out.reloadTimer);
    EXPECT_EQ(raw[26], out.fastestRound);
    EXPECT_EQ(raw, Fields(out));
}

// A damaged record cannot ask for what does not exist: every value is held to its range where it is read.
TEST(SaveData, EveryValueIsHeldToItsRangeWhenRead) {
    // The integer extremes show that negative counters are lifted to 0 while the largest int is
    // kept, so counters have no upper bound.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Each case stores one field, saves, loads and compares. The ranges the cases show are: round
    // 1..10, the three hint flags 0..1, reloadTimer 125..250, fastestRound 0..10000, noOfBullets
    // -1..5, and the counters at least 0.
    const struct {
        const char* what;
        int TSaveData::*field;
        int stored, read;
    } cases[] = {
        {"round far past the last", &TSaveData::round, 39682, 10},
        {"round 0", &TSaveData::round, 0, 1},
        {"the last round", &TSaveData::round, 10, 10},
        {"hints switch", &TSaveData::showHints, 7, 1},
        {"hints switch below", &TSaveData::showHints, -3, 0},
        {"trigger happy hint", &TSaveData::triggerHappyHint, 300000000, 1},
        {"bullet hint", &TSaveData::bulletCardHint, -1, 0},
        {"reload far too slow", &TSaveData::reloadTimer, 2063597818, 250},
        {"reload too fast", &TSaveData::reloadTimer, 0, 125},
        {"reload with the hand gun", &TSaveData::reloadTimer, 125, 125},
        {"fastest round below 0", &TSaveData::fastestRound, -671088610, 0},
        {"fastest round past none", &TSaveData::fastestRound, 10001, 10000},
        {"fastest round", &TSaveData::fastestRound, 61, 61},
        {"bullets", &TSaveData::noOfBullets, 2000000000, 5},
        {"bullets below none", &TSaveData::noOfBullets, -7, -1},
        {"stage cash", &TSaveData::StageStartScore, -5, 0},
        {"best cash", &TSaveData::highestRoundCash, kMin, 0},
        {"best run", &TSaveData::bestTriggerHappy, -1, 0},
        {"rounds played", &TSaveData::roundsPlayed, -10289153, 0},
        {"many rounds played", &TSaveData::roundsPlayed, 10289153, 10289153},
        {"time", &TSaveData::totalTime, -2, 0},
        {"perfects", &TSaveData::noOfPerfects, -2, 0},
        {"bullets fired", &TSaveData::bulletsFired, -2, 0},
        {"misfires", &TSaveData::noOfMisfires, kMin, 0},
        {"misfires at the most", &TSaveData::noOfMisfires, kMax, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for every case, so only the field under test is out of range.
        TSaveData out = Fresh();
        out.*c.field = c.stored;
        platform::ByteStream stream;
        out.Save(stream);
        TSaveData in;
        in.Load(stream);
        EXPECT_EQ(in.*c.field, c.read);
    }
    const struct {
        const char* what;
        std::array<int, TSaveData::ShopItems> TSaveData::*flags;
    } arrays[] = {{"locked", &TSaveData::shopItemLocked}, {"bought", &TSaveData::shopItemBought}};
    for (const auto& a : arrays) {
        SCOPED_TRACE(a.what);
        TSaveData out = Fresh();
        // The expected result is {0, 0, 1, 1, 1, 0, 1, 1}. So any positive value, including 2 and
        // kMax, reads as 1, and zero or negative, including kMin, reads as 0.
        out.*a.flags = {-1, 0, 1, 2, 500000000, kMin, kMax, 1};
        platform::ByteStream stream;
        out.Save(stream);
        TSaveData in;
        in.Load(stream);
        EXPECT_EQ(in.*a.flags, (std::array<int, TSaveData::ShopItems>{0, 0, 1, 1, 1, 0, 1, 1}));
    }
}

// The same ranges the clamping test shows, in one predicate, for records loaded from random
// damage.
bool InRange(const TSaveData& d) {
    bool ok = d.noOfBullets >= -1 && d.noOfBullets <= 5 && d.round >= 1 && d.round <= 10 &&
              d.reloadTimer >= 125 && d.reloadTimer <= 250 && d.fastestRound >= 0 && d.fastestRound <= 10000;
    for (int flag : {d.showHints, d.triggerHappyHint, d.bulletCardHint})
        ok = ok && (flag == 0 || flag == 1);
    for (const auto* flags : {&d.shopItemLocked, &d.shopItemBought})
        for (int flag : *flags)
            ok = ok && (flag == 0 || flag == 1);
    for (int count : {d.StageStartScore, d.bestTriggerHappy, d.roundsPlayed, d.totalTime, d.noOfPerfects,
                      d.bulletsFired, d.highestRoundCash, d.noOfMisfires})
        ok = ok && count >= 0;
    return ok;
}

// Random bytes flipped in a record: whatever loads is in range, and writes and reads back the same.
TEST(SaveData, ARecordWithFlippedBytesLoadsInRange) {
    // A few values away from fresh, so flipped bytes land in a record that is not all defaults.
    TSaveData full = Fresh();
    full.noOfBullets = 2;
    full.round = 4;
    full.roundsPlayed = 33;
    platform::ByteStream stream;
    full.Save(stream);
    // A fixed seed makes every trial reproducible. The trial number in the messages identifies the
    // failing damage.
    std::mt19937 random(25);
    for (int trial = 0; trial < 200; trial++) {
        std::string bytes = stream.Bytes();
        // One to four bytes per trial, cycling with the trial number. A replaced byte can receive
        // its old value, so some trials change nothing.
        for (int flips = 1 + trial % 4; flips > 0; flips--)
            bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        platform::ByteStream damaged(bytes);
        TSaveData in;
        in.Load(damaged);
        EXPECT_TRUE(InRange(in)) << "trial " << trial;
        // Writing the loaded record and reading it back must give the same fields. This shows the
        // clamped values are already in range and do not move on a second pass.
        platform::ByteStream again;
        in.Save(again);
        TSaveData back;
        back.Load(again);
        EXPECT_EQ(Fields(back), Fields(in)) << "trial " << trial;
    }
}

TEST(SaveData, ARecordThatIsMissingOrCutShortGetsFreshValuesForTheRest) {
    const auto fresh = Fields(Fresh());
    // The stored 0 stands for one bullet, matching the single bullet a new player is shown.
    EXPECT_EQ(fresh[0], 0) << "one bullet";
    EXPECT_EQ(fresh[1], 0) << "the knife is unlocked";
    for (int i = 2; i <= 8; i++)
        EXPECT_EQ(fresh[i], 1) << "item " << i - 1 << " locked";
    EXPECT_EQ(fresh[19], 250);
    EXPECT_EQ(fresh[26], 10000);
    const std::string log = testing::TempDir() + "record-debug-log.txt";
    // Cuts at 0, 5, 30 and 31 values. Each short stream keeps cut * 4 + 2 bytes, so two stray
    // bytes of the next value are present but never a whole value. For 31 the substring is simply
    // the whole 124-byte record.
    for (size_t cut : {size_t(0), size_t(5), size_t(30), size_t(31)}) {
        TSaveData full;
        full.noOfBullets = 4;
        for (auto& v : full.shopItemBought)
            v = 1;
        full.noOfMisfires = 77;
        platform::ByteStream stream;
        full.Save(stream);
        platform::ByteStream shortStream(stream.Bytes().substr(0, cut * 4 + 2));
        TSaveData in;
        // A non-fresh round before loading. With cut 0 field 17 must still come out fresh, so Load
        // resets unread fields rather than leaving what the object held.
        in.round = 9;
        // The log is removed so that each cut sees only the lines its own Load wrote.
        std::filesystem::remove(log);
        DebugLogToFile(log);
        in.Load(shortStream);
        DebugLogOff();
        auto got = Fields(in), want = Fields(full);
        for (size_t i = 0; i < 31; i++)
            EXPECT_EQ(got[i], i < cut ? want[i] : fresh[i]) << "cut after " << cut << ", field " << i;
        // One line in the debug log says how much of the record there was.
        std::ifstream in2(log);
        std::string written((std::istreambuf_iterator<char>(in2)), {});
        const std::string line = "Profile record cut short: " + std::to_string(cut) + " of 31 values read";
        // A whole record, cut 31, must log nothing about being cut short.
        if (cut < 31)
            EXPECT_NE(written.find(line), std::string::npos) << written;
        else
            EXPECT_EQ(written.find("cut short"), std::string::npos) << written;
    }
}

TEST(SaveData, CashWithTheBonusIsTakenInTenths) {
    struct Case {
        int cash;
        float bonus;
        int expected;
    } cases[] = {{200, 1.7f, 340}, {100, 1.3f, 130}, {333, 1.1f, 366}, {0, 2.5f, 0}, {55, 1.0f, 55}};
    for (const auto& c : cases)
        EXPECT_EQ(CashWithBonus(c.cash, c.bonus), c.expected) << c.cash << " x " << c.bonus;
    // A bonus built up card by card, as a round does it.
    float bonus = 1.2f;
    for (int i = 0; i < 5; i++)
        bonus += 0.1f;
    EXPECT_EQ(CashWithBonus(200, bonus), 340);
}

class Progress : public CardGameFixture {
protected:
    // The fixture's player is named "Tester".
    std::string ProfileFile() { return ProfileFilePath("Tester"); }
    // Returns -1 when the file cannot be sized, for instance when it is missing. A size check then
    // fails instead of throwing.
    long FileSize() {
        std::error_code ec;
        auto n = std::filesystem::file_size(ProfileFile(), ec);
        return ec ? -1 : static_cast<long>(n);
    }
};

TEST_F(Progress, ANewPlayerStartsWithFreshProgressInTheFile) {
    StartRound();
    // The fixed profile part followed by the 124-byte progress record.
    EXPECT_EQ(FileSize(), TProfile::FixedSize + 124);
    ReloadProfile();
    auto fresh = Fresh();
    fresh.showHints = 0; // the fixture's rounds run without hints
    EXPECT_EQ(Fields(P().SaveData), Fields(fresh));
    EXPECT_EQ(P().bulletList->Count(), 1u) << "one bullet on show";
}

TEST_F(Progress, AFileFromAnOlderBuildOrCutShortLoadsAndIsWrittenWhole) {
    StartRound();
    // FixedSize keeps the profile but none of the record. FixedSize + 50 keeps 12 whole values
    // plus two bytes, so field 0 (noOfBullets, 3) survives. 17 bytes is shorter than the profile
    // part itself.
    for (long keep :
         {static_cast<long>(TProfile::FixedSize), static_cast<long>(TProfile::FixedSize) + 50, 17L}) {
        P().SaveData.noOfBullets = 3;
        P().SaveData.showHints = 0;
        P().WriteProfile(Game->CurrentProfile.get());
        std::filesystem::resize_file(ProfileFile(), static_cast<std::uintmax_t>(keep));
        ReloadProfile();
        auto got = Fields(P().SaveData);
        auto fresh = Fields(Fresh());
        if (keep == TProfile::FixedSize + 50) {
            EXPECT_EQ(got[0], 3) << "what the cut record still holds";
            // Fields 1 to 11 of the kept part hold what a new player writes, so after this one
            // field the whole record must equal fresh.
            got[0] = fresh[0];
        }
        EXPECT_EQ(got, fresh) << "kept " << keep << " bytes";
        // Writing again after the reload must restore the full size, so a short file never stays
        // short.
        P().WriteProfile(Game->CurrentProfile.get());
        EXPECT_EQ(FileSize(), TProfile::FixedSize + 124);
    }
}

TEST_F(Progress, ADamagedFileCannotAskForAStageOrBulletsThatDoNotExist) {
    StartRound();
    // Out-of-range values go into the file through both the profile and the record, to be clamped
    // on reload.
    P().SaveData.noOfBullets = 2000000000;
    Game->CurrentProfile->CurrentLevel = 77;
    Game->CurrentProfile->LockedLevel = -5;
    Game->CurrentProfile->Save();
    ReloadProfile();
    EXPECT_EQ(P().SaveData.noOfBullets, TSaveData::MaxBullets);
    // CurrentLevel 77 comes back as stage 10, and LockedLevel -5 as 1 unlocked stage.
    EXPECT_EQ(P().Level, 10);
    EXPECT_EQ(P().Unlocked, 1);
    P().NewLevelStats();
    // MaxBullets stored gives six bullets shown: one more than the stored count, just as 0 gives
    // one and -1 none.
    EXPECT_EQ(P().bulletList->Count(), 6u);
}

TEST_F(Progress, TheSettlementFoldsTheRoundIntoTheRecordAndSavesIt) {
    // The statistics before and after a round with a best run of 9, one bullet fired, a Perfect, 4
    // misfires, 61 seconds and $340 with the bonus: counts are added to, bests kept or replaced.
    struct Stats {
        // The field names follow the SaveData counters: best run, bullets fired, fastest round,
        // highest round cash, perfects, total time, rounds played, misfires.
        int best, fired, fastest, highest, perfects, total, rounds, misfires;
    };
    struct Case {
        const char* what;
        Stats before, after;
    } cases[] = {
        {"a fresh record", {0, 0, 10000, 0, 0, 0, 0, 0}, {9, 1, 61, 340, 1, 61, 1, 4}},
        {"a record with better bests", {10, 5, 60, 341, 2, 100, 7, 3}, {10, 6, 60, 341, 3, 161, 8, 7}},
        {"a record with worse bests", {8, 5, 62, 339, 2, 100, 7, 3}, {9, 6, 61, 340, 3, 161, 8, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRound();
        auto& d = P().SaveData;
        const auto& b = c.before;
        d.bestTriggerHappy = b.best;
        d.bulletsFired = b.fired;
        d.fastestRound = b.fastest;
        d.highestRoundCash = b.highest;
        d.noOfPerfects = b.perfects;
        d.totalTime = b.total;
        d.roundsPlayed = b.rounds;
        d.noOfMisfires = b.misfires;
        // 1000 before plus the $340 round gives the 1340 expected both in memory and after the
        // reload.
        P().Score = 1000;
        // -1 round bullets becomes a saved noOfBullets of -1, and the next round then shows no
        // bullet at all.
        P().noOfRoundBullets = -1;
        P().bestRunTotal = 9;
        P().noOfBulletsFiredRound = 1;
        P().noOfPefects = 1;
        P().noOfMisfiresRound = 4;
        // 12380 ticks must count as 61 seconds, not 62. The time is divided by 200 and truncated.
        P().TimeTaken = 200 * 61.9f; // 61 whole seconds
        P().SettleRound(CashWithBonus(200, 1.7f));
        EXPECT_EQ(P().RoundScore, 340);
        EXPECT_EQ(P().Score, 1340);
        ReloadProfile();
        const auto& s = P().SaveData;
        const auto& a = c.after;
        EXPECT_EQ(P().Score, 1340);
        EXPECT_EQ(s.noOfBullets, -1) << "the bullet was fired: none next round";
        EXPECT_EQ(s.bestTriggerHappy, a.best);
        EXPECT_EQ(s.bulletsFired, a.fired);
        EXPECT_EQ(s.fastestRound, a.fastest);
        EXPECT_EQ(s.highestRoundCash, a.highest);
        EXPECT_EQ(s.noOfPerfects, a.perfects);
        EXPECT_EQ(s.totalTime, a.total);
        EXPECT_EQ(s.roundsPlayed, a.rounds);
        EXPECT_EQ(s.noOfMisfires, a.misfires);
        P().NewLevelStats();
        EXPECT_TRUE(P().bulletList->IsEmpty());
        // Each case ends its screen so the next StartRound begins from a clean round.
        G().Kill();
    }
}

// The best run is the round's: the next round and a round of another player in the same session start
// from nothing, and the other player's settlement keeps the best that player saved.
TEST_F(Progress, TheBestRunStartsAfreshWithEveryRoundAndProfile) {
    for (const char* name : {"Tester", "Other"}) {
        SCOPED_TRACE(name);
        StartRound();
        // A non-zero best run left in memory, which the next start must clear.
        P().bestRunTotal = 7; // as a round of Tester has left it
        G().Kill();
        auto screen = ::StartRound(name, 1, 2);
        // A saved best of 6 and a round best of 0. Settling with nothing must keep the saved 6.
        P().SaveData.bestTriggerHappy = 6;
        P().WriteProfile(Game->CurrentProfile.get());
        screen->Load();
        screen->Start();
        EXPECT_EQ(P().Name, name);
        EXPECT_EQ(P().bestRunTotal, 0);
        P().SettleRound(0);
        EXPECT_EQ(P().SaveData.bestTriggerHappy, 6);
        G().Kill();
    }
}

TEST_F(Progress, ARoundStartsWithTheStageCashOfItsStageOnly) {
    for (int round : {1, 2}) {
        StartRound(1, round);
        // Round 1 is the first of the stage and zeroes StageStartScore. Round 2 keeps the 250.
        // runTotal is cleared in both.
        P().SaveData.StageStartScore = 250;
        P().runTotal = 4;
        P().NewLevelStats();
        EXPECT_EQ(P().SaveData.StageStartScore, round == 1 ? 0 : 250) << "round " << round;
        EXPECT_EQ(P().runTotal, 0);
        G().Kill();
    }
}

TEST_F(Progress, BulletsAndTheHatAtRoundStart) {
    StartRound(1, 3);
    P().SaveData.noOfBullets = 5;
    P().SaveData.shopItemBought[TSaveData::Hat] = 1;
    P().NewLevelStats();
    auto bullets = P().bulletList->Items();
    ASSERT_EQ(bullets.size(), 6u);
    for (int i = 0; i < 6; i++) {
        // The bullets lie in a row 23 apart from x 605, the last at 720, all at y 560. Their
        // values are between 1 and 8.
        EXPECT_FLOAT_EQ(bullets[i]->x, 605 + 23 * i);
        EXPECT_FLOAT_EQ(bullets[i]->y, 560);
        EXPECT_GE(bullets[i]->value, 1);
        EXPECT_LE(bullets[i]->value, 8);
    }
    EXPECT_FLOAT_EQ(P().bonus, 1.2f);
    EXPECT_EQ(P().Target, 10);
}

TEST_F(Progress, GameOverKeepsTheUnlockedStagesItemsAndStatistics) {
    StartRound(3);
    auto& profile = *Game->CurrentProfile;
    profile.LockedLevel = 5;
    P().SaveData.roundsPlayed = 12;
    // Game over sends the profile back to stage 1 with no cash but keeps LockedLevel at 5. A null
    // profile makes ProfileGameOver, ReadProfile and WriteProfile all return 0.
    EXPECT_EQ(P().ProfileGameOver(&profile, 1), 1);
    EXPECT_EQ(profile.CurrentLevel, 1);
    EXPECT_EQ(profile.Score, 0);
    EXPECT_EQ(profile.LockedLevel, 5);
    EXPECT_EQ(P().ProfileGameOver(nullptr, 1), 0);
    EXPECT_EQ(P().ReadProfile(nullptr, 1), 0);
    EXPECT_EQ(P().WriteProfile(nullptr), 0);
    ReloadProfile();
    EXPECT_EQ(P().SaveData.roundsPlayed, 12);
    EXPECT_EQ(P().Level, 1);
    // LockedLevel 5 reads back as 4 unlocked stages, and the statistics survive the game over.
    EXPECT_EQ(P().Unlocked, 4);
}

TEST_F(Progress, ANameIsCheckedAsAFileNameFirstThenAgainstTheProfiles) {
    StartRound();
    std::string message;
    EXPECT_EQ(CheckPlayerName("Tester", message), -1);
    EXPECT_EQ(message, "A Dustrunner with this name already exists!");
    // "../Tester" contains an existing player's name yet gets the file-name message, not the
    // "already exists" one. The file-name check runs first.
    for (const char* bad : {"../Tester", ".hidden", "Slash/Name"}) {
        EXPECT_EQ(CheckPlayerName(bad, message), -1) << bad;
        EXPECT_EQ(message, ProfileNameMessage) << bad;
    }
    // A blank name is told why on a second line.
    for (const char* blank : {"", "   "}) {
        EXPECT_EQ(CheckPlayerName(blank, message), -1) << "'" << blank << "'";
        EXPECT_EQ(message, "That name cannot be used for a player!\nIt needs more than spaces.");
    }
    // An accepted name returns 1 with an empty message. Once its profile exists, the same name is
    // refused.
    EXPECT_EQ(CheckPlayerName("Newcomer", message), 1);
    EXPECT_EQ(message, "");
    CreatePlayerProfile("Newcomer");
    EXPECT_EQ(Game->ProfileName, "Newcomer");
    EXPECT_TRUE(platform::FileExists(ProfileFilePath("Newcomer")));
    EXPECT_EQ(Game->CurrentProfile->Score, 0);
    EXPECT_EQ(CheckPlayerName("Newcomer", message), -1);
}

TEST_F(Progress, TheNamePromptAndTheProfileDialogs) {
    StartRound();
    auto prompt = NewPlayerPrompt(1);
    EXPECT_EQ(prompt->Caption->Text, "Whats your name, pardner");
    EXPECT_EQ(prompt->TextInput->MaxLength, 10);
    EXPECT_EQ(prompt->BoxBorderH, 100);
    EXPECT_EQ(prompt->Active, 0) << "the caller starts it";
    ASSERT_TRUE(prompt->ErrorCheckFunc);
    std::string message;
    EXPECT_EQ(prompt->ErrorCheckFunc("Tester", message), -1);
    // The error dialog is built from the message the check function filled in. At width 500 its
    // caption wraps to two lines.
    auto dialog = prompt->ErrorDialogFunc(message);
    EXPECT_EQ(dialog->Caption->Text, "A Dustrunner with this name already exists!");
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->w, 500) << "on its paper";
    EXPECT_EQ(dialog->Caption->TotalLines, 2) << "wrapped inside the paper";
    // The yes/no dialog opens active with a "Yes" button. All three are killed at the end so no
    // dialog outlives the test.
    auto question = ProfileYesNoDialog("Are you sure you want to delete this player");
    EXPECT_EQ(question->Active, 1);
    EXPECT_TRUE(question->Menu->FindButton("Yes"));
    dialog->Kill();
    question->Kill();
    prompt->Kill();
}

} // namespace
