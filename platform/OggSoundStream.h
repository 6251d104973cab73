#pragma once

#include "platform/SoundCodec.h"

#include <memory>
#include <string>

struct OggVorbis_File;

namespace platform {

// Decodes OGG Vorbis files through vorbisfile, one chunk at a time.
class OggSoundStream final : public SoundStream {
public:
    // Returns nullptr and sets *error when the file is missing, not Vorbis, damaged in its headers, or
    // cut short (its last page must be a complete end-of-stream page). Only mono and stereo are played.
    static std::unique_ptr<OggSoundStream> Open(const std::string& path, std::string* error = nullptr);
    ~OggSoundStream() override;

    int Channels() const override { return channels_; }
    int SampleRate() const override { return sampleRate_; }
    double LengthMs() const override;
    // Gaps in the data (damaged pages) are skipped, but only a bounded number in a row: a file that is
    // nothing but gaps ends in an error rather than a loop.
    long Read(std::int16_t* out, long maxFrames) override;
    bool Rewind() override;
    std::int64_t TotalFrames() const override { return totalFrames_; }

private:
    OggSoundStream();

    std::unique_ptr<OggVorbis_File> vorbis_;
    bool opened_ = false;
    int channels_ = 0;
    int sampleRate_ = 0;
    int link_ = 0; // logical stream the last samples came from
    std::int64_t totalFrames_ = -1;
};

} // namespace platform
