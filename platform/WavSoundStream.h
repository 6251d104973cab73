#pragma once

#include "platform/SoundCodec.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Reads uncompressed RIFF/WAVE files: PCM, 8-bit unsigned or 16-bit signed, mono or stereo.
// Chunks other than "fmt " and "data" are skipped; odd-sized chunks are followed by a pad byte.
class WavSoundStream final : public SoundStream {
public:
    // Returns nullptr and sets *error when the file is missing, not PCM WAVE, or shorter than its
    // chunk headers say.
    static std::unique_ptr<WavSoundStream> Open(const std::string& path, std::string* error = nullptr);

    int Channels() const override { return channels_; }
    int SampleRate() const override { return sampleRate_; }
    double LengthMs() const override { return 1000.0 * static_cast<double>(totalFrames_) / sampleRate_; }
    long Read(std::int16_t* out, long maxFrames) override;
    bool Rewind() override;
    std::int64_t TotalFrames() const override { return totalFrames_; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    WavSoundStream() = default;

    std::unique_ptr<std::FILE, FileCloser> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bytesPerSample_ = 0;
    long dataOffset_ = 0;
    std::int64_t totalFrames_ = 0;
    std::int64_t position_ = 0; // frames already read
    std::vector<std::uint8_t> buffer_;
};

} // namespace platform
