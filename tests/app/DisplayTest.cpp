/*
 * Checks the display layer and the game's graphics start-up against a headless display. The
 * drawing tests paint a half-red, half-blue bar, read the frame back with ReadPixels and probe
 * single pixels to see where rotation, scale, mirroring and the light blend put colour. The
 * start-up tests put a FakeMachine in front of the real display with OverrideDisplay, run
 * GraphicsCreate, and compare the machine's log of open attempts and the game's settings with a
 * table of expected outcomes. The override must be cleared with nullptr before the FakeMachine
 * goes out of scope, and both each loop iteration and DisplaySetUp::TearDown do that.
 */
#include "GameFixture.h"

#include "RecordingDisplay.h"
#include "app/GameError.h"
#include "platform/Pixmap.h"
#include "platform/SdlDisplay.h"

#include <filesystem>
#include <set>

namespace {

class Display : public GameFixture {
protected:
    platform::Display& d() { return platform_->display(); }
    // Builds an opaque w by h texture whose left half is strong red and right half strong blue;
    // green is never written, so the tests read only channels 0 and 2.
    std::shared_ptr<platform::Texture> Bar(int w, int h) {
        platform::Pixmap p(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                auto* px = p.At(x, y);
                // For w = 40, columns 0 to 19 get red 250 and columns 20 to 39 get blue 250, with
                // the other of the two channels at 20.
                px[0] = x < w / 2 ? 250 : 20; // red left half, blue right half
                px[2] = x < w / 2 ? 20 : 250;
                px[3] = 255;
            }
        return d().CreateTexture(p, 0);
    }
    const std::uint8_t* At(const platform::Pixmap& f, int x, int y) { return f.At(x, y); }
};

TEST_F(Display, TurnedScaledAndFlippedPicturesLandWhereTheHandleSays) {
    auto bar = Bar(40, 10);
    struct Case {
        float rotation, sx, sy;
        int redX, redY, blueX, blueY;
    } cases[] = {
        {0, 1, 1, 90, 100, 110, 100},   // as drawn
        {90, 1, 1, 100, 90, 100, 110},  // a quarter turn clockwise: left half goes up
        {180, 1, 1, 110, 100, 90, 100}, // half a turn
        {0, -1, 1, 110, 100, 90, 100},  // mirrored
        {0, 2, 1, 80, 100, 120, 100},   // twice as wide
        {270, 1, 1, 100, 110, 100, 90},
    };
    // Each case draws the whole 40 by 10 bar into a 20 by 5 area around (100, 100), so unturned it
    // spans x 90 to 110 with red left of 100; the probes sit 10 pixels out on the side where each
    // colour should land, and 20 out when the width is doubled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        // Clearing to black in every case keeps colour from the previous case away from the
        // probes.
        d().SetClsColor(0, 0, 0);
        d().Cls();
        d().SetBlend(platform::Blend::Alpha);
        d().SetRotation(c.rotation);
        d().SetScale(c.sx, c.sy);
        d().DrawTexture(*bar, 0, 0, 40, 10, 100, 100, 20, 5);
        // Rotation and scale are display state that outlives the draw, so they are reset before
        // the next case and before any later test draws.
        d().SetRotation(0);
        d().SetScale(1, 1);
        platform::Pixmap f;
        ASSERT_TRUE(d().ReadPixels(f));
        // A bound of 200 rather than 250 allows for edge filtering and still tells a full-strength
        // colour apart from the black background or the other half's 20.
        EXPECT_GT(At(f, c.redX, c.redY)[0], 200);
        EXPECT_GT(At(f, c.blueX, c.blueY)[2], 200);
    }
}

