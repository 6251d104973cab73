// Prints the worst frame stall while a music track is loaded and started and streamed for a while, and
// the processor time taken by 16 effects playing at once. Uses OpenAL Soft (its null output unless a
// device is available through DUSTRUNNER_BENCH_DEVICE=1), or the silent device when OpenAL cannot open.
#include "AudioFixture.h"

#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "platform/AudioChannel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}
} // namespace

int main() {
    if (!std::getenv("DUSTRUNNER_BENCH_DEVICE")) setenv("ALSOFT_DRIVERS", "null", 1);
    AudioWorld w("openal");
    auto& g = *w.game;
    std::printf("audio device: %s\n", w.platform->audio().Kind().c_str());

    std::printf("encoding a 3 minute track...\n");
    const std::string track = w.MusicOgg("track", 180000);

    auto t = Clock::now();
    g.MusicLoad(track, 1);
    const double load = MsSince(t);
    t = Clock::now();
    g.MusicPlay(1);
    const double play = MsSince(t);
    double worstPump = 0;
    for (int frame = 0; frame < 600; frame++) { // ten seconds of frames at 60 per second
        t = Clock::now();
        w.platform->audio().Pump();
        worstPump = std::max(worstPump, MsSince(t));
    }
    std::printf("MusicLoad: %.2f ms, MusicPlay: %.2f ms, worst per-frame refill: %.2f ms (target: under 5)\n",
                load, play, worstPump);

    auto shot = TGameSound::Create(w.Wav("shot", 10000, 2), 0);
    for (int i = 0; i < 16; i++)
        g.Channels->PlayGameSound(shot, nullptr, 1.0f, (i - 8) / 8.0f);
    std::printf("pool channels playing: %d\n", g.Channels->CountPlaying());
    const double cpu0 = CpuMs();
    const auto wall0 = Clock::now();
    while (MsSince(wall0) < 2000) {
        w.platform->audio().Pump();
        g.Channels->Manage();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    const double cpu = CpuMs() - cpu0;
    std::printf("16 effects for 2 s: %.1f ms of processor time (%.1f%% of one core, mixer included)\n", cpu,
                cpu / 20.0);
    return 0;
}
