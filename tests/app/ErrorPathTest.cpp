// The error routine and the ways the program ends: what the player sees, what the error log holds, the
// exit path taken and whether the clean-exit marker is written.
#include "GameFixture.h"

#include "app/DebugLog.h"
#include "app/ReportError.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "platform/ImageCodec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A screen that runs a piece of code when it loads or in its first logic tick.
class TActionScreen : public TScreen {
public:
    TActionScreen(std::function<void()> onLoad, std::function<void()> onLogic)
        : onLoad_(std::move(onLoad)), onLogic_(std::move(onLogic)) {}
    void Load() override {
        name = "action";
        if (onLoad_) onLoad_();
    }
    int Logic() override {
        if (onLogic_) std::exchange(onLogic_, nullptr)();
        return 0;
    }
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(20, 60, 20);
        d.Cls();
    }

private:
    std::function<void()> onLoad_, onLogic_;
};

class ErrorPath : public HarnessFixture {
protected:
    void SetUp() override {
        HarnessFixture::SetUp();
        shared_ = fs::path(options_.home) / kSharedSubPath;
    }

    fs::path shared_;
};

struct FatalCase {
    const char* name;
    std::function<void()> onLoad, onLogic;
    const char* message;
};

// Fatal errors found while the game runs are shown on the game screen until a key is pressed, written
// to the error log, and end the program without the shutdown routine.
TEST_F(ErrorPath, FatalErrorsAreShownLoggedAndEndWithoutTheCleanExitMarker) {
    const FatalCase cases[] = {
        {"screen without destination", nullptr,
         [] {
             Game->GameFade->Init(100, 1, nullptr, 1, 0);
             Game->DestinationTScreen.reset();
         },
         "Screen 'action' does not have a destination screen set!"},
        {"sample that cannot be loaded", [] { TGameSound::Create(Game->SoundPath + "nothere.wav", 0); },
         nullptr, "Error loading sample Data/sound/nothere.wav: No such file or directory"},
        {"sound name not in the bank", nullptr, [] { SoundBank->Find("ricochet"); },
         "Sound 'RICOCHET' was not found in the SoundBank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(options_.home);
        options_.firstScreen = [&c] { return std::make_shared<TActionScreen>(c.onLoad, c.onLogic); };
        EXPECT_EQ(Run({"wait 400", "shot box.png", "key Space", "frames 5"}), 1);
        EXPECT_NE(message_.find(c.message), std::string::npos) << message_;
        EXPECT_TRUE(LastRunHadFatalError());
        EXPECT_EQ(lastExitCode_, kFatalExit);

        platform::Pixmap box;
        ASSERT_TRUE(platform::LoadImageFile(dir_ + "/box.png", box));
        const auto* grey = box.At(110, 260); // inside the message box
        EXPECT_EQ(grey[0], 150);
        EXPECT_EQ(grey[1], 150);
        EXPECT_EQ(grey[2], 150);

        const std::string log = ReadFile(shared_ / "ErrorLog.txt");
        EXPECT_EQ(log.rfind("Date: ", 0), 0u) << log;
        EXPECT_NE(log.find("\r\n" + std::string(c.message) + "\r\n"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(shared_ / "GoodExit.dat"));
    }
}

// A script that ends while the box is still up has met a fatal error all the same: the run fails, the error
// is in the log and the clean-exit marker is not written.
TEST_F(ErrorPath, AFatalErrorStillShownWhenTheScriptEndsFailsTheRun) {
    options_.firstScreen = [] {
        return std::make_shared<TActionScreen>(nullptr, [] { SoundBank->Find("ricochet"); });
    };
    EXPECT_EQ(Run({"wait 400"}), 1);
    EXPECT_NE(message_.find("fatal error on the screen (Sound 'RICOCHET' was not found in the SoundBank)"),
              std::string::npos)
        << message_;
    EXPECT_EQ(lastExitCode_, kFatalExit);
    EXPECT_NE(ReadFile(shared_ / "ErrorLog.txt").find("Sound 'RICOCHET' was not found"), std::string::npos);
    EXPECT_FALSE(fs::exists(shared_ / "GoodExit.dat"));
}

// Before the guarded region the error ends the program at once: shown in a message box, written to the
// error log, and without the shutdown routine.
TEST_F(ErrorPath, AnErrorBeforeTheGuardedRegionEndsWithoutTheShutdownRoutine) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Cannot create shared profiles folder /nowhere/",
         [] { ReportError("Cannot create shared profiles folder /nowhere/", 1); }},
        {"runtime trouble", [] { throw std::runtime_error("runtime trouble"); }},
    };
    for (const auto& [text, raise] : cases) {
        SCOPED_TRACE(text);
        fs::remove_all(options_.home);
        options_.beforeDisplay = raise;
        EXPECT_EQ(Run({"frames 1"}), 1);
        EXPECT_NE(message_.find(text), std::string::npos) << message_;
        EXPECT_TRUE(LastRunHadFatalError());
        EXPECT_EQ(lastExitCode_, kFatalExit);
        EXPECT_FALSE(fs::exists(shared_ / "GoodExit.dat"));
        EXPECT_NE(ReadFile(shared_ / "ErrorLog.txt").find(std::string("\r\n") + text + "\r\n"),
                  std::string::npos);
    }
}

