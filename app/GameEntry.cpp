#include "app/GameEntry.h"

#include "app/DebugLog.h"
#include "app/GameError.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Notice.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "app/TIniFile.h"
#include "app/TScreen.h"
#include "app/TStartScreen.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "gfx/TGameFade.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "platform/InstanceLock.h"
#include "platform/PathResolver.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SdlDisplay.h"
#include "ui/GameFonts.h"
#include "ui/TMousePointer.h"

#include <cstdio>

const char* const kProductName = "Dustrunner Solitaire";
const char* const kSharedSubPath = "Vad Uvovedozi Vavoz/Dustrunner Solitaire";
const char* const kSecondCopyMessage = "Another copy of Dustrunner Solitaire is already running.";

namespace {
bool secondCopy = false;
bool fatalError = false;
bool startUpLoaded = false;
// Whether the error log's folder is known: an error before it is shown but not logged.
bool logFolderKnown = false;
std::string fatalMessage;

} // namespace

std::string WindowTitle() {
    // The version is the project's (CMake), as --version prints it.
    return std::string(kProductName) + " (Low Res) v" DUSTRUNNER_VERSION " - (c) 2026 Vad Uvovedozi Vavoz";
}

bool LastRunWasSecondCopy() {
    return secondCopy;
}
bool LastRunHadFatalError() {
    return fatalError;
}
bool StartUpLoaded() {
    return startUpLoaded;
}
const std::string& LastFatalMessage() {
    return fatalMessage;
}
void RecordFatalError(const std::string& message) {
    fatalError = true;
    fatalMessage = message;
}

void GameEnd() {
    DebugLog("Clean exit");
    TGame::MakeGoodExit();
    if (platform::HasServices()) platform::Services().display().ShowCursor(true);
    if (Game) Game->Kill();
    throw GameExit{0};
}

std::unique_ptr<TGame> CreateGame(platform::Platform& p) {
    // Input as the main loop reads it, even when an earlier run ended inside a loop of its own.
    UsePlatformInput = 0;
    ClearNotice();
    // Every run starts as a new process would: no folder listings from an earlier run.
    platform::Paths().ClearCache();
    // 2-4.
    p.display().SetTitle(WindowTitle());
    ScreenWidth = 800;
    ScreenHeight = 600;
    ErrorsOnScreen = 0;
    StartupStage = 0;
    FlipSync = 1;
    FlushKeys();
    auto game = std::make_unique<TGame>();
    Game = game.get();
    return game;
}

void StartGame(const GameOptions& options, const std::function<void()>& enterGuardedRegion) {
    // 5-7.
    Game->SetSubPathWrapper(kSharedSubPath);
    logFolderKnown = true;
    Game->CheckGoodExit();
    Game->Init(0);
    DebugLogFromEnvironment(Game->SubPath);
    if (options.seedSet) platform::Rng().Seed(options.seed);
    // 8. The sound-effect pool.
    Game->ChannelsCreate(16);
    Game->Channels->MaxVol = 16.0f;
    // 9. This game's own framework settings.
    Game->DebugDisplayX = 5;
    Game->DebugDisplayY = 5;
    Game->IgnoreDebugKey = 1;
    Game->IgnoreFrameworkKeys = 1;
    Game->DebugPanel = 0.0f;
    // 10. The shared banks.
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath(Game->ImagePath);
    SoundBank = std::make_shared<TSoundBank>();
    SoundBank->SetPath(Game->SoundPath);
    if (!options.frameworkOnly) LoadGameFonts(Game->DataPrefix + "data/fonts/");
    CreateSharedParticleLists();
    if (options.createGame) options.createGame();
    if (options.beforeDisplay) options.beforeDisplay();

    // 11. The guarded region.
    if (enterGuardedRegion) enterGuardedRegion();
    Game->GraphicsCreate();
    platform::Services().display().ShowCursor(false);
    // The splash pictures (unless a first screen is given or they are switched off) and the assets
    // behind the loading screen, which then becomes the current screen.
    if (options.loadGame) options.loadGame(!options.noSplash && !options.firstScreen);
}

