// The kept round's file: what it holds comes back whole, and anything that is not a whole kept round of
// this build (cut short, damaged, another version, a table no round can reach) is refused.
#include "cards/TKeptRound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// A round in the middle of play: cards in the stock, on the pile and in every column, two bullets left.
TKeptRound MiddleOfARound() {
    TKeptRound r;
    r.owner = "Zoë";
    r.stage = 3;
    r.round = 7;
    r.roundsPlayed = 26;
    r.specialValue = 15;
    r.objectiveShown = 1;
    r.knifeUsed = 1;
    r.roundScore = 85;
    r.bonusTenths = 17;
    r.runTotal = 6;
    r.bestRunTotal = 9;
    r.misfires = 2;
    r.bulletsFired = 1;
    r.timeTaken = 4321.5f;
    r.roundBullets = 1;
    r.bullets = {{1, 4}, {2, 8}};
    int value = 0, suit = 0;
    auto next = [&](int faceDown, int hand) {
        TKeptRound::Card c{suit, value, faceDown, hand};
        if (++suit > TKeptRound::Diamonds) {
            suit = 0;
            value++;
        }
        return c;
    };
    for (int i = 0; i < 12; i++)
        r.stock.push_back(next(1, -1));
    r.stock.push_back({TKeptRound::Special, 15, 1, -1});
    for (int i = 0; i < 6; i++)
        r.pile.push_back(next(0, i % 7));
    r.pile.push_back({TKeptRound::Bullet, 4, 0, -1});
    for (int j = 0; j < TKeptRound::Columns; j++)
        for (int i = 0; i < j % 5 + 1; i++)
            r.columns[static_cast<std::size_t>(j)].push_back(next(i + 1 < j % 5 + 1 ? 1 : 0, j));
    return r;
}

TEST(KeptRound, WhatIsWrittenIsReadBackWhole) {
    const TKeptRound kept = MiddleOfARound();
    TKeptRound read;
    std::string why;
    ASSERT_TRUE(read.Decode(kept.Encode(), why)) << why;
    EXPECT_EQ(read, kept);
}

TEST(KeptRound, AFileCutShortOrLengthenedIsRefusedAtEveryByte) {
    const std::string bytes = MiddleOfARound().Encode();
    for (std::size_t n = 0; n < bytes.size(); n++) {
        TKeptRound read;
        std::string why;
        EXPECT_FALSE(read.Decode(bytes.substr(0, n), why)) << n;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(read, TKeptRound()) << "a refused file leaves the record untouched";
    }
    TKeptRound read;
    std::string why;
    EXPECT_FALSE(read.Decode(bytes + '\0', why));
}

TEST(KeptRound, DamagedBytesAreRefused) {
    const std::string bytes = MiddleOfARound().Encode();
    std::string why;
    // Every single byte changed, and whole files of random bytes.
    for (std::size_t i = 0; i < bytes.size(); i++) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
        TKeptRound read;
        EXPECT_FALSE(read.Decode(damaged, why)) << i;
    }
    std::mt19937 random(7);
    for (int run = 0; run < 200; run++) {
        std::string noise(bytes.size(), '\0');
        for (auto& b : noise)
            b = static_cast<char>(random() & 0xff);
        if (run % 2) noise.replace(0, 8, bytes.substr(0, 8)); // the right magic and version
        TKeptRound read;
        EXPECT_FALSE(read.Decode(noise, why)) << run;
    }
}

// Records whose checksum holds but which no round can reach.
TEST(KeptRound, ValuesOutOfRangeAreRefused) {
    const struct {
        const char* what;
        void (*spoil)(TKeptRound&);
    } cases[] = {
        {"stage 11", [](TKeptRound& r) { r.stage = 11; }},
        {"round 0", [](TKeptRound& r) { r.round = 0; }},
        {"special value 19", [](TKeptRound& r) { r.specialValue = 19; }},
        {"bonus under 1.0", [](TKeptRound& r) { r.bonusTenths = 9; }},
        {"negative cash", [](TKeptRound& r) { r.roundScore = -5; }},
        {"a clock that is not a number", [](TKeptRound& r) { r.timeTaken = std::nanf(""); }},
        {"seven bullets owned", [](TKeptRound& r) { r.roundBullets = 6; }},
        {"two bullets in one slot",
         [](TKeptRound& r) {
             r.bullets = {{1, 4}, {1, 5}};
         }},
        {"a bullet worth 9",
         [](TKeptRound& r) {
             r.bullets = {{0, 9}};
         }},
        {"a King of 13", [](TKeptRound& r) { r.stock[0].value = 13; }},
        {"a suit that does not exist", [](TKeptRound& r) { r.stock[0].suit = 6; }},
        {"a card twice", [](TKeptRound& r) { r.pile.push_back(r.stock[0]); }},
        {"a second special card",
         [](TKeptRound& r) {
             r.pile.push_back({TKeptRound::Special, 15, 0, -1});
         }},
        {"a special card of another game", [](TKeptRound& r) { r.stock.back().value = 14; }},
        {"a column card of another column", [](TKeptRound& r) { r.columns[4][0].hand = 3; }},
        {"a column of six",
         [](TKeptRound& r) {
             r.columns[1].clear();
             for (int v = 0; v < 6; v++)
                 r.columns[1].push_back({TKeptRound::Bullet, v + 1, 0, 1});
         }},
    };
    for (const auto& c : cases) {
        TKeptRound spoilt = MiddleOfARound();
        c.spoil(spoilt);
        TKeptRound read;
        std::string why;
        EXPECT_FALSE(read.Decode(spoilt.Encode(), why)) << c.what;
        EXPECT_NE(why.find("out of range"), std::string::npos) << c.what << ": " << why;
    }
}

