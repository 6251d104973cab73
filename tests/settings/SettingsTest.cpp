/*
 * Drives TGame's settings file on the headless game: writing the 23 default keys, loading odd
 * files, holding values to their ranges, saving, copying the data folder's default file, and
 * restoring defaults after an unclean exit. It also checks the errors raised when the shared
 * folder or the file cannot be written. LoadSettings repeats the start-up's settings steps in
 * their required order. Tests that build their own TGame make it the global Game and set Game back
 * to the fixture's game before that object is destroyed. The Paths tests cover the folder setters,
 * letter-case path resolution and atomic file replacement.
 */
#include "SettingsFixture.h"

#include "app/GameError.h"
#include "app/IniHelpers.h"
#include "app/TIniFile.h"
#include "platform/FileAccess.h"
#include "platform/PathResolver.h"

#include <vector>

namespace {
// The exact bytes a fresh start writes: 23 keys in saved order, each line ending in CRLF. Its key
// list is the reference order for every later save.
const char* const kDefaultFile = "FULL SCREEN=1\r\nSOUND=1\r\nMUSIC=1\r\nSPEECH=1\r\nSOUND VOLUME=100\r\n"
                                 "MUSIC VOLUME=100\r\nSPEECH VOLUME=100\r\nFADE=1\r\nPARTICLES=80\r\n"
                                 "PORTAL SPLASH=0\r\nPORTAL SPLASH2=0\r\nINTRO=1\r\nVSYNC=1\r\nDRIVER=0\r\n"
                                 "SOUND DRIVER=FreeAudio\r\nFULL SCREEN PROCESS PRIORITY=0\r\n"
                                 "FULL SCREEN THREAD PRIORITY=0\r\nWINDOWED PROCESS PRIORITY=0\r\n"
                                 "WINDOWED THREAD PRIORITY=0\r\nPROFILE NAME=\r\nREGION=0\r\nSUB-REGION=0\r\n"
                                 "BIT=32\r\n";

// The key of each line, in file order, so a comparison checks both the count and the order.
std::vector<std::string> Keys(const std::string& file) {
    std::vector<std::string> keys;
    for (const auto& l : IniSplitLines(file))
        keys.push_back(IniKeyOf(l));
    return keys;
}

// The settings steps of the start-up: name the file, fill in the defaults, load, apply.
void LoadSettings(TGame& g) {
    g.Ini->FileName = g.SettingsFileName();
    // Defaults are filled before the file is loaded, so a key the file lacks keeps its default. A
    // file holding only BIT=24 still gives MUSIC VOLUME 100.
    g.IniFill();
    g.Ini->Load();
    // Values reach the TGame fields only in this step, after loading.
    g.IniExtract();
}

// A fresh application object (made the current one) that loads a settings file of this text.
void LoadSettingsFrom(TGame& g, const std::string& text) {
    // The settings steps use this object from here on. The caller points Game back at the
    // fixture's game when done.
    Game = &g;
    g.SetSubPathWrapper("Vad Uvovedozi Vavoz/Dustrunner Solitaire");
    std::filesystem::create_directories(g.SubPath);
    // The settings name has no extension, so ".ini" is added here.
    std::ofstream(g.SettingsFileName() + ".ini", std::ios::binary) << text;
    LoadSettings(g);
}
} // namespace

using SettingsFile = SettingsFixture;

TEST_F(SettingsFile, FreshStartWritesTheTwentyThreeDefaultsInOrder) {
    game->Init(0);
    std::string ini = game->Ini->FileName + ".ini";
    // A match of rfind at position 0 is a prefix test: the file path starts with SubPath.
    EXPECT_EQ(ini.rfind(game->SubPath, 0), 0u) << "the settings file lives in the shared data folder";
    EXPECT_EQ(ReadAll(ini), kDefaultFile);
    EXPECT_EQ(game->Ini->Count(), 23u);
}

struct LoadCase {
    const char* what;
    std::string file;
    int fullScreen, musicVolume, particles, bit;
    std::string soundDriver, profileName;
};

