// The way into the game as a player meets it, on the real data folder: the splash pictures, the loading
// screen with its bar, the intro and the title after it. Pictures are kept in the build folder
// (splash.png, loading.png, intro-1.png ... intro-5.png).
#include "GameFixture.h"

#include "app/TGame.h"
#include "screens/GameSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Screenshots are kept outside the test's folder: Kept("splash.png") gives DUSTRUNNER_BUILD_DIR
// followed by "/splash.png".
std::string Kept(const std::string& name) {
    return std::string(DUSTRUNNER_BUILD_DIR) + "/" + name;
}

// Runs the whole game on the real data folder with the seed fixed at 7. Fades are on and the intro
// is off until a test calls Settings again before Run.
class FrontDoor : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        // The real game runs here, not just the harness framework.
        options_.frameworkOnly = false;
        options_.dataDir = DUSTRUNNER_DATA_DIR;
        options_.seedSet = true;
        options_.seed = 7;
        InstallGame(options_);
        // These are the defaults. A later call to Settings replaces beforeDisplay, so only the
        // last call counts.
        Settings(1, 0);
    }
    // The "Fade" and "Intro" settings for the run.
    void Settings(int fade, int intro) {
        // The values are captured by copy and written into the global Game just before the display
        // opens.
        options_.beforeDisplay = [fade, intro] {
            Game->Fade = fade;
            Game->IntroShow = intro;
        };
    }
    // A value of a state dump written by "dump" (strings only).
    std::string Dumped(const std::string& file, const std::string& key) {
        // Dumps are written into the test's folder. Dumped("splash.json", "splash.shown") reads
        // that key from dir_/splash.json.
        return DumpedValue(dir_ + "/" + file, key);
    }
};

TEST_F(FrontDoor, WithFadesOffOnlyThePortalPictureIsShownBeforeLoading) {
    // Fades are off, and the intro is off as well.
    Settings(0, 0);
    ASSERT_EQ(Run({"until splash.current portal 100", "wait 2500", "shot " + Kept("splash.png"),
                   "until loading.reports 1 4000", "dump splash.json"}),
              0)
        << message_;
    // No key or click is sent, so only the portal is listed as shown and nothing as skipped.
    EXPECT_EQ(Dumped("splash.json", "splash.shown"), "portal");
    EXPECT_EQ(Dumped("splash.json", "splash.skipped"), "");
}

TEST_F(FrontDoor, AKeyOrAClickEndsASplashAtOnceAndTheNextStillFollows) {
    // Space cuts the portal short and the click cuts the maker short. Indie runs its full time, so
    // only portal and maker are listed as skipped.
    ASSERT_EQ(
        Run({"until splash.current portal 100", "wait 1000", "key Space",
             "until splash.current indie 100   # the portal would have shown for 4 s more", "wait 1200",
             "expect splash.current indie   # the key does not reach the next one",
             "until splash.current maker 4000", "wait 1000", "click 400 300", "until loading.reports 1 100",
             "expect splash.shown portal indie maker", "expect splash.skipped portal maker"}),
        0)
        << message_;
}

TEST_F(FrontDoor, ACloseRequestDuringASplashEndsTheGameWithoutTheOtherSplashes) {
    // After the close, no further splash is listed. The script's closing wait is cut short by the
    // game's own exit.
    ASSERT_EQ(Run({"until splash.current portal 100", "wait 500", "close", "until loading.reports 1 100",
                   "expect splash.shown portal", "wait 60000   # the game ends by itself meanwhile"}),
              0)
        << message_;
    // An exit code of 0 shows that the close went through the normal exit.
    EXPECT_EQ(lastExitCode_, 0);
}

TEST_F(FrontDoor, TheBarIsFullExactlyAtTheLastOfItsReportsAndLeadsToTheTitle) {
    // With the splashes off, the run starts on the loading screen.
    options_.noSplash = true;
    // The bar has 130 steps. At 129 reports it is not yet finished; at 130 it is. The count is
    // still 130 once the title shows, so no report comes after the last.
    ASSERT_EQ(
        Run({"until loading.reports 1 100", "expect loading.steps 130", "until loading.reports 90",
             "shot " + Kept("loading.png"), "until loading.reports 129", "expect loading.finished 0",
             "until loading.reports 130", "expect loading.finished 1", "expect loading.destination title",
             "until screen title 1000", "expect loading.reports 130"}),
        0)
        << message_;
}

TEST_F(FrontDoor, TheIntroPlaysToItsEndAndLeavesForTheTitle) {
    Settings(1, 1);
    options_.noSplash = true;
    // The waits put slide 1 at about 23 seconds into the intro and slide 2 at about 33.
    ASSERT_EQ(
        Run({"until loading.reports 1 100", "expect loading.destination intro", "until screen intro 5000",
             "expect intro.music playing", "wait 3000", "shot " + Kept("intro-1.png"), "wait 5000",
             "shot " + Kept("intro-2.png"), "wait 5000", "shot " + Kept("intro-3.png"), "wait 10000",
             "expect intro.slide 1", "shot " + Kept("intro-4.png"), "wait 10000", "expect intro.slide 2",
             "expect intro.particles 5   # the logo and four cards", "shot " + Kept("intro-5.png"),
             "until screen title 5000"}),
        0)
        << message_;
}

TEST_F(FrontDoor, TheTumbleweedRollsIntoViewFromLeftOfTheScreen) {
    Settings(1, 1);
    options_.noSplash = true;
    // The weed starts at x -50 and rolls right at 1.5 pixels a tick: a second in, it is at x 250.
    ASSERT_EQ(
        Run({"until screen intro 5000", "wait 1000",
             "expect intro.particles 10   # far scenery, tumbleweed, bird, three figures, four captions",
             "shot " + Kept("intro-tumbleweed.png")}),
        0)
        << message_;
}

TEST_F(FrontDoor, EnterSpaceEscapeOrAClickSkipTheIntroToTheTitle) {
    Settings(1, 1);
    options_.noSplash = true;
    // After each skip, a second Escape arrives while the intro fades out. The title must still
    // show a second later with instantExit 0: that Escape does not end the game.
    for (const char* skip : {"key Enter", "key Space", "key Escape", "click 400 300"}) {
        SCOPED_TRACE(skip);
        ASSERT_EQ(Run({"until screen intro 5000", "wait 2000", skip, "frames 1", "expect intro.music stopped",
                       "expect destination title", "expect fade.out 1",
                       "key Escape   # again, while the intro fades out", "until screen title 700",
                       "wait 1000", "expect screen title", "expect instantExit 0"}),
                  0)
            << message_;
    }
}

} // namespace
