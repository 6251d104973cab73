// Prints what 1200 light-blended particles (the largest firework show) cost per frame on the software
// renderer: managing them for one frame's worth of logic ticks, and drawing them.
#include "SceneTimes.h"
#include "app/GameEntry.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "gfx/TParticleList.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A 24-pixel spark: white, fading out towards its edge.
std::shared_ptr<TGameImage> Spark() {
    // Alpha falls off linearly with distance from the centre: d is the distance of the pixel's
    // centre over the 12-pixel radius. Pixel (0, 11) has d about 0.96 and alpha about 10, and the
    // corners, past the radius, are clamped to 0.
    const int n = 24;
    platform::Pixmap p(n, n);
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            double d = std::hypot(x - n / 2.0 + 0.5, y - n / 2.0 + 0.5) / (n / 2.0);
            auto* px = p.At(x, y);
            px[0] = 255;
            px[1] = 220;
            px[2] = 150;
            px[3] = static_cast<std::uint8_t>(255 * std::clamp(1.0 - d, 0.0, 1.0));
        }
    auto img = std::make_shared<TGameImage>();
    img->image = platform::Image::FromPixmap(std::move(p), n, n, 0, 1, -1);
    img->GetSize();
    img->MidHandle(1);
    return img;
}

// Every particle of a burst starts at one random point and flies out at a random angle over a full
// turn with speed 0.2 to 1.5, giving velocity (v cos a, v sin a).
void Burst(TParticleList& list, const std::shared_ptr<TGameImage>& img, int count, bool turning) {
    auto& rng = platform::Rng();
    float cx = static_cast<float>(rng.Int(150, 650)), cy = static_cast<float>(rng.Int(100, 400));
    for (int i = 0; i < count; i++) {
        double a = rng.Real(0, 6.2831853), v = rng.Real(0.2, 1.5);
        auto p = list.AddNew(
            cx, cy, img, static_cast<float>(std::cos(a) * v), static_cast<float>(std::sin(a) * v), 0.004f,
            static_cast<float>(rng.Int(800, 1600)), 1, rng.Int(0, 1) ? 1 : -1,
            static_cast<float>(rng.Real(0.5, 3)), static_cast<float>(rng.Real(0.4, 1.2)), 0, 0, 0);
        // Without turning, rotation is switched off on each particle after it is added.
        if (!turning) p->DoRotate = 0;
    }
}

// Keeps about 1200 particles alive in bursts and measures one frame's logic ticks and drawing.
void Measure(platform::Display& d, const std::shared_ptr<TGameImage>& img, int frames, bool turning) {
    const int target = 1200;
    TParticleList list;
    const double ticksPerFrame = 200.0 / 60.0;
    double manageMs = 0, drawMs = 0;
    long drawn = 0;
    SceneTimes scene;
    for (int f = 0; f < frames; f++) {
        // Tops the list up to 1200 in bursts of at most 150: with 1130 alive, one burst of 70 is
        // added.
        while (static_cast<int>(list.Count()) < target)
            Burst(list, img, std::min(150, target - static_cast<int>(list.Count())), turning);
        double t0 = NowMs();
        double owed = ticksPerFrame;
        // Logic runs at 200 ticks a second, so 3.33 ticks are owed each frame: Manage runs four
        // times, with deltas 1, 1, 1 and about 0.33.
        while (owed > 0) {
            LogicDelta = static_cast<float>(std::min(1.0, owed));
            list.Manage();
            owed -= 1.0;
        }
        double t1 = NowMs();
        d.SetClsColor(0, 0, 0);
        d.Cls();
        // Counted before Draw, so the average reports the particles alive when drawing started.
        drawn += static_cast<long>(list.Count());
        list.Draw();
        d.Present(0);
        double t2 = NowMs();
        // Managing and drawing are summed apart, and the scene keeps each frame's whole time for
        // its median and worst.
        manageMs += t1 - t0;
        drawMs += t2 - t1;
        scene.Add(t2 - t0);
    }
    std::printf("particles-bench: %d frames, %.0f light-blended particles per frame, %s\n", frames,
                static_cast<double>(drawn) / frames, turning ? "turning" : "not turning");
    std::printf("  manage (%.2f ticks a frame): %.3f ms per frame\n", ticksPerFrame, manageMs / frames);
    std::printf("  draw and present (clear included): %.3f ms per frame\n", drawMs / frames);
    std::printf("  total:                       %.3f ms per frame (target below 4 ms)\n",
                (manageMs + drawMs) / frames);
    scene.Print(turning ? "particles-turned" : "particles-unturned");
}

} // namespace

int main(int argc, char** argv) {
    // At least one frame, so the per-frame averages never divide by zero.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    char tmpl[] = "/tmp/dustrunner-pbench-XXXXXX";
    std::string home = mkdtemp(tmpl);
    platform::PlatformOptions o;
    o.headless = true;
    o.realClock = true;
    o.dataHome = home;
    auto plat = platform::Platform::Create(o);
    if (!plat) return 1;
    platform::InstallServices(plat.get());
    {
        TGame game;
        Game = &game;
        game.FullScreen = 0;
        game.SetSubPathWrapper(kSharedSubPath);
        game.Init(0);
        game.GraphicsCreate();
        auto img = Spark();
        Measure(plat->display(), img, frames, true);
        // Turning sprites cost the software renderer most; the same show without turning, for comparison.
        Measure(plat->display(), img, frames, false);
        Game = nullptr;
    }
    platform::InstallServices(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}
