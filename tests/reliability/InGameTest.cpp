// Trouble met while the game runs that must not end it, and a close signal in the middle of a round.
#include "GameFixture.h"

#include "app/Notice.h"
#include "app/ReportError.h"
#include "app/TIniFile.h"
#include "platform/CloseSignals.h"
#include "platform/FileAccess.h"
#include "platform/ImageCodec.h"
#include "players/THighScoreList.h"
#include "players/TProfile.h"

#include <cerrno>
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
// running: the old file stays, the player sees a notice saying in plain words what was not saved and why,
// and the error log has the file and the system's reason.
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
        std::string message; // in the error log
        std::string notice;
    } cases[] = {
        {"a settings change", ini,
         [] {
             Game->MusicVolume = 42;
             Game->IniFill();
             return Game->Ini->Save();
         },
         "Failed to save file " + ini + ": File too large",
         "Your settings could not be saved: the disk is full."},
        {"a profile", Game->ProfilePath + "Rider.dat",
         [&] {
             profile->Score = 999;
             return profile->Save();
         },
         "Could not create file '" + Game->ProfilePath + "Rider.dat': File too large",
         "Your progress could not be saved: the disk is full. The game will try again."},
        {"a high-score table", scores.filepath,
         [&] {
             scores.Add("Late", 1, 1);
             scores.Save();
             return 0;
         },
         "Failed to save file " + scores.filepath + ": File too large",
         "The high scores could not be saved: the disk is full."},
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
        EXPECT_EQ(CurrentNotice(), c.notice);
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

// The notice of a save that failed says in the player's words what was not saved and why; the file's path
// and the system's message go to the error log only.
TEST_F(InGame, ASaveThatFailsIsToldInPlainWords) {
    auto screen = std::make_shared<TTestScreen>("calm", false);
    StartScreen(screen);
    Frame();
    ErrorsOnScreen = 1;
    const std::string path = Game->ProfilePath + "Rider.dat";
    const struct {
        const char* what;
        int fault;          // the system's error number the write meets (0: a folder at the path)
        const char* reason; // as the notice gives it
        const char* system; // as the error log gives it
    } cases[] = {
        {"a full disk", ENOSPC, "the disk is full", "No space left on device"},
        {"an immutable folder", EPERM, "the folder cannot be written to", "Operation not permitted"},
        {"a folder without write permission", EACCES, "the folder cannot be written to", "Permission denied"},
        {"a read-only disk", EROFS, "the folder cannot be written to", "Read-only file system"},
        {"a folder in the file's place", 0, "a folder stands where its file belongs",
         "Is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        fs::remove(Game->SubPath + "ErrorLog.txt");
        if (c.fault == 0) fs::create_directory(path);
        // Only the profile's write meets the trouble; the error log can be written.
        platform::SetWriteFault([&](const std::string& p) { return p == path ? c.fault : 0; });
        auto profile = TProfile::Create("Rider");
        EXPECT_EQ(profile->Save(), 0);
        platform::SetWriteFault(nullptr);
        EXPECT_EQ(CurrentNotice(), std::string("Your progress could not be saved: ") + c.reason +
                                       ". The game will try again.");
        EXPECT_EQ(CurrentNotice().find(Game->ProfilePath), std::string::npos) << "no path for the player";
        EXPECT_NE(ReadFile(Game->SubPath + "ErrorLog.txt").find(path + "': " + c.system), std::string::npos)
            << ReadFile(Game->SubPath + "ErrorLog.txt");
    }
    fs::remove_all(path);
    ErrorsOnScreen = 0;
}

// A profile whose save failed holds its record: reading the profile gives that record, not the older file,
// and tries the save again; once it works the file has the record and the profile is as any other.
TEST_F(InGame, AProfileWhoseSaveFailedIsSavedAtTheNextReadAndNeverReadOver) {
    auto screen = std::make_shared<TTestScreen>("calm", false);
    StartScreen(screen);
    Frame();
    ErrorsOnScreen = 1;
    auto profile = TProfile::Create("Rider");
    profile->Score = 100;
    ASSERT_EQ(profile->Save(), 1);
    const std::string path = Game->ProfilePath + "Rider.dat";
    const std::string before = ReadFile(path);

    platform::SetWriteFault([](const std::string&) { return ENOSPC; });
    profile->Score = 635;
    EXPECT_EQ(profile->Save(), 0);
    EXPECT_TRUE(profile->Unsaved());
    // Something changes the profile without saving it (a round given up), and it is read again while the
    // disk is still full: the record that could not be saved comes back, not the file's.
    profile->Score = 0;
    EXPECT_EQ(profile->Load(), 1);
    EXPECT_EQ(profile->Score, 635);
    EXPECT_TRUE(profile->Unsaved());
    EXPECT_EQ(ReadFile(path), before);

    platform::SetWriteFault(nullptr);
    profile->Score = 0;
    EXPECT_EQ(profile->Load(), 1);
    EXPECT_EQ(profile->Score, 635);
    EXPECT_FALSE(profile->Unsaved());
    EXPECT_EQ(CurrentNotice(), "Your progress is saved now.");
    TProfile fromFile;
    fromFile.Init("Rider");
    ASSERT_EQ(fromFile.Load(), 1);
    EXPECT_EQ(fromFile.Score, 635);
    // From here on the file is read as usual.
    fromFile.Score = 7;
    ASSERT_EQ(fromFile.Save(), 1);
    EXPECT_EQ(profile->Load(), 1);
    EXPECT_EQ(profile->Score, 7);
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
            ReportSaveFailure("Your settings could not be saved: the disk is full.",
                              "Failed to save file /home/rider/settings.ini: No space left on device");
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
                   "expect notice Your settings could not be saved: the disk is full.", "wait 7000",
                   "shot after.png"}),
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
