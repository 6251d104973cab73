/*
 * Tests TSprite's drawing, animation, motion and bounds with images built from solid pixmaps. The
 * fixture's recorder, rec.calls, lists every display call as a string, so each drawing test clears
 * it just before Draw or DoDraw and compares the exact sequence. The motion tests call the Manage
 * and Move methods once per tick, then read fields directly. One test sets LogicDelta to fractions
 * of a tick and restores it to 1 afterwards.
 */
#include "GfxFixture.h"

#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"

#include <functional>
#include <vector>

namespace {
// Splits the pixmap into cells of cellW by cellH holding the given number of frames. It then calls
// GetSize and MidHandle(1). BoundsTable shows MidHandle moves the limits by half the image, so 1
// measures positions from the centre.
std::shared_ptr<TGameImage> MakeImage(platform::Pixmap p, int cellW, int cellH, int frames) {
    auto img = std::make_shared<TGameImage>();
    img->name = "TEST";
    img->image = platform::Image::FromPixmap(std::move(p), cellW, cellH, 0, frames, -1);
    img->GetSize();
    img->MidHandle(1);
    return img;
}
} // namespace

using Sprite = GfxFixture;

// SetScaleXY(2, 0) is expected as "scale 2,2". The shadow's offset of 3,4 puts it at 103,54, and
// its alpha is the sprite's 0.4 times the shadow's 0.5, which is 0.2. Afterwards scale, rotation,
// alpha and colour are all expected back at their defaults.
TEST_F(Sprite, DrawingStateOrderWithShadowAndTint) {
    auto s = TSprite::Create(MakeImage(Solid(40, 20, 255, 0, 0), 40, 20, 1), 100, 50);
    s->Color = TColor::Create(10, 20, 30);
    s->SetShadow(1, 3, 4, 0.5f);
    s->Alpha = 0.4f;
    s->SetScaleXY(2, 0);
    s->Rotation = 15;
    rec.calls.clear();
    s->Draw();
    const std::vector<std::string> expected = {
        "scale 2,2",         "rotation 15", "alpha 0.4",
        "color 10,20,30",                                               // DoDraw's set-up
        "color 0,0,0",       "alpha 0.2",   "draw 0,0,40,20 at 103,54", // the shadow
        "color 10,20,30",    "alpha 0.4",   "draw 0,0,40,20 at 100,50", // the sprite
        "scale 1,1",         "rotation 0",  "alpha 1",
        "color 255,255,255",
    };
    EXPECT_EQ(rec.calls, expected);
}

// RoundCoords turns 5.6,5.4 into 6,5. Glow 0.5 in white gives colour 127, so 127.5 is cut down
// rather than rounded. The glow pass draws in the "light" blend, and blend and colour are then
// reset to alpha and white.
TEST_F(Sprite, GlowPassIsAdditiveInTheGlowColour) {
    auto s = TSprite::Create(MakeImage(Solid(10, 10, 255, 255, 255), 10, 10, 1), 5.6f, 5.4f);
    s->RoundCoords = 1;
    s->SetGlow(1, 0.5f, 0, 0, 1);
    rec.calls.clear();
    s->Draw();
    const std::vector<std::string> expected = {
        "scale 1,1",
        "rotation 0",
        "alpha 1",
        "draw 0,0,10,10 at 6,5",
        "scale 1,1",
        "rotation 0",
        "alpha 1",
        "blend light",
        "color 127,127,127",
        "scale 1,1",
        "rotation 0",
        "alpha 1",
        "draw 0,0,10,10 at 6,5",
        "scale 1,1",
        "rotation 0",
        "alpha 1",
        "blend alpha",
        "color 255,255,255",
    };
    EXPECT_EQ(rec.calls, expected);
}

// A derived sprite that draws itself as a rectangle: Draw and the glow pass both use it.
class BoxSprite : public TSprite {
public:
    int draws = 0;
    // Counts its calls, so the test can see how often Draw reaches DoDraw.
    void DoDraw() override {
        draws++;
        platform::Services().display().DrawRect(x, y, 1, 1);
    }
};

