/*
 * Drives the script harness with small test screens: two coloured screens joined by Escape, one
 * that reads a picture from the data folder, and one whose Load throws. Each test runs a script
 * through Run or RunScript. It then checks the exit code, the message_ the harness leaves, and
 * files written under dir_ such as screenshots and state dumps. The lock tests hold an instance
 * lock themselves, to show that only a lock under the same home blocks a run.
 */
#include "GameFixture.h"

#include "app/GameError.h"
#include "harness/ScriptRunner.h"
#include "platform/ImageCodec.h"
#include "platform/InstanceLock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Two screens that lead to each other; each paints its own colour.
class TColourScreen : public TTestScreen {
public:
    TColourScreen(std::string n, int r, int g, int b) : TTestScreen(std::move(n)), r_(r), g_(g), b_(b) {}
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(r_, g_, b_);
        d.Cls();
    }

private:
    int r_, g_, b_;
};

class Harness : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        red_ = std::make_shared<TColourScreen>("red", 200, 30, 30);
        blue_ = std::make_shared<TColourScreen>("blue", 30, 30, 200);
        // Red's escTarget is blue, which the scripts reach by pressing Escape on red. The lambda
        // hands back the same red_ object for every run in a test.
        red_->escTarget = blue_;
        options_.firstScreen = [this] { return red_; };
    }

    std::shared_ptr<TColourScreen> red_, blue_;
};

TEST_F(Harness, DrivesTwoScreensThroughAFadeAndEscape) {
    int code = RunScript("app/fade-and-escape.txt");
    ASSERT_EQ(code, 0) << message_;
    platform::Pixmap red, blue;
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/red.png", red));
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/blue.png", blue));
    EXPECT_EQ(red.width, 800);
    EXPECT_EQ(red.height, 600);
    // Channels are read with red first. The red screen's middle has red 200, and the blue screen's
    // bottom-left area has blue 200.
    EXPECT_EQ(red.At(400, 300)[0], 200);
    EXPECT_EQ(blue.At(10, 590)[2], 200);
    std::ifstream state(dir_ + "/state.json");
    std::string json((std::istreambuf_iterator<char>(state)), {});
    EXPECT_NE(json.find("\"screen\": \"blue\""), std::string::npos);
    EXPECT_NE(json.find("\"ticks\""), std::string::npos);
}

TEST_F(Harness, UntilWaitsForAStateValueAndWhenRunsACommandOnlyOnAMatch) {
    int code = Run({
        "frames 40",
        "when screen blue key Escape   # not blue yet: nothing happens",
        "frames 2",
        "expect fade.active 0",
        "when screen red key Escape",
        "until screen blue 2000",
        "expect screen blue",
        "until fade.active 0",
    });
    ASSERT_EQ(code, 0) << message_;
    EXPECT_EQ(Run({"frames 40", "until screen blue 500"}), 1);
    EXPECT_EQ(message_, "line 2: screen did not become 'blue' in time, it is 'red'");
    // A when line with only its key is refused, and the message lists the three parts it needs.
    EXPECT_EQ(Run({"when screen"}), 1);
    EXPECT_EQ(message_, "line 1: when needs a key, a value and a command");
}

TEST_F(Harness, PrintWritesStateValuesToStandardOutput) {
    testing::internal::CaptureStdout();
    int code = Run({"frames 40", "print screen fade.active", "print memory.resident"});
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << message_;
    EXPECT_EQ(out.substr(0, out.find('\n')), "screen=red fade.active=0");
    // 16 is the length of "memory.resident=", so atol reads the number right after it. Any value
    // above 1000 passes.
    auto kb = std::atol(out.substr(out.find("memory.resident=") + 16).c_str());
    EXPECT_GT(kb, 1000) << out;
    EXPECT_EQ(Run({"print nothing.here"}), 1);
    EXPECT_EQ(message_, "line 1: no state value 'nothing.here'");
}

TEST_F(Harness, AFailedExpectNamesTheLineAndBothValues) {
    EXPECT_EQ(Run({"frames 2", "", "expect screen blue"}), 1);
    EXPECT_EQ(message_, "line 3: expected screen = 'blue', got 'red'");
}

