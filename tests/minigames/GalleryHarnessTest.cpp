// A stage-1 round of the real game, headless through the script harness: the moves play until the money-bag
// card lands, and the gallery is shot through its hint and a reload. A picture of the gallery in play is
// kept as build/minigame-gallery.png. (Its end and the cash it hands to the round are played by the card
// game's whole-round run; the frame's side of the hand-over is in GalleryTest.)
#include "MiniGameFixture.h"

#include "harness/FirstScreens.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "screens/GameSetup.h"

namespace {

class GalleryHarnessTest : public GameHarnessFixture {
protected:
    void SetUp() override {
        GameHarnessFixture::SetUp();
        options_.firstScreen = [] { return StartRound("Tex", 1, 1); };
    }
};

TEST_F(GalleryHarnessTest, TheMoneyBagCardStartsTheGalleryWhichTheScriptShoots) {
    const std::string picture = DUSTRUNNER_GALLERY_PNG;
    auto script = UntilMiniGame("shootinggallery");
    script.insert(script.end(), {
                                    "shoot", // answers the hint, waits for the "start" zoom, fires
                                    "expect minigame.hint 0",
                                    "wait 2500", // bags drift into the window
                                    "shoot",
                                    "shoot",
                                    "shoot",
                                    "shoot",
                                    "expect minigame.bullets 1",
                                    "frames 8",
                                    "shot " + picture,
                                    "dump gallery.json",
                                    "shoot",
                                    "expect minigame.bullets 0",
                                    "expect minigame.reloadShown 1",
                                    "shoot", // the RELOAD button
                                    "expect minigame.reloading 1",
                                    "shoot", // waits out the reload
                                    "expect minigame.bullets 5",
                                    "dump played.json",
                                });
    ASSERT_EQ(Run(script), 0) << message_;

    EXPECT_EQ(Value("start.json", "minigame.score"), "0");
    EXPECT_EQ(Value("start.json", "game.pile.top.suit"), "cashCard");
    EXPECT_GT(Number("gallery.json", "minigame.targets"), 0) << "bags in flight";
    EXPECT_EQ(Number("gallery.json", "minigame.score") % 5, 0);
    const int won = Number("played.json", "minigame.score");
    EXPECT_GT(won, 0) << "aimed shots hit bags";
    EXPECT_EQ(Number("played.json", "player.RoundScore"), Number("start.json", "player.RoundScore"))
        << "the cash goes to the round only when the run has ended";

    platform::Pixmap frame;
    ASSERT_TRUE(platform::LoadImageFile(picture, frame));
    // The booth's wood left of the window and the scenery inside it, not the card table.
    const auto* wood = frame.At(150, 300);
    EXPECT_GT(wood[0], wood[2] + 30) << "brown planks";
    const auto* sky = frame.At(400, 160);
    EXPECT_GT(sky[2], sky[0]) << "the gallery's evening sky";
}

} // namespace
