#pragma once

#include "platform/SoundCodec.h"

#include <memory>
#include <string>

struct OggVorbis_File;

namespace platform {

// Decodes OGG Vorbis files held in memory through vorbisfile, one chunk at a time.
class OggSoundStream final : public SoundStream {
public:
    // Takes the file's bytes. Returns nullptr and sets *error when they are not Vorbis, damaged in their
    // headers, or cut short (the last page must be a complete end-of-stream page). Only mono and stereo
    // are played.
    static std::unique_ptr<OggSoundStream> Open(std::string bytes, std::string* error = nullptr);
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
    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* stream);
    static int SeekBytes(void* stream, std::int64_t offset, int whence);
    static long TellBytes(void* stream);

    // The file and how far vorbisfile has read it.
    std::string bytes_;
    std::size_t position_ = 0;
    std::unique_ptr<OggVorbis_File> vorbis_;
    bool opened_ = false;
    int channels_ = 0;
    int sampleRate_ = 0;
    int link_ = 0; // logical stream the last samples came from
    std::int64_t totalFrames_ = -1;
};

} // namespace platform
