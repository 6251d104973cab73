// The display's batched drawing against drawing each call on its own, the reuse of an unchanged frame,
// the pacing of software frames and the renderer chosen for the machine.
#include "GameFixture.h"

#include "platform/Pixmap.h"
#include "platform/SdlDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

class BatchedDrawing : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game_->GraphicsCreate();
    }
    void TearDown() override {
        sdl().SetBatching(true);
        GameFixture::TearDown();
    }
    platform::SdlDisplay& sdl() { return platform_->sdlDisplay(); }

    // A picture in two halves (left, right), with a soft-edged alpha border so blending shows.
    std::shared_ptr<platform::Texture> Picture(int w, int h, const std::uint8_t left[3],
                                               const std::uint8_t right[3], bool soft) {
        platform::Pixmap p(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                auto* px = p.At(x, y);
                const std::uint8_t* c = x < w / 2 ? left : right;
                px[0] = c[0];
                px[1] = c[1];
                px[2] = c[2];
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                px[3] = soft && edge ? 128 : 255;
            }
        return sdl().CreateTexture(p, 0);
    }

    platform::Pixmap Frame(const std::function<void()>& draw) {
        draw();
        platform::Pixmap f;
        EXPECT_TRUE(sdl().ReadPixels(f));
        sdl().Present(0);
        return f;
    }

    static void ExpectSame(const platform::Pixmap& a, const platform::Pixmap& b, int tolerance) {
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        long differing = 0;
        int firstX = -1, firstY = -1;
        for (std::size_t i = 0; i < a.rgba.size(); i++)
            if (std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])) > tolerance) {
                if (differing++ == 0) {
                    firstX = static_cast<int>(i / 4 % a.width);
                    firstY = static_cast<int>(i / 4 / a.width);
                }
            }
        EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
    }

    const std::uint8_t kRed[3] = {230, 30, 20}, kBlue[3] = {20, 40, 230}, kGreen[3] = {30, 220, 60},
                       kWhite[3] = {250, 250, 250};
};

// A frame of everything the game draws: pictures of two textures in turns, mirrors and scales, tinted
// and faded, in the three blends, overlapping; rectangles, lines, ovals, points, text and a clip.
void MixedScene(platform::Display& d, platform::Texture& a, platform::Texture& b) {
    d.SetClsColor(60, 40, 20);
    d.Cls();
    d.SetBlend(platform::Blend::Solid);
    d.DrawTexture(a, 0, 0, 64, 32, 10, 10, 0, 0);
    d.SetBlend(platform::Blend::Alpha);
    for (int i = 0; i < 40; i++) {
        const bool useA = i % 7 < 4;
        d.SetBlend(i % 5 == 0 ? platform::Blend::Light : platform::Blend::Alpha);
        d.SetColor(255 - i * 3, 200 + i, 100 + i * 2);
        d.SetAlpha(0.3f + (i % 8) * 0.1f);
        d.SetScale(i % 3 == 0 ? -1.5f : 1.0f + (i % 4) * 0.25f, i % 6 == 0 ? 0.5f : 1.0f);
        d.SetRotation(static_cast<float>((i * 37) % 360) * (i % 2));
        d.DrawTexture(useA ? a : b, 0, 0, 64, 32, 100.0f + (i % 10) * 55.0f, 120.0f + (i / 10) * 70.0f, 32,
                      16);
        if (i == 20) d.SetViewport(120, 200, 400, 200);
        if (i == 30) d.ResetViewport();
    }
    d.SetScale(1, 1);
    d.SetRotation(0);
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(20, 200, 220);
    d.SetAlpha(0.6f);
    d.DrawRect(500, 420, 120, 60);
    d.DrawRect(510, 430, 50, 20, false);
    d.DrawLine(10, 590, 300, 420);
    d.DrawOval(320, 430, 80, 50);
    d.DrawOval(420, 430, 60, 40, false);
    d.Plot(5, 5);
    d.SetAlpha(1);
    d.SetColor(255, 230, 120);
    d.DrawDefaultText("Batched and unbatched", 20, 540);
    d.DrawTexture(b, 8, 4, 40, 20, 700, 560, 20, 10); // a part of a picture
    d.SetColor(255, 255, 255);
}

TEST_F(BatchedDrawing, DrawsWhatDrawingEachCallAloneDrew) {
    auto a = Picture(64, 32, kRed, kBlue, true);
    auto b = Picture(64, 32, kGreen, kWhite, true);
    auto& d = platform_->display();
    sdl().SetBatching(false);
    const long before = sdl().DrawCalls();
    auto single = Frame([&] { MixedScene(d, *a, *b); });
    const long singleCalls = sdl().DrawCalls() - before;
    sdl().SetBatching(true);
    auto batched = Frame([&] { MixedScene(d, *a, *b); });
    const long batchedCalls = sdl().DrawCalls() - before - singleCalls;
    // The renderer rounds the same corners the same way in either case.
    ExpectSame(single, batched, 1);
    EXPECT_LT(batchedCalls, singleCalls);
}