TEST_F(SettingsFile, LoadingTable) {
    // 100000 characters, well beyond the 64 KiB that loading reads.
    std::string longLine(100000, '7');
    std::string junk;
    // 5000 bytes made by a fixed formula, so the case is the same on every run.
    for (int i = 0; i < 5000; i++)
        junk += static_cast<char>((i * 131 + 7) % 256);
    // A key with no value reads as the smallest allowed value: PARTICLES 0 and BIT 16. Numbers are
    // read from their leading digits: "5x" gives 5, "16bit" gives 16, and "loud" or " 5" give 0.
    // "BIT = 16" and " BIT" match no key, so BIT stays 32. A line of 1000 characters does not stop
    // the next line from being read, but a line past 64 KiB does.
    const LoadCase cases[] = {
        {"lower-case keys", "full screen=0\r\nmusic volume=40\r\n", 0, 40, 80, 32, "FreeAudio", ""},
        {"text value with spaces", "Sound Driver=OpenAL Generic Software\r\n", 1, 100, 80, 32,
         "OpenAL Generic Software", ""},
        {"equals sign inside a value", "PROFILE NAME=a=b==c\r\n", 1, 100, 80, 32, "FreeAudio", "a=b==c"},
        {"a line that is exactly a key (an empty depth is the smallest)",
         "PARTICLES\r\nPROFILE NAME\r\nBIT\n", 1, 100, 0, 16, "FreeAudio", ""},
        {"non-numeric values", "MUSIC VOLUME=loud\r\nBIT=16bit\r\nPARTICLES=5x\r\n", 1, 0, 5, 16, "FreeAudio",
         ""},
        {"unknown and missing keys", "COLOUR=blue\r\nBIT=24\r\n", 1, 100, 80, 24, "FreeAudio", ""},
        {"repeated keys: the last wins", "BIT=16\r\nBIT=32\r\nBIT=24\r\n", 1, 100, 80, 24, "FreeAudio", ""},
        {"LF only, no final line end", "FULL SCREEN=0\nPROFILE NAME=Zed", 0, 100, 80, 32, "FreeAudio", "Zed"},
        {"spaces are not trimmed", "BIT = 16\r\n BIT=16\r\nMUSIC VOLUME= 5\r\n", 1, 0, 80, 32, "FreeAudio",
         ""},
        {"a value of 1000 characters is cut", "BIT=" + longLine.substr(0, 1000) + "\r\nPARTICLES=3\r\n", 1,
         100, 3, 32, "FreeAudio", ""},
        {"a profile name longer than any is cut", "PROFILE NAME=" + std::string(100, 'n') + "\r\n", 1, 100,
         80, 32, "FreeAudio", std::string(TIniFile::MaxValueLength, 'n')},
        {"nothing past 64 KiB is read", "FULL SCREEN=0\r\n" + longLine + "\r\nPARTICLES=3\r\n", 0, 100, 80,
         32, "FreeAudio", ""},
        {"binary junk", junk, 1, 100, 80, 32, "FreeAudio", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TGame g;
        LoadSettingsFrom(g, c.file);
        std::string ini = g.SettingsFileName() + ".ini";
        EXPECT_EQ(g.FullScreen, c.fullScreen);
        EXPECT_EQ(g.MusicVolume, c.musicVolume);
        EXPECT_EQ(g.Particles, c.particles);
        EXPECT_EQ(g.bit, c.bit);
        EXPECT_EQ(g.SoundDriver, c.soundDriver);
        EXPECT_EQ(g.ProfileName, c.profileName);
        // Load rewrote the file at once: the 23 keys in order, nothing else.
        std::string saved = ReadAll(ini);
        EXPECT_EQ(Keys(saved), Keys(kDefaultFile));
        // Saving what was loaded and loading it again gives the same fields.
        g.IniUpdate(0);
        // A second object reads back what the first saved, through the same steps. A value already
        // cut, such as the long profile name, comes back unchanged.
        TGame again;
        Game = &again;
        again.SetSubPathWrapper("Vad Uvovedozi Vavoz/Dustrunner Solitaire");
        LoadSettings(again);
        EXPECT_EQ(again.bit, g.bit);
        EXPECT_EQ(again.ProfileName, g.ProfileName);
        EXPECT_EQ(again.Particles, g.Particles);
        // The table's TGame is about to be destroyed, so the fixture's game becomes current again.
        Game = game.get();
    }
}

// Every setting that later sizes, indexes or counts something is held to its range when read; values in
// range load unchanged, and so do the settings nothing reads.
TEST_F(SettingsFile, OutOfRangeValuesAreHeldToTheirRanges) {
    // Booleans are held to 0..1, volumes and particles to 0..100, DRIVER to 0..1 and the process
    // priorities to 0..2. BIT snaps down to 16, 24 or 32: 30 gives 24. Thread priority, REGION and
    // PORTAL SPLASH are loaded as written. Each row names its field by a member pointer so one
    // loop checks them all.
    const struct {
        const char* line;
        int TGame::*field;
        int expected;
    } rows[] = {
        {"FULL SCREEN=7", &TGame::FullScreen, 1},
        {"FULL SCREEN=0", &TGame::FullScreen, 0},
        {"SOUND=-3", &TGame::Sound, 0},
        {"SOUND VOLUME=2147483647", &TGame::SoundVolume, 100},
        {"MUSIC VOLUME=-1", &TGame::MusicVolume, 0},
        {"SPEECH VOLUME=37", &TGame::SpeechVolume, 37},
        {"PARTICLES=-2147483648", &TGame::Particles, 0},
        {"PARTICLES=100", &TGame::Particles, 100},
        {"FADE=2", &TGame::Fade, 1},
        {"INTRO=9", &TGame::IntroShow, 1},
        {"VSYNC=-9", &TGame::VSync, 0},
        {"DRIVER=5", &TGame::Driver, 1},
        {"FULL SCREEN PROCESS PRIORITY=40", &TGame::FullScreenProcess, 2},
        {"WINDOWED PROCESS PRIORITY=-1", &TGame::WindowedProcess, 0},
        {"BIT=2147483647", &TGame::bit, 32},
        {"BIT=-2147483648", &TGame::bit, 16},
        {"BIT=30", &TGame::bit, 24},
        {"BIT=16", &TGame::bit, 16},
        {"FULL SCREEN THREAD PRIORITY=-15", &TGame::FullScreenThread, -15},
        {"REGION=-2147483648", &TGame::Region, -2147483647 - 1},
        {"PORTAL SPLASH=12345", &TGame::PortalSplash, 12345},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        TGame g;
        // Each file holds a single line, so every other field keeps its default.
        LoadSettingsFrom(g, std::string(r.line) + "\r\n");
        EXPECT_EQ(g.*r.field, r.expected);
        Game = game.get();
    }
}

TEST_F(SettingsFile, SaveWritesOneBytePerCharacterAndCrLf) {
    game->Init(0);
    // The value holds a byte above 127 and its own '=' sign. Both must come back byte for byte,
    // because only the first '=' separates the key.
    game->ProfileName = "Ann\xE9 =1";
    game->MusicVolume = 7;
    // A save with 1 also leaves the inichanged.dat marker.
    game->IniUpdate(1);
    std::string saved = ReadAll(game->Ini->FileName + ".ini");
    EXPECT_NE(saved.find("\r\nMUSIC VOLUME=7\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nPROFILE NAME=Ann\xE9 =1\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(game->SubPath + "inichanged.dat"));
    // The save replaced the file in one step and left no temporary file behind.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(game->SubPath))
        files += e.is_regular_file() ? 1 : 0;
    // The only two files are the settings file and the change marker, so no temporary file
    // remains.
    EXPECT_EQ(files, 2);
}

TEST_F(SettingsFile, DefaultSettingsFileIsCopiedWhenNoneExists) {
    // On disk the data folder and file are spelled in lower case; the program asks for "data/Default.ini".
    WriteAll(root + "/game/data/default.ini", "MUSIC VOLUME=55\r\nPROFILE NAME=Doc\r\n");
    game->Init(0);
    EXPECT_EQ(game->MusicVolume, 55);
    EXPECT_EQ(game->ProfileName, "Doc");
    // The copied file held two keys, but after start-up it holds all 23.
    EXPECT_EQ(Keys(ReadAll(game->Ini->FileName + ".ini")).size(), 23u);
}

TEST_F(SettingsFile, ParticlesAreClampedAndSaved) {
    game->Init(0);
    // Each change is added and then held to 0..100: 80 + 30 gives 100, and 10 − 30 gives 0.
    const struct { int start, delta, expected; } rows[] = {{80, 30, 100}, {10, -30, 0}, {50, 5, 55}};
    for (const auto& r : rows) {
        game->Particles = r.start;
        game->ParticlesChange(r.delta);
        EXPECT_EQ(game->Particles, r.expected);
        // The key is looked up in lower case, so the lookup ignores letter case.
        EXPECT_EQ(IniReadValue(game->Ini->FileName + ".ini", "particles"), std::to_string(r.expected));
    }
    // The marker is removed so the next check shows whether ParticlesSet with 0 writes it.
    std::filesystem::remove(game->SubPath + "inichanged.dat");
    game->ParticlesSet(150, 0);
    EXPECT_EQ(game->Particles, 100);
    EXPECT_FALSE(std::filesystem::exists(game->SubPath + "inichanged.dat"));
    // Saving marks the settings changed, like every change the player makes in the options.
    game->ParticlesSet(40, 1);
    EXPECT_EQ(IniReadValue(game->Ini->FileName + ".ini", "particles"), "40");
    EXPECT_TRUE(std::filesystem::exists(game->SubPath + "inichanged.dat"));
}

struct ExitCase {
    bool good, changed, restored;
};

// Defaults are restored only when the change marker is present and the clean-exit marker is
// absent.
TEST_F(SettingsFile, CleanExitDetectionTable) {
    const ExitCase cases[] = {
        {false, false, false}, // first run ever
        {true, false, false},  // clean exit
        {true, true, false},   // setting changed, clean exit
        {false, true, true},   // setting changed, then killed
    };
    // Written as Data/Default.ini, while the copy test writes data/default.ini; the program's
    // lookup finds either spelling.
    WriteAll(root + "/game/Data/Default.ini", "MUSIC VOLUME=100\r\nPROFILE NAME=\r\nBIT=32\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.good) + std::to_string(c.changed));
        std::filesystem::create_directories(game->SubPath);
        std::string ini = game->SettingsFileName() + ".ini";
        WriteAll(ini, "MUSIC VOLUME=3\r\nPROFILE NAME=Old=Timer\r\nBIT=16\r\n");
        if (c.good) WriteAll(game->SubPath + "GoodExit.dat", "");
        if (c.changed) WriteAll(game->SubPath + "inichanged.dat", "");
        // Every case ends with both markers deleted. A restore brings back MUSIC VOLUME 100 but
        // keeps the profile name, including its '='.
        game->CheckGoodExit();
        EXPECT_FALSE(std::filesystem::exists(game->SubPath + "GoodExit.dat"));
        EXPECT_FALSE(std::filesystem::exists(game->SubPath + "inichanged.dat"));
        EXPECT_EQ(IniReadValue(ini, "Music Volume"), c.restored ? "100" : "3");
        EXPECT_EQ(IniReadValue(ini, "profile name"), "Old=Timer");
    }
}

TEST_F(SettingsFile, UnusableSharedFolderIsFatalWithoutCrash) {
    // A file where the folder should be: the folder cannot be created.
    WriteAll(game->SubPath.substr(0, game->SubPath.size() - 1), "not a folder");
    try {
        game->Init(0);
        FAIL() << "Init went on without its shared data folder";
    } catch (const GameError& e) {
        // The message, the path and the reason.
        const std::string message = e.what(),
                          head = "Cannot create shared data folder " + game->SubPath + ": ";
        EXPECT_EQ(message.rfind(head, 0), 0u) << message;
        // Text after the head carries the reason, so it must not be empty.
        EXPECT_GT(message.size(), head.size());
    }
}

// During start-up a settings file that cannot be written is fatal; the message names it and says why.
TEST_F(SettingsFile, SettingsThatCannotBeSavedDuringStartUpAreFatal) {
    game->Init(0);
    std::string ini = game->Ini->FileName + ".ini";
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini); // a folder in the file's place cannot be replaced
    try {
        game->IniUpdate(1);
        FAIL() << "the save did not report its failure";
    } catch (const GameError& e) {
        // The message gives the file's full path followed by the reason.
        EXPECT_EQ(std::string(e.what()), "Failed to save file " + ini + ": Is a folder, not a file");
    }
}

TEST(Paths, SettersAndSharedFolder) {
    char pattern[] = "/tmp/dr-paths-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // A headless platform whose per-user folder is the new temporary folder.
    auto p = platform::Platform::Create(platform::PlatformOptions::Headless(std::string(pattern) + "/"));
    platform::InstallServices(p.get());
    TGame g;
    g.SetSubPathWrapper("Vad Uvovedozi Vavoz/Dustrunner Solitaire");
    // SubPath is the per-user folder, then the sub path, then a slash. Images and levels stay
    // relative to the working folder.
    EXPECT_EQ(g.SubPath, std::string(pattern) + "/Vad Uvovedozi Vavoz/Dustrunner Solitaire/");
    EXPECT_EQ(g.ProfilePath, g.SubPath + "profiles/");
    EXPECT_EQ(g.ImagePath, "Data/graphics/");
    EXPECT_EQ(g.LevelsPath, "Data/levels/");
    g.SetSoundPath("x\\");
    // The sound path is stored as given, backslash included.
    EXPECT_EQ(g.SoundPath, "x\\");
    // Services are removed before the platform object goes out of scope.
    platform::InstallServices(nullptr);
    std::filesystem::remove_all(pattern);
}

TEST(Paths, DataPathsIgnoreLetterCase) {
    char pattern[] = "/tmp/dr-case-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string r = pattern;
    std::filesystem::create_directories(r + "/data/graphics");
    std::filesystem::create_directories(r + "/data/fonts");
    std::ofstream(r + "/data/default.ini") << "x";
    std::ofstream(r + "/data/graphics/Sign.png") << "x";
    platform::PathResolver resolver;
    // Each existing part is matched to its on-disk spelling regardless of case. Parts that do not
    // exist, such as "new file.txt" or "missing/File.txt", keep the asked spelling.
    const std::pair<std::string, std::string> rows[] = {
        {"/Data/graphics", "/data/graphics"},
        {"/data/fonts/", "/data/fonts/"},
        {"/DATA/Fonts/", "/data/fonts/"},
        {"/data/Default.ini", "/data/default.ini"},
        {"/Data/GRAPHICS/sign.PNG", "/data/graphics/Sign.png"},
        {"/Data/graphics/new file.txt", "/data/graphics/new file.txt"},
        {"/Data/missing/File.txt", "/data/missing/File.txt"},
    };
    for (const auto& [asked, found] : rows)
        EXPECT_EQ(resolver.Resolve(r + asked), r + found) << asked;
    // A file created after the folder was listed is found too.
    std::ofstream(r + "/data/graphics/Later.png") << "x";
    EXPECT_EQ(resolver.Resolve(r + "/data/graphics/LATER.png"), r + "/data/graphics/Later.png");
    std::filesystem::remove_all(r);
}

// The game's data paths are relative to the working folder; a folder listed in one working folder must
// not answer for the folder of the same relative name in another.
TEST(Paths, RelativePathsFollowTheWorkingFolder) {
    char pattern[] = "/tmp/dr-cwd-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string r = pattern;
    std::filesystem::create_directories(r + "/a/data/graphics");
    std::filesystem::create_directories(r + "/b/data/graphics");
    std::ofstream(r + "/a/data/graphics/pic.png") << "x";
    std::ofstream(r + "/b/data/graphics/Pic.png") << "x";
    const auto old = std::filesystem::current_path();
    platform::PathResolver resolver;
    std::filesystem::current_path(r + "/a");
    // The answer stays relative and follows the listing of the current working folder.
    EXPECT_EQ(resolver.Resolve("Data/graphics/PIC.png"), "data/graphics/pic.png");
    std::filesystem::current_path(r + "/b");
    EXPECT_EQ(resolver.Resolve("Data/graphics/PIC.png"), "data/graphics/Pic.png");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(r);
}

TEST(Paths, AtomicWriteReplacesWholeFile) {
    char pattern[] = "/tmp/dr-atomic-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string f = std::string(pattern) + "/a.ini";
    ASSERT_TRUE(platform::WriteFileAtomic(f, "first"));
    // The second write replaces the whole first content.
    ASSERT_TRUE(platform::WriteFileAtomic(f, "second\r\n"));
    std::ifstream in(f, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(s, "second\r\n");
    // A write into a folder that does not exist reports failure.
    EXPECT_FALSE(platform::WriteFileAtomic(std::string(pattern) + "/no/such/folder/a.ini", "x"));
    // Exactly one entry remains after both the successes and the failure, so no temporary file is
    // left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pattern), {}), 1);
    std::filesystem::remove_all(pattern);
}
