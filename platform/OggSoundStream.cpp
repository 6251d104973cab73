#include "platform/OggSoundStream.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

constexpr int kMaxGapsInARow = 32;
constexpr int kMaxBytesPerCall = 1 << 16;
// Header, segment table and body of the largest possible Ogg page.
constexpr long kMaxPageBytes = 27 + 255 + 255 * 255;

std::size_t ReadFile(void* target, std::size_t size, std::size_t count, void* file) {
    return std::fread(target, size, count, static_cast<std::FILE*>(file));
}

int SeekFile(void* file, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}

int CloseFile(void* file) {
    return std::fclose(static_cast<std::FILE*>(file));
}

long TellFile(void* file) {
    return static_cast<long>(ftello(static_cast<std::FILE*>(file)));
}

const char* DescribeOpenError(int code) {
    switch (code) {
    case OV_EREAD:
        return "read error";
    case OV_ENOTVORBIS:
        return "not Vorbis audio";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_EBADHEADER:
        return "damaged Vorbis header";
    default:
        return "cannot decode";
    }
}

// vorbisfile plays a file that was cut short without complaint, up to the last whole page. We want
// to know, so look for a complete page that ends exactly at the end of the file and carries the
// end-of-stream flag. The file position is left undefined.
bool EndsWithFinalPage(std::FILE* file, long fileSize) {
    const long tailSize = std::min(fileSize, kMaxPageBytes);
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(tailSize));
    if (tailSize < 27 || std::fseek(file, fileSize - tailSize, SEEK_SET) != 0 ||
        std::fread(tail.data(), 1, tail.size(), file) != tail.size()) {
        return false;
    }
    for (long at = tailSize - 27; at >= 0; --at) {
        const std::uint8_t* page = tail.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) continue;
        const long segments = page[26];
        if (at + 27 + segments > tailSize) continue;
        long body = 0;
        for (long i = 0; i < segments; ++i)
            body += page[27 + i];
        if (at + 27 + segments + body == tailSize && (page[5] & 0x04) != 0) return true;
    }
    return false;
}

bool Fail(std::string* error, const std::string& path, const std::string& message) {
    if (error) *error = path + ": " + message;
    return false;
}

} // namespace

OggSoundStream::OggSoundStream() : vorbis_(new OggVorbis_File()) {}

OggSoundStream::~OggSoundStream() {
    if (opened_) ov_clear(vorbis_.get()); // also closes the file
}

std::unique_ptr<OggSoundStream> OggSoundStream::Open(const std::string& path, std::string* error) {
    std::unique_ptr<OggSoundStream> stream;
    try {
        stream.reset(new OggSoundStream());
    } catch (const std::bad_alloc&) {
        Fail(error, path, "out of memory");
        return nullptr;
    }

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Fail(error, path, "cannot open");
        return nullptr;
    }
    long fileSize = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) fileSize = std::ftell(file);
    bool complete = false;
    try {
        complete = fileSize > 0 && EndsWithFinalPage(file, fileSize);
    } catch (const std::bad_alloc&) {
    }
    if (!complete || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        Fail(error, path, "OGG file is truncated or damaged at its end");
        return nullptr;
    }

    const ov_callbacks callbacks = {ReadFile, SeekFile, CloseFile, TellFile};
    const int result = ov_open_callbacks(file, stream->vorbis_.get(), nullptr, 0, callbacks);
    if (result != 0) {
        std::fclose(file); // a failed open leaves the file to us
        Fail(error, path, DescribeOpenError(result));
        return nullptr;
    }
    stream->opened_ = true; // from here on the stream owns the file

    const vorbis_info* info = ov_info(stream->vorbis_.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) {
        Fail(error, path, "unsupported channel count or sample rate");
        return nullptr;
    }
    stream->channels_ = info->channels;
    stream->sampleRate_ = static_cast<int>(info->rate);
    stream->link_ = ov_seekable(stream->vorbis_.get()) ? 0 : -1;
    const ogg_int64_t total = ov_pcm_total(stream->vorbis_.get(), -1);
    stream->totalFrames_ = total >= 0 ? total : -1;
    return stream;
}

double OggSoundStream::LengthMs() const {
    return totalFrames_ >= 0 ? 1000.0 * static_cast<double>(totalFrames_) / sampleRate_ : 0.0;
}

long OggSoundStream::Read(std::int16_t* out, long maxFrames) {
    if (maxFrames < 0 || (!out && maxFrames > 0)) return -1;
    const int frameBytes = channels_ * 2;
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    long done = 0;
    int gapsInARow = 0;
    while (done < maxFrames) {
        const int wanted =
            static_cast<int>(std::min<long>((maxFrames - done) * frameBytes, kMaxBytesPerCall));
        int link = -1;
        char* target = reinterpret_cast<char*>(out + static_cast<std::size_t>(done) * channels_);
        const long got = ov_read(vorbis_.get(), target, wanted, bigEndian, 2, 1, &link);
        if (got == 0) break; // end of the sound
        if (got == OV_HOLE) {
            if (++gapsInARow > kMaxGapsInARow) return -1;
            continue;
        }
        if (got < 0) return -1;
        gapsInARow = 0;
        if (link != link_) {
            // A chained file may switch formats from one link to the next; we only play one format.
            const vorbis_info* info = ov_info(vorbis_.get(), link);
            if (!info || info->channels != channels_ || info->rate != sampleRate_) return -1;
            link_ = link;
        }
        done += got / frameBytes;
    }
    return done;
}

bool OggSoundStream::Rewind() {
    if (ov_pcm_seek(vorbis_.get(), 0) != 0) return false;
    link_ = 0;
    return true;
}

} // namespace platform