// With GlowMode 1 and Glow 1, Draw reaches DoDraw twice: once for the sprite and once for the glow
// pass. DrawLight returns 0 for a sprite that is not visible.
TEST_F(Sprite, OverriddenDoDrawChangesDrawAndDrawLight) {
    BoxSprite b;
    b.GlowMode = 1;
    b.Glow = 1;
    b.Draw();
    EXPECT_EQ(b.draws, 2);
    b.visible = 0;
    EXPECT_EQ(b.DrawLight(1, 1, 1, 1, nullptr), 0);
}

// After each tick the frame is the counter times 4 frames over a length of 10, rounded down.
// Counter 3 gives 1.2, so frame 1. Counter 7 gives 2.8, so frame 2. At 10 the counter wraps to 0,
// giving frame 0, one wrap and one callback.
TEST_F(Sprite, AnimationFramesWrapAndCallback) {
    auto s = TSprite::Create(MakeImage(Solid(40, 10, 0, 0, 0), 10, 10, 4), 0, 0);
    s->SetupAnim(4, 50, 1, 0, 0); // 50 ms = 10 ticks
    EXPECT_EQ(s->AnimLength, 10);
    EXPECT_EQ(s->AnimCounter, 0);
    int stops = 0;
    s->AnimStoppedFunction = [&](TSprite&) { stops++; };
    std::vector<int> frames;
    int wraps = 0;
    for (int i = 0; i < 10; i++) {
        wraps += s->ManageAnim();
        frames.push_back(s->frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 3, 3, 0}));
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(stops, 1);

    // Counting down from the end, frames map from the end of the counter.
    s->SetupAnim(4, 50, 0, 0, 0);
    // Counting down, SetupAnim starts the counter at the full length.
    EXPECT_EQ(s->AnimCounter, 10);
    s->ManageAnim();
    // Counter 9 counts from the end: (10 - 9) * 4 / 10 = 0.4, so frame 0.
    EXPECT_EQ(s->frame, 0);
    // A counter of exactly 0 draws ImageFrame.
    s->AnimCounter = 0;
    s->ImageFrame = 2;
    rec.calls.clear();
    s->DoDraw();
    // ImageFrame 2 in cells 10 wide starts the source at x 20.
    EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "draw 20,0,10,10 at 0,0"), rec.calls.end());
    s->AnimCounter = 9.9f;
    s->AnimCounterDir = 1;
    rec.calls.clear();
    s->DoDraw();
    // 9.9 * 4 / 10 = 3.96, so frame 3 at source x 30.
    EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "draw 30,0,10,10 at 0,0"), rec.calls.end());
}

TEST_F(Sprite, FramesStayWithinTheStripInEveryCountingMode) {
    auto s = TSprite::Create(MakeImage(Solid(40, 10, 0, 0, 0), 10, 10, 4), 0, 0);
    // 10 ticks a pass, 4 frames: the frame after each of 10 ticks.
    const struct {
        int counterDir, reverse;
        std::vector<int> frames;
    } modes[] = {
        {1, 0, {0, 0, 1, 1, 2, 2, 2, 3, 3, 0}},
        {1, 1, {3, 3, 2, 2, 2, 1, 1, 0, 0, 3}}, // the counter wraps to its full length: the last frame
        {0, 0, {0, 0, 1, 1, 2, 2, 2, 3, 3, 0}},
        {0, 1, {3, 3, 2, 2, 1, 1, 1, 0, 0, 3}},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(testing::Message() << "counterDir " << m.counterDir << " reverse " << m.reverse);
        // SetupAnim restarts the counter, so each mode starts from scratch even though the same
        // sprite is reused.
        s->SetupAnim(4, 50, m.counterDir, m.reverse, 0);
        std::vector<int> frames;
        for (int i = 0; i < 10; i++) {
            s->ManageAnim();
            frames.push_back(s->frame);
        }
        EXPECT_EQ(frames, m.frames);
    }
    // Counting down the frames while the counter rises: a counter wrapped to exactly 0 is the last frame.
    s->SetupAnim(4, 50, 0, 1, 0);
    s->AnimCounter = 9;
    // ManageAnim returns 1 on the tick the counter wraps.
    EXPECT_EQ(s->ManageAnim(), 1);
    EXPECT_EQ(s->AnimCounter, 0);
    EXPECT_EQ(s->frame, 3);
}

