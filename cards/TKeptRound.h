#pragma once

#include "cards/TRoundCard.h"
#include "platform/FileAccess.h"

#include <array>
#include <string>
#include <vector>

// A round in play as it stood the last time its table settled, kept in a file of its own beside the
// player's profile (KeptRoundFilePath), so that quitting, closing the window, a signal or a crash never
// lose it: the next time the player plays that stage the same table comes back. Its cash is not yet in
// the profile; it joins it when the round settles, and the kept round goes in the same step.
//
// File layout, little-endian 32-bit integers unless said otherwise: the four bytes "DRKR", the version,
// the length of the body in bytes, the body, and a checksum (FNV-1a, 32 bits) of every byte before it.
// The body: the owner's profile name (its length in bytes, then its UTF-8 bytes), the whole numbers in the
// order of Numbers() (stage, round, the profile's rounds played when the round began, ended (the outro had
// begun), the special card's value, its mini-game played, the stage objective met, the welcome hint and
// the objective shown, the knife used, the trigger happy and bullet hints shown, the round's cash, the bonus
// in tenths, the current and best run, misfires, bullets fired, perfects, kills, the round's bullet count),
// the round clock (a float, in ticks), then the resting bullets (a count, then slot and value of each), the
// stock and the pile (a count, then each card bottom to top) and the seven columns (each a count, then its
// cards back to front). A card is its suit (Suit), value, face down (0 or 1) and column (-1 for none).
// Version 1 (without the owner) is not read: such a round is dealt afresh.
class TKeptRound {
public:
    static constexpr int Version = 2;
    static constexpr int Columns = 7;
    // The cards a column holds at most: its five, and none comes back to it that did not leave it.
    static constexpr int MaxColumnCards = 5;
    // The most bullets a player owns.
    static constexpr int MaxBullets = 6;
    // The bonus may grow by a tenth with every card of a run.
    static constexpr int MaxBonusTenths = 1000;
    // The longest owner's name in bytes (ten characters of up to four bytes each, and room to spare).
    static constexpr int MaxOwnerBytes = 64;

    // A card is kept as the rules see it.
    using Card = TRoundCard;
    using Suit = TRoundCard::Suit;
    using enum TRoundCard::Suit;
    struct KeptBullet {
        int slot = 0;
        int value = 1;
        bool operator==(const KeptBullet&) const = default;
    };

    // The profile whose round this is.
    std::string owner;
    int stage = 1;
    int round = 1;
    int roundsPlayed = 0;
    int ended = 0;
    int specialValue = 13;
    int miniGamePlayed = 0;
    int objectiveMet = 0;
    int welcomeShown = 0;
    int objectiveShown = 0;
    int knifeUsed = 0;
    int triggerHappyHint = 0;
    int bulletCardHint = 0;
    int roundScore = 0;
    int bonusTenths = 10;
    int runTotal = 0;
    int bestRunTotal = 0;
    int misfires = 0;
    int bulletsFired = 0;
    int perfects = 0;
    int kills = 0;
    float timeTaken = 0;
    int roundBullets = 0;
    std::vector<KeptBullet> bullets;
    std::vector<Card> stock, pile;
    std::array<std::vector<Card>, Columns> columns{};

    bool operator==(const TKeptRound&) const = default;

    // A whole number of the record: its name (as the member is called), the member, and the range a
    // kept round holds it in.
    struct Number {
        const char* name;
        int TKeptRound::*member;
        int low, high;
    };
    // Every whole number of the record, in file order. The file, the range check and the tests all go
    // through this one list: a number added to the record and to the list is written, read, checked and
    // compared everywhere.
    static const std::vector<Number>& Numbers();

    // The file's bytes.
    std::string Encode() const;
    // Reads a whole kept round of this version; false, with the reason in why, for anything else: bytes cut
    // short or added, a checksum that does not match, another version, a value out of its range or a
    // table no round can reach (a card twice, a column too long). The record is then untouched.
    bool Decode(const std::string& bytes, std::string& why);

    // Writes the file as one step (the old one survives any failure, a killed program included; it does
    // not wait for the disk, so a power cut may lose it); false with the reason (and its kind in failure).
    bool Write(const std::string& path, std::string& why, platform::WriteFailure* failure = nullptr) const;
    // Reads the file: 1 when it holds a kept round, 0 when there is no file, -1 when there is one that is
    // not a whole kept round (the reason in why).
    int Read(const std::string& path, std::string& why);

private:
    // The values that must lie in a range, with the reason named after the first that does not.
    bool InRange(std::string& why) const;
};