TEST_F(Display, LightBlendAddsTheTintedPictureWeightedByAlpha) {
    auto bar = Bar(40, 10);
    for (float rotation : {0.0f, 45.0f}) {
        d().SetClsColor(40, 40, 40);
        d().Cls();
        d().SetBlend(platform::Blend::Light);
        d().SetColor(255, 0, 255);
        d().SetAlpha(0.5f);
        d().SetRotation(rotation);
        d().DrawTexture(*bar, 0, 0, 40, 10, 100, 100, 20, 5);
        d().SetRotation(0);
        // Tint, alpha and blend are put back so that the next rotation and later tests draw
        // plainly.
        d().SetColor(255, 255, 255);
        d().SetAlpha(1);
        d().SetBlend(platform::Blend::Alpha);
        platform::Pixmap f;
        ASSERT_TRUE(d().ReadPixels(f));
        const auto* p = At(f, 100, 100); // the centre: on the red-blue border or just beside it
        EXPECT_GE(p[0], 40) << rotation;
        EXPECT_EQ(p[1], 40) << "green is tinted away and adds nothing";
        // The centre may mix both halves, but the added red can never exceed half of 250, so 40 +
        // 130 bounds it with a little slack.
        EXPECT_LE(p[0], 40 + 130);
        // This probe lies well inside the red half: 15 pixels left of centre when unturned, and up
        // and to the left of centre once the bar is turned 45 degrees.
        const auto* red = At(f, rotation == 0 ? 85 : 90, rotation == 0 ? 100 : 93);
        // On the red half: 40 grey plus 250 red times tint 255/255 times alpha 0.5 gives 165, the
        // expected 40 + 125, with 6 of slack for rounding.
        EXPECT_NEAR(red[0], 40 + 125, 6) << rotation;
    }
}

// A machine of the test's choosing: which display modes and renderers it has and which modes open. The
// window it opens is the real (headless) one, so everything else works as usual.
class FakeMachine : public RecordingDisplay {
public:
    // Calls are recorded through RecordingDisplay, and the real display is kept so that an actual
    // headless window opens whenever a simulated open succeeds.
    explicit FakeMachine(platform::Display& real) : RecordingDisplay(real), real_(real) {}
    // These are public settings the test changes per case; the defaults give ten modes, only
    // OpenGL, 32-bit modes that exist and open, and a window that opens.
    int modes = 10;
    bool directX = false, openGL = true;
    std::set<int> depths{32}, opening{32};
    bool windowOpens = true;
    std::vector<std::string> log;

    int CountModes() override { return modes; }
    // Only 800 by 600 exists, and only at the depths listed in depths.
    bool ModeExists(int w, int h, int depth) override { return w == 800 && h == 600 && depths.count(depth); }
    bool RendererAvailable(platform::Renderer r) override {
        // Any renderer other than DirectX reports the openGL flag.
        return r == platform::Renderer::DirectX ? directX : openGL;
    }
    bool SelectRenderer(platform::Renderer r) override { return RendererAvailable(r); }
    int DesktopRefreshRate() override { return 75; }
    // Each attempt is logged before it is tried, so failed depths appear in log in the order the
    // game tried them; a depth listed in opening opens a real window of the same size and rate.
    bool OpenFullScreen(int w, int h, int depth, int hz) override {
        log.push_back("full " + std::to_string(depth) + " " + std::to_string(hz));
        return opening.count(depth) && real_.OpenWindow(w, h, hz);
    }
    bool OpenWindow(int w, int h, int hz) override {
        log.push_back("window " + std::to_string(hz));
        return windowOpens && real_.OpenWindow(w, h, hz);
    }
    // This goes into the same list as the opens, so a test can see whether vsync was set before
    // the window.
    void SetVSync(bool on) override { log.push_back(on ? "vsync on" : "vsync off"); }

private:
    // The real display is referenced, not owned, and must outlive this machine.
    platform::Display& real_;
};

// A machine: display modes, renderers, the colour depths that exist and those that open, the window.
struct Machine {
    int modes;
    bool directX, openGL;
    std::set<int> depths, opening;
    bool windowOpens;
};

