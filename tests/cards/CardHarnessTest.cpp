// Whole rounds of the card game driven through the script harness as a player would: real screens, real
// data, synthetic clicks. The table's picture is kept as build/cards-table.png.
#include "GameHarnessFixture.h"
#include "harness/FirstScreens.h"
#include "harness/ScriptRunner.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class CardHarness : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        options_.seed = 5;
        options_.firstScreen = [] { return StartRound("Harness", 0, 0); };
    }
    std::string Dump(const std::string& file) {
        std::ifstream in(dir_ + "/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(CardHarness, AStageOneRoundIsPlayedToItsLevelCompleteScreenAndTheNextRoundBegins) {
    int code = RunScript("cards/stage-one-round.txt");
    ASSERT_EQ(code, 0) << message_;
    Keep("cards-table.png");
    auto gallery = Dump("gallery.json");
    EXPECT_NE(gallery.find("\"minigame.bullets\": \"3\""), std::string::npos) << gallery;
    auto middle = Dump("middle.json");
    EXPECT_NE(middle.find("\"player.noOfBulletsFiredRound\": \"1\""), std::string::npos);
    platform::Pixmap picture;
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/cards-table.png", picture));
    // The pile card's white paper left of its pips.
    const auto* paper = picture.At(413, 540);
    EXPECT_GT(paper[0] + paper[1] + paper[2], 600);
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/levelcomplete.png", picture));
}

// Seed 5, stage 2, round 2: after seven moves the eight of spades of column 1 goes onto the nine of
// diamonds and lands in the first tick of a frame, the one tick that sees the frame's click. The pile is
// pressed in every frame of its flight: the card is paid once and the round goes on.
TEST_F(CardHarness, PressingThePileAsACardLandsPlaysNothingTwice) {
    options_.firstScreen = [] { return StartRound("Harness", 2, 2); };
    std::vector<std::string> script = {
        "wait 1600",
        "play 7",
        "expect player.RoundScore 20",
        "expect game.pile.top.value 8",
        "expect game.column.1.cards 1/Clubs/1/0 11/Hearts/1/0 4/Diamonds/1/0 14/cashCard/1/0 7/Spades/0/0",
        "expect game.column.1.x 179",
        "expect game.column.1.y 295",
        "click 179 295",
    };
    for (int frame = 0; frame < 40; frame++) {
        script.push_back("down 453 522");
        script.push_back("frames 1");
    }
    for (const char* line : {
             "up 453 522",
             "expect game.pile.top.value 7",
             "expect game.pile.top.suit Spades",
             "expect player.RoundScore 25",
             "expect player.canClick 1",
             "expect game.column.1.count 4",
             "play 1             # the special card under it starts its game",
             "expect game.pile.top.suit cashCard",
             "expect game.miniGameActive 1",
         })
        script.push_back(line);
    ASSERT_EQ(Run(script), 0) << message_;
}

TEST_F(CardHarness, CommandsSayWhatIsWrong) {
    EXPECT_EQ(Run({"wait 1600", "play x"}), 1);
    EXPECT_NE(message_.find("'play' needs a whole number of moves, got 'x'"), std::string::npos) << message_;
    EXPECT_EQ(Run({"wait 1600", "play 2", "fire", "fire"}), 1);
    EXPECT_NE(message_.find("'fire' found no bullet to fire"), std::string::npos) << message_;
    options_.firstScreen = nullptr;
    EXPECT_EQ(Run({"frames 5", "play 1"}), 1);
    EXPECT_NE(message_.find("'play' needs a round of the card game on the screen"), std::string::npos)
        << message_;
}

} // namespace
