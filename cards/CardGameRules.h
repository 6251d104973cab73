#pragma once

#include <string>

// The amounts, thresholds and factors of the card game, each named once here beside the rule it belongs
// to. The round, the HUD, the hints, the level complete screen and the store read these names.
namespace CardGameRules {

// A column card played pays kCardCash, the last card of its column kLastCardCash.
constexpr int kCardCash = 5;
constexpr int kLastCardCash = 10;
// A run of kTriggerHappyRun cards or more is trigger happy: every card of it raises the round's bonus by
// kBonusStepTenths tenths and pays kTriggerHappyCash more.
constexpr int kTriggerHappyRun = 5;
constexpr int kBonusStepTenths = 1;
constexpr int kTriggerHappyCash = 10;
// The bonus a round starts with, in tenths: 1.0, and 1.2 with the hat.
constexpr int kStartBonusTenths = 10;
constexpr int kHatBonusTenths = 12;
// Every column card cleared is a Perfect, once per round.
constexpr int kPerfectCash = 500;
// The newest open stage's objective met: kStageCash, and with the gloves kGlovesCash more.
constexpr int kStageCash = 500;
constexpr int kGlovesCash = 1000;

// The rising picture that shows an amount won ("5dollars", "10dollars", "100dollars", "500dollars").
inline std::string CashPicture(int dollars) {
    return std::to_string(dollars) + "dollars";
}

} // namespace CardGameRules
