#pragma once

#include "app/TGame.h"
#include "platform/Platform.h"
#include "platform/SoundCodec.h"
#include "platform/TestClock.h"

#include <filesystem>
#include <memory>
#include <string>

// A tone of the given length as 16-bit PCM.
platform::PcmSound MakeTone(double ms, int channels = 1, int rate = 22050);
// Writes a PCM WAV file (8 or 16 bits per sample).
void WriteWav(const std::string& path, const platform::PcmSound& sound, int bits = 16);

// A headless platform (silent audio unless asked otherwise), a TGame installed as Game and initialised,
// the pool of 16 channels, and a folder with sound files.
class AudioWorld {
public:
    explicit AudioWorld(const std::string& audio = "silent");
    ~AudioWorld();

    // Writes a tone as a WAV file into the sound folder and returns its path.
    std::string Wav(const std::string& name, double ms, int channels = 1);
    // Writes a tone as an OGG file into the music folder and returns its file name.
    std::string MusicOgg(const std::string& name, double ms);
    // Advances the clock and runs that many logic ticks' worth of music fade and window checks.
    void Ticks(int n);
    void Advance(double ms) { platform->testClock()->Advance(ms); }

    std::filesystem::path dir;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<TGame> game;
};
