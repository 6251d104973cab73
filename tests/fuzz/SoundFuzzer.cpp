// Feeds arbitrary bytes to the sound loaders the game uses (OGG Vorbis and WAVE from memory, decoded
// whole and as a stream), and checks that a sound they accept is whole frames of one or two channels, the
// same either way.
#include "platform/SoundCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::PcmSound sound;
    std::string error;
    const bool whole = platform::DecodeSound(data, size, sound, &error);
    if (!whole && error.empty()) std::abort();
    if (whole && ((sound.channels != 1 && sound.channels != 2) || sound.sampleRate <= 0 ||
                  sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0))
        std::abort();

    auto stream = platform::SoundStream::FromMemory(std::string(reinterpret_cast<const char*>(data), size));
    if (!stream) return 0;
    std::vector<std::int16_t> chunk(2 * 1024);
    std::size_t frames = 0;
    long got = 0;
    for (int calls = 0; calls < 100000 && (got = stream->Read(chunk.data(), 1024)) > 0; calls++)
        frames += static_cast<std::size_t>(got);
    // A stream that reads to its end without an error holds what the whole decode held.
    if (whole && got == 0 && frames != sound.Frames()) std::abort();
    return 0;
}