TEST_F(Sprite, APartialTickMovesEverythingInProportion) {
    // Frames of three whole ticks and a third of a tick: each per-tick change happens 3 1/3 times.
    const float frame[] = {1.0f, 1.0f, 1.0f, 1.0f / 3.0f};
    // 1 + 1 + 1 + 1/3 ticks in total. For example, "Move x" ends at 400 + 3 * 3.33 = 410.
    const float n = 10.0f / 3.0f;
    const struct {
        const char* what;
        std::function<void(TSprite&)> setUp, tick;
        std::function<float(const TSprite&)> value;
        float expected;
    } cases[] = {
        {"Move x", [](TSprite& s) { s.dx = 3; }, [](TSprite& s) { s.Move(); },
         [](const TSprite& s) { return s.x; }, 400 + 3 * n},
        {"gravity", [](TSprite& s) { s.ygravity = 0.6f; }, [](TSprite& s) { s.Move(); },
         [](const TSprite& s) { return s.dy; }, 0.6f * n},
        // y gains the speed before each tick's gravity: 0 + 0.6 + 1.2 + 1.8 / 3
        {"falling", [](TSprite& s) { s.ygravity = 0.6f; }, [](TSprite& s) { s.Move(); },
         [](const TSprite& s) { return s.y; }, 300 + 0.6f + 1.2f + 0.6f},
        {"original coords", [](TSprite& s) { s.dx = 3, s.ox = 10; },
         [](TSprite& s) { s.MoveOriginalCoords(); }, [](const TSprite& s) { return s.ox; }, 10 + 3 * n},
        {"original gravity", [](TSprite& s) { s.ygravity = 0.6f; },
         [](TSprite& s) { s.MoveOriginalCoords(); }, [](const TSprite& s) { return s.dy; }, 0.6f * n},
        {"forward", [](TSprite& s) { s.speed = 3, s.Rotation = 90; }, [](TSprite& s) { s.MoveForward(); },
         [](const TSprite& s) { return s.x; }, 400 + 3 * n},
        {"left", [](TSprite& s) { s.xspeed = 3; }, [](TSprite& s) { s.MoveLeft(); },
         [](const TSprite& s) { return s.x; }, 400 - 3 * n},
        {"right", [](TSprite& s) { s.xspeed = 3; }, [](TSprite& s) { s.MoveRight(); },
         [](const TSprite& s) { return s.x; }, 400 + 3 * n},
        {"up", [](TSprite& s) { s.yspeed = 3; }, [](TSprite& s) { s.MoveUp(); },
         [](const TSprite& s) { return s.y; }, 300 - 3 * n},
        {"down", [](TSprite& s) { s.yspeed = 3; }, [](TSprite& s) { s.MoveDown(); },
         [](const TSprite& s) { return s.y; }, 300 + 3 * n},
        {"scale", [](TSprite& s) { s.SetupScale(0.03f, 0.06f, 1000); }, [](TSprite& s) { s.ManageScale(); },
         [](const TSprite& s) { return s.ScaleY; }, 1 + 0.06f * n},
        {"scale counter", [](TSprite& s) { s.SetupScale(0.03f, 0.06f, 1000); },
         [](TSprite& s) { s.ManageScale(); }, [](const TSprite& s) { return s.ScaleCounter; }, 200 - n},
        {"rotation", [](TSprite& s) { s.SetupRotation(3, 1000); }, [](TSprite& s) { s.ManageRotation(); },
         [](const TSprite& s) { return s.Rotation; }, 3 * n},
        {"rotation counter", [](TSprite& s) { s.SetupRotation(3, 1000); },
         [](TSprite& s) { s.ManageRotation(); }, [](const TSprite& s) { return s.RotationCounter; }, 200 - n},
        {"fading glow", [](TSprite& s) { s.SetGlow(2, 1, 0.03f, 0, 1); }, [](TSprite& s) { s.ManageGlow(); },
         [](const TSprite& s) { return s.Glow; }, 1 - 0.03f * n},
        {"pulsing glow", [](TSprite& s) { s.SetGlow(3, 0, 9, 0, 1); }, [](TSprite& s) { s.ManageGlow(); },
         [](const TSprite& s) { return s.GlowCounter->Counter; }, 9 * n},
        {"animation", [](TSprite& s) { s.SetupAnim(4, 1000, 1, 0, 0); }, [](TSprite& s) { s.ManageAnim(); },
         [](const TSprite& s) { return s.AnimCounter; }, n},
    };
    // Each case gets a fresh sprite at 400,300, so earlier cases leave no state behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSprite s;
        s.SetPosition(400, 300);
        c.setUp(s);
        for (float d : frame) {
            LogicDelta = d;
            c.tick(s);
        }
        // Restored so later tests run at whole ticks.
        LogicDelta = 1.0f;
        EXPECT_NEAR(c.value(s), c.expected, 1e-4);
    }
}

