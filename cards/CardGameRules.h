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
// The bonus a round starts with, in tenths: 1.0, and 1.2 with the hat (TenthsText writes it "1.2").
constexpr int kStartBonusTenths = 10;
constexpr int kHatBonusTenths = 12;
// Every column card cleared is a Perfect, once per round.
constexpr int kPerfectCash = 500;
// The newest open stage's objective met: kStageCash, and with the gloves kGlovesCash more.
constexpr int kStageCash = 500;
constexpr int kGlovesCash = 1000;
// The boots turn kBootsPercent of the column cards a deal leaves face down.
constexpr int kBootsPercent = 25;
// The spurs give the shooting gallery kSpursSeconds more.
constexpr int kSpursSeconds = 10;

// A stage's objective: a stage cash of at least `cash` by the end of a round, a Perfect, or a run of at
// least `triggerHappy` cards; 0 where it asks nothing of that kind.
struct StageObjective {
    int cash = 0;
    int perfect = 0;
    int triggerHappy = 0;
};
// The objective of stage 1 to 10 (a stage past those asks for $1000 a stage).
StageObjective ObjectiveOfStage(int stage);
// The one judgement of a stage's objective, on what the round has done: the stage cash once the round is
// booked (0 during play, when only the Perfect and the run are judged), whether every column card is gone,
// and the current run.
bool ObjectiveMet(const StageObjective& objective, int stageCash, bool perfect, int run);

// The face of a special card by its value, 13 to 18 (the mini-game it starts); "" for any other value.
const char* SpecialCardPicture(int value);

// Tenths as a decimal: 12 is "1.2".
inline std::string TenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The rising picture that shows an amount won ("5dollars", "10dollars", "100dollars", "500dollars").
inline std::string CashPicture(int dollars) {
    return std::to_string(dollars) + "dollars";
}

} // namespace CardGameRules
