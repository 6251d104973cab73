/*
 * Tests the tin-can minigame through the OneMiniGameTest fixture. It covers cans waiting in the
 * air and then dropping one by one after the intro, the hint and how it holds the cans, the lift a
 * hit gives with and without the rifle, bounces off the window sides, both ways a run can end, and
 * the arrow for a can above the window. It also checks the 45-frame rotation strip the can is
 * drawn from. Most tests drive the game with Tick or StartPlay and then set can fields directly to
 * build a case, while the strip tests work on pixmaps and need the built data folder or the image
 * path.
 */
#include "MiniGameFixture.h"

#include "app/GameError.h"
#include "cards/TGameScreen.h"
#include "cards/TSaveData.h"
#include "gfx/RotationStrip.h"
#include "gfx/TAnimation.h"
#include "gfx/TCounter.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TCanGame.h"
#include "minigames/TClock.h"
#include "platform/Image.h"
#include "platform/ImageCodec.h"
#include "screens/AssetLists.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <cmath>
#include <cstring>

namespace {

// Fixture for TCanGame that adds a helper to play through the intro and a helper to read the
// current cans.
class TinCanTest : public OneMiniGameTest<TCanGame> {
protected:
    // Shows the game and runs it until the intro has ended, without a tick of play.
    void RunIntro() {
        game->Show(1);
        // The cap of 1000 ticks keeps a stuck intro from hanging the test, so the assertion below
        // fails instead.
        for (int i = 0; i < 1000 && game->IntroAnim->Active; i++)
            Tick();
        ASSERT_FALSE(game->IntroAnim->Active);
    }
    // Returns the items of the game's CanList; tests hold these pointers to follow the same cans
    // across ticks.
    std::vector<std::shared_ptr<TCan>> Cans() const { return game->CanList->Items(); }
};

TEST_F(TinCanTest, CansWaitInTheAirThenStartFallingOneByOneAfterTheIntro) {
    RunIntro();
    auto cans = Cans();
    ASSERT_EQ(cans.size(), 4u);
    for (size_t i = 0; i < cans.size(); i++) {
        // The cans start 117 pixels apart from x 218, giving 218, 335, 452 and 569.
        EXPECT_FLOAT_EQ(cans[i]->x, 218 + 117.0f * i);
        EXPECT_FLOAT_EQ(cans[i]->y, 109);
        EXPECT_EQ(cans[i]->image->name, "CAN1");
    }
    // Milliseconds after the intro at which each can starts to fall.
    std::vector<int> startedAt(cans.size(), -1);
    // Each Tick counts as 5 ms here, so 800 ticks cover four seconds after the intro.
    for (int ms = 5; ms <= 4000; ms += 5) {
        Tick();
        for (size_t i = 0; i < cans.size(); i++) {
            if (startedAt[i] < 0 && cans[i]->start) startedAt[i] = ms;
            if (!cans[i]->start) {
                EXPECT_FLOAT_EQ(cans[i]->y, 109) << "can " << i << " waits at " << ms << " ms";
            }
        }
    }
    // The first can drops 250 ms after the intro and each later one a second after the one before.
    EXPECT_EQ(startedAt, (std::vector<int>{250, 1250, 2250, 3250}));
    for (const auto& can : cans)
        EXPECT_FLOAT_EQ(can->ygravity, 0.01f);
}

TEST_F(TinCanTest, TheHintWarnsOfDroppingEveryCanAndHoldsTheCansWhileOpen) {
    EXPECT_EQ(
        HintOf(*game),
        "Shoot the cans to keep them in the air. Each hit of a can earns your money! Remember to reload "
        "your gun after six shots, by clicking on the RELOAD button! If you drop all of the cans the "
        "game ends!");
    // With hints on, the hint dialog opens once the game is shown, and while it is open no can may
    // have start set, even after 2000 ticks.
    SetHints(true);
    game->Show(1);
    Ticks(2000);
    ASSERT_TRUE(GameScreen->DialogHints);
    for (const auto& can : Cans())
        EXPECT_EQ(can->start, 0);
}

TEST_F(TinCanTest, AHitLiftsTheCanAtTwoOrAtThreeWithTheRifle) {
    for (bool rifle : {false, true}) {
        SCOPED_TRACE(rifle ? "rifle" : "no rifle");
        SetItemOwned(TSaveData::Rifle, rifle);
        // Each pass starts a fresh run and clears both particle lists, so the counts below come
        // from this one shot.
        StartPlay();
        PrizeParticles->Clear();
        SparkParticles->Clear();
        auto can = Cans()[1];
        // The second can is put right under the shot and made to fall, so the hit has to reverse
        // its motion.
        can->x = 300;
        can->y = 300;
        can->dy = 1.5f;
        can->ygravity = 0.01f; // falling
        int before = game->score;
        Shoot(300, 300);
        // A hit is worth 5 with or without the rifle; only the size of the lift differs.
        EXPECT_EQ(game->score - before, 5);
        EXPECT_EQ(game->keepUpValue, rifle ? -3 : -2);
        // The shot's tick moved the can once after the hit: gravity has pulled on it for that one tick.
        EXPECT_NEAR(can->dy, (rifle ? -3 : -2) + 0.01f, 0.0001f);
        EXPECT_EQ(Cans().size(), 4u) << "a hit can stays in play";
        EXPECT_EQ(PrizeParticles->Count(), 1u);
        EXPECT_EQ(SparkParticles->Count(), 0u) << "no sparks from a can";
        EXPECT_EQ(Count(SoundsStarted(), "coins"), 0);
    }
}

TEST_F(TinCanTest, AHitNeverLeavesTheCanASidewaysSpeedBelowHalf) {
    auto can = TCan::Create(ImageBank->Find("can1"), 300, 300);
    float smallest = 10, largest = 0;
    bool left = false, right = false;
    for (int i = 0; i < 2000; i++) {
        // Lift is expected to set dy to exactly the given value and pick dx at random; over 2000
        // lifts its size must stay between 0.5 and 3 and both signs must occur.
        can->Lift(-2);
        smallest = std::min(smallest, std::fabs(can->dx));
        largest = std::max(largest, std::fabs(can->dx));
        left = left || can->dx < 0;
        right = right || can->dx > 0;
        EXPECT_EQ(can->dy, -2);
    }
    EXPECT_GE(smallest, 0.5f);
    EXPECT_LE(largest, 3.0f);
    EXPECT_TRUE(left && right);
}

TEST_F(TinCanTest, ASpinningCanTurnsTheWayItFliesAndIsDrawnByFrame) {
    auto can = TCan::Create(ImageBank->Find("can1"), 300, 300);
    can->dx = 2.5f;
    // Two Manage calls at dx 2.5 leave Rotation at 2.5, not 5, so the spin is added only once over
    // these two moves.
    can->Manage();
    can->Manage();
    EXPECT_FLOAT_EQ(can->Rotation, 2.5f) << "the spin follows the first move";
    // Rotation in degrees, and the frame of the 8-degree strip that shows it.
    struct Case {
        float rotation;
        int frame;
    } cases[] = {{0, 0}, {7.9f, 0}, {8, 1}, {100, 12}, {359, 44}, {359.5f, 0}, {-0.5f, 44}, {-40, 44}};
    for (const auto& c : cases) {
        can->Rotation = c.rotation;
        EXPECT_EQ(can->RotationFrame(), c.frame) << c.rotation;
    }
}

TEST_F(TinCanTest, CansBounceOffTheWindowSidesWithoutSticking) {
    StartPlay();
    auto can = Cans()[0];
    for (auto& other : Cans())
        if (other != can) other->Kill();
    // With the intro timer reset and no gravity or vertical speed, the can moves only sideways, so
    // each Manage call shows the bounce alone.
    can->introTimer.reset();
    can->ygravity = 0;
    can->dy = 0;
    struct Case {
        float x, dx, afterDx;
    } cases[] = {
        {172.5f, -1, 1}, {631.5f, 1, -1}, {300, -1, -1}, {300, 1, 1}, {170, 1, 1}, {634, -1, -1},
    };
    for (const auto& c : cases) {
        can->x = c.x;
        can->dx = c.dx;
        game->CanList->Manage(false, nullptr);
        EXPECT_FLOAT_EQ(can->dx, c.afterDx) << "at " << c.x << " moving " << c.dx;
    }
    // A can thrown back outwards while it is past a side turns once and comes back in.
    can->x = 171.7f;
    can->dx = -2;
    float last = can->x;
    for (int i = 0; i < 6; i++) {
        game->CanList->Manage(false, nullptr);
        if (i > 0) {
            EXPECT_GT(can->x, last) << "tick " << i;
        }
        last = can->x;
    }
    EXPECT_GT(can->x, 172);
}

TEST_F(TinCanTest, TheLastCanFallingOutEndsTheRunWithEndSoundAndTheNextRunEndsWithTheAlarm) {
    StartPlay();
    // At 5 ms a tick, 10 * 200 ticks give the cans ten seconds to fall out, and the returned list
    // holds the sounds started on the way.
    auto heard = RunUntilOutro(10 * 200);
    ASSERT_TRUE(game->OutroAnim->Active);
    EXPECT_EQ(Count(heard, "CanDrop"), 4);
    EXPECT_EQ(Count(heard, "endSound"), 1);
    EXPECT_EQ(Count(heard, "alarmclock"), 0);
    // More than 20 seconds left on the clock shows that the dropped cans ended the run, not the
    // clock.
    EXPECT_GT(game->clock->seconds, 20) << "ended early, with time left";
    EXPECT_TRUE(Cans().empty());
    // Play goes on through the outro until the game is no longer active, capped at 20 seconds of
    // ticks.
    for (int i = 0; i < 20 * 200 && game->Active; i++)
        Tick();
    EXPECT_EQ(game->finish, 1);

    // The next run: the cans are kept up (they never start to fall) until the clock runs out.
    StartPlay();
    EXPECT_EQ(game->time, 30);
    // Resetting each can's intro timer keeps it from ever starting to fall, so only the 30-second
    // clock can end this run, within the 32 seconds of ticks given.
    for (auto& can : Cans())
        can->introTimer.reset();
    heard = RunUntilOutro(32 * 200);
    ASSERT_TRUE(game->OutroAnim->Active);
    EXPECT_EQ(game->clock->seconds, 0);
    EXPECT_EQ(Count(heard, "alarmclock"), 1);
    EXPECT_EQ(Count(heard, "endSound"), 0);
}

TEST_F(TinCanTest, ACanAboveTheWindowShowsItsArrow) {
    // The arrow is drawn at (x, 171) while the can is above y 148; seen as pixels of the arrow there.
    auto& d = platform::Services().display();
    auto can = TCan::Create(ImageBank->Find("can1"), 300, 120);
    // Clears the display, draws the can at the given y, and returns the summed red, green and blue
    // at (300, 171); zero means nothing was drawn there.
    auto drawn = [&](float y) {
        d.Cls();
        can->y = y;
        can->Draw();
        platform::Pixmap screen;
        EXPECT_TRUE(d.ReadPixels(screen));
        const auto* p = screen.At(300, 171);
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(drawn(-200), 0) << "far above: the arrow shows";
    EXPECT_EQ(drawn(600), 0) << "below the window: nothing at the arrow's place";
}

TEST(CanStripTest, TheStripHoldsFortyFiveFramesAsWideAsTheCansDiagonal) {
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder";
    platform::Pixmap can;
    ASSERT_TRUE(
        platform::LoadImageFile(std::string(DUSTRUNNER_DATA_DIR) + "/graphics/canGame/can1.png", can));
    // Each cell is d pixels square, d being the can's diagonal cut to a whole number, so any turn
    // of the can fits: for 40 x 64, sqrt(5696) is about 75.5, giving 75.
    const int d = static_cast<int>(std::sqrt(can.width * can.width + can.height * can.height));
    auto strip = MakeRotationStrip(can, 45);
    ASSERT_EQ(strip.width, 45 * d);
    ASSERT_EQ(strip.height, d);
    // Frame 0 is the upright can, centred in its cell.
    const int half = d / 2;
    for (int y = 0; y < can.height; y++)
        for (int x = 0; x < can.width; x++) {
            // The upright can is expected with its centre at half - 1 in the cell: for a 40 x 64
            // can with d 75 (half 37), pixel (0, 0) lands at (16, 4).
            const int tx = x - can.width / 2 + half - 1, ty = y - can.height / 2 + half - 1;
            ASSERT_EQ(0, std::memcmp(strip.At(tx, ty), can.At(x, y), 4)) << x << "," << y;
        }
    // Every frame holds about as much can as the picture (nearest-pixel sampling keeps the area).
    auto opaque = [](const platform::Pixmap& p, int x0, int w) {
        int n = 0;
        for (int y = 0; y < p.height; y++)
            for (int x = x0; x < x0 + w; x++)
                n += p.At(x, y)[3] > 0;
        return n;
    };
    const int area = opaque(can, 0, can.width);
    for (int f = 0; f < 45; f++)
        EXPECT_NEAR(opaque(strip, f * d, d), area, area / 10) << "frame " << f;
}

TEST(CanStripTest, FramesTurnClockwise) {
    // A 3 x 9 bar with its top pixel red: a quarter turn clockwise (the second of four frames) lays the
    // bar across with the red end at the right.
    platform::Pixmap bar(3, 9);
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 3; x++) {
            auto* p = bar.At(x, y);
            p[0] = y == 0 ? 255 : 0;
            p[1] = y == 0 ? 0 : 255;
            p[3] = 255;
        }
    auto strip = MakeRotationStrip(bar, 4);
    const int d = strip.height; // trunc(sqrt(90)) = 9
    ASSERT_EQ(d, 9);
    auto red = [&](int frame) {
        int sumX = 0, sumY = 0, n = 0;
        for (int y = 0; y < d; y++)
            for (int x = 0; x < d; x++)
                if (strip.At(frame * d + x, y)[0] == 255) {
                    sumX += x;
                    sumY += y;
                    n++;
                }
        // Returns the mean cell position of the red pixels, or (-1, -1) when a frame holds none.
        return std::pair<float, float>(n ? float(sumX) / n : -1, n ? float(sumY) / n : -1);
    };
    auto [x0, y0] = red(0);
    EXPECT_LT(y0, 2) << "upright: red at the top";
    auto [x1, y1] = red(1);
    EXPECT_GT(x1, 6) << "a quarter turn clockwise: red at the right";
    EXPECT_NEAR(y1, 3.5f, 1.5f);
    auto [x2, y2] = red(2);
    EXPECT_GT(y2, 6) << "half a turn: red at the bottom";
}

TEST_F(TinCanTest, AMissingCanPictureIsAFatalErrorNamingIt) {
    // Reported as every missing picture is (the error log, a failing exit), not as a quiet end.
    const std::string images = Game->ImagePath;
    // Pointing ImagePath at a missing folder makes can1.png impossible to load; the old path is
    // put back at the end for later tests.
    Game->ImagePath = images + "no-such-folder/";
    try {
        MakeCanStrip();
        ADD_FAILURE() << "no error";
    } catch (const ReportedError& e) {
        EXPECT_EQ(
            std::string(e.what()).rfind("unable to find image " + Game->ImagePath + "canGame/can1.png", 0),
            0u)
            << e.what();
    }
    Game->ImagePath = images;
}

TEST_F(TinCanTest, TheBankedStripIsNamedCan1WithCentredCells) {
    auto strip = ImageBank->Find("can1");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->name, "CAN1");
    EXPECT_EQ(strip->Frames(), 45);
    EXPECT_EQ(strip->w, strip->h);
    // sqrt(40 * 40 + 64 * 64) is about 75.5, cut to 75, and each cell is that size both ways.
    EXPECT_EQ(strip->w, 75) << "the diagonal of the 40 x 64 can";
    EXPECT_EQ(strip->midhandled, 1);
    EXPECT_FLOAT_EQ(strip->image->HandleX(), strip->w / 2.0f);
}

} // namespace
