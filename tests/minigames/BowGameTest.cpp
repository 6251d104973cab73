/*
 * Drives TBowGame tick by tick through the OneMiniGameTest fixture, with clicks, the space bar and
 * the SHOOT button. A round runs as a scenery pan to the target, which a click cuts short, then
 * the archer walking in, the bow swinging and the arrow being loosed. The arrow's flight and hit
 * tests then choose the cash, sounds and outro picture before the game fades out. SoundsStarted
 * returns the sounds begun since its last call, so calling it also clears them. Each wait loop has
 * a tick limit so a stuck state fails the test instead of hanging.
 */
#include "MiniGameFixture.h"

#include "cards/TGameScreen.h"
#include "cards/TSaveData.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "minigames/TBowGame.h"
#include "platform/Random.h"
#include "ui/TButton.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

#include <cmath>

namespace {

class BowGameTest : public OneMiniGameTest<TBowGame> {
protected:
    // Runs until the archer stands ready to shoot; the pan is cut short by a click.
    void StartAiming() {
        // Waits for the pan to begin, cuts it short with a click, then waits until rotateBow shows
        // the archer stands swinging.
        StartPlay();
        for (int i = 0; i < 1000 && !game->showTarget; i++)
            Tick();
        Shoot(400, 300);
        for (int i = 0; i < 1000 && !game->rotateBow; i++)
            Tick();
        ASSERT_TRUE(game->CanShoot());
    }
    // Looks up the menu's "shoot" button and reports whether it is greyed out.
    bool ShootDisabled() const { return game->Menu->FindButton("shoot")->Disabled != 0; }

