/*
 * Streams 8- or 16-bit PCM WAVE files from disk as 16-bit samples. Open checks the RIFF header and
 * walks the chunks, bounded by the real file size, until it has both fmt and data. It then records
 * the data offset and frame count and seeks there. Read pulls up to 4096 frames at a time through
 * a reusable byte buffer, converting as it goes, and Rewind returns to the data offset. The file
 * stays open for the stream's life, and position_ counts frames read since the last Rewind.
 */
#include "platform/WavSoundStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Sub-format GUID of integer PCM inside WAVE_FORMAT_EXTENSIBLE, as stored (little-endian fields).
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr long kFramesPerRead = 4096;

// Little-endian reads, independent of host byte order.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Fail(std::string* error, const std::string& path, const std::string& message) {
    if (error) *error = path + ": " + message;
    return false;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Checks a "fmt " chunk body and extracts what we play.
bool ParseFormat(const std::uint8_t* body, std::uint32_t size, Format& format, std::string& why) {
    // Offsets within the fmt body are: format tag 0, channels 2, sample rate 4 and bits per sample
    // 14; the 16-byte minimum covers them all.
    if (size < 16) {
        why = "fmt chunk is too short";
        return false;
    }
    const std::uint16_t tag = U16(body);
    bool pcm = tag == kFormatPcm;
    // An extensible header counts as PCM only if it is at least 40 bytes long and holds the
    // integer-PCM sub-format at offset 24; a shorter one is rejected with its tag.
    if (tag == kFormatExtensible && size >= 40) pcm = std::memcmp(body + 24, kPcmSubFormat, 16) == 0;
    if (!pcm) {
        why = "not PCM audio (format tag " + std::to_string(tag) + ")";
        return false;
    }
    format.channels = U16(body + 2);
    const std::uint32_t rate = U32(body + 4);
    format.bits = U16(body + 14);
    if (format.channels != 1 && format.channels != 2) {
        why = std::to_string(format.channels) + " channels (only mono and stereo are played)";
        return false;
    }
    if (format.bits != 8 && format.bits != 16) {
        why = std::to_string(format.bits) + "-bit samples (only 8 and 16 are played)";
        return false;
    }
    // Zero and rates above one million are rejected, which also keeps the int conversion below in
    // range.
    if (rate == 0 || rate > 1000000) {
        why = "bad sample rate " + std::to_string(rate);
        return false;
    }
    format.sampleRate = static_cast<int>(rate);
    return true;
}

} // namespace

