// Files at the game's data paths that are not what they should be: folders and named pipes where files
// should be, temporary files of saves that were killed.
#include "GameFixture.h"
#include "Process.h"

#include "platform/FileAccess.h"
#include "platform/FontFace.h"
#include "platform/ImageCodec.h"
#include "platform/SoundCodec.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class StoredFiles : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directory(root + "/folder");
        ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0644), 0);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(root))
            names.insert(e.path().filename().string());
        return names;
    }
    // A process id that no process has any more.
    static long GonePid() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        int status = 0;
        waitpid(child, &status, 0);
        return child;
    }
};

// Every reader and writer refuses a folder or a named pipe at once (a pipe would block a plain open until
// someone wrote to it), with the reason.
TEST_F(StoredFiles, OnlyRegularFilesAreReadOrWritten) {
    using Access = std::function<bool(const std::string& path, std::string* why)>;
    const std::pair<const char*, Access> accesses[] = {
        {"read",
         [](const std::string& p, std::string* why) {
             std::string bytes;
             return platform::ReadWholeFile(p, bytes, why);
         }},
        {"read the start",
         [](const std::string& p, std::string* why) {
             std::string bytes;
             return platform::ReadFileStart(p, 10, bytes, why);
         }},
        {"write",
         [](const std::string& p, std::string* why) { return platform::WriteWholeFile(p, "x", why); }},
        {"replace",
         [](const std::string& p, std::string* why) { return platform::WriteFileAtomic(p, "x", why); }},
        {"load a picture",
         [](const std::string& p, std::string* why) {
             platform::Pixmap picture;
             return platform::LoadImageFile(p, picture, why);
         }},
        {"load a sound",
         [](const std::string& p, std::string* why) {
             platform::PcmSound sound;
             return platform::LoadSoundFile(p, sound, why);
         }},
        {"open a tune", [](const std::string& p,
                           std::string* why) { return platform::SoundStream::Open(p, why) != nullptr; }},
        {"open a font",
         [](const std::string& p, std::string* why) {
             return platform::FontFace::Open(p, 16, true, why) != nullptr;
         }},
    };
    const std::pair<const char*, const char*> entries[] = {{"folder", "Is a folder, not a file"},
                                                           {"pipe", "Not a regular file"}};
    for (const auto& [what, access] : accesses) {
        for (const auto& [entry, reason] : entries) {
            SCOPED_TRACE(std::string(what) + " a " + entry);
            std::string why;
            EXPECT_FALSE(access(root + "/" + entry, &why));
            EXPECT_EQ(why, reason);
        }
    }
    EXPECT_FALSE(platform::AppendToFile(root + "/pipe", "x"));
    EXPECT_TRUE(fs::is_fifo(root + "/pipe"));
    EXPECT_TRUE(fs::is_directory(root + "/folder"));
}

// Temporary files of saves whose process is gone are removed; those of a live process, and anything that
// only looks like one, stay.
TEST_F(StoredFiles, StaleTemporariesOfGoneProcessesAreRemoved) {
    const long gone = GonePid();
    const std::string stale = platform::TemporaryName("dustrunner.ini", gone, 0);
    const std::string ours = platform::TemporaryName("Rider.dat", static_cast<long>(getpid()), 7);
    const std::string live = platform::TemporaryName("dustrunner.ini", static_cast<long>(getppid()), 2);
    const std::set<std::string> kept = {live,      "notes.tmp.txt", "a.ini.tmp12x_0", "a.ini.tmp_4",
                                        ".tmp5_5", "plain.ini",     "folder",         "pipe"};
    for (const std::string& name :
         {stale, ours, live, std::string("notes.tmp.txt"), std::string("a.ini.tmp12x_0"),
          std::string("a.ini.tmp_4"), std::string(".tmp5_5"), std::string("plain.ini")})
        std::ofstream(root + "/" + name) << "x";
    fs::create_directory(root + "/" + platform::TemporaryName("b.dat", gone, 1)); // a folder: left alone
    std::set<std::string> expected = kept;
    expected.insert(platform::TemporaryName("b.dat", gone, 1));
    EXPECT_EQ(platform::RemoveStaleTemporaries(root), 2);
    EXPECT_EQ(Names(), expected);
}

// Start-up clears the stale temporary files of the shared data folder and the profile folder.
TEST_F(StoredFiles, StartUpRemovesTheTemporariesAKilledSaveLeft) {
    auto p = platform::Platform::Create(platform::PlatformOptions::Headless(root + "/home"));
    platform::InstallServices(p.get());
    {
        TGame game;
        Game = &game;
        game.SetSubPathWrapper(kSharedSubPath);
        fs::create_directories(game.ProfilePath);
        const long gone = GonePid();
        const std::string temps[] = {game.SubPath + platform::TemporaryName("dustrunner.ini", gone, 0),
                                     game.ProfilePath + platform::TemporaryName("Rider.dat", gone, 3)};
        for (const auto& t : temps)
            std::ofstream(t) << "half a save";
        game.Init(0);
        for (const auto& t : temps)
            EXPECT_FALSE(fs::exists(t)) << t;
        Game = nullptr;
    }
    platform::InstallServices(nullptr);
}

// A folder or a pipe where the settings file should be stops the start with the settings' own error,
// naming the file and the reason; nothing waits forever.
class SpecialSettingsFile : public HarnessFixture {};

TEST_F(SpecialSettingsFile, StopsTheStartWithTheSettingsError) {
    const std::string shared = options_.home + "/" + kSharedSubPath + "/";
    const std::string ini = shared + "dustrunner.ini";
    const std::pair<const char*, const char*> cases[] = {{"folder", "Is a folder, not a file"},
                                                         {"pipe", "Not a regular file"}};
    for (const auto& [what, reason] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(options_.home);
        fs::create_directories(shared);
        if (std::string(what) == "folder")
            fs::create_directory(ini);
        else
            ASSERT_EQ(mkfifo(ini.c_str(), 0644), 0);
        EXPECT_EQ(Run({"frames 2"}), 1);
        EXPECT_EQ(lastExitCode_, kFatalExit);
        EXPECT_NE(message_.find("Failed to save file " + ini + ": " + reason), std::string::npos) << message_;
    }
}

} // namespace
