/*
 * Tests TSlide, TSlideShow, TTransitionEffect and TSlideLineList on the stepped 5 ms clock. A
 * slide runs up to three stages, an in effect, a hold and an out effect. Each stage is a
 * TTransitionEffect whose millisecond length becomes ticks, and the slide's Manage returns 1 once
 * all its stages are done. Effects also carry scroll and zoom speeds that the slide applies while
 * they run. A show plays its slides in order, giving each the previous slide to blend with, and
 * draws letter-box bars. Slide lines glide text between points in timed phases.
 */
#include "VisualFixture.h"

#include "app/GameError.h"
#include "gfx/TColor.h"
#include "gfx/TSlideLineList.h"
#include "gfx/TSlideShow.h"
#include "gfx/TTransitionEffect.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"

#include <algorithm>
#include <filesystem>

namespace {

class Slides : public VisualFixture {
protected:
    // Pictures go into a folder under the test home, created before any test writes to it.
    void SetUp() override {
        VisualFixture::SetUp();
        dir_ = home_ + "/pictures/";
        std::filesystem::create_directories(dir_);
    }
    // A picture file of one colour.
    std::string Picture(const std::string& name, int w, int h, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
        std::string path = dir_ + name + ".png";
        EXPECT_TRUE(platform::SavePng(path, Filled(w, h, r, g, b)));
        return path;
    }
    static std::shared_ptr<TTransitionEffect> Effect(int type, int ms) {
        return TTransitionEffect::Create(type, ms);
    }
    // Ticks until Manage reports the end (at most limit).
    static int TicksToFinish(TSlide& s, int limit = 10000) {
        for (int t = 1; t <= limit; t++)
            if (s.Manage() == 1) return t;
        return -1;
    }
    std::string dir_;
};

TEST_F(Slides, StagesRunInOrderAndMissingOnesAreSkipped) {
    const struct {
        int in, hold, out; // ms, -1: missing
        int ticks;
    } cases[] = {
        {-1, 500, -1, 100}, // only a hold: the picture is shown for the hold length
        {250, 500, 250, 200}, {250, -1, 250, 100}, {250, -1, -1, 50},
        {-1, -1, 250, 50},    {0, 500, -1, 100}, // an empty in stage ends on the first tick, whose time goes
                                                 // on into the hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << "/" << c.hold << "/" << c.out);
        // A negative length gives no effect, so that stage is absent; types 1, 0 and 2 fill the
        // in, hold and out stages.
        auto mk = [](int type, int ms) { return ms < 0 ? nullptr : TTransitionEffect::Create(type, ms); };
        auto s = TSlide::Create("", 0, 1, mk(1, c.in), mk(0, c.hold), mk(2, c.out), "x");
        // The expected ticks are the summed stage lengths over 5 ms, e.g. 250 + 500 + 250 = 1000
        // ms gives 200 ticks, and Stage 3 marks the end.
        EXPECT_EQ(TicksToFinish(*s), c.ticks);
        EXPECT_EQ(s->Stage(), 3);
    }
    // A slide with no stages at all finishes on its first Manage.
    auto none = TSlide::Create("", 0, 1, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(none->Manage(), 1);
}

TEST_F(Slides, AMissingPictureIsTheFatalImageError) {
    try {
        TSlide::Create(dir_ + "nothere.png", -1, 1, nullptr, Effect(0, 100), nullptr, "");
        FAIL() << "no error";
    } catch (const GameError& e) {
        // The message must name the bitmap loading error.
        EXPECT_NE(std::string(e.what()).find("Error loading bitmap"), std::string::npos);
    }
}

TEST_F(Slides, ScrollAndZoomFollowTheCurrentEffect) {
    auto hold = Effect(0, 100);
    hold->ScrollSpeedX = 2;
    hold->ScrollSpeedY = -1;
    hold->ZoomSpeed = 0.01f;
    // The 40 × 30 picture starts centred on the 800 × 600 screen.
    auto s = TSlide::Create(Picture("a", 40, 30, 1, 2, 3), -1, 1, nullptr, hold, nullptr, "");
    EXPECT_FLOAT_EQ(s->x, 400);
    EXPECT_FLOAT_EQ(s->y, 300);
    // Ten ticks move the slide against the hold's speeds and grow it: x = 400 - 10 × 2 = 380, y =
    // 300 + 10 × 1 = 310, scale = 1 + 10 × 0.01 = 1.1.
    for (int i = 0; i < 10; i++)
        s->Manage();
    EXPECT_FLOAT_EQ(s->x, 380);
    EXPECT_FLOAT_EQ(s->y, 310);
    EXPECT_NEAR(s->scale, 1.1f, 1e-5);
    int allowed = 0;
    // A UserManage returning 0 holds the slide, so the next Manage leaves x where it was.
    s->UserManage = [&](TSlide&) { return allowed; };
    s->Manage();
    EXPECT_FLOAT_EQ(s->x, 380);
    // CreateCopy keeps the scroll speed but not the zoom speed, and its Length is 20 for the 100
    // ms effect.
    auto copy = hold->CreateCopy();
    EXPECT_EQ(copy->ScrollSpeedX, 2);
    EXPECT_EQ(copy->ZoomSpeed, 0);
    EXPECT_EQ(copy->Length, 20);
}

TEST_F(Slides, EveryEffectTypeDrawsItsBlend) {
    auto white = Picture("white", 800, 600, 200, 200, 200);
    auto grey = Picture("grey", 800, 600, 0, 0, 200);
    auto mask = Picture("mask", 10, 10, 0, 255, 0);
    const struct {
        int type;
        int r, g, b; // the centre pixel half-way through the effect
        bool withMask;
    } cases[] = {
        {0, 200, 200, 200, false}, {1, 100, 100, 100, false}, {2, 100, 100, 100, false},
        {3, 100, 100, 200, false}, {0, 0, 255, 0, true},      {1, 0, 255, 0, true},
    };
    // The previous slide shows the picture named grey, (0, 0, 200); type 3 mixes it half way with
    // the new (200, 200, 200) to give (100, 100, 200), while types 1 and 2 take the new picture
    // half way to black.
    auto previous = TSlide::Create(grey, -1, 1, nullptr, Effect(0, 100), nullptr, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.withMask ? " with mask" : ""));
        auto e = Effect(c.type, 100);
        // With a mask, the mask picture's (0, 255, 0) is what shows at the centre for types 0 and
        // 1.
        if (c.withMask) e->MaskImage = TGameImage::Create(mask, -1, 1);
        auto s = TSlide::Create(white, -1, 1, e, nullptr, nullptr, "");
        s->LastSlide = previous;
        // Ten ticks of a 20-tick effect reach its half-way point.
        for (int i = 0; i < 10; i++)
            s->Manage();
        s->Draw();
        auto f = Frame();
        EXPECT_NEAR(f.At(400, 300)[0], c.r, 2);
        EXPECT_NEAR(f.At(400, 300)[1], c.g, 2);
        EXPECT_NEAR(f.At(400, 300)[2], c.b, 2);
        float sx, sy;
        // Drawing must leave the display's scale and alpha at 1.
        platform::Services().display().GetScale(sx, sy);
        EXPECT_EQ(sx, 1.0f);
        EXPECT_EQ(platform::Services().display().GetAlpha(), 1.0f);
    }
}