TEST_F(BatchedDrawing, KeepsTheOrderOfOverlappingPictures) {
    auto a = Picture(40, 40, kRed, kRed, false);
    auto b = Picture(40, 40, kBlue, kBlue, false);
    auto& d = platform_->display();
    auto f = Frame([&] {
        d.SetClsColor(0, 0, 0);
        d.Cls();
        d.SetBlend(platform::Blend::Alpha);
        d.DrawTexture(*a, 0, 0, 40, 40, 100, 100, 0, 0); // red
        d.DrawTexture(*b, 0, 0, 40, 40, 120, 100, 0, 0); // blue over the red's right half
        d.DrawTexture(*a, 0, 0, 40, 40, 140, 100, 0, 0); // red over the blue's right half
        d.SetColor(0, 255, 0);
        d.DrawTexture(*a, 0, 0, 40, 40, 150, 100, 0, 0); // in the same batch, tinted green, over the red
        d.SetColor(255, 255, 255);
    });
    struct Probe {
        int x;
        int r, g, b;
    } probes[] = {{110, 230, 30, 20}, {130, 20, 40, 230}, {145, 230, 30, 20}, {170, 0, 30, 0}};
    for (const auto& p : probes) {
        SCOPED_TRACE(p.x);
        const auto* px = f.At(p.x, 120);
        EXPECT_EQ(px[0], p.r);
        EXPECT_EQ(px[1], p.g);
        EXPECT_EQ(px[2], p.b);
    }
}

