#pragma once

// The counters of the round being played: what the rules of a round (TRoundRules) read and change. The
// player record (TPlayer) carries them.
struct TRoundTally {
    int RoundScore = 0;       // the round's cash, before its bonus
    int runTotal = 0;         // the current run: column cards taken one after the other
    int bestRunTotal = 0;     // the longest run of the round
    float bonus = 1.0f;       // the round's multiplier, in steps of 0.1
    int noOfRoundBullets = 0; // the bullets left, counted like the saved count (one less than shown)
    int noOfBulletsFiredRound = 0;
    int noOfPefects = 0; // 1 once every column card is gone
    int noOfMisfiresRound = 0;
};