TEST_F(Slides, AShowMovesFromSlideToSlideAndDrawsLetterBoxBars) {
    auto show = TSlideShow::Create();
    show->LetterBoxHeight = 400;
    show->AddSlide(Picture("one", 800, 600, 250, 0, 0), -1, 1, nullptr, Effect(0, 50), nullptr, "one");
    show->AddSlide(Picture("two", 800, 600, 0, 250, 0), -1, 1, Effect(3, 50), nullptr, nullptr, "two");
    std::vector<int> results;
    // Slide one holds 10 ticks and Manage returns 2 on the tick it hands over; slide two's 10-tick
    // in effect then ends the show with 1 on tick 20, and later calls return 0.
    for (int i = 0; i < 25; i++)
        results.push_back(show->Manage());
    EXPECT_EQ(results[9], 2);
    EXPECT_EQ(results[19], 1);
    EXPECT_EQ(results[20], 0);
    EXPECT_EQ(show->Finished, 1);
    EXPECT_EQ(show->CurrentSlide, 1);
    // The second slide's LastSlide is the first, for its blend.
    EXPECT_EQ(show->GetCurrentSlide()->LastSlide, show->First());
    // A finished show draws nothing and returns 0.
    EXPECT_EQ(show->Draw(), 0);

    auto again = TSlideShow::Create();
    again->LetterBoxHeight = 400;
    again->AddSlide(Picture("three", 800, 600, 250, 250, 250), -1, 1, nullptr, Effect(0, 50), nullptr, "");
    again->Manage();
    EXPECT_EQ(again->Draw(), 1);
    auto f = Frame();
    EXPECT_EQ(f.At(400, 99)[0], 0); // top bar: (600 - 400) / 2 = 100 high
    EXPECT_EQ(f.At(400, 100)[0], 250);
    EXPECT_EQ(f.At(400, 499)[0], 250);
    EXPECT_EQ(f.At(400, 500)[0], 0); // bottom bar
    again->Kill();
    // Kill empties the show's slide list.
    EXPECT_EQ(again->Count(), 0u);
}

