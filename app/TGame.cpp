/*
 * Runs the program's start-up, display and sound set-up, input handling, main loop and screen
 * changes around one shared set of globals. Init prepares folders, settings and sound, and
 * GraphicsCreate then opens the display with the Driver and FullScreen values the settings
 * supplied. Each frame, MainLogicLoop turns the owed ticks from FixedRateLogic into LogicWrapper
 * calls, and each call polls events, reads keys, advances GameFade, switches screens and runs the
 * current screen's logic. ScreenDraw then draws the screen, the fade, the pause sprite, the
 * pointer and the debug panel, and PostDraw presents the picture. Any change that stalls frames
 * (display rebuild, pause, resume, screenshot) re-inits FixedRateLogic so the stall is not paid
 * back as a burst of ticks.
 */
#include "app/TGame.h"

#include "app/DebugLog.h"
#include "app/DrawHelpers.h"
#include "app/GameError.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Notice.h"
#include "app/ReportError.h"
#include "app/Screenshot.h"
#include "app/SystemQueries.h"
#include "app/TExitScreen.h"
#include "app/TIniFile.h"
#include "app/TScreen.h"
#include "app/TextHelpers.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TLoadingScreen.h"
#include "gfx/TSprite.h"
#include "platform/AudioChannel.h"
#include "platform/FileAccess.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "players/THighScoreList.h"
#include "ui/TMousePointer.h"
#include "ui/TTextCursor.h"

#include <cmath>

namespace {
// Short access to the platform display used all through this file.
platform::Display& Gfx() {
    return platform::Services().display();
}
} // namespace

// Creates the owned helper objects. Copying Music and Speech into the paused states means an
// UnPause with no Pause before it restores exactly what is on now.
TGame::TGame()
    : Ini(std::make_shared<TIniFile>()), LoadingScreen(std::make_shared<TLoadingScreen>()),
      ExitScreen(std::make_shared<TExitScreen>()), GameFade(std::make_shared<TGameFade>()),
      Mouse(std::make_shared<TMousePointer>()), HighScores(std::make_shared<THighScoreList>()) {
    PausedMusicState = Music;
    PausedSpeechState = Speech;
}

TGame::~TGame() = default;

// ---------------------------------------------------------------------------------------------------------
// Start-up

int TGame::Init(int soundDriver) {
    // StartupStage records how far start-up got before each step, so a failure can be placed by
    // its value.
    StartupStage = 1;
    // The random generator is seeded from the clock, so each run gives a different sequence.
    platform::Rng().Seed(static_cast<std::uint32_t>(platform::Services().clock().Millis()));
    FixedRateLogic.Label = "Ticks   ";
    LogicTime.Label = "Logic   ";
    DrawTime.Label = "Draw    ";
    CodeTime.Label = "Code    ";
    FPS.Label = "FPS     ";

    std::string why;
    if (UseCorrectPath == 1) {
        StartupStage = 1001;
        // With UseCorrectPath set, the shared data folder is created together with any missing
        // parents; a failure goes to ReportError.
        if (!platform::CreateFolderWithParents(SubPath, &why)) {
            StartupStage = 1002;
            ReportError("Cannot create shared data folder " + SubPath + ": " + why, 1);
        }
        // The shared data folder lies in the player's own data folder and keeps the permissions it was
        // created with: opening it to every user of the machine would let any of them rewrite another
        // player's settings and profiles. The step only checks that the folder is usable.
        StartupStage = 1003;
        if (!platform::FolderUsable(SubPath, &why)) {
            StartupStage = 1004;
            ReportError("Cannot give shared data folder full access! " + SubPath + ": " + why, 1);
        }
        // Saves of a copy that was killed while writing leave their temporary files behind.
        platform::RemoveStaleTemporaries(SubPath);
    }

    StartupStage = 3;
    // Recreated here in case the member was released, because every later step reads Ini.
    if (!Ini) Ini = std::make_shared<TIniFile>();
    Ini->FileName = SettingsFileName();
    StartupStage = 4;
    IniFill();
    StartupStage = 5;
    // When no settings file exists yet and Default.ini does, up to MaxFileBytes of the defaults
    // are copied atomically, so the first Load reads the defaults. If the read fails, no file is
    // written and Load runs without it.
    std::string iniPath = Ini->FileName + ".ini";
    std::string defaults = DataPrefix + "data/Default.ini";
    if (!platform::FileExists(iniPath) && platform::FileExists(defaults)) {
        std::string bytes;
        if (platform::ReadFileStart(defaults, TIniFile::MaxFileBytes, bytes))
            platform::WriteFileAtomic(iniPath, bytes);
    }
    Ini->Load();
    StartupStage = 6;
    IniExtract();

    StartupStage = 6001;
    if (!platform::IsFolder(ProfilePath)) {
        StartupStage = 6002;
        // Only the last folder level is created here; its parent has to exist already.
        if (!platform::CreateFolder(ProfilePath, &why))
            ReportError("Cannot create shared profiles folder " + ProfilePath + ": " + why, 1);
    }
    platform::RemoveStaleTemporaries(ProfilePath);

    StartupStage = 7;
    SetFlipSync();

    StartupStage = 8;
    std::string driver;
    // Zero or a negative value keeps the configured SoundDriver, 1 to 3 choose a named driver, and
    // any other value leaves driver empty, so nothing is opened here.
    if (soundDriver <= 0)
        driver = SoundDriver;
    else if (soundDriver == 1)
        driver = "FreeAudio";
    else if (soundDriver == 2)
        driver = "DirectSound";
    else if (soundDriver == 3)
        driver = "OpenAL Generic Software";
    StartupStage = 8001;
    if (!driver.empty()) OpenSoundDriver(driver);
    StartupStage = 8002;
    OSVersion = GetOSName();
    // On any system whose name is not exactly "Windows XP", the choice above is replaced by OpenAL
    // and written back into SoundDriver.
    if (OSVersion != "Windows XP") {
        SoundDriver = "OpenAL Generic Software";
        OpenSoundDriver(SoundDriver);
    }

    StartupStage = 8004;
    FixedRateLogic.Create();

    StartupStage = 2;
    auto& audio = platform::Services().audio();
    // Three channels are kept apart, so music, speech and the escape sound can be stopped and
    // faded independently.
    MusicChannel = audio.CreateChannel();
    SpeechChannel = audio.CreateChannel();
    EscapeChannel = audio.CreateChannel();
    return 0;
}