std::unique_ptr<WavSoundStream> WavSoundStream::Open(const std::string& path, std::string* error) {
    // nothrow new turns allocation failure into an error result.
    std::unique_ptr<WavSoundStream> stream(new (std::nothrow) WavSoundStream());
    if (!stream) {
        Fail(error, path, "out of memory");
        return nullptr;
    }
    stream->file_.reset(std::fopen(path.c_str(), "rb"));
    std::FILE* file = stream->file_.get();
    if (!file) {
        Fail(error, path, "cannot open");
        return nullptr;
    }
    if (std::fseek(file, 0, SEEK_END) != 0) {
        Fail(error, path, "cannot seek");
        return nullptr;
    }
    const long fileSize = std::ftell(file);
    std::rewind(file);

    std::uint8_t riff[12];
    if (fileSize < 12 || std::fread(riff, 1, 12, file) != 12) {
        Fail(error, path, "too short for a WAVE file");
        return nullptr;
    }
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        Fail(error, path, "not a RIFF/WAVE file");
        return nullptr;
    }

    // Walk the chunks until both the format and the samples are found. The RIFF size field is not
    // trusted (many writers get it wrong); the real file size is.
    Format format;
    bool haveFormat = false;
    bool haveData = false;
    long dataOffset = 0;
    std::uint32_t dataBytes = 0;
    long position = 12;
    while (!(haveFormat && haveData)) {
        std::uint8_t header[8];
        // Fewer than 8 bytes left means the walk ran out; the message names the fmt chunk while it
        // is still missing, else the data chunk.
        if (fileSize - position < 8 || std::fseek(file, position, SEEK_SET) != 0 ||
            std::fread(header, 1, 8, file) != 8) {
            Fail(error, path,
                 haveFormat ? "no data chunk (file truncated?)" : "no fmt chunk (file truncated?)");
            return nullptr;
        }
        position += 8;
        const std::uint32_t size = U32(header + 4);
        const std::string id(reinterpret_cast<const char*>(header), 4);
        // A chunk's declared size must fit in the bytes after its header, so no size can point
        // past the measured end of the file.
        if (size > static_cast<std::uint64_t>(fileSize - position)) {
            Fail(error, path, "chunk '" + id + "' runs past the end of the file (truncated?)");
            return nullptr;
        }
        if (id == "fmt ") {
            std::uint8_t body[40] = {};
            // At most 40 bytes are read, enough for the extensible sub-format; the zeroed rest and
            // the full declared size go to ParseFormat. The next pass seeks by position, so the
            // unread remainder needs no skipping.
            const std::uint32_t keep = std::min<std::uint32_t>(size, sizeof body);
            if (std::fread(body, 1, keep, file) != keep) {
                Fail(error, path, "cannot read fmt chunk");
                return nullptr;
            }
            std::string why;
            if (!ParseFormat(body, size, format, why)) {
                Fail(error, path, why);
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            dataOffset = position;
            dataBytes = size;
            haveData = true;
        }
        // Chunks are word aligned; a missing pad byte after the last chunk is tolerated because the
        // loop stops as soon as both chunks are known.
        position += static_cast<long>(size) + (size & 1);
    }

    stream->channels_ = format.channels;
    stream->sampleRate_ = format.sampleRate;
    stream->bytesPerSample_ = format.bits / 8;
    stream->dataOffset_ = dataOffset;
    // Bytes that do not fill a frame are ignored: 88201 data bytes of 16-bit stereo give 22050
    // frames.
    stream->totalFrames_ = dataBytes / static_cast<std::uint32_t>(format.channels * stream->bytesPerSample_);
    // Rewind also puts the file at the first sample and zeroes position_.
    if (!stream->Rewind()) {
        Fail(error, path, "cannot seek to the samples");
        return nullptr;
    }
    return stream;
}

long WavSoundStream::Read(std::int16_t* out, long maxFrames) {
    // A negative count, or a null buffer when frames are wanted, is an error; maxFrames 0 returns
    // 0 without touching the file.
    if (maxFrames < 0 || (!out && maxFrames > 0)) return -1;
    const std::size_t frameBytes = static_cast<std::size_t>(channels_) * bytesPerSample_;
    long done = 0;
    while (done < maxFrames && position_ < totalFrames_) {
        const long frames = static_cast<long>(
            std::min<std::int64_t>({maxFrames - done, totalFrames_ - position_, kFramesPerRead}));
        const std::size_t bytes = static_cast<std::size_t>(frames) * frameBytes;
        try {
            // buffer_ only grows, so after the first full chunk it is not reallocated.
            if (buffer_.size() < bytes) buffer_.resize(bytes);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        // The size was checked against the file when it was opened; a short read means it shrank.
        if (std::fread(buffer_.data(), 1, bytes, file_.get()) != bytes) return -1;

        std::int16_t* dst = out + static_cast<std::size_t>(done) * channels_;
        const std::size_t samples = static_cast<std::size_t>(frames) * channels_;
        if (bytesPerSample_ == 1) {
            for (std::size_t i = 0; i < samples; ++i) {
                // 8-bit samples are unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives
                // 32512.
                dst[i] = static_cast<std::int16_t>((buffer_[i] - 128) * 256);
            }
        } else {
            for (std::size_t i = 0; i < samples; ++i) {
                // The little-endian value is converted to int16_t, so 0xFFFF becomes -1.
                dst[i] = static_cast<std::int16_t>(U16(&buffer_[i * 2]));
            }
        }
        done += frames;
        // Once position_ reaches totalFrames_, later calls return 0 until Rewind.
        position_ += frames;
    }
    return done;
}

bool WavSoundStream::Rewind() {
    if (std::fseek(file_.get(), dataOffset_, SEEK_SET) != 0) return false;
    position_ = 0;
    return true;
}

} // namespace platform