// What follows from the settings "Full Screen" and "Driver" on that machine.
struct Outcome {
    const char* error; // "" when the display opens
    int stage;         // the start-up stage of the error
    // The expected FakeMachine log, in order.
    std::vector<std::string> opens;
    // The game's Driver, FullScreen, ForceWindowedMode and bit after GraphicsCreate.
    int driver, fullScreen, forcedWindow, bit;
    // Whether GraphicsCreate left inichanged.dat behind.
    bool settingsSaved;
};

struct SetupCase {
    const char* name;
    Machine machine;
    struct {
        int fullScreen, driver;
    } settings;
    Outcome outcome;
};

class DisplaySetUp : public GameFixture {
protected:
    // Clears the override when a test leaves early as well, so the fixture's teardown never
    // reaches a FakeMachine that has already been destroyed.
    void TearDown() override {
        platform_->OverrideDisplay(nullptr);
        GameFixture::TearDown();
    }
};

TEST_F(DisplaySetUp, RendererAndModeFallbacksTheColourDepthRuleAndTheForcedWindow) {
    // How to read the table: full-screen opens are tried at 32, then 24, then 16 bits among the
    // depths that exist. Once a depth below 32 has been tried, bit reads 16 even if that open
    // failed. When no depth opens, the game falls back to a forced window with FullScreen 0 and
    // ForceWindowedMode 1. Settings are saved only in the cases where the game changed Driver from
    // the setting.
    const SetupCase cases[] = {
        {"DirectX missing: OpenGL, saved",
         {10, false, true, {32}, {32}, true},
         {0, 0},
         {"", 0, {"window 60"}, 1, 0, 0, 32, true}},
        {"OpenGL missing: DirectX, saved",
         {10, true, false, {32}, {32}, true},
         {0, 1},
         {"", 0, {"window 75"}, 0, 0, 0, 32, true}},
        {"the chosen renderer is there",
         {10, true, true, {32}, {32}, true},
         {0, 1},
         {"", 0, {"window 75"}, 1, 0, 0, 32, false}},
        {"no renderer",
         {10, false, false, {32}, {32}, true},
         {0, 0},
         {"No DirectX or OpenGL 3D Drivers Found!", 111, {}, 0, 0, 0, 32, false}},
        {"no display modes",
         {0, false, true, {32}, {32}, true},
         {0, 1},
         {"No 3D Hardware Found (could not count graphics modes.)", 100, {}, 1, 0, 0, 32, false}},
        {"full screen at 32 bits",
         {10, false, true, {16, 24, 32}, {32}, true},
         {1, 1},
         {"", 0, {"full 32 60"}, 1, 1, 0, 32, false}},
        {"only 24 bits: opens, remembers 16",
         {10, false, true, {24}, {24}, true},
         {1, 1},
         {"", 0, {"full 24 60"}, 1, 1, 0, 16, false}},
        {"32 bits fail, 24 open",
         {10, false, true, {16, 24, 32}, {24}, true},
         {1, 1},
         {"", 0, {"full 32 60", "full 24 60"}, 1, 1, 0, 16, false}},
        {"only 16 bits",
         {10, false, true, {16}, {16}, true},
         {1, 1},
         {"", 0, {"full 16 60"}, 1, 1, 0, 16, false}},
        {"24 bits fail, 16 open",
         {10, false, true, {16, 24}, {16}, true},
         {1, 1},
         {"", 0, {"full 24 60", "full 16 60"}, 1, 1, 0, 16, false}},
        {"no full-screen mode: forced window",
         {10, false, true, {}, {}, true},
         {1, 1},
         {"", 0, {"window 60"}, 1, 0, 1, 32, false}},
        {"every mode fails: forced window",
         {10, false, true, {16, 24, 32}, {}, true},
         {1, 1},
         {"", 0, {"full 32 60", "full 24 60", "full 16 60", "window 60"}, 1, 0, 1, 16, false}},
        {"no window either",
         {10, false, true, {}, {}, false},
         {0, 1},
         {"Cannot create Windowed Mode at 800x600 60Hz", 28, {"window 60"}, 1, 0, 0, 32, false}},
    };
    // The file's presence after a case shows whether start-up wrote the settings back.
    const std::string changed = Game->SubPath + "inichanged.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMachine machine(platform_->display());
        machine.modes = c.machine.modes;
        machine.directX = c.machine.directX;
        machine.openGL = c.machine.openGL;
        machine.depths = c.machine.depths;
        machine.opening = c.machine.opening;
        machine.windowOpens = c.machine.windowOpens;
        platform_->OverrideDisplay(&machine);
        // The file is removed first so that each case starts without it.
        std::filesystem::remove(changed);
        // Every case starts from the same game settings, because GraphicsCreate rewrites Driver,
        // FullScreen, ForceWindowedMode and bit.
        Game->FirstTime = 1;
        Game->FullScreen = c.settings.fullScreen;
        Game->ForceWindowedMode = 0;
        Game->Driver = c.settings.driver;
        Game->bit = 32;
        std::string error;
        // Start-up failures arrive as GameError; an empty error string means the display opened.
        try {
            Game->GraphicsCreate();
        } catch (const GameError& e) {
            error = e.what();
        }
        const Outcome& o = c.outcome;
        EXPECT_EQ(error, o.error);
        if (!error.empty()) {
            // The stage is compared only when start-up failed.
            EXPECT_EQ(StartupStage, o.stage);
        }
        EXPECT_EQ(machine.log, o.opens);
        EXPECT_EQ(Game->Driver, o.driver);
        EXPECT_EQ(Game->FullScreen, o.fullScreen);
        EXPECT_EQ(Game->ForceWindowedMode, o.forcedWindow);
        EXPECT_EQ(Game->bit, o.bit);
        EXPECT_EQ(std::filesystem::exists(changed), o.settingsSaved);
        // A forced window holds for the rest of the run, so a request for full screen returns 0.
        if (o.forcedWindow == 1) {
            EXPECT_EQ(Game->ToggleFullScreen(), 0) << "full screen is refused for the run";
        }
        // The override is cleared before machine is destroyed at the end of the iteration.
        platform_->OverrideDisplay(nullptr);
    }
}