void TGame::GraphicsCreate() {
    auto& d = Gfx();
    StartupStage = 100;
    if (d.CountModes() == 0) throw GameError("No 3D Hardware Found (could not count graphics modes.)");

    bool selected = false;
    // Driver 0 prefers DirectX and falls back to OpenGL; any other value prefers OpenGL and falls
    // back to DirectX. A fallback rewrites Driver and saves it, so the next start asks for what
    // actually worked.
    if (Driver == 0) {
        StartupStage = 101;
        if (d.RendererAvailable(platform::Renderer::DirectX)) {
            StartupStage = 10101;
            // A failed DirectX version check ends start-up before any renderer is selected.
            if (DirectXIsRecentEnough() == 0) throw GameError("Sorry, you need DirectX V7.0 or higher!");
            DirectXVersion = GetDirectXVersion();
            StartupStage = 102;
            selected = d.SelectRenderer(platform::Renderer::DirectX);
        } else {
            StartupStage = 103;
            if (d.RendererAvailable(platform::Renderer::OpenGL)) {
                StartupStage = 104;
                selected = d.SelectRenderer(platform::Renderer::OpenGL);
                Driver = 1;
                StartupStage = 105;
                IniUpdate(1);
            }
        }
    } else {
        StartupStage = 106;
        if (d.RendererAvailable(platform::Renderer::OpenGL)) {
            StartupStage = 107;
            selected = d.SelectRenderer(platform::Renderer::OpenGL);
        } else {
            StartupStage = 108;
            if (d.RendererAvailable(platform::Renderer::DirectX)) {
                StartupStage = 109;
                selected = d.SelectRenderer(platform::Renderer::DirectX);
                Driver = 0;
                StartupStage = 110;
                IniUpdate(1);
            }
        }
    }
    StartupStage = 111;
    // Neither renderer could be selected, so there is nothing to open a display on.
    if (!selected) throw GameError("No DirectX or OpenGL 3D Drivers Found!");

    // Desktop refresh and size are read only once, on the first run. The refresh stays 60 unless
    // the DirectX renderer can report it.
    if (FirstTime == 1) {
        StartupStage = 112;
        FirstTime = 0;
        DesktopRefreshRate = 60;
        if (d.RendererAvailable(platform::Renderer::DirectX)) {
            StartupStage = 113;
            DesktopRefreshRate = d.DesktopRefreshRate();
        }
        GetDesktopSize(DesktopWidth, DesktopHeight);
    }

    // Full screen tries the configured depth, then 24, then 16. If none opens, ForceWindowedMode
    // is set and FullScreen cleared, so the window branch below runs in this same call and
    // ToggleFullScreen later refuses to go back.
    if (FullScreen == 1) {
        bool opened = false;
        StartupStage = 114;
        if (d.ModeExists(ScreenWidth, ScreenHeight, bit))
            opened = d.OpenFullScreen(ScreenWidth, ScreenHeight, bit, Hertz);
        if (!opened) {
            StartupStage = 115;
            if (d.ModeExists(ScreenWidth, ScreenHeight, 24)) {
                opened = d.OpenFullScreen(ScreenWidth, ScreenHeight, 24, Hertz);
                bit = 16;
            }
        }
        if (!opened) {
            StartupStage = 116;
            if (d.ModeExists(ScreenWidth, ScreenHeight, 16)) {
                opened = d.OpenFullScreen(ScreenWidth, ScreenHeight, 16, Hertz);
                bit = 16;
            }
        }
        if (!opened) {
            StartupStage = 117;
            ForceWindowedMode = 1;
            FullScreen = 0;
        }
    }
    if (FullScreen == 0) {
        StartupStage = 118;
        // The window uses DesktopRefreshRate; failing to open it is fatal, because no display
        // would be left.
        if (!d.OpenWindow(ScreenWidth, ScreenHeight, DesktopRefreshRate)) {
            StartupStage = 28;
            throw GameError("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
                            std::to_string(ScreenHeight) + " " + std::to_string(DesktopRefreshRate) + "Hz");
        }
        StartupStage = 119;
        WindowHandle = d.WindowHandle();
        StartupStage = 130;
        d.CentreWindow();
        StartupStage = 131;
        // Storing the window's position here gives WindowMoved a baseline; FixedRateLogic.Calc
        // compares against it every frame.
        SetWindowCoords();
        SetClientCoords();
        StartupStage = 132;
        d.AddMinimiseBox();
    } else {
        StartupStage = 133;
        WindowHandle = d.WindowHandle();
    }
    StartupStage = 134;
    UseEventInput();
    StartupStage = 135;
    SetPriority();
    // -1 means the refresh is unknown; MoveBar then paces the bar as if the display ran at 60 Hz.
    GameRefreshRate = -1;
    StartupStage = 136;
    if (d.RendererAvailable(platform::Renderer::DirectX)) {
        StartupStage = 137;
        GameRefreshRate = d.DesktopRefreshRate();
    }
    StartupStage = 138;
    d.SetIcon();
    StartupStage = 139;
    DebugLog(std::string("Display open: ") + (FullScreen == 1 ? "full screen" : "window") + ", VSync " +
             std::to_string(VSync) + ", renderer " + d.RendererName() +
             (d.RendererReason().empty() ? "" : " (" + d.RendererReason() + ")"));
}

