#pragma once

#include "cards/TRoundCard.h"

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
// The body: stage, round, the profile's rounds played when the round began, ended (the outro had begun),
// the special card's value, its mini-game played, the stage objective met, the welcome hint and the
// objective shown, the knife used, the trigger happy and bullet hints shown, the round's cash, the bonus in
// tenths, the current and best run, misfires, bullets fired, perfects, kills, the round clock (a float, in
// ticks), the round's bullet count, then the resting bullets (a count, then slot and value of each), the
// stock and the pile (a count, then each card bottom to top) and the seven columns (each a count, then its
// cards back to front). A card is its suit (Suit), value, face down (0 or 1) and column (-1 for none).
class TKeptRound {
public:
    static constexpr int Version = 1;
    static constexpr int Columns = 7;
    // The cards a column holds at most: its five, and none comes back to it that did not leave it.
    static constexpr int MaxColumnCards = 5;
    // The most bullets a player owns.
    static constexpr int MaxBullets = 6;
    // The bonus may grow by a tenth with every card of a run.
    static constexpr int MaxBonusTenths = 1000;

    // A card is kept as the rules see it.
    using Card = TRoundCard;
    using Suit = TRoundCard::Suit;
    using enum TRoundCard::Suit;
    struct KeptBullet {
        int slot = 0;
        int value = 1;
        bool operator==(const KeptBullet&) const = default;
    };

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

    // The file's bytes.
    std::string Encode() const;
    // Reads a whole kept round of this version; false, with the reason in why, for anything else: bytes cut
    // short or added, a checksum that does not match, another version, a value out of its range or a
    // table no round can reach (a card twice, a column too long). The record is then untouched.
    bool Decode(const std::string& bytes, std::string& why);

    // Writes the file as one step (the old one survives any failure, a killed program included; it does
    // not wait for the disk, so a power cut may lose it); false with the reason.
    bool Write(const std::string& path, std::string& why) const;
    // Reads the file: 1 when it holds a kept round, 0 when there is no file, -1 when there is one that is
    // not a whole kept round (the reason in why).
    int Read(const std::string& path, std::string& why);

private:
    // The values that must lie in a range, with the reason named after the first that does not.
    bool InRange(std::string& why) const;
};
