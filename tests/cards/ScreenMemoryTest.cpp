// Every screen lets go of the pictures it loaded when it is left: entering and leaving one brings the
// display's pictures back to what they were.
#include "CardGameWorld.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TScreen.h"
#include "gfx/TImageBank.h"
#include "harness/FirstScreens.h"
#include "platform/SdlDisplay.h"
#include "platform/TestClock.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ScreenMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!world_.Open(DUSTRUNNER_DATA_DIR, false)) GTEST_SKIP() << "no data folder";
    }
    void TearDown() override { world_.Close(); }

    platform::SdlDisplay& Sdl() { return world_.platform->sdlDisplay(); }

    // Runs the screen as the main loop does for a second and a half: logic, drawing, presenting.
    void Visit(const std::shared_ptr<TScreen>& screen) {
        Game->CurrentTScreen = screen;
        screen->PreStart();
        for (int i = 0; i < 90; i++) {
            world_.platform->testClock()->Advance(1000.0 / 60.0);
            Game->MainLogicLoop();
            Game->ScreenDraw();
        }
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }

    CardGameWorld world_;
};

TEST_F(ScreenMemory, EachScreenReleasesThePicturesItLoaded) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<TScreen>()> start;
    } cases[] = {
        {"card game", [] { return StartRound("Memory", 3, 2); }},
        {"level complete", [] { return StartLevelComplete("Memory", 2, 4, 120); }},
        {"level select", [] { return StartLevelSelect("Memory", 4, 1); }},
        {"general store", [] { return StartStore("Memory", 1, 1); }},
    };
    // What stays for the whole run (the image bank's shared pictures, the glyphs of the fonts drawn) is
    // made by a first visit of each screen; every later visit leaves nothing of its own behind.
    for (const auto& c : cases)
        Visit(c.start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long pictures = Sdl().LiveTextures();
        const long long bytes = Sdl().TextureBytes();
        const std::uint64_t from = Sdl().NextSerial();
        Visit(c.start());
        EXPECT_EQ(Sdl().LiveTexturesSince(from), "") << "pictures made by the visit and kept after it";
        EXPECT_EQ(Sdl().LiveTextures(), pictures);
        EXPECT_EQ(Sdl().TextureBytes(), bytes);
    }
}

} // namespace