// Full screen and windowed play each have their own configured process and thread priorities.
void TGame::SetPriority() {
    auto& sys = platform::Services().system();
    if (FullScreen == 1) {
        sys.SetProcessPriority(FullScreenProcess);
        sys.SetThreadPriority(FullScreenThread);
    } else {
        sys.SetProcessPriority(WindowedProcess);
        sys.SetThreadPriority(WindowedThread);
    }
}

// Priority 0 for both is used while paused or in the background.
void TGame::SetNormalPriority() {
    auto& sys = platform::Services().system();
    sys.SetProcessPriority(0);
    sys.SetThreadPriority(0);
}

// Returns 0 and changes nothing when full screen has been ruled out. Otherwise it rebuilds the
// display, saves the setting and returns 1.
int TGame::ToggleFullScreen() {
    if (FullScreen == 1) {
        FullScreen = 0;
    } else {
        // ForceWindowedMode is set when no full-screen mode could be opened, so retrying would
        // only fail again.
        if (ForceWindowedMode == 1) return 0;
        FullScreen = 1;
        Gfx().ShowCursor(false);
    }
    // Buttons are cleared so a click held through the switch does not act on the new display.
    Mouse->ClearButtons();
    GraphicsCreate();
    if (FullScreen == 1) {
        // The stored pointer may lie outside the new full screen, so it is clamped to 0..width-1
        // and 0..height-1 before the cursor is moved there.
        Mouse->x = std::clamp(Mouse->x, 0, ScreenWidth - 1);
        Mouse->y = std::clamp(Mouse->y, 0, ScreenHeight - 1);
    }
    Gfx().MoveCursor(Mouse->x, Mouse->y);
    IniUpdate(1);
    // The rebuild takes real time; re-init and a cleared history stop that gap from being owed as
    // ticks or skewing the average.
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
    return 1;
}

