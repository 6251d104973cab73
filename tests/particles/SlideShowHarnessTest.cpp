/*
 * Runs the game harness in framework-only mode on a screen that plays a two-slide show, driven by
 * a text script whose run leaves start, middle and end screenshots in the temporary folder.
 * TSlideShowScreen builds the show in Load, advances it in Logic and draws it over a black clear
 * in Draw. It reports the show through RunningSlideShow only while it has not finished. The test
 * writes two full-screen pictures into a data folder, runs the script and checks colours in the
 * three screenshots.
 */
#include "GameFixture.h"

#include "gfx/TSlideShow.h"
#include "gfx/TTransitionEffect.h"
#include "harness/ScriptRunner.h"
#include "platform/ImageCodec.h"

#include <filesystem>

namespace {

// A screen that shows a slide show of two pictures from the data folder.
class TSlideShowScreen : public TScreen {
public:
    TSlideShowScreen() { name = "slides"; }
    void Load() override {
        show = TSlideShow::Create();
        // A 500-high letter box on the 600-high screen leaves bars of (600 - 500) / 2 = 50 rows at
        // top and bottom, which the middle screenshot checks at rows 49, 50 and 550.
        show->LetterBoxHeight = 500;
        // Each slide gets an in effect, a hold and, for the second, an out effect, plus a name.
        show->AddSlide(Game->ImagePath + "Red.png", -1, 1, TTransitionEffect::Create(1, 200),
                       TTransitionEffect::Create(0, 400), nullptr, "red");
        show->AddSlide(Game->ImagePath + "green.PNG", -1, 1, TTransitionEffect::Create(3, 200),
                       TTransitionEffect::Create(0, 400), TTransitionEffect::Create(2, 200), "green");
    }
    int Logic() override {
        show->Manage();
        return 0;
    }
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(0, 0, 0);
        d.Cls();
        show->Draw();
        // The blend is set back to alpha after the show has drawn.
        d.SetBlend(platform::Blend::Alpha);
    }
    const TSlideShow* RunningSlideShow() const override {
        // Only an unfinished show is reported; once Finished is set this returns null.
        return show && !show->Finished ? show.get() : nullptr;
    }
    std::shared_ptr<TSlideShow> show;
};

// Builds an opaque pixmap of one colour, four bytes a pixel with the last set to 255.
platform::Pixmap Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    platform::Pixmap p(w, h);
    for (int i = 0; i < w * h; i++) {
        p.rgba[i * 4] = r;
        p.rgba[i * 4 + 1] = g;
        p.rgba[i * 4 + 2] = b;
        p.rgba[i * 4 + 3] = 255;
    }
    return p;
}

TEST(SlideShowHarness, ShowsTheSlidesAndSavesScreenshotsAtStartMiddleAndEnd) {
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder.
    char tmpl[] = "/tmp/dustrunner-slides-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    // The data folder spells its folders differently from the program: paths are matched without case.
    std::filesystem::create_directories(dir + "/data/Graphics");
    ASSERT_TRUE(platform::SavePng(dir + "/data/Graphics/red.png", Filled(800, 600, 200, 0, 0)));
    ASSERT_TRUE(platform::SavePng(dir + "/data/Graphics/green.png", Filled(800, 600, 0, 200, 0)));

    HarnessOptions options;
    options.home = dir + "/home";
    options.dataDir = dir + "/data";
    // firstScreen supplies the screen the harness run starts on.
    options.frameworkOnly = true;
    options.firstScreen = [] { return std::make_shared<TSlideShowScreen>(); };
    std::vector<std::string> lines;
    ASSERT_TRUE(
        ReadScriptLines(std::string(DUSTRUNNER_TESTS_DIR) + "/particles/slide-show.txt", lines, nullptr));
    ScriptRunner runner(lines, dir);
    // Run returns 0 on success; otherwise Message says what failed.
    ASSERT_EQ(runner.Run(options), 0) << runner.Message();

    platform::Pixmap start, middle, end;
    ASSERT_TRUE(platform::LoadImageFile(dir + "/start.png", start));
    ASSERT_TRUE(platform::LoadImageFile(dir + "/middle.png", middle));
    ASSERT_TRUE(platform::LoadImageFile(dir + "/end.png", end));
    // At the start the red slide is still fading in, so its red lies between dark and its full
    // 200, and green is 0.
    EXPECT_GT(start.At(400, 300)[0], 5);
    EXPECT_LT(start.At(400, 300)[0], 120);
    EXPECT_EQ(start.At(400, 300)[1], 0);
    EXPECT_EQ(middle.At(400, 300)[0], 0);
    EXPECT_EQ(middle.At(400, 300)[1], 200);
    EXPECT_EQ(middle.At(400, 49)[1], 0); // letter-box bar
    EXPECT_EQ(middle.At(400, 50)[1], 200);
    EXPECT_EQ(middle.At(400, 550)[1], 0);
    // By the end the green slide is no longer shown.
    EXPECT_EQ(end.At(400, 300)[1], 0);

    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(dir, ec);
}

} // namespace
