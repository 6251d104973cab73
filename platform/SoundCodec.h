#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded sound: signed 16-bit samples, interleaved by channel.
struct PcmSound {
    int channels = 0;   // 1 or 2
    int sampleRate = 0; // frames per second
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double LengthMs() const { return sampleRate > 0 ? 1000.0 * Frames() / sampleRate : 0.0; }
};

// Decodes a whole OGG Vorbis or WAVE file, recognised by its contents (WAVE through SDL's loader: every
// encoding it reads; more than two channels are mixed down to stereo). Returns false and sets *error (the
// reason, without the path) on a missing, truncated or corrupt file; never throws or hangs.
bool LoadSoundFile(const std::string& path, PcmSound& out, std::string* error = nullptr);
// The same for a file's contents held in memory.
bool DecodeSound(const std::uint8_t* data, std::size_t size, PcmSound& out, std::string* error = nullptr);

// Incremental decoder for long music files (OGG Vorbis or WAVE), read a chunk at a time.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    static std::unique_ptr<SoundStream> Open(const std::string& path, std::string* error = nullptr);
    // A stream over a file's contents.
    static std::unique_ptr<SoundStream> FromMemory(std::string bytes, std::string* error = nullptr);

    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    virtual double LengthMs() const = 0;
    // Fills up to maxFrames frames into out (interleaved); returns frames read, 0 at the end, -1 on error.
    virtual long Read(std::int16_t* out, long maxFrames) = 0;
    // Back to the first frame (for looping). Returns false on error.
    virtual bool Rewind() = 0;
    // Frames in the whole sound as recorded in the file, or -1 when the file does not say.
    virtual std::int64_t TotalFrames() const { return -1; }
};

// Encodes a sound as an OGG Vorbis file (variable bit rate; quality -0.1..1.0, clamped, 0.4 is a
// good default for music). Returns false and sets *error on failure.
bool SaveOggVorbis(const std::string& path, const PcmSound& sound, float quality,
                   std::string* error = nullptr);

} // namespace platform