    struct Flight {
        int score = 0;
        std::vector<std::string> sounds;
        std::string result; // the picture of the outro
        float endX = 0, endY = 0;
        int struck = 0;
        // The first nonzero arrowHit seen, so a bullseye can be checked to have struck the face
        // first.
        int firstStruck = 0; // what the tip touched first
    };
    // Looses the arrow at the drawn angle (0 right, negative up) and runs the run to its end.
    Flight ShootAt(float angle) {
        StartAiming();
        // The swing turns the bow once more before the space bar is read in the same tick.
        float swing = game->bowRot ? game->rotSpeed : -game->rotSpeed;
        game->bow->Rotation = game->arrow->Rotation = angle - swing;
        KeyPressed(32);
        Tick();
        KeyReleased(32);
        EXPECT_EQ(game->arrowFired, 1);
        EXPECT_NEAR(game->ArrowAngle(), angle + TBowGame::kArrowDrop, 1e-3) << "loosed, and its nose drops";
        Flight f;
        for (int i = 0; i < 4000 && !game->OutroAnim->Active; i++) {
            Tick();
            // Keeps only the first strike, and later ticks do not overwrite it.
            if (!f.firstStruck) f.firstStruck = game->arrowHit;
        }
        f.endX = game->arrow->x;
        f.endY = game->arrow->y;
        f.struck = game->arrowHit;
        // The outro's picture is read once the outro starts, before the fade.
        f.result = game->FinishSprite->image->name;
        for (int i = 0; i < 1000 && !game->finish; i++)
            Tick();
        EXPECT_EQ(game->finish, 1);
        f.score = game->score;
        f.sounds = SoundsStarted();
        // The fade-out, and the card game taking the cash.
        for (int i = 0; i < 1000 && game->Active; i++)
            Tick();
        // Clears finish, which the wait above reads, so a following ShootAt waits for its own run.
        game->finish = 0;
        return f;
    }
};

TEST_F(BowGameTest, AClickCutsThePanShortAndTheArcherWalksInThen) {
    struct Case {
        int clickAfterTicks; // ticks into the pan; -1 lets it run
    };
    for (Case c : {Case{1}, Case{150}, Case{-1}}) {
        SCOPED_TRACE("click after " + std::to_string(c.clickAfterTicks) + " ticks of the pan");
        StartPlay();
        int waited = 0;
        for (; waited < 1000 && !game->showTarget; waited++)
            Tick();
        EXPECT_NEAR(waited, 100, 1) << "the pan begins half a second after the start zoom";
        // The loop starts at 1, so the click lands clickAfterTicks ticks after the pan began.
        for (int i = 1; i < c.clickAfterTicks; i++)
            Tick();
        if (c.clickAfterTicks > 0) {
            EXPECT_EQ(game->showTarget, 1);
            // Mid-pan the scenery has already left its rest position. The click jumps scenery,
            // target and bullseye to the panned positions.
            EXPECT_GT(game->bgx, TBowGame::kSceneRestX);
            Shoot(400, 300);
            EXPECT_EQ(game->showTarget, 0);
            EXPECT_EQ(game->bgx, TBowGame::kScenePannedX);
            EXPECT_FLOAT_EQ(game->target->x, TBowGame::kTargetPannedX);
            EXPECT_FLOAT_EQ(game->bullseye->x, TBowGame::kTargetPannedX);
        } else {
            int panned = 0;
            for (; panned < 2000 && game->showTarget; panned++)
                Tick();
            // Left alone, the pan stops short of the panned position. The target keeps the same
            // offset as the scenery and ends within 3 pixels of where a click puts it.
            EXPECT_GT(game->bgx, TBowGame::kScenePannedX);
            EXPECT_FLOAT_EQ(game->target->x - TBowGame::kTargetX, game->bgx - TBowGame::kSceneRestX)
                << "the target moves with the scenery";
            EXPECT_NEAR(game->target->x, TBowGame::kTargetPannedX, 3) << "where a cut-short pan puts it";
        }
        EXPECT_EQ(game->showBow, 1) << "the archer walks in";
        EXPECT_LE(game->bow->x, TBowGame::kArcherStartX + 0.5f) << "from the left of the window";
        int walked = 0;
        for (; walked < 1000 && game->showBow; walked++)
            Tick();
        // (218 - 125) / 0.5 = 186 ticks reach 218, and one more passes it, so 187.
        EXPECT_NEAR(walked, 187, 1) << "from x 125 to beyond 218 at half a pixel per tick";
        EXPECT_GT(game->bow->x, TBowGame::kArcherStandX);
        // The arrow walks with the archer and starts the swing with him.
        EXPECT_EQ(game->arrow->x, game->bow->x);
        EXPECT_EQ(game->rotateBow, 1);
    }
}

TEST_F(BowGameTest, ShootIsDisabledUntilTheArcherStandsAndFiresOnlyOnce) {
    StartPlay();
    auto [bx, by] = ButtonCentre("shoot");
    // Clicks on the button and the space bar before the archer stands: nothing is loosed.
    for (int i = 0; i < 1000 && !game->rotateBow; i++) {
        ASSERT_TRUE(ShootDisabled()) << "tick " << i;
        if (i % 40 == 0) {
            KeyPressed(32);
            Shoot(bx, by); // during the pan this cuts it short, which is all it does
            KeyReleased(32);
        } else {
            Tick();
        }
        ASSERT_EQ(game->arrowFired, 0) << "tick " << i;
    }
    EXPECT_EQ(Count(SoundsStarted(), "bowFired"), 0);
    // One further tick after rotateBow turns on is what enables the button.
    Tick();
    EXPECT_FALSE(ShootDisabled());
    Shoot(bx, by);
    EXPECT_EQ(game->arrowFired, 1);
    EXPECT_EQ(game->shootArrow, 1);
    EXPECT_EQ(game->bow->image->name, "BOWFIRED");
    EXPECT_TRUE(ShootDisabled());
    EXPECT_EQ(Count(SoundsStarted(), "bowFired"), 1);
    const float heading = game->arrow->Rotation;
    // A second shot: neither the button nor the space bar looses anything more.
    KeyPressed(32);
    Shoot(bx, by);
    KeyReleased(32);
    // The second press leaves the heading as it was apart from the drop after loosing, and it
    // starts no second bowFired.
    EXPECT_NEAR(game->arrow->Rotation, heading + TBowGame::kArrowDrop, 1e-4) << "only the nose drops";
    EXPECT_EQ(Count(SoundsStarted(), "bowFired"), 0);
}

TEST_F(BowGameTest, TheHeaddressSwingsTheBowAtAFifthOfTheSpeed) {
    struct Case {
        bool headdress;
        float perTick;
    };
    for (Case c : {Case{false, 0.1f}, Case{true, 0.02f}}) {
        SCOPED_TRACE(c.headdress ? "with the headdress" : "without the headdress");
        SetItemOwned(TSaveData::Headdress, c.headdress);
        StartAiming();
        const float start = game->bow->Rotation;
        for (int i = 0; i < 100; i++)
            Tick();
        // 100 ticks at 0.1 swing the bow up 10 degrees, but only 2 with the headdress.
        EXPECT_NEAR(game->bow->Rotation - start, -100 * c.perTick, 1e-3) << "upwards first";
        EXPECT_EQ(game->arrow->Rotation, game->bow->Rotation) << "bow and arrow swing together";
        // At the top of the swing it turns back down.
        game->bow->Rotation = -TBowGame::kSwingLimit + c.perTick / 2;
        Tick();
        Tick();
        EXPECT_EQ(game->bowRot, 1);
        EXPECT_GT(game->bow->Rotation, -TBowGame::kSwingLimit - c.perTick);
    }
}

TEST_F(BowGameTest, WhereTheArrowGoesDecidesTheCashTheSoundsAndThePicture) {
    struct Case {
        float angle;
        int struck, score;
        const char* result;
        std::vector<std::string> sounds;
        bool inGround;
    };
    // Only a shot over the target draws "ouch" and the MISSED picture. Tripod and ground misses
    // give MISSTEXT, and the three lowest angles end stuck at kGroundY.
    const Case cases[] = {
        {-30, TBowGame::None, 0, "MISSED", {"bowFired", "ouch", "boo"}, false}, // over the target
        {-20, TBowGame::Target, 100, "HITTEXT", {"bowFired", "arrowHit", "yipee"}, false},
        {-17, TBowGame::Bullseye, 500, "BULLSEYETEXT", {"bowFired", "arrowHit", "yipee"}, false},
        {-13, TBowGame::Target, 100, "HITTEXT", {"bowFired", "arrowHit", "yipee"}, false},
        {-10, TBowGame::None, 0, "MISSTEXT", {"bowFired", "boo"}, false}, // through the tripod
        {-4, TBowGame::None, 0, "MISSTEXT", {"bowFired", "boo"}, true},   // upwards, but short
        {0, TBowGame::None, 0, "MISSTEXT", {"bowFired", "boo"}, true},
        {60, TBowGame::None, 0, "MISSTEXT", {"bowFired", "boo"}, true}, // into the ground at his feet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("loosed at " + std::to_string(c.angle) + " degrees");
        auto f = ShootAt(c.angle);
        EXPECT_EQ(f.struck, c.struck);
        EXPECT_EQ(f.score, c.score);
        EXPECT_EQ(f.result, c.result);
        EXPECT_EQ(f.sounds, c.sounds);
        if (c.inGround) {
            EXPECT_EQ(f.endY, TBowGame::kGroundY) << "it sticks in the ground";
        }
        if (c.struck == TBowGame::Bullseye) {
            EXPECT_EQ(f.firstStruck, TBowGame::Target) << "the face first, then the gold";
        }
    }
}

TEST_F(BowGameTest, OnlyTheFaceIsStruckNeverTheTripod) {
    // Shows the game and marks the arrow fired without playing a round, so HitTest can be driven
    // with hand-placed positions.
    game->Show(1);
    game->arrowFired = 1;
    game->arrow->Rotation = 90; // level, flying right
    // Points on the target's picture from its centre: the tip's point is put on each of them.
    struct Case {
        const char* where;
        float dx, dy;
        int struck;
    } cases[] = {
        {"the white ring", -10, -73, TBowGame::Target},
        {"the gold", -10, -33, TBowGame::Bullseye},
        {"the middle leg", -2, 57, TBowGame::None},
        {"the left leg", -30, 57, TBowGame::None},
        {"the right leg", 24, 57, TBowGame::None},
        {"the middle leg by the ground", -2, 85, TBowGame::None},
    };
    const float tipReach = game->point->w2 - 8; // from the tip's centre to the middle of its head
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        game->arrowHit = TBowGame::None;
        // Shifts the arrow left by the tip's reach so its head, not its centre, sits on the chosen
        // point.
        game->arrow->x = game->target->x + c.dx - tipReach;
        game->arrow->y = game->target->y + c.dy;
        game->HitTest();
        EXPECT_EQ(game->arrowHit, c.struck);
    }
}