TEST_F(Sprite, ScaleRotationGlowAndMotionPerTick) {
    TSprite s;
    // Fifteen ms is three ticks. After five calls only three steps have applied: 1 + 3 * 0.1 = 1.3
    // and 1 + 3 * 0.2 = 1.6. Rotation stops after two steps of 10, at 20.
    s.SetupScale(0.1f, 0.2f, 15); // 3 ticks
    s.SetupRotation(10, 10);      // 2 ticks
    for (int i = 0; i < 5; i++) {
        s.ManageScale();
        s.ManageRotation();
    }
    EXPECT_NEAR(s.ScaleX, 1.3f, 1e-5);
    EXPECT_NEAR(s.ScaleY, 1.6f, 1e-5);
    EXPECT_NEAR(s.Rotation, 20, 1e-5);

    // Glow falls 1.0, 0.7, 0.4, 0.1 and is then held at exactly 0 rather than going negative.
    s.SetGlow(2, 1.0f, 0.3f, 0, 1);
    for (int i = 0; i < 4; i++)
        s.ManageGlow();
    EXPECT_EQ(s.Glow, 0);
    // Glow mode 3 advances its counter 90 degrees a tick. At 90 degrees glow is at the high value
    // 0.6, and at 180 degrees it is at the low value 0.2.
    s.SetGlow(3, 0, 90, 0.2f, 0.6f);
    s.ManageGlow(); // 90 degrees
    EXPECT_NEAR(s.Glow, 0.6f, 1e-5);
    s.ManageGlow(); // 180 degrees
    EXPECT_NEAR(s.Glow, 0.2f, 1e-5);

    s.dy = 1;
    s.ygravity = 0.5f;
    // y takes the old dy, 0 + 1 = 1, before gravity raises dy to 1.5.
    s.Move();
    EXPECT_EQ(s.y, 1);
    EXPECT_EQ(s.dy, 1.5f);
    s.Stop();
    s.ygravity = 0;
    s.speed = 2;
    // Rotation 90 points along +x, so MoveForward adds the whole speed of 2 to x and none to dy.
    s.Rotation = 90;
    s.x = 0;
    s.MoveForward();
    EXPECT_NEAR(s.x, 2, 1e-5);
    EXPECT_NEAR(s.dy, 0, 1e-5);
}

TEST_F(Sprite, BoundsTable) {
    auto centred = MakeImage(Solid(100, 40, 0, 0, 0), 100, 40, 1);
    auto s = TSprite::Create(centred, 10, 700);
    // BoundsCheck pulls the centred 100x40 image fully inside: x 10 becomes half the width, 50,
    // and y 700 becomes 600 minus half the height, 580.
    s->BoundsCheck();
    EXPECT_EQ(s->x, 50);
    EXPECT_EQ(s->y, 580);
    // OutOfBounds gives 1 only once the image lies wholly outside 0..800 across and 0..600 down.
    // Centred, x must pass -50 or 850 and y must pass 620. With the handle at the corner, x must
    // pass -100 or 800 and y must pass -40.
    const struct {
        int mid;
        float x, y;
        int out;
    } rows[] = {
        {1, -49, 0, 0}, {1, -51, 0, 1},  {1, 850, 300, 0}, {1, 851, 300, 1}, {1, 400, 621, 1},
        {0, -99, 0, 0}, {0, -101, 0, 1}, {0, 800, 0, 0},   {0, 801, 0, 1},   {0, 0, -41, 1},
    };
    for (const auto& r : rows) {
        centred->MidHandle(r.mid);
        s->SetPosition(r.x, r.y);
        EXPECT_EQ(s->OutOfBounds(), r.out) << r.mid << " " << r.x << "," << r.y;
    }
}
