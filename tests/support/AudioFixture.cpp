/*
 * MakeTone synthesises sine tones, which WriteWav and MusicOgg write as files into a throwaway
 * folder. AudioWorld builds a headless platform, installs its services, then creates and
 * initialises a TGame published through the global Game with 16 channels. Teardown runs in reverse
 * order: the game is killed and Game cleared before the platform is released and the folder
 * removed. Ticks drives the test clock in 5 ms steps, pumping audio and window checks on each
 * step.
 */
#include "AudioFixture.h"

#include "app/Globals.h"
#include "audio/TChannelArray.h"

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

// Channel c plays 440*(c+1) Hz at amplitude 8000, so stereo channels differ. For example, 100 ms
// at 22050 Hz gives 2205 frames, or 4410 samples for two channels.
platform::PcmSound MakeTone(double ms, int channels, int rate) {
    platform::PcmSound s;
    s.channels = channels;
    s.sampleRate = rate;
    // Any fractional frame is truncated.
    const std::size_t frames = static_cast<std::size_t>(ms * rate / 1000.0);
    s.samples.resize(frames * channels);
    for (std::size_t i = 0; i < frames; i++)
        for (int c = 0; c < channels; c++)
            s.samples[i * channels + c] =
                static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440.0 * (c + 1) * i / rate));
    return s;
}

namespace {
// WAV fields are little-endian, so the low byte is written first.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; i++)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}
} // namespace

void WriteWav(const std::string& path, const platform::PcmSound& sound, int bits) {
    std::ofstream out(path, std::ios::binary);
    // This is the size of the sample data; at 8 bits it is one byte per sample, so 4410 16-bit
    // samples make 8820 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(sound.samples.size() * (bits / 8));
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 bytes of header that follow, plus
    // the data.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte fmt chunk with format tag 1, which is plain PCM.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(sound.channels));
    Put32(out, static_cast<std::uint32_t>(sound.sampleRate));
    // Byte rate and block align derive from the rate, channels and bits; 22050 Hz mono 16-bit
    // gives 44100 and 2.
    Put32(out, static_cast<std::uint32_t>(sound.sampleRate * sound.channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(sound.channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    Put32(out, bytes);
    for (std::int16_t v : sound.samples) {
        if (bits == 8)
            out.put(static_cast<char>((v >> 8) + 128));
        else
            Put16(out, static_cast<std::uint16_t>(v));
    }
    // Stream state is checked only once, after all writes.
    if (!out) throw std::runtime_error("cannot write " + path);
}

AudioWorld::AudioWorld(const std::string& audio) {
    // A random folder name keeps worlds apart; the generator is seeded once per process.
    static std::mt19937 names(std::random_device{}());
    dir = fs::temp_directory_path() / ("dr-audio-" + std::to_string(names()));
    fs::create_directories(dir / "sound");
    fs::create_directories(dir / "music");
    auto options = platform::PlatformOptions::Headless((dir / "home").string());
    options.audio = audio;
    platform = platform::Platform::Create(options);
    if (!platform) throw std::runtime_error("no headless platform");
    platform::InstallServices(platform.get());
    game = std::make_unique<TGame>();
    Game = game.get();
    game->SetSubPathWrapper("Dustrunner Test");
    game->SetSoundPath((dir / "sound").string());
    game->SetMusicPath((dir / "music").string());
    game->Init(0);
    game->ChannelsCreate(16);
    LogicDelta = 1.0f;
}

AudioWorld::~AudioWorld() {
    // Kill runs while Game and the platform still exist.
    game->Kill();
    Game = nullptr;
    game.reset();
    platform.reset();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(dir, ec);
}

std::string AudioWorld::Wav(const std::string& name, double ms, int channels) {
    std::string path = (dir / "sound" / (name + ".wav")).string();
    WriteWav(path, MakeTone(ms, channels));
    return path;
}

std::string AudioWorld::MusicOgg(const std::string& name, double ms) {
    std::string file = name + ".ogg";
    std::string error;
    if (!platform::SaveOggVorbis((dir / "music" / file).string(), MakeTone(ms, 2), 0.1f, &error))
        throw std::runtime_error(error);
    // Only the file name is returned, relative to the music path.
    return file;
}

void AudioWorld::Ticks(int n) {
    for (int i = 0; i < n; i++) {
        Advance(5.0);
        platform->audio().Pump();
        game->CheckWindow();
    }
}