// The "VSync" setting reaches the display before it opens (the renderer is made with the wait) and
// whenever it changes.
TEST_F(DisplaySetUp, TheVSyncSettingReachesTheDisplayBeforeItOpens) {
    FakeMachine machine(platform_->display());
    platform_->OverrideDisplay(&machine);
    Game->VSync = 1;
    Game->FullScreen = 0;
    Game->Init(0);
    Game->GraphicsCreate();
    EXPECT_EQ(machine.log, (std::vector<std::string>{"vsync on", "window 60"}));
    // Toggling sends the new state to the display and also clears FlipSync.
    Game->ToggleVSync();
    EXPECT_EQ(machine.log.back(), "vsync off");
    EXPECT_EQ(FlipSync, 0);
}

// The display keeps the title it is given before the window exists and gives it to the window.
TEST(WindowTitle, TheTitleSetBeforeTheWindowIsMadeIsTheWindowsTitle) {
    // mkdtemp replaces the XXXXXX in place, so the template must be a writable array; the new
    // folder becomes the platform's home.
    char tmpl[] = "/tmp/dustrunner-title-XXXXXX";
    const std::string home = mkdtemp(tmpl);
    auto p = platform::Platform::Create(platform::PlatformOptions::Headless(home));
    ASSERT_TRUE(p);
    auto& d = p->sdlDisplay();
    EXPECT_EQ(d.WindowTitle(), "");
    d.SetTitle(WindowTitle());
    ASSERT_TRUE(d.OpenWindow(800, 600, 60));
    EXPECT_EQ(d.WindowTitle(), WindowTitle());
    d.SetTitle("Renamed");
    EXPECT_EQ(d.WindowTitle(), "Renamed");
    // The platform is destroyed before its home folder is removed.
    p.reset();
    std::filesystem::remove_all(home);
}

} // namespace
