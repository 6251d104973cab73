/*
 * Maps stage numbers to their objectives, judges an objective against a round's results, and maps
 * special card values to their pictures.
 */
#include "cards/CardGameRules.h"

namespace CardGameRules {

StageObjective ObjectiveOfStage(int stage) {
    switch (stage) {
    case 1:
        return {.cash = 4000};
    case 2:
        return {.triggerHappy = 8};
    case 3:
        return {.cash = 6000};
    case 4:
    case 7:
    case 10:
        return {.perfect = 1};
    case 5:
        return {.triggerHappy = 12};
    case 6:
        return {.cash = 8000};
    case 8:
        return {.triggerHappy = 15};
    case 9:
        return {.cash = 10000};
    default:
        // Stage 12 asks for $12000. Stage 0 or below gets no positive field, and ObjectiveMet
        // never reports such an objective as met.
        return {.cash = stage * 1000};
    }
}

bool ObjectiveMet(const StageObjective& objective, int stageCash, bool perfect, int run) {
    // The three kinds are alternatives, and a field of 0 disables its test. Example: objective
    // cash 6000 with stageCash 0 during play fails that test.
    return (objective.cash > 0 && stageCash >= objective.cash) || (objective.perfect == 1 && perfect) ||
           (objective.triggerHappy > 0 && run >= objective.triggerHappy);
}

const char* SpecialCardPicture(int value) {
    static const char* const faces[] = {"cashCard",   "targetCard",     "duckShootCard",
                                        "tinCanCard", "dustrunnerCard", "banditCard"};
    // 13 is "cashCard" and 18 is "banditCard"; the range check keeps the index inside the table.
    return value >= 13 && value <= 18 ? faces[value - 13] : "";
}

} // namespace CardGameRules