// A runtime error inside the guarded region is shown with the start-up stage and ends through the
// shutdown routine, which writes the clean-exit marker like a normal exit.
TEST_F(ErrorPath, ARuntimeErrorInTheGuardedRegionEndsThroughTheShutdownRoutine) {
    options_.firstScreen = [] {
        return std::make_shared<TActionScreen>(nullptr, [] { throw std::runtime_error("null object"); });
    };
    EXPECT_EQ(Run({"frames 3"}), 1);
    EXPECT_NE(message_.find("(139) null object"), std::string::npos) << message_;
    EXPECT_TRUE(fs::exists(shared_ / "GoodExit.dat"));
    EXPECT_NE(ReadFile(shared_ / "ErrorLog.txt").find("\r\n(139) null object\r\n"), std::string::npos);
    EXPECT_EQ(lastExitCode_, kFatalExit);
}

// A close request while paused or in the background ends the program at once through the normal exit.
TEST_F(ErrorPath, ACloseRequestWhilePausedOrInTheBackgroundEndsAtOnce) {
    for (const char* state : {"key P", "focus lost"}) {
        SCOPED_TRACE(state);
        fs::remove_all(options_.home);
        options_.firstScreen = [] { return std::make_shared<TActionScreen>(nullptr, nullptr); };
        // The game ends during the three frames after the request, before the script's last line.
        EXPECT_EQ(Run({"frames 2", state, "frames 2", "close", "frames 3", "expect screen action"}), 1);
        EXPECT_EQ(message_, "the game ended before line 6");
        EXPECT_FALSE(LastRunHadFatalError());
        EXPECT_TRUE(fs::exists(shared_ / "GoodExit.dat"));
    }
}

// The debug log is off unless the environment switch asks for it; then the lines go to a file in the
// per-user data folder.
TEST_F(ErrorPath, TheDebugLogWritesWhereTheSwitchSays) {
    options_.firstScreen = [] { return std::make_shared<TActionScreen>(nullptr, nullptr); };
    ASSERT_EQ(Run({"frames 2"}), 0) << message_;
    EXPECT_FALSE(fs::exists(shared_ / "DebugLog.txt"));

    setenv("DUSTRUNNER_DEBUG_LOG", "file", 1);
    const int code = Run({"frames 2"});
    unsetenv("DUSTRUNNER_DEBUG_LOG");
    ASSERT_EQ(code, 0) << message_;
    const std::string log = ReadFile(shared_ / "DebugLog.txt");
    EXPECT_NE(log.find("] Display open: full screen, VSync 1, renderer software (headless)\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("] Clean exit\n"), std::string::npos) << log;
    EXPECT_FALSE(DebugLogOn()) << "the switch does not outlive the run";
}

class NonFatalError : public GameFixture {};

// The on-screen box reads the platform's own input; afterwards the game's keys work as before.
TEST_F(NonFatalError, TheKeysWorkAgainAfterTheMessage) {
    auto screen = std::make_shared<TTestScreen>("calm", false);
    StartScreen(screen);
    Frame();
    ErrorsOnScreen = 1;
    ErrorLogPath = home_ + "/";
    Send(platform::Event::Type::KeyDown, 32);
    ReportError("Something odd happened", 0);
    ErrorsOnScreen = 0;
    EXPECT_NE(ReadFile(home_ + "/ErrorLog.txt").find("Something odd happened"), std::string::npos);
    ErrorLogPath.clear();

    Key(PauseKey);
    Frame();
    EXPECT_EQ(Game->Paused, 1);
    Key(PauseKey);
    Frame();
    EXPECT_EQ(Game->Paused, 0);
    Send(platform::Event::Type::KeyChar, 'q');
    Frame();
    EXPECT_EQ(GetChar(), 'q');
}

} // namespace