TEST_F(BatchedDrawing, EndsABatchAtEveryChangeOfPictureBlendClipOrTarget) {
    auto a = Picture(16, 16, kRed, kBlue, false);
    auto b = Picture(16, 16, kGreen, kWhite, false);
    auto& d = platform_->display();
    using Step = std::function<void()>;
    Step drawA = [&] { d.DrawTexture(*a, 0, 0, 16, 16, 50, 50, 8, 8); };
    Step drawB = [&] { d.DrawTexture(*b, 0, 0, 16, 16, 60, 50, 8, 8); };
    Step light = [&] { d.SetBlend(platform::Blend::Light); };
    Step tint = [&] {
        d.SetColor(10, 200, 30);
        d.SetAlpha(0.4f);
    };
    Step turn = [&] {
        d.SetRotation(30);
        d.SetScale(2, -1);
    };
    Step clip = [&] { d.SetViewport(0, 0, 400, 300); };
    Step read = [&] {
        platform::Pixmap f;
        d.ReadPixels(f);
    };
    Step rect = [&] { d.DrawRect(0, 0, 5, 5); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        long calls; // renderer calls after the clearing
    } cases[] = {
        {"one picture three times", {drawA, drawA, drawA}, 1},
        {"tinted, faded, turned and scaled copies join", {drawA, tint, drawA, turn, drawA}, 1},
        {"another picture between", {drawA, drawB, drawA}, 3},
        {"another blend", {drawA, light, drawA}, 2},
        {"another clip", {drawA, clip, drawA}, 2},
        {"the frame read back between", {drawA, read, drawA}, 2},
        {"a rectangle between", {drawA, rect, drawA}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.SetClsColor(0, 0, 0);
        d.Cls();
        const long before = sdl().DrawCalls();
        for (const auto& step : c.steps)
            step();
        platform::Pixmap f;
        d.ReadPixels(f);
        EXPECT_EQ(sdl().DrawCalls() - before - 1, c.calls); // the clearing is a call of its own
        d.SetBlend(platform::Blend::Alpha);
        d.SetColor(255, 255, 255);
        d.SetAlpha(1);
        d.SetRotation(0);
        d.SetScale(1, 1);
        d.ResetViewport();
        d.Present(0);
    }
}

TEST_F(BatchedDrawing, AnUnchangedFrameIsNotDrawnAgainAndLooksTheSame) {
    auto a = Picture(40, 40, kRed, kBlue, true);
    auto& d = platform_->display();
    auto scene = [&] {
        d.SetClsColor(10, 20, 30);
        d.Cls();
        d.SetBlend(platform::Blend::Alpha);
        d.DrawTexture(*a, 0, 0, 40, 40, 200, 200, 20, 20);
    };
    auto first = Frame(scene);
    const long reused = sdl().FramesReused(), calls = sdl().DrawCalls();
    scene();
    d.Present(0);
    scene();
    d.Present(0);
    EXPECT_EQ(sdl().FramesReused() - reused, 2);
    EXPECT_EQ(sdl().DrawCalls(), calls) << "nothing was drawn again";
    platform::Pixmap again;
    ASSERT_TRUE(sdl().ReadPixels(again));
    ExpectSame(first, again, 0);
    // One change is drawn.
    auto moved = Frame([&] {
        scene();
        d.DrawTexture(*a, 0, 0, 40, 40, 300, 200, 20, 20);
    });
    EXPECT_EQ(moved.At(300, 200)[2], 230);
    EXPECT_EQ(sdl().FramesReused() - reused, 2);
}

TEST_F(BatchedDrawing, AFrameThatBuildsOnTheLastPictureIsAlwaysDrawn) {
    auto& d = platform_->display();
    Frame([&] {
        d.SetClsColor(200, 200, 200);
        d.Cls();
    });
    // Half-dark veils laid again and again, with nothing clearing the screen first, darken it each time.
    int last = 200;
    for (int i = 0; i < 3; i++) {
        auto f = Frame([&] {
            d.SetBlend(platform::Blend::Alpha);
            d.SetColor(0, 0, 0);
            d.SetAlpha(0.5f);
            d.DrawRect(0, 0, 800, 300);
            d.SetColor(255, 255, 255);
            d.SetAlpha(1);
        });
        EXPECT_LT(f.At(400, 100)[0], last) << i;
        last = f.At(400, 100)[0];
    }
}

TEST_F(BatchedDrawing, APictureMadeWhereAnotherWasIsNotMistakenForIt) {
    auto& d = platform_->display();
    for (const auto* colour : {kRed, kBlue, kGreen}) {
        auto t = Picture(800, 600, colour, colour, false);
        auto f = Frame([&] {
            d.SetBlend(platform::Blend::Solid);
            d.DrawTexture(*t, 0, 0, 800, 600, 0, 0, 0, 0);
            d.SetBlend(platform::Blend::Alpha);
        });
        EXPECT_EQ(f.At(400, 300)[0], colour[0]);
        EXPECT_EQ(f.At(400, 300)[2], colour[2]);
    }
}

TEST_F(BatchedDrawing, APictureLetGoMidFrameIsDrawnBeforeItGoes) {
    auto& d = platform_->display();
    auto f = Frame([&] {
        d.SetClsColor(0, 0, 0);
        d.Cls();
        auto t = Picture(20, 20, kGreen, kGreen, false);
        d.DrawTexture(*t, 0, 0, 20, 20, 10, 10, 0, 0);
    });
    EXPECT_EQ(f.At(15, 15)[1], 220);
}

// Drawing on demand: presented frames are not drawn until their pixels are read, and the picture read then is
// the last frame presented, as when every frame is drawn; a picture let go before that is drawn first.
TEST_F(BatchedDrawing, FramesDrawnOnDemandAreDrawnWhenReadAndLookAsWhenDrawnEachFrame) {
    auto& d = platform_->display();
    auto a = Picture(40, 40, kRed, kBlue, true);
    auto scene = [&](int x) {
        d.SetClsColor(10, 20, 30);
        d.Cls();
        d.SetBlend(platform::Blend::Alpha);
        d.DrawTexture(*a, 0, 0, 40, 40, static_cast<float>(x), 200, 20, 20);
    };
    scene(100);
    d.Present(0);
    platform::Pixmap drawn;
    scene(300);
    ASSERT_TRUE(sdl().ReadPixels(drawn));
    d.Present(0);

    sdl().SetDrawOnDemand(true);
    const long calls = sdl().DrawCalls();
    for (int x : {100, 200, 300}) {
        scene(x);
        d.Present(0);
    }
    EXPECT_EQ(sdl().DrawCalls(), calls) << "nothing is drawn while nobody looks";
    platform::Pixmap read;
    ASSERT_TRUE(sdl().ReadPixels(read));
    ExpectSame(drawn, read, 0);
    platform::Pixmap window;
    ASSERT_TRUE(sdl().ReadWindow(window));
    EXPECT_EQ(window.At(300, 200)[2], read.At(300, 200)[2]);

    // A picture drawn in the undrawn frame and let go before anyone looks is drawn while it is there.
    {
        auto t = Picture(20, 20, kGreen, kGreen, false);
        d.Cls();
        d.DrawTexture(*t, 0, 0, 20, 20, 10, 10, 0, 0);
        d.Present(0);
    }
    sdl().SetDrawOnDemand(false);
    ASSERT_TRUE(sdl().ReadPixels(read));
    EXPECT_EQ(read.At(15, 15)[1], 220);
}

// A picture without a see-through texel laid over unfaded is copied instead of blended: it looks as the
// same picture with one texel barely see-through (which goes through the blend), tinted, scaled, turned.
TEST_F(BatchedDrawing, AnOpaquePictureLaidOverLooksAsWhenBlended) {
    auto opaque = Picture(40, 40, kRed, kBlue, false);
    platform::Pixmap p(40, 40);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 40; x++) {
            auto* px = p.At(x, y);
            const std::uint8_t* c = x < 20 ? kRed : kBlue;
            std::copy(c, c + 3, px);
            px[3] = x == 0 && y == 0 ? 254 : 255;
        }
    auto blended = sdl().CreateTexture(p, 0);
    auto& d = platform_->display();
    auto scene = [&](platform::Texture& t) {
        return Frame([&] {
            d.SetClsColor(60, 40, 20);
            d.Cls();
            d.SetBlend(platform::Blend::Alpha);
            d.SetColor(200, 150, 100);
            d.DrawTexture(t, 0, 0, 40, 40, 100, 100, 20, 20);
            d.SetScale(1.5f, 0.75f);
            d.SetRotation(30);
            d.DrawTexture(t, 0, 0, 40, 40, 300, 200, 20, 20);
            d.SetScale(1, 1);
            d.SetRotation(0);
            d.SetColor(255, 255, 255);
        });
    };
    ExpectSame(scene(*opaque), scene(*blended), 1);
}

