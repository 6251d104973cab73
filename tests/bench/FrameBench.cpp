// Prints what the main loop costs: CPU while the window is in the background, CPU of a static screen at
// 60 frames per second on the software renderer, and the cost of one logic tick.
#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "app/TStartScreen.h"
#include "gfx/TGameFade.h"
#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

// CPU time of the whole process from the POSIX per-process clock, in seconds.
double CpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// A steady clock, so the wall interval is not disturbed if the system time changes.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs whole frames for `seconds` and returns the share of one core used, in percent.
double CorePercent(double seconds) {
    double cpu0 = CpuSeconds(), wall0 = WallSeconds();
    while (WallSeconds() - wall0 < seconds) {
        if (Game->MainLogicLoop() == -1) break;
        Game->ScreenDraw();
    }
    // CPU over wall time: 0.5 s of CPU in 5 s of wall time gives 10 %. Both are read at the actual
    // end, so a loop that stops early on -1 still gives a true ratio.
    return 100.0 * (CpuSeconds() - cpu0) / (WallSeconds() - wall0);
}

} // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    // mkdtemp fills in the XXXXXX in place, so the template must be a writable array.
    char tmpl[] = "/tmp/dustrunner-bench-XXXXXX";
    std::string home = mkdtemp(tmpl);
    platform::PlatformOptions o;
    o.headless = true;
    o.realClock = true;
    o.dataHome = home;
    auto p = platform::Platform::Create(o);
    if (!p) return 1;
    platform::InstallServices(p.get());
    TGame game;
    Game = &game;
    game.FullScreen = 0;
    game.SetSubPathWrapper(kSharedSubPath);
    game.Init(0);
    game.GraphicsCreate();
    auto screen = std::make_shared<TStartScreen>();
    screen->Load();
    screen->Start();
    game.FixedRateLogic.Init();

    double staticScreen = CorePercent(seconds);
    std::printf("static screen, 60 fps, software renderer: %5.1f %% of one core (target <= 10 %%)\n",
                staticScreen);

    platform::Event lost;
    lost.type = platform::Event::Type::Suspend;
    // A Suspend event puts the game in the background for the next measurement; the Presents count
    // before and after gives its frame rate.
    p->input().Inject(lost);
    long frames0 = p->display().Presents();
    double background = CorePercent(seconds);
    std::printf(
        "in the background:                         %5.1f %% of one core (target <= 2 %%), %.0f frames/s\n",
        background, (p->display().Presents() - frames0) / seconds);

    const int ticks = 200000;
    // Both suspend flags are cleared so the ticks below run as they do in the foreground.
    game.Suspended = 0;
    game.SuspendedEvent = 0;
    double t0 = WallSeconds();
    for (int i = 0; i < ticks; i++)
        game.LogicWrapper();
    // Seconds per tick times 1e6, in microseconds.
    double perTick = (WallSeconds() - t0) / ticks * 1e6;
    std::printf("one logic tick:                            %5.2f us (target far below 1000 us)\n", perTick);

    // The global game pointer is cleared before the services are removed and the temporary home
    // deleted.
    Game = nullptr;
    platform::InstallServices(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}
