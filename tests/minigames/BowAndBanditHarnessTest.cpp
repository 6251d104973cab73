// Target practice and find the bandit from their special cards in real rounds of the game, headless
// through the script harness: the moves play until the card lands, the script plays the game to its end,
// and the cash it won is found in the round's cash afterwards. A picture of each game in play is kept as
// build/minigame-targetpractice.png and build/minigame-findthebandit.png.
#include "MiniGameFixture.h"

#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

namespace {

// Seeds whose rounds deal the target card (stage 2) and the bandit card (stage 4), and the angle at which
// the script looses the arrow into the bullseye.
constexpr unsigned kBowSeed = 1, kBanditSeed = 5;
constexpr int kBowAim = -17;

class BowAndBanditHarnessTest : public GameHarnessFixture {};

TEST_F(BowAndBanditHarnessTest, TheTargetCardStartsTargetPracticeAndItsPrizeGoesToTheRound) {
    const std::string picture = DUSTRUNNER_TARGET_PRACTICE_PNG;
    PlayRound("Robin", 2, 1, kBowSeed);
    auto script = UntilMiniGame("targetpractice");
    script.insert(script.end(), {
                                    "shoot", // answers the hint, waits for the pan and cuts it short
                                    "expect minigame.canShoot 0",
                                    "expect minigame.pan 0",
                                    "expect minigame.walking 1",
                                    "until minigame.canShoot 1 5000",
                                    "until minigame.arrow.angle " + std::to_string(kBowAim) + " 5000",
                                    "shoot", // the SHOOT button
                                    "expect minigame.arrow.fired 1",
                                    "expect minigame.canShoot 0",
                                    "until minigame.arrow.hit 1 5000", // the face of the target first
                                    "shot " + picture,
                                    "until minigame.outro 1 5000",
                                    "dump result.json",
                                    "until game.miniGameActive 0 5000",
                                    "dump end.json",
                                });
    ASSERT_EQ(Run(script), 0) << message_;

    EXPECT_EQ(Value("start.json", "game.pile.top.value"), "14");
    EXPECT_EQ(Value("start.json", "game.pile.top.suit"), "cashCard");
    EXPECT_EQ(Number("result.json", "minigame.score"), 500) << "the bullseye";
    EXPECT_EQ(Number("end.json", "player.RoundScore"), Number("start.json", "player.RoundScore") + 500);
    EXPECT_EQ(Value("end.json", "minigame.active"), "");

    platform::Pixmap frame;
    ASSERT_TRUE(platform::LoadImageFile(picture, frame));
    const auto* sky = frame.At(400, 160);
    EXPECT_GT(sky[2], sky[0]) << "the range's daylight sky in the window";
}

TEST_F(BowAndBanditHarnessTest, TheBanditCardStartsFindTheBanditAndItsPrizeGoesToTheRound) {
    const std::string picture = DUSTRUNNER_FIND_THE_BANDIT_PNG;
    PlayRound("Wyatt", 4, 1, kBanditSeed);
    auto script = UntilMiniGame("findthebandit");
    script.insert(script.end(), {
                                    "expect minigame.bullets 3",
                                    // A miss first when the top left square is not the wanted one.
                                    "when minigame.square.0.wanted 0 shoot 242 234",
                                    "until minigame.canClick 1 5000",
                                    "shot " + picture,
                                });
    // Then the wanted face, wherever it is.
    const int xs[] = {242, 398, 554}, ys[] = {234, 374};
    for (int i = 0; i < 6; i++)
        script.push_back("when minigame.square." + std::to_string(i) + ".wanted 1 shoot " +
                         std::to_string(xs[i % 3]) + " " + std::to_string(ys[i / 3]));
    for (const char* line : {"until minigame.outro 1 5000", "dump result.json",
                             "until game.miniGameActive 0 5000", "dump end.json"})
        script.emplace_back(line);
    ASSERT_EQ(Run(script), 0) << message_;

    EXPECT_EQ(Value("start.json", "game.pile.top.value"), "18");
    EXPECT_EQ(Number("result.json", "minigame.score"), 500);
    EXPECT_EQ(Number("end.json", "player.RoundScore"), Number("start.json", "player.RoundScore") + 500);

    platform::Pixmap frame;
    ASSERT_TRUE(platform::LoadImageFile(picture, frame));
    const auto* wood = frame.At(176, 300);
    EXPECT_GT(wood[0], wood[2] + 30) << "the planks between the squares";
}

} // namespace