void TGame::ToggleVSync() {
    // Any nonzero VSync counts as on, so toggling always yields 0 or 1.
    VSync = VSync ? 0 : 1;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

int TGame::SetDriver(int driver) {
    // Any nonzero request means OpenGL (1). Returns 0 when that driver is already in use, and 1
    // after a rebuild.
    int wanted = driver == 0 ? 0 : 1;
    if (wanted == Driver) return 0;
    Driver = wanted;
    // The old display is closed first, because GraphicsCreate opens a new one.
    Gfx().Close();
    GraphicsCreate();
    Gfx().MoveCursor(Mouse->x, Mouse->y);
    IniUpdate(1);
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
    FlushKeysAndMouse();
    return 1;
}

void TGame::SetColourDepth(int depth) {
    // Only full screen has a colour depth to change; in a window this does nothing.
    if (FullScreen != 1) return;
    auto& d = Gfx();
    bool opened = false;
    StartupStage = 114;
    if (d.ModeExists(ScreenWidth, ScreenHeight, depth) &&
        d.OpenFullScreen(ScreenWidth, ScreenHeight, depth, Hertz)) {
        // Only the requested depth is saved to bit and the settings; the 24 and 16 fallbacks below
        // open a mode without recording it.
        opened = true;
        bit = depth;
        IniUpdate(1);
    }
    if (!opened) {
        StartupStage = 115;
        opened = d.ModeExists(ScreenWidth, ScreenHeight, 24) &&
                 d.OpenFullScreen(ScreenWidth, ScreenHeight, 24, Hertz);
    }
    if (!opened) {
        StartupStage = 116;
        opened = d.ModeExists(ScreenWidth, ScreenHeight, 16) &&
                 d.OpenFullScreen(ScreenWidth, ScreenHeight, 16, Hertz);
    }
    // With no depth available, the same window set-up as in GraphicsCreate runs, and full screen
    // is ruled out for later toggles.
    if (!opened) {
        StartupStage = 117;
        ForceWindowedMode = 1;
        FullScreen = 0;
        StartupStage = 118;
        if (!d.OpenWindow(ScreenWidth, ScreenHeight, DesktopRefreshRate))
            throw GameError("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
                            std::to_string(ScreenHeight) + " " + std::to_string(DesktopRefreshRate) + "Hz");
        WindowHandle = d.WindowHandle();
        d.CentreWindow();
        SetWindowCoords();
        SetClientCoords();
        d.AddMinimiseBox();
    } else {
        StartupStage = 133;
        WindowHandle = d.WindowHandle();
    }
    UseEventInput();
    SetPriority();
    GameRefreshRate = -1;
    d.SetIcon();
    FlushKeysAndMouse();
}

void TGame::SetWindowCoords() {
    Gfx().WindowPosition(WindowX, WindowY);
}

void TGame::SetClientCoords() {
    Gfx().ClientPosition(ClientX, ClientY);
}

// A full-screen display, or one with no handle yet, never counts as moved. Otherwise the live
// position is compared with the one last stored by SetWindowCoords.
bool TGame::WindowMoved() {
    if (FullScreen == 1 || WindowHandle == 0) return false;
    int x = 0, y = 0;
    Gfx().WindowPosition(x, y);
    return x != WindowX || y != WindowY;
}

// gpX and gpY only show in the debug panel; with GraphicPlacement on, ReadKeys moves them one step
// per key hit.
void TGame::SetGP(int x, int y) {
    gpX = x;
    gpY = y;
}

// ---------------------------------------------------------------------------------------------------------
// Paths

void TGame::SetDefaultPaths() {
    // Every path sits under DataPrefix. With UseCorrectPath, the profile path is left relative,
    // because ApplySubPath later puts SubPath in front of it.
    SetImagePath(DataPrefix + "Data/graphics");
    SetSoundPath(DataPrefix + "Data/sound");
    SetMusicPath(DataPrefix + "Data/music");
    SetSpeechPath(DataPrefix + "Data/speech");
    SetMenuPath(DataPrefix + "Data/menus");
    SetProfilePath(UseCorrectPath == 1 ? "profiles" : DataPrefix + "Data/profiles");
    SetTextPath(DataPrefix + "Data/text");
    SetLevelsPath(DataPrefix + "Data/levels");
}

void TGame::SetSubPath(const std::string& path) {
    // An empty path leaves SubPath empty.
    SubPath = path.empty() ? "" : EnsureSlash(path);
    if (UseCorrectPath == 1) {
        // With UseCorrectPath, SubPath moves under the platform's per-user data folder, and
        // ApplySubPath rebases the profile path onto it.
        SubPath = platform::Services().system().DataHome() + SubPath;
        ApplySubPath();
    }
    // Error logs go to SubPath in both modes.
    ErrorLogPath = SubPath;
}

void TGame::SetSubPathWrapper(const std::string& path) {
    // ApplySubPath prepends to whatever ProfilePath holds, so the defaults are reset first to keep
    // the prefix from being applied twice.
    SetDefaultPaths();
    SetSubPath(path);
}

void TGame::ApplySubPath() {
    SetProfilePath(SubPath + ProfilePath);
}

void TGame::SetImagePath(const std::string& p) {
    ImagePath = EnsureSlash(p);
}
void TGame::SetSoundPath(const std::string& p) {
    SoundPath = EnsureSlash(p);
}
void TGame::SetMusicPath(const std::string& p) {
    MusicPath = EnsureSlash(p);
}
void TGame::SetSpeechPath(const std::string& p) {
    SpeechPath = EnsureSlash(p);
}
void TGame::SetMenuPath(const std::string& p) {
    MenuPath = EnsureSlash(p);
}
void TGame::SetProfilePath(const std::string& p) {
    ProfilePath = EnsureSlash(p);
}
void TGame::SetTextPath(const std::string& p) {
    TextPath = EnsureSlash(p);
}
void TGame::SetLevelsPath(const std::string& p) {
    LevelsPath = EnsureSlash(p);
}

// ---------------------------------------------------------------------------------------------------------
// Timing

void TGame::FastOn() {
    // Fast makes FixedRateLogic.Calc report one tick per frame. FlipSync is saved and zeroed so
    // frames are not held back by the display.
    Fast = 1;
    LastFlipSync = FlipSync;
    FlipSync = 0;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::FastOff() {
    // Only a real fast mode is undone, so the saved FlipSync is never restored when fast mode was
    // never on.
    if (Fast != 1) return;
    Fast = 0;
    FlipSync = LastFlipSync;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    // The logic rate scales with the speed, and CalcMS then gives MS = int(1000 / Framerate). For
    // example, a speed of 0.5 gives 100 per second and 10 ms per tick instead of 5, so each frame
    // owes half the ticks.
    FixedRateLogic.Framerate = FixedRateLogic.FramerateDefault * SlowMotionSpeed;
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

void TGame::SlowMotionOff() {
    // Speed 1 restores the default rate, for example 200 per second and 5 ms per tick.
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    FixedRateLogic.Framerate = static_cast<float>(FixedRateLogic.FramerateDefault);
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

void TGame::SetFlipSync() {
    // FlipSync starts at 1 or 0 from VSync; the debug key can later move it to -1.
    FlipSync = VSync == 1 ? 1 : 0;
    // The display waits for the vertical blank where it can; it paces frames by sleeping otherwise.
    if (platform::HasServices()) Gfx().SetVSync(VSync == 1);
}

// Turns a duration in milliseconds into logic ticks.
float TGame::CalcAnimLength(int ms) {
    return CalcAnimLengthFromFloat(static_cast<float>(ms));
}

float TGame::CalcAnimLengthFromFloat(float ms) {
    // MS is computed on demand if it was never set, so the division is not by zero.
    if (FixedRateLogic.MS <= 0) FixedRateLogic.CalcMS();
    // For example, 500 ms at MS 5 and speed 1 gives 100 ticks. In slow motion at MS 10 and speed
    // 0.5 it is still 100 ticks, so the animation takes twice as long in real time.
    return ms / FixedRateLogic.MS / CurrentSpeed;
}

void TGame::DebugReset() {
    FixedRateLogic.maximum = 0;
    LogicTime.Init();
    DrawTime.Init();
    CodeTime.Init();
    FPS.Init();
}

void TGame::DebugPrint() {
    if (Debug != 1) return;
    auto& d = Gfx();
    // 29 lines with GraphicPlacement on and 27 otherwise; the two GP lines at the end are only
    // shown in that mode. The backing panel is 12 pixels per line plus 10.
    int lines = GraphicPlacement == 1 ? 29 : 27;
    if (DebugPanel > 0) {
        d.SetBlend(platform::Blend::Alpha);
        d.SetColor(0, 0, 0);
        d.SetAlpha(DebugPanel);
        d.DrawRect(static_cast<float>(DebugDisplayX - 5), static_cast<float>(DebugDisplayY - 5), 350.0f,
                   static_cast<float>(lines * 12 + 10));
        d.SetColor(255, 255, 255);
        d.SetAlpha(1.0f);
    }
    platform::ImageFont::SetCurrent(nullptr); // the default font
    // FPS is only counted here, so its figures cover only frames drawn while the debug panel is
    // shown.
    FPS.Calc();
    auto onOff = [](int v) { return v ? std::string("on") : std::string("off"); };
    std::uint64_t total = 0, avail = 0;
    auto& sys = platform::Services().system();
    std::string winMem = "Win Mem ";
    // If memory status is unavailable, the line shows just its label. The load is the used share
    // of the total, e.g. 3 GB used of 4 GB shows 75%.
    if (sys.MemoryStatus(total, avail)) {
        std::uint64_t used = total - avail;
        winMem += std::to_string(used / 1024 / 1024) + "MB Used/" + std::to_string(total / 1024 / 1024) +
                  "MB Total = " + std::to_string(static_cast<int>(100.0 * used / total)) + "% Load";
    }
    std::string lineText[] = {
        LogicTime.GetDisplay(),
        DrawTime.GetDisplay(),
        FPS.GetDisplay(),
        "Desk Hz " + std::to_string(DesktopRefreshRate),
        "Game Hz " + std::to_string(GameRefreshRate),
        FixedRateLogic.GetDisplay(),
        "Flip    " + std::to_string(FlipSync),
        "Fast    " + std::to_string(Fast),
        "Slow    " + std::to_string(SlowMotion),
        "VSync   " + std::to_string(VSync),
        "Timing  " + std::to_string(NoTiming == 0 ? 1 : 0),
        Driver == 0 ? "Gfx Drv DirectX " + DirectXVersion : std::string("Gfx Drv OpenGL"),
        "Snd Drv " + SoundDriver,
        "Os Ver  " + OSVersion,
        "GC Mem  " + std::to_string(sys.ProcessMemory()),
        winMem,
        "M. Vol. " + std::to_string(MusicVolume) + " (" + onOff(Music) + ")",
        "S. Vol. " + std::to_string(SoundVolume) + " (" + onOff(Sound) + ")",
        "Sp. Vol." + std::to_string(SpeechVolume) + " (" + onOff(Speech) + ")",
        "Mouse X " + std::to_string(Mouse->x),
        "Mouse Y " + std::to_string(Mouse->y),
        "Screen  " + (CurrentTScreen ? CurrentTScreen->name : std::string()),
        "Handle  " + std::to_string(WindowHandle),
        "Debug1  " + std::to_string(Debug1),
        "Debug2  " + std::to_string(Debug2),
        "Debug3  " + std::to_string(Debug3),
        "Debug4  " + std::to_string(Debug4),
        "GP X    " + std::to_string(gpX),
        "GP Y    " + std::to_string(gpY),
    };
    // The line count matches the panel height above, so the text fits the panel drawn behind it.
    int count = GraphicPlacement == 1 ? 29 : 27;
    TTextCursor cursor;
    cursor.Init(DebugDisplayX, DebugDisplayY, 12);
    if (DebugShadow == 1) {
        cursor.Shadow = 1;
        SetTextShadow(1.0f, 1.0f, 1.0f);
    }
    for (int i = 0; i < count; i++)
        cursor.OutputNL(lineText[i]);
}

// ---------------------------------------------------------------------------------------------------------
// Window, focus and close requests

int TGame::GameTerminated() {
    // Returns 1 with no close request pending. The event is cleared at once, so each request is
    // handled a single time.
    if (TerminatedEvent == 0) return 1;
    TerminatedEvent = 0;
    // A user function returning nonzero vetoes the close and the program goes on.
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
    InstantExit = 1;
    // The profile is saved only when there is one and the current screen allows saving on exit;
    // then -1 signals the close.
    if (CurrentProfile && CurrentTScreen && CurrentTScreen->SaveProfileOnExit()) SaveCurrentProfile();
    return -1;
}

int TGame::CheckWindow() {
    if (GameTerminated() == -1) return -1;
    // On the first frame after focus is lost, the game is paused if configured; otherwise music
    // and speech are muted and priority lowered directly, with the same steps as Pause.
    if (SuspendedEvent == 1 && Suspended == 0) {
        if (PauseOnLossOfFocus == 1 && Paused == 0) {
            Paused = 1;
            Pause();
        }
        if (Paused == 0) {
            PausedMusicState = Music;
            PausedSpeechState = Speech;
            if (Music == 1) MusicOff();
            if (Speech == 1) SpeechOff();
            SetNormalPriority();
        }
        Suspended = 1;
    } else if (SuspendedEvent == 0 && Suspended == 1) {
        if (Paused == 0) {
            if (PausedMusicState == 1) MusicOn();
            if (PausedSpeechState == 1) SpeechOn();
            SetPriority();
        }
        FixedRateLogic.Init();
        Suspended = 0;
        FlushKeysAndMouse();
    }
    if (Suspended == 0 && Paused == 0) {
        // While running, a non-looped music channel or a speech channel that has stopped playing
        // is flagged as stopped.
        if (Music == 1 && MusicLooped == 0 && !(MusicChannel && MusicChannel->Playing())) MusicStopped = 1;
        if (Speech == 1 && !(SpeechChannel && SpeechChannel->Playing())) SpeechStopped = 1;
        MusicFadeInManage();
    }
    // A short sleep per check keeps a background game from spinning the processor.
    if (Suspended == 1) platform::Services().clock().Sleep(1);
    return 1;
}

void TGame::Pause() {
    // The states are recorded before muting so UnPause turns back on only what was on.
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    if (Music == 1) MusicOff();
    if (Speech == 1) SpeechOff();
    SetNormalPriority();
}

void TGame::UnPause() {
    if (PausedMusicState == 1) MusicOn();
    if (PausedSpeechState == 1) SpeechOn();
    SetPriority();
    // Timing restarts so the paused time is not turned into a burst of logic ticks.
    FixedRateLogic.Init();
}

void TGame::ShowPaused() {
    // Draws nothing unless paused or suspended and a pause sprite exists.
    if (!(Paused || Suspended) || !SpritePaused) return;
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    if (DimWhenPaused == 1) {
        d.SetColor(0, 0, 0);
        d.SetAlpha(0.5f);
        d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    }
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
    SpritePaused->Draw();
}

void TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0, 0);
    SpritePaused->Centre();
}

// ---------------------------------------------------------------------------------------------------------
// Keys

void TGame::HandleEscape() {
    // A running fade is finished first. An aborted fade-in is told not to jump to full brightness.
    if (GameFade->Active) {
        if (GameFade->Out == 0) {
            GameFade->FadeInAborted = 1;
            GameFade->SetToFullOnAbort = 0;
        }
        GameFade->Finish();
    } else if (Paused == 1) {
        Paused = 0;
        UnPause();
        FlushKeysAndMouse();
    } else if (IgnoreEscapeKey == 0) {
        EscapeSoundPlay();
        // The current screen chooses the escape destination and may give a fade length; 0 means
        // DefaultFadeLength.
        int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
        if (length == 0) length = DefaultFadeLength;
        if (FadeMusic == 1) {
            GameFade->Init(static_cast<float>(length), 1, MusicChannel, 1, 0);
        } else {
            // With FadeMusic off, this one fade leaves the music alone. Setting it back to 1 means
            // later fades fade the music again.
            GameFade->Init(static_cast<float>(length), 1, nullptr, 1, 0);
            FadeMusic = 1;
        }
    } else {
        // When escape is ignored here, the key is put back so the current screen can read it.
        KeyUnread(27);
    }
}

int TGame::ReadKeys() {
    if (CheckWindow() == -1) {
        // A paused game or one in the background (or just going there) runs no fade: the request would
        // wait until the player came back. It ends the program at once instead (InstantExit stays set).
        if (FadeOnExit == 1 && Paused == 0 && Suspended == 0 && SuspendedEvent == 0) {
            InstantExit = 0;
            // A close request must not be lost to a fade that is already running (a screen's fade-in
            // would otherwise swallow it): that fade ends at once and the exit fade starts.
            if (GameFade->Active) GameFade->Finish();
            GameFade->Init(static_cast<float>(DefaultFadeLength), 1, MusicChannel, 1, 0);
            DestinationTScreen = ExitScreen;
        } else {
            return -1;
        }
    }
    // Read before the keys can be blocked, so that a chord made while a text field has the keyboard does
    // not act later.
    const bool altEnter = AltEnterHit() != 0;
    // Blocked keys still allow the close handling and the Alt+Enter read above; 0 tells the caller
    // nothing else was read.
    if (BlockKeys == 1) return 0;

    if (IgnorePauseKey == 0) {
        bool toggle = KeyHit(PauseKey) != 0;
        // While paused, a hit of mouse button 1 also unpauses.
        if (!toggle && Paused == 1 && Mouse->GetMh(1) != 0) toggle = true;
        if (toggle) {
            Paused = Paused ? 0 : 1;
            if (Paused)
                Pause();
            else
                UnPause();
            FlushKeysAndMouse();
        }
    }

    if (KeyHit(27)) HandleEscape();

    if (altEnter) {
        ToggleFullScreen();
        FlushKeys();
    }

    if (IgnoreFrameworkKeys == 0) {
        if (KeyHit(VolumeDownKey)) {
            SoundChangeVolume(-10);
            MusicChangeVolume(-10);
            SpeechChangeVolume(-10);
            FlushKeys();
        }
        if (KeyHit(VolumeUpKey)) {
            SoundChangeVolume(10);
            MusicChangeVolume(10);
            SpeechChangeVolume(10);
            FlushKeys();
        }
        // QuitKey held together with key code 162 or 163 ends the program at once, saving the
        // profile when the current screen allows it.
        if (KeyDown(QuitKey) && (KeyDown(162) || KeyDown(163))) {
            InstantExit = 1;
            if (CurrentProfile && CurrentTScreen && CurrentTScreen->SaveProfileOnExit()) SaveCurrentProfile();
        }
        if (KeyHit(FullScreenKey)) {
            ToggleFullScreen();
            FlushKeys();
        }
        if (KeyHit(BossKey)) {
            Gfx().Minimise();
            Gfx().Present(-1);
            FlushKeys();
        }
        if (KeyHit(MusicKey)) {
            ToggleMusic();
            FlushKeys();
        }
        if (KeyHit(SoundKey)) {
            ToggleSound();
            FlushKeys();
        }
        if (Debug == 1 && KeyHit(FastKey)) {
            // Fast mode and slow motion exclude each other: turning one on turns the other off.
            if (Fast == 0) {
                FastOn();
                SlowMotionOff();
            } else {
                FastOff();
            }
            FlushKeys();
        }
        if (Debug == 1 && KeyHit(SlowMotionKey)) {
            if (SlowMotion == 0) {
                SlowMotionOn();
                FastOff();
            } else {
                SlowMotionOff();
            }
            FlushKeys();
        }
        if (KeyHit(ScreenshotKey)) {
            SaveScreenshot();
            FlushKeys();
            // Saving a screenshot stalls the frame, so timing is restarted.
            FixedRateLogic.Init();
        }
        if (Debug == 1 && KeyHit(FlipSyncKey)) {
            // Cycles FlipSync through -1, 0 and 1.
            FlipSync++;
            if (FlipSync == 2) FlipSync = -1;
            FlushKeys();
        }
        if (Debug == 1 && KeyHit(NoTimingKey)) {
            NoTiming = NoTiming ? 0 : 1;
            FlushKeys();
        }
        if (KeyHit(VSyncKey)) {
            ToggleVSync();
            FlushKeys();
        }
        if (KeyHit(DriverKey)) {
            SetDriver(Driver ? 0 : 1);
            FlushKeys();
        }
        if (KeyHit(SoundDriverKey)) {
            const std::string next = NextSoundDriver(SoundDriver);
            // An unknown driver name gives an empty result, and the driver is left unchanged.
            if (!next.empty()) ChangeSoundDriver(next, 1);
            FlushKeys();
        }
    }

    if (IgnoreDebugKey == 0 && KeyHit(DebugKey)) {
        Debug = Debug ? 0 : 1;
        if (Debug == 1) {
            DebugReset();
            LogicTime.Start();
        }
        FlushKeys();
    }

    if (GraphicPlacement == 1) {
        // These four key codes move gpX and gpY by one step per hit.
        if (KeyHit(37)) gpX--;
        if (KeyHit(39)) gpX++;
        if (KeyHit(38)) gpY--;
        if (KeyHit(40)) gpY++;
    }

    // Screen keys are not read while paused or in the background.
    if (Paused == 0 && Suspended == 0 && CurrentTScreen) CurrentTScreen->SpecificKeys();
    return 1;
}

std::string TGame::NextSoundDriver(const std::string& driver) {
    // Cycles FreeAudio, DirectSound, OpenAL; "None" restarts the cycle at FreeAudio and any other
    // name gives "".
    if (driver == "FreeAudio") return "DirectSound";
    if (driver == "DirectSound") return "OpenAL Generic Software";
    if (driver == "OpenAL Generic Software" || driver == "None") return "FreeAudio";
    return "";
}

void TGame::SaveScreenshot() {
    ::SaveScreenshot(UseCorrectPath == 1 ? SubPath : std::string());
}

// ---------------------------------------------------------------------------------------------------------
// Main loop

int TGame::Fading() {
    return GameFade->Active;
}

int TGame::MainLogicLoop() {
    // Calc decides how many ticks this frame owes before any logic runs.
    FixedRateLogic.Calc();
    // Streamed music is refilled once per frame.
    platform::Services().audio().Pump();
    // NoTiming replaces the measured ticks with a fixed count.
    if (NoTiming == 1) FixedRateLogic.NumTicks = NoTimingTicks;
    LogicTime.Start();
    double ticks = FixedRateLogic.NumTicks;
    // Whole ticks run with delta 1 and the remainder as one part tick. For example, 2.4 gives two
    // calls at 1 and one at 0.4, so TicksRun grows by 3 and TicksCredited by 2.4.
    int whole = static_cast<int>(std::floor(ticks));
    for (int i = 1; i <= whole; i++) {
        FixedRateLogic.SetDelta(1.0f);
        // -1 from any tick stops the frame's logic and is passed up to end the program.
        if (LogicWrapper() == -1) return -1;
    }
    double r = std::fmod(ticks, 1.0);
    if (r > 0) {
        FixedRateLogic.SetDelta(static_cast<float>(r));
        if (LogicWrapper() == -1) return -1;
    }
    LogicTime.Calc();
    return 1;
}

int TGame::LogicWrapper() {
    TicksRun++;
    // LogicDelta holds the delta SetDelta stored just before this call.
    TicksCredited += LogicDelta;
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit == 1) return -1;
    // Paused or suspended ticks poll input but leave the fade and the screen still.
    if (Paused == 1 || Suspended == 1) return 0;
    GameFade->Manage();
    // During a fade, screen logic runs only when the fade allows animation.
    if (!GameFade->Active || GameFade->AllowAnim == 1) {
        ScreenChange();
        // ScreenChange has just chosen the exit; the -1 comes from the InstantExit check at the
        // start of the next tick.
        if (InstantExit == 1) return 1;
        // Once the program is on its way out (a close request, the exit chosen) it stays so: a screen
        // that leaves on its own while the exit fade runs (the level complete screen, settled by the
        // request, goes on to its next round) must not turn the program's end into a screen change.
        const bool leaving = DestinationTScreen == ExitScreen && GameFade->Active && GameFade->Out == 1;
        if (CurrentTScreen) CurrentTScreen->Logic();
        if (leaving && (DestinationTScreen != ExitScreen || !GameFade->Active || GameFade->Out == 0)) {
            DestinationTScreen = ExitScreen;
            if (!GameFade->Active || GameFade->Out == 0)
                GameFade->Init(static_cast<float>(DefaultFadeLength), 1, MusicChannel, 1, 0);
        }
    }
    return 1;
}

void TGame::DoPeekEvent() {
    auto& in = platform::Services().input();
    platform::Event e;
    using T = platform::Event::Type;
    // Key state is prepared before the queue is drained, so this frame's key presses are counted
    // fresh.
    KeyPumpBegin();
    // Every queued event is handled, not just one, so input never lags behind by frames.
    while (in.Poll(e)) {
        switch (e.type) {
        case T::MouseMove:
            Mouse->CountMove(e.x, e.y);
            Mouse->x = e.x;
            Mouse->y = e.y;
            break;
        case T::MouseDown:
            Mouse->Uses++;
            // Hits are cleared before the press is counted, so only the latest press counts as
            // this tick's hit.
            Mouse->ClearMouseHit();
            if (e.data == 1) {
                Mouse->b1 = 1;
                Mouse->h1++;
            } else if (e.data == 2) {
                Mouse->b2 = 1;
                Mouse->h2++;
            } else if (e.data == 3) {
                Mouse->b3 = 1;
                Mouse->h3++;
            }
            Mouse->CalcButtonTotals();
            break;
        case T::MouseUp:
            if (e.data == 1) Mouse->b1 = 0;
            if (e.data == 2) Mouse->b2 = 0;
            if (e.data == 3) Mouse->b3 = 0;
            Mouse->CalcButtonTotals();
            break;
        case T::MouseWheel:
            Mouse->z += e.data;
            break;
        case T::KeyDown:
            KeyPressed(e.data);
            break;
        case T::KeyUp:
            KeyReleased(e.data);
            break;
        case T::KeyChar:
            CharTyped(e.data);
            break;
        case T::Terminate:
            TerminatedEvent = 1;
            break;
        case T::Suspend:
            SuspendedEvent = 1;
            AltLetGo();
            break;
        case T::Resume:
            SuspendedEvent = 0;
            break;
        }
    }
    // A window back in the foreground while still flagged as suspended has SuspendedEvent cleared,
    // so the next CheckWindow runs the resume steps.
    if (Suspended == 1 && SuspendedEvent == 1 && WindowHandle != 0 && platform::Services().Foreground())
        SuspendedEvent = 0;
}

void TGame::ScreenDraw() {
    DrawTime.Start();
    // NoDraw skips drawing and presenting for exactly one frame and then clears itself.
    if (NoDraw == 1) {
        NoDraw = 0;
        return;
    }
    // Every frame starts from the plain drawing state (white, opaque, alpha blending, unscaled, unturned):
    // a piece of drawing that left its colour behind can spoil the rest of its own frame, not the frames
    // after it.
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(255, 255, 255);
    d.SetAlpha(1.0f);
    d.SetScale(1, 1);
    d.SetRotation(0);
    if (CurrentTScreen) CurrentTScreen->Draw();
    // The pause sprite goes under the fade when no fade runs, and on top of the fade when one
    // does, so it stays visible.
    if (!GameFade->Active) ShowPaused();
    // With FadeMouse on, the pointer is drawn before the fade and fades with the screen; otherwise
    // it is drawn last, on top.
    if (FadeMouse == 1) Mouse->Draw();
    GameFade->Draw();
    if (GameFade->Active) ShowPaused();
    DrawNotice();
    if (FadeMouse == 0) Mouse->Draw();
    DrawTime.Calc();
    DebugPrint();
    PostDraw();
}

void TGame::PostDraw() {
    // FlipSync is passed straight to Present, which decides whether to wait for the display.
    Gfx().Present(FlipSync);
    // Nobody watches a window in the background closely: ten pictures a second keep it current
    // without using the processor.
    auto& clock = platform::Services().clock();
    // In the background, frames are spaced at least 100 ms apart. A manually driven clock is never
    // slept on.
    if (Suspended == 1 && !clock.IsManual()) {
        double wait = lastBackgroundFrame_ + 100.0 - clock.Millis();
        if (wait > 0) clock.Sleep(wait);
        lastBackgroundFrame_ = clock.Millis();
    }
}

void TGame::MoveBar() {
    if (!LoadingScreen) return;
    LoadingScreen->Progress();
    // A picture is drawn and shown at most once per display refresh: the display could not show more,
    // and drawing the whole screen for every item would cost more than the loading itself. The first
    // step and the full bar are always shown. Shown at once, without waiting for the refresh: the
    // loading is not held to one item per refresh.
    const double now = platform::Services().clock().Millis();
    // (Half a millisecond spare, so that a clock stepped by exactly one refresh always shows the step.)
    const double refresh = 1000.0 / (GameRefreshRate > 0 ? GameRefreshRate : 60) - 0.5;
    // A negative barShownAt_ means no picture yet, so the first step always shows.
    if (LoadingScreen->Finished == 0 && barShownAt_ >= 0 && now - barShownAt_ < refresh) return;
    LoadingScreen->Draw();
    Gfx().Present(0);
    barShownAt_ = now;
}

void TGame::ScreenChange() {
    // Acts only once a fade-out has completed; a fade-in or an unfinished fade leaves the screens
    // as they are.
    if (!GameFade->GetDone() || GameFade->Out == 0) return;
    // A screen with StopKill set is left alive when the program moves on.
    if (CurrentTScreen && CurrentTScreen->StopKill == 0) CurrentTScreen->Kill();
    if (!DestinationTScreen)
        ReportError("Screen '" + (CurrentTScreen ? CurrentTScreen->name : std::string()) +
                        "' does not have a destination screen set!",
                    1);
    LastTScreen = CurrentTScreen;
    // Reaching ExitScreen ends the loop instead of starting a screen; it is never PreStarted.
    if (DestinationTScreen == ExitScreen) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen;
    } else {
        DestinationTScreen->PreStart();
        DebugLog("Screen '" + DestinationTScreen->name + "' started");
    }
    // Input from the old screen is flushed so it does not act on the new one.
    FlushKeysAndMouse();
}

void TGame::Kill() {
    // Each channel is stopped before its reference is dropped, so no sound keeps playing after the
    // release.
    for (Channel* c : {&MusicChannel, &SpeechChannel, &EscapeChannel}) {
        if (*c) (*c)->Stop();
        c->reset();
    }
    ChannelsKill();
}
