#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Platform;
}
class TGame;
class TScreen;

// The product's names.
extern const char* const kProductName;   // "Dustrunner Solitaire"
extern const char* const kSharedSubPath; // the shared data folder below the per-user data folder
std::string WindowTitle();

struct GameOptions {
    bool noSplash = false;
    // Seed for the random generator; the clock seeds it when unset.
    bool seedSet = false;
    unsigned seed = 0;
    // The first screen to run (tests); the game's own when empty.
    std::function<std::shared_ptr<TScreen>()> firstScreen;
    // Called once the application object exists, before the display opens (tests adjust settings here).
    std::function<void()> beforeDisplay;
    // Skips the game's own asset loading (fonts), so that framework tests run without a data folder.
    bool frameworkOnly = false;
    // The game's own objects (screens, mini-games, profile hooks), which the framework
    // does not know: createGame runs once the shared banks, fonts and particle lists exist; loadGame once
    // the display is open (its argument says whether the splash pictures come first): it loads the game's
    // assets and may make its own first screen (the loading screen) the current one; releaseGame at
    // shutdown, before the banks go. Each may be empty (framework tests leave them so).
    std::function<void()> createGame;
    std::function<void(bool splash)> loadGame;
    std::function<void()> releaseGame;
};

// The start-up of the entry sequence, shared by the program, the harness (both through RunGame) and the
// test worlds that run the game's ticks and frames themselves, so that every one of them starts the game
// as a player gets it. CreateGame makes the application object of a fresh run (Game points to it);
// StartGame reads the settings, makes the effect pool, sets the framework settings, makes the banks, the
// fonts, the particle lists and the game's own objects (createGame), calls beforeDisplay, then
// enterGuardedRegion (when given), opens the display and loads the game (loadGame). ReleaseGame lets go of
// all of it again and closes the display; the application object stays. Errors are thrown.
std::unique_ptr<TGame> CreateGame(platform::Platform& platform);
void StartGame(const GameOptions& options, const std::function<void()>& enterGuardedRegion = {});
void ReleaseGame(platform::Platform& platform, const GameOptions& options);

// The entry sequence: runs the game on the platform until it ends and returns the exit code: 0 after a
// normal exit (a close request, the exit screen), kFatalExit after a fatal error, kSecondCopy at once
// when another copy of the program runs on the same data folder.
int RunGame(platform::Platform& platform, const GameOptions& options);
constexpr int kFatalExit = 1;
constexpr int kSecondCopy = 3;
// The line a second copy prints before it ends.
extern const char* const kSecondCopyMessage;

// Whether the last RunGame ended because another copy was running, or through a fatal error.
bool LastRunWasSecondCopy();
bool LastRunHadFatalError();
// Whether the running game is past its splash pictures and asset loading (its first screen starts).
bool StartUpLoaded();
const std::string& LastFatalMessage();
// Notes that the run ends through a fatal error reported by ReportError.
void RecordFatalError(const std::string& message);

// The shutdown routine: writes the clean-exit marker, shows the system cursor, releases the audio
// channels and ends the program. Never returns.
[[noreturn]] void GameEnd();