TEST_F(Slides, ASlideLineStandsAtItsEndBeforeStartAndGlidesInPhases) {
    TSlideLineList lines;
    lines.Color->Set(255, 255, 0);
    // The line runs from (0, 100) to (200, 300) over 500 ms, 100 ticks; the added phase then goes
    // on from (200, 300) to (400, 300) in 250 ms, 50 ticks.
    auto l = lines.Add("Howdy", 0, 100, 200, 300, 500); // 100 ticks
    l->AddPhaseSpecial(200, 300, 400, 300, 250);        // 50 ticks
    EXPECT_EQ(l->Color, lines.Color);
    const struct {
        int ticks;
        float x, y;
    } steps[] = {{-1, 400, 300},  {0, 0, 100},     {50, 100, 200},
                 {100, 200, 300}, {125, 300, 300}, {150, 400, 300}};
    int tick = 0;
    for (const auto& s : steps) {
        // Start puts the line at its starting point; between points it moves in a straight line,
        // so 50 of 100 ticks gives (100, 200).
        if (s.ticks == 0) lines.Start();
        for (; tick < s.ticks; tick++)
            lines.Manage();
        SCOPED_TRACE(testing::Message() << "after " << s.ticks << " ticks");
        EXPECT_NEAR(l->GetX(), s.x, 1e-3);
        EXPECT_NEAR(l->GetY(), s.y, 1e-3);
    }
    // After the last phase the line is inactive.
    EXPECT_EQ(l->Active, 0);
    lines.Draw();
    int r, g, b;
    // After Draw, the display colour is expected to be white, 3 × 255, not the list's yellow.
    platform::Services().display().GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(Slides, ASlideLineIsWrittenInTheCurrentFont) {
    // Loads a 48-pixel TrueType font; the test is skipped where the file cannot be loaded.
    auto font = platform::ImageFont::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48, true);
    if (!font) GTEST_SKIP() << "no TrueType font on this machine";
    auto& d = platform::Services().display();
    // The bounding box of the yellow pixels the line leaves on a black screen.
    auto inkBox = [&](const std::shared_ptr<platform::ImageFont>& current, int& left, int& right,
                      int& bottom) {
        platform::ImageFont::SetCurrent(current);
        d.SetClsColor(0, 0, 0);
        d.Cls();
        TSlideLineList lines;
        lines.Color->Set(255, 255, 0);
        // Never started, the line stands at its end point (100, 200), so its ink begins near x 100
        // below y 200.
        lines.Add("MMMM", 0, 0, 100, 200, 500);
        lines.Draw();
        // The current font is reset so later drawing uses the display's own font.
        platform::ImageFont::SetCurrent(nullptr);
        auto f = Frame();
        left = 800, right = -1, bottom = -1;
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 800; x++)
                if (f.At(x, y)[0] > 128 && f.At(x, y)[1] > 128 && f.At(x, y)[2] < 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
    };
    int left, right, bottom;
    inkBox(font, left, right, bottom);
    // Four capitals of a 48-pixel font at the line's end point, as wide and as tall as the font makes them.
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 110);
    // The ink must span more than three quarters of the font's measured width, so text drawn in
    // the small default font would fail here.
    EXPECT_GT(right - left, font->Width("MMMM") * 3 / 4);
    EXPECT_GT(bottom - 200, 30);
    // Without a current font the display's own small font writes it.
    inkBox(nullptr, left, right, bottom);
    EXPECT_GE(left, 100);
    EXPECT_LT(right - left, d.DefaultTextWidth("MMMM") + 2);
    EXPECT_LT(bottom - 200, d.DefaultTextHeight() + 2);
}

} // namespace