void ReleaseGame(platform::Platform& p, const GameOptions& options) {
    // The game's objects hold pictures and sounds of the banks: they go first.
    if (Game) {
        Game->CurrentTScreen.reset();
        Game->DestinationTScreen.reset();
        Game->LastTScreen.reset();
    }
    if (options.releaseGame) options.releaseGame();
    ImageBank.reset();
    SoundBank.reset();
    KillGameFonts();
    ReleaseSharedParticleLists();
    p.display().Close();
    // With the display closed, errors go to a message box again.
    ErrorsOnScreen = 0;
    DebugLogOff();
}

int RunGame(platform::Platform& p, const GameOptions& options) {
    secondCopy = false;
    fatalError = false;
    startUpLoaded = false;
    fatalMessage.clear();
    platform::InstallServices(&p);

    // 1. Only one copy runs per data folder. A folder where no lock can be made is not run unguarded:
    // two copies would overwrite each other's settings and profiles.
    platform::InstanceLock lock;
    std::string lockError;
    switch (lock.Acquire(p.system().DataHome() + kSharedSubPath, kProductName, &lockError)) {
    case platform::InstanceLock::Result::Acquired:
        break;
    case platform::InstanceLock::Result::Busy:
        secondCopy = true;
        platform::InstallServices(nullptr);
        return kSecondCopy;
    case platform::InstanceLock::Result::Failed:
        fatalError = true;
        fatalMessage = lockError;
        p.system().MessageBox(kProductName, lockError);
        platform::InstallServices(nullptr);
        return kFatalExit;
    }

    auto game = CreateGame(p);

    int exitCode = 0;
    // An error raised before the guarded region ends the program at once, without the shutdown routine:
    // no clean-exit marker is written. The error routine has shown its message already; any other error
    // is shown here by its text. Either is written to the error log once its folder is known.
    bool guarded = false;
    logFolderKnown = false;
    auto endBeforeGuardedRegion = [&](const std::string& text, bool shown) {
        fatalError = true;
        fatalMessage = text;
        if (!shown) p.system().MessageBox(kProductName, text);
        if (logFolderKnown && WriteErrorLog == 1) WriteErrorLogFile(text);
        throw GameExit{kFatalExit};
    };
    // An error in the guarded region closes the display, is shown and logged, and ends the program
    // through the shutdown routine.
    auto endInGuardedRegion = [&](const std::string& text) {
        fatalError = true;
        fatalMessage = text;
        p.display().Close();
        p.display().ShowCursor(true);
        p.system().MessageBox(kProductName, text);
        if (WriteErrorLog == 1) WriteErrorLogFile(text);
        GameEnd();
    };
    try {
        try {
            StartGame(options, [&] {
                guarded = true;
                ErrorsOnScreen = 1;
            });
            startUpLoaded = true;
            std::shared_ptr<TScreen> first;
            if (options.firstScreen) {
                first = options.firstScreen();
                // The given screen replaces the one the loading left current.
                if (Game->CurrentTScreen && Game->CurrentTScreen != first) Game->CurrentTScreen->Kill();
                Game->CurrentTScreen.reset();
            } else if (!Game->CurrentTScreen) {
                first = std::make_shared<TStartScreen>();
            }
            if (first) {
                first->Load();
                first->Start();
            }
            FlushKeysAndMouse();
            Game->FixedRateLogic.Init();
            for (;;) {
                if (Game->MainLogicLoop() == -1) GameEnd();
                Game->ScreenDraw();
            }
        } catch (const GameExit&) {
            throw;
        } catch (const std::exception& e) {
            if (!guarded) endBeforeGuardedRegion(e.what(), dynamic_cast<const ReportedError*>(&e) != nullptr);
            std::string text = e.what();
            if (StartupStage != 0) text = "(" + std::to_string(StartupStage) + ") " + text;
            endInGuardedRegion(text);
        } catch (...) {
            if (!guarded) endBeforeGuardedRegion("Unknown error", false);
            endInGuardedRegion("Unknown error");
        }
    } catch (const GameExit& e) {
        exitCode = e.code;
    }
    startUpLoaded = false;
    UsePlatformInput = 0;
    // However it ended, a run that met a fatal error does not report success.
    if (fatalError && exitCode == 0) exitCode = kFatalExit;
    ReleaseGame(p, options);
    Game = nullptr;
    platform::InstallServices(nullptr);
    return exitCode;
}
