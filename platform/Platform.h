#pragma once

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/System.h"

#include <memory>
#include <string>

namespace platform {

class SdlDisplay;
class TestClock;

struct PlatformOptions {
    // No window system and no sound card needed: SDL's offscreen video driver, the software renderer
    // and a clock that moves only when told to.
    bool headless = false;
    // Headless, but on the real clock with real frame pacing (benchmarks).
    bool realClock = false;
    // Replaces the per-user data folder root (empty: $XDG_DATA_HOME or ~/.local/share).
    std::string dataHome;
    // Stands in for the program file's name (the harness runs as the game would: same settings file name).
    std::string programName;
    // The class of the game's window (X11 WM_CLASS, the Wayland application id); the desktop matches it
    // with the launcher of the same name to group the window under the launcher's icon. Empty: SDL's own
    // (the program file's name).
    std::string windowClass;

    // A headless platform whose per-user data folder is `home` (tests).
    static PlatformOptions Headless(std::string home) {
        PlatformOptions o;
        o.headless = true;
        o.dataHome = std::move(home);
        return o;
    }
    // Sound output: "openal", "silent", or empty for the default (headless: silent unless
    // DUSTRUNNER_AUDIO=openal; otherwise OpenAL, silent when no device opens).
    std::string audio;
};

// Everything the game reaches its machine through.
class Platform {
public:
    // Returns nullptr and sets *error when no display can be opened at all.
    static std::unique_ptr<Platform> Create(const PlatformOptions& options, std::string* error = nullptr);
    ~Platform();

    Clock& clock() { return *clock_; }
    Display& display();
    Input& input() { return *input_; }
    System& system() { return *system_; }
    AudioDevice& audio() { return *audio_; }
    bool Headless() const { return headless_; }
    // Whether the game's window is the system's foreground window (headless: as the last focus event said).
    bool Foreground();
    // The manual clock of a headless platform (nullptr otherwise).
    TestClock* testClock() { return testClock_; }
    SdlDisplay& sdlDisplay() { return *display_; }
    // Sends everything drawn to another display (tests record the drawing calls); nullptr restores the
    // platform's own.
    void OverrideDisplay(Display* d) { override_ = d; }

private:
    Platform() = default;
    bool headless_ = false;
    std::unique_ptr<Clock> clock_;
    TestClock* testClock_ = nullptr;
    std::unique_ptr<SdlDisplay> display_;
    Display* override_ = nullptr;
    std::unique_ptr<Input> input_;
    std::unique_ptr<System> system_;
    std::unique_ptr<AudioDevice> audio_;
};

// The platform the program runs on; installed once at start-up (or by a test).
Platform& Services();
bool HasServices();
void InstallServices(Platform* p);

// True when DUSTRUNNER_HEADLESS=1 is set in the environment.
bool HeadlessRequested();

} // namespace platform
