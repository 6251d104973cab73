/*
 * Builds the platform services from options and keeps the one platform the program has installed.
 * Create sets SDL hints and the window class before video starts, and it refuses unless it is
 * headless or finds an X11 or Wayland display. It then makes the clock first, because display and
 * audio take it, makes the display before input, and makes audio last. InstallServices stores a
 * raw pointer that Services hands out, and the destructor clears that pointer if it belongs to
 * this platform.
 */
#include "platform/Platform.h"

#include "platform/LinuxSystem.h"
#include "platform/OpenALAudioDevice.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlInput.h"
#include "platform/SilentAudioDevice.h"
#include "platform/SystemClock.h"
#include "platform/TestClock.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {
// Not owned: the caller keeps the platform alive while it is installed.
Platform* installed = nullptr;

std::unique_ptr<AudioDevice> CreateAudio(const PlatformOptions& options, Clock& clock) {
    std::string choice = options.audio;
    if (choice.empty()) {
        const char* env = std::getenv("DUSTRUNNER_AUDIO");
        // The choice comes from options.audio, then DUSTRUNNER_AUDIO, then silent when headless
        // and OpenAL otherwise. Any other name, or OpenAL failing to open, gives the silent device
        // driven by the clock.
        choice = env ? env : (options.headless ? "silent" : "openal");
    }
    if (choice == "openal") {
        if (auto device = OpenALAudioDevice::Open()) return device;
    }
    return std::make_unique<SilentAudioDevice>(clock);
}
} // namespace

std::unique_ptr<Platform> Platform::Create(const PlatformOptions& options, std::string* error) {
    // Close signals are the program's own business (CloseSignals), not turned into SDL's quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Present the software frame directly, not through an OpenGL emulation of the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // SDL reads the window class from its environment when video starts.
    if (!options.windowClass.empty() && !SDL_WasInit(SDL_INIT_VIDEO)) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 1);
    }
    const char* noDisplay =
        "No display available: no X11 or Wayland session found (set DUSTRUNNER_HEADLESS=1 to "
        "run without one).";
    // Checked before SDL starts, so a missing session gives the plain message without SDL's error.
    if (!options.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (error) *error = noDisplay;
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string(noDisplay) + " " + SDL_GetError();
        return nullptr;
    }
    if (!options.headless) {
        // A console framebuffer or an offscreen driver is no place for a window the player can see.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // Video came up on some other driver, so it is shut down again before failing.
        if (driver != "x11" && driver != "wayland") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            if (error) *error = noDisplay;
            return nullptr;
        }
    }
    std::unique_ptr<Platform> p(new Platform());
    p->headless_ = options.headless;
    // A headless platform uses the manual TestClock unless realClock is set; testClock_ is a
    // non-owning pointer to it.
    if (options.headless && !options.realClock) {
        auto tc = std::make_unique<TestClock>();
        p->testClock_ = tc.get();
        p->clock_ = std::move(tc);
    } else {
        p->clock_ = std::make_unique<SystemClock>();
    }
    p->display_ = std::make_unique<SdlDisplay>(*p->clock_, options.headless);
    p->input_ = std::make_unique<SdlInput>(*p->display_);
    p->system_ = std::make_unique<LinuxSystem>(options.headless, options.dataHome, options.programName);
    p->audio_ = CreateAudio(options, *p->clock_);
    return p;
}

// Audio, input and display end in that order, so input goes before the display it was built on,
// and all three go before the system and clock members.
Platform::~Platform() {
    if (installed == this) installed = nullptr;
    audio_.reset();
    input_.reset();
    display_.reset();
}

Display& Platform::display() {
    // An override set by OverrideDisplay takes precedence; sdlDisplay still returns the platform's
    // own display.
    if (override_) return *override_;
    return *display_;
}

bool Platform::Foreground() {
    // Headless has no real window, so the input's last focus event decides.
    return headless_ ? input_->Focused() : display_->IsForeground();
}

Platform& Services() {
    // Throws std::logic_error when nothing is installed, instead of dereferencing null.
    if (!installed) throw std::logic_error("platform services used before start-up");
    return *installed;
}

bool HasServices() {
    return installed != nullptr;
}

void InstallServices(Platform* p) {
    installed = p;
}

bool HeadlessRequested() {
    const char* h = std::getenv("DUSTRUNNER_HEADLESS");
    // Only the exact value "1" counts.
    return h && std::strcmp(h, "1") == 0;
}

} // namespace platform