// After frames that move a picture, the window shows exactly the last frame, at the picture's own size
// and scaled up (each window pixel the frame's pixel under its centre).
TEST_F(BatchedDrawing, TheWindowShowsTheLastFrameWhenOnlyPartOfItChanged) {
    auto a = Picture(40, 40, kRed, kBlue, true);
    auto& d = platform_->display();
    struct Size {
        int w, h;
    } sizes[] = {{800, 600}, {1280, 960}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        sdl().ResizeWindow(size.w, size.h);
        for (int x : {100, 300, 310}) {
            d.SetClsColor(10, 20, 30);
            d.Cls();
            d.SetBlend(platform::Blend::Alpha);
            d.DrawTexture(*a, 0, 0, 40, 40, static_cast<float>(x), 200, 20, 20);
            d.Present(0);
        }
        platform::Pixmap window, frame;
        ASSERT_TRUE(sdl().ReadWindow(window));
        ASSERT_TRUE(sdl().ReadPixels(frame));
        ASSERT_EQ(window.width, size.w);
        ASSERT_EQ(window.height, size.h);
        long differing = 0;
        for (int y = 0; y < size.h; y++)
            for (int x = 0; x < size.w; x++) {
                const auto* shown = window.At(x, y);
                const auto* drawn =
                    frame.At((2 * x + 1) * 800 / (2 * size.w), (2 * y + 1) * 600 / (2 * size.h));
                differing += shown[0] != drawn[0] || shown[1] != drawn[1] || shown[2] != drawn[2];
            }
        EXPECT_EQ(differing, 0);
    }
    sdl().ResizeWindow(800, 600);
    d.Cls();
    d.Present(0);
}

// A clock that counts as a real one (the display paces itself by it) but moves only when told or slept on.
struct SleepingClock : platform::Clock {
    double now = 0;
    int sleeps = 0;
    double Millis() override { return now; }
    void Sleep(double ms) override {
        sleeps++;
        now += ms;
    }
};

// The software renderer never waits for the vertical blank, whatever it claims: frames presented to wait
// for it are held to the refresh rate by sleeping, or a still title screen would run at hundreds of frames
// a second.
TEST_F(BatchedDrawing, SoftwareFramesWithTheBlankWantedArePacedToTheRefreshRate) {
    SleepingClock clock;
    platform::SdlDisplay d(clock, true);
    d.SetVSync(true);
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));
    for (int i = 0; i < 6; i++) {
        d.SetClsColor(i * 10, 0, 0);
        d.Cls();
        clock.now += 2; // the frame's own work
        d.Present(1);
        EXPECT_FALSE(d.VSyncInEffect());
    }
    EXPECT_EQ(clock.sleeps, 6);
    EXPECT_NEAR(clock.now, 6 * 1000.0 / 60, 0.01);
    // Frames presented not to wait are not held.
    const double before = clock.now;
    d.Cls();
    d.Present(0);
    EXPECT_EQ(clock.now, before);
}

TEST(RendererChoice, FollowsTheMachine) {
    struct Case {
        const char* override;
        bool device;
        const char* gl;
        bool software;
    } cases[] = {
        {"", false, "", true},                                // no graphics device at all
        {"", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true}, // Mesa's software rasteriser
        {"", true, "softpipe", true},
        {"", true, "Software Rasterizer (swrast)", true},
        {"", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false}, // a real card
        {"", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", true, "", false}, // a device, and no string to judge by: keep the accelerated renderer
        {"software", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true},
        {"opengl", false, "", false},
        {"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.override) + " | " + c.gl);
        auto choice = platform::ChooseRenderer(c.override, c.device, c.gl);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_FALSE(choice.reason.empty());
    }
}

} // namespace
