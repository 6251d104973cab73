// Trouble met while the game runs that must not end it, and a close signal in the middle of a round.
#include "GameFixture.h"

#include "app/Notice.h"
#include "app/ReportError.h"
#include "app/TIniFile.h"
#include "platform/CloseSignals.h"
#include "platform/ImageCodec.h"
#include "players/THighScoreList.h"
#include "players/TProfile.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A disk that is full after `bytes` bytes of any one file, for as long as it lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = nullptr;
};

class InGame : public GameFixture {};

// A settings change, a profile save or a high-score save that fails while the game runs keeps the game
// running: the old file stays, the player sees a notice with the file and the reason, and the error log
// has it.
TEST_F(InGame, ASaveThatFailsLeavesTheOldFileAndANoticeAndTheGameGoesOn) {
    auto screen = std::make_shared<TTestScreen>("calm", false);
    StartScreen(screen);
    Frame();
    ErrorsOnScreen = 1;
    auto profile = TProfile::Create("Rider");
    ASSERT_EQ(profile->Save(), 1);
    THighScoreList scores;
    scores.Create(Game->SubPath + "scores", 10);
    for (int i = 0; i < 40; i++)
        scores.Add("Rider", 100 - i, 1);
    scores.Save();
    const std::string ini = Game->Ini->FileName + ".ini";
    const struct {
        const char* what;
        std::string file;
        std::function<int()> save;
        std::string message;
    } cases[] = {
        {"a settings change", ini,
         [] {
             Game->MusicVolume = 42;
             Game->IniFill();
             return Game->Ini->Save();
         },
         "Failed to save file " + ini + ": File too large"},
        {"a profile", Game->ProfilePath + "Rider.dat",
         [&] {
             profile->Score = 999;
             return profile->Save();
         },
         "Could not create file '" + Game->ProfilePath + "Rider.dat': File too large"},
        {"a high-score table", scores.filepath,
         [&] {
             scores.Add("Late", 1, 1);
             scores.Save();
             return 0;
         },
         "Failed to save file " + scores.filepath + ": File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = ReadFile(c.file);
        fs::remove(Game->SubPath + "ErrorLog.txt");
        {
            FullDisk full(300);
            EXPECT_EQ(c.save(), 0);
        }
        EXPECT_EQ(ReadFile(c.file), before);
        EXPECT_EQ(CurrentNotice(), c.message);
        EXPECT_NE(ReadFile(Game->SubPath + "ErrorLog.txt").find("\r\n" + c.message + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(Frame(), 1);
    }
    // The notice goes after a few seconds; the game ran on all along.
    const int logicsBefore = screen->logics;
    RunFor(7000);
    EXPECT_EQ(CurrentNotice(), "");
    EXPECT_GT(screen->logics, logicsBefore);
    ErrorsOnScreen = 0;
}

// A start with nothing to change writes nothing, so a full disk does not keep the game from starting.
TEST_F(InGame, AStartWithNothingChangedWritesNothing) {
    const std::string ini = Game->Ini->FileName + ".ini";
    Game->IniUpdate(0);
    const auto written = fs::last_write_time(ini);
    const std::string text = ReadFile(ini);
    FullDisk full(1);
    TGame again;
    Game = &again;
    again.SetSubPathWrapper(kSharedSubPath);
    EXPECT_NO_THROW(again.Init(0));
    again.IniUpdate(0);
    Game = game_.get();
    EXPECT_EQ(fs::last_write_time(ini), written);
    EXPECT_EQ(ReadFile(ini), text);
}

// A close signal during a round is a close request: the profile is saved and the game ends.
TEST_F(InGame, ACloseSignalSavesTheProfileOfARoundInPlay) {
    platform::InstallCloseSignals();
    auto round = std::make_shared<TTestScreen>("game", false);
    StartScreen(round);
    Game->CurrentProfile = TProfile::Create("Rider");
    Game->CurrentProfile->Score = 4321;
    Frame();
    std::raise(SIGTERM);
    int result = 0;
    for (int i = 0; i < 200 && result != -1; i++)
        result = Frame();
    EXPECT_EQ(result, -1) << "the game did not end";
    TProfile saved;
    saved.Init("Rider");
    ASSERT_EQ(saved.Load(), 1);
    EXPECT_EQ(saved.Score, 4321);
    std::signal(SIGTERM, SIG_DFL);
}

// A close request that arrives while a message box waits for a key ends the box and still ends the game.
TEST_F(InGame, ACloseRequestDuringAMessageIsNotLost) {
    auto screen = std::make_shared<TTestScreen>("calm", false);
    StartScreen(screen);
    Frame();
    ErrorsOnScreen = 1;
    Send(platform::Event::Type::Terminate);
    ReportError("Something odd happened", 0);
    ErrorsOnScreen = 0;
    int result = 0;
    for (int i = 0; i < 200 && result != -1; i++)
        result = Frame();
    EXPECT_EQ(result, -1);
}

// The notice over the real game's screen, in the game's font.
class NoticeOnScreen : public HarnessFixture {};

class TFailingSaveScreen : public TTestScreen {
public:
    TFailingSaveScreen() : TTestScreen("saving", false) {}
    int Logic() override {
        if (logics++ == 0)
            ReportSaveFailure("Failed to save file /home/rider/settings.ini: No space left on device");
        return 0;
    }
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(90, 60, 35);
        d.Cls();
    }
};

TEST_F(NoticeOnScreen, TheNoticeIsDrawnOverTheScreenAndFades) {
    if (!fs::exists(fs::path(DUSTRUNNER_DATA_DIR) / "fonts"))
        GTEST_SKIP() << "the game's data folder is not built";
    options_.frameworkOnly = false;
    options_.dataDir = DUSTRUNNER_DATA_DIR;
    options_.firstScreen = [] { return std::make_shared<TFailingSaveScreen>(); };
    ASSERT_EQ(Run({"frames 10", "shot notice.png",
                   "expect notice Failed to save file /home/rider/settings.ini: No "
                   "space left on device",
                   "wait 7000", "shot after.png"}),
              0)
        << message_;
    platform::Pixmap shot, after;
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/notice.png", shot));
    ASSERT_TRUE(platform::LoadImageFile(dir_ + "/after.png", after));
    // Inside the panel, above the text: the panel's dark brown over the screen's colour; later, the
    // screen's own colour again.
    EXPECT_LT(shot.At(400, 22)[0], 70);
    EXPECT_EQ(after.At(400, 22)[0], 90);
}

} // namespace