TEST_F(BowGameTest, TheBullseyeWinsOverTheTargetWhicheverIsTouchedFirst) {
    StartAiming();
    game->arrowFired = 1;
    game->arrow->Rotation = 90; // level, flying right
    auto& tip = *game->point;
    // Heights on the face at which the tip touches the gold, and the rings only.
    const float tipReach = static_cast<float>(tip.w) / 2;
    // Ten pixels left of the bullseye's centre, pulled back by half the tip's width and then two
    // pixels in, so the tip overlaps the face.
    const float x = game->bullseye->x - 10 - tipReach + 2;
    float gold = 0, rings = 0;
    // Steps down one pixel at a time from 93 above the target's centre. It stops once both a
    // height on the gold and a height touching only the rings have been found.
    for (float y = game->target->y - 93; y < game->target->y && (!gold || !rings); y += 1) {
        game->arrow->x = x;
        game->arrow->y = y;
        tip.x = x;
        tip.y = y;
        tip.Rotation = 0;
        bool onGold = tip.Touches(*game->bullseye), onTarget = tip.Touches(*game->target);
        if (onGold && !gold) gold = y;
        if (onTarget && !onGold && !rings) rings = y;
    }
    ASSERT_NE(gold, 0) << "the gold is in reach of a level arrow";
    ASSERT_NE(rings, 0);
    struct Case {
        float firstY, thenY;
        int first, then;
    };
    // Rings then gold upgrades Target to Bullseye, but gold then rings stays Bullseye.
    for (Case c : {Case{rings, gold, TBowGame::Target, TBowGame::Bullseye},
                   Case{gold, rings, TBowGame::Bullseye, TBowGame::Bullseye}}) {
        game->arrowHit = TBowGame::None;
        // Discards earlier sounds so only this case's thuds are counted.
        SoundsStarted();
        game->arrow->y = c.firstY;
        game->HitTest();
        EXPECT_EQ(game->arrowHit, c.first);
        game->arrow->y = c.thenY;
        game->HitTest();
        EXPECT_EQ(game->arrowHit, c.then);
        EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"arrowHit"}) << "one thud for the first touch";
    }
}

} // namespace