TEST_F(Harness, UnknownCommandsAndKeysFail) {
    EXPECT_EQ(Run({"jump 3"}), 1);
    EXPECT_NE(message_.find("line 1"), std::string::npos);
    EXPECT_EQ(Run({"key Hyperspace"}), 1);
}

TEST_F(Harness, TheGameEndingEarlyIsAFailure) {
    EXPECT_EQ(Run({"close", "frames 60", "expect screen red"}), 1);
    EXPECT_NE(message_.find("ended before line 3"), std::string::npos) << message_;
}

TEST_F(Harness, ASecondCopyIsAFailureOfTheHarness) {
    platform::InstanceLock other;
    // This lock is taken under the same home and shared sub-path the run uses, so the run's own
    // lock attempt finds another copy.
    ASSERT_EQ(other.Acquire(options_.home + "/" + kSharedSubPath, kProductName),
              platform::InstanceLock::Result::Acquired);
    EXPECT_EQ(Run({"frames 1"}), 1);
    EXPECT_NE(message_.find("another copy"), std::string::npos);
}

TEST_F(Harness, RunsWithDifferentHomesDoNotBlockEachOther) {
    platform::InstanceLock other;
    // This lock sits under a different home, so the run still acquires its own lock and succeeds.
    ASSERT_EQ(other.Acquire(dir_ + "/elsewhere/" + kSharedSubPath, kProductName),
              platform::InstanceLock::Result::Acquired);
    EXPECT_EQ(Run({"frames 1"}), 0) << message_;
}

TEST_F(Harness, MouseAndFocusReachTheGame) {
    int code = RunScript("app/mouse-and-focus.txt");
    EXPECT_EQ(code, 0) << message_;
}

// A screen with a background picture from the data folder.
class TPictureScreen : public TTestScreen {
public:
    TPictureScreen() : TTestScreen("picture") {}
    void Load() override { ImageLoad("PIC.png", -1); }
};

// Several runs in one process (as the test programs make them) each find the files of their own data
// folder, whatever the earlier runs looked up in theirs.
TEST_F(Harness, RunsInOneProcessEachFindTheirOwnDataFiles) {
    options_.firstScreen = [] { return std::make_shared<TPictureScreen>(); };
    int run = 0;
    // Each run writes the picture under a differently cased name while the screen asks for
    // PIC.png. Each run must therefore find the file in its own folder, whatever an earlier run
    // looked up.
    for (const char* file : {"pic.png", "Pic.png", "PIC.PNG"}) {
        SCOPED_TRACE(file);
        const std::string data = dir_ + "/run" + std::to_string(++run) + "/data";
        std::filesystem::create_directories(data + "/graphics");
        platform::Pixmap red(800, 600);
        // Only red and alpha are set, giving 200 red at full opacity. The other channels are left
        // as the Pixmap was constructed.
        for (int i = 0; i < 800 * 600; i++) {
            red.rgba[i * 4] = 200;
            red.rgba[i * 4 + 3] = 255;
        }
        ASSERT_TRUE(platform::SavePng(data + "/graphics/" + file, red));
        options_.dataDir = data;
        EXPECT_EQ(Run({"frames 40", "expect screen picture"}), 0) << message_;
    }
}

class TBrokenScreen : public TScreen {
public:
    void Load() override { throw GameError("Error loading bitmap Data/graphics/missing.png"); }
};

TEST_F(Harness, AFatalErrorEndsTheRunWithItsStageAndMessage) {
    options_.firstScreen = [] { return std::make_shared<TBrokenScreen>(); };
    EXPECT_EQ(Run({"frames 1"}), 1);
    // The message must hold the thrown text, preceded by the bracketed stage number.
    EXPECT_NE(message_.find("(139) Error loading bitmap Data/graphics/missing.png"), std::string::npos)
        << message_;
    // The error ends the program through the shutdown routine: the clean-exit marker is written.
    EXPECT_TRUE(std::filesystem::exists(options_.home + "/" + kSharedSubPath + "/GoodExit.dat"));
}

} // namespace
