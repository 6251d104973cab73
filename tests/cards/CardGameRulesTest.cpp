// The card game's rules that need no table: the stage objectives and their one judgement, and the
// picture of an amount.
#include "cards/CardGameRules.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGameRules;

// Stages 1, 3, 6 and 9 ask for cash, 4, 7 and 10 for a Perfect, and 2, 5 and 8 for a run; each row
// expects only one non-zero field.
TEST(CardGameRules, EveryStageHasItsObjective) {
    const struct {
        int stage, cash, perfect, run;
    } stages[] = {
        {1, 4000, 0, 0}, {2, 0, 0, 8}, {3, 6000, 0, 0}, {4, 0, 1, 0},     {5, 0, 0, 12},
        {6, 8000, 0, 0}, {7, 0, 1, 0}, {8, 0, 0, 15},   {9, 10000, 0, 0}, {10, 0, 1, 0},
    };
    for (const auto& s : stages) {
        const auto o = ObjectiveOfStage(s.stage);
        EXPECT_EQ(o.cash, s.cash) << s.stage;
        EXPECT_EQ(o.perfect, s.perfect) << s.stage;
        EXPECT_EQ(o.triggerHappy, s.run) << s.stage;
    }
}

// Each case sets one field of the objective, and the designated initializers leave the others
// zero. The fields it does not ask for cannot make up for it: 3999 cash fails even with a Perfect
// and a run of 20.
TEST(CardGameRules, AnObjectiveIsMetOnlyByWhatItAsksFor) {
    const struct {
        const char* what;
        StageObjective objective;
        int stageCash;
        bool perfect;
        int run;
        bool met;
    } cases[] = {
        {"cash reached exactly", {.cash = 4000}, 4000, false, 0, true},
        {"a dollar short", {.cash = 4000}, 3999, true, 20, false},
        {"cash not judged during play", {.cash = 4000}, 0, false, 0, false},
        {"a Perfect", {.perfect = 1}, 0, true, 0, true},
        {"no Perfect, however rich", {.perfect = 1}, 99999, false, 30, false},
        {"the run reached", {.triggerHappy = 8}, 0, false, 8, true},
        {"a card short of the run", {.triggerHappy = 8}, 99999, true, 7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectiveMet(c.objective, c.stageCash, c.perfect, c.run), c.met) << c.what;
}

TEST(CardGameRules, AnAmountShowsAsItsPicture) {
    EXPECT_EQ(CashPicture(kCardCash), "5dollars");
    EXPECT_EQ(CashPicture(kLastCardCash), "10dollars");
    EXPECT_EQ(CashPicture(kPerfectCash), "500dollars");
}

TEST(CardGameRules, ASpecialCardShowsTheFaceOfItsMiniGame) {
    const char* const faces[] = {"cashCard",   "targetCard",     "duckShootCard",
                                 "tinCanCard", "dustrunnerCard", "banditCard"};
    // Values 13 to 18 map in order onto the six faces; 12 and 19, one step outside, give an empty
    // string.
    for (int value = 13; value <= 18; value++)
        EXPECT_STREQ(SpecialCardPicture(value), faces[value - 13]) << value;
    EXPECT_STREQ(SpecialCardPicture(12), "");
    EXPECT_STREQ(SpecialCardPicture(19), "");
}

} // namespace