TEST(KeptRound, AnotherVersionIsRefused) {
    std::string bytes = MiddleOfARound().Encode();
    bytes[4] = static_cast<char>(TKeptRound::Version + 1);
    TKeptRound read;
    std::string why;
    EXPECT_FALSE(read.Decode(bytes, why));
    EXPECT_NE(why.find("version " + std::to_string(TKeptRound::Version + 1)), std::string::npos) << why;
}

// A kept round of the build before (version 1: no owner) is refused, as any other version.
TEST(KeptRound, AKeptRoundWithoutItsOwnerIsRefused) {
    TKeptRound r = MiddleOfARound();
    std::string bytes = r.Encode();
    // The same round as version 1 wrote it: the body without the owner's name, checksummed again.
    const std::size_t ownerBytes = 4 + r.owner.size();
    std::string old = bytes.substr(0, 4) + std::string("\x01\0\0\0", 4);
    const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 16 - ownerBytes);
    for (int i = 0; i < 4; i++)
        old += static_cast<char>((length >> (8 * i)) & 0xff);
    old += bytes.substr(12 + ownerBytes, length);
    std::uint32_t hash = 2166136261u;
    for (unsigned char b : old)
        hash = (hash ^ b) * 16777619u;
    for (int i = 0; i < 4; i++)
        old += static_cast<char>((hash >> (8 * i)) & 0xff);
    TKeptRound read;
    std::string why;
    EXPECT_FALSE(read.Decode(old, why));
    EXPECT_EQ(why, "version 1 instead of " + std::to_string(TKeptRound::Version));
}

// Every whole number of the record, each given a value of its own, is written and read back; each one
// just outside its range is refused by name. The list of numbers is the record's own, so a number added to
// it is tested here without a word more.
TEST(KeptRound, EveryNumberOfTheRecordIsWrittenReadAndHeldToItsRange) {
    const TKeptRound base = MiddleOfARound();
    TKeptRound distinct = base;
    int next = 2;
    for (const auto& n : TKeptRound::Numbers()) {
        // A value in range that no other number has (where the range leaves room) and unlike the base's.
        const long long span = static_cast<long long>(n.high) - n.low + 1;
        int v = span > 1000 ? n.low + next : static_cast<int>(n.low + next % span);
        if (v == base.*n.member) v = v == n.high ? n.low : v + 1;
        if (n.member == &TKeptRound::specialValue) v = base.specialValue; // the stock's special card
        distinct.*n.member = v;
        next += 3;
    }
    TKeptRound read;
    std::string why;
    ASSERT_TRUE(read.Decode(distinct.Encode(), why)) << why;
    for (const auto& n : TKeptRound::Numbers())
        EXPECT_EQ(read.*n.member, distinct.*n.member) << n.name;
    EXPECT_EQ(read, distinct);

    for (const auto& n : TKeptRound::Numbers()) {
        for (long outside : {static_cast<long>(n.low) - 1, static_cast<long>(n.high) + 1}) {
            if (outside < INT32_MIN || outside > INT32_MAX) continue;
            TKeptRound spoilt = base;
            spoilt.*n.member = static_cast<int>(outside);
            EXPECT_FALSE(read.Decode(spoilt.Encode(), why)) << n.name << " " << outside;
            EXPECT_EQ(why, std::string(n.name) + " out of range");
        }
    }
}

TEST(KeptRound, AnOwnersNameTooLongForAProfileIsRefused) {
    TKeptRound r = MiddleOfARound();
    r.owner = std::string(TKeptRound::MaxOwnerBytes + 1, 'x');
    TKeptRound read;
    std::string why;
    EXPECT_FALSE(read.Decode(r.Encode(), why));
}

} // namespace
