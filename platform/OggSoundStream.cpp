/*
 * Decodes an Ogg Vorbis file held in memory. Open first checks that the file ends in a complete
 * end-of-stream page. It then hands vorbisfile three static callbacks that read, seek and tell
 * over bytes_, with position_ as the cursor, and records the format and length. Read pulls
 * interleaved 16-bit PCM in chunks, skips a bounded run of holes, and fails on a chained link
 * whose format differs. Rewind seeks back to frame 0, and the destructor clears vorbisfile's state
 * only if opening succeeded.
 */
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

// This is the number of consecutive OV_HOLE results Read tolerates before it fails.
constexpr int kMaxGapsInARow = 32;
// This caps the bytes requested from ov_read in one call.
constexpr int kMaxBytesPerCall = 1 << 16;
// Header, segment table and body of the largest possible Ogg page.
constexpr long kMaxPageBytes = 27 + 255 + 255 * 255;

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
// end-of-stream flag.
bool EndsWithFinalPage(const std::string& bytes) {
    const long fileSize = static_cast<long>(bytes.size());
    // A page that ends at the end of the file cannot start further back than one maximum page, so
    // only that tail is scanned.
    const long tailSize = std::min(fileSize, kMaxPageBytes);
    if (tailSize < 27) return false;
    const auto* tail = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (fileSize - tailSize);
    // Scans backwards from the last offset where a 27-byte header still fits. Each candidate must
    // start with the "OggS" capture and a zero version byte.
    for (long at = tailSize - 27; at >= 0; --at) {
        const std::uint8_t* page = tail + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) continue;
        const long segments = page[26];
        // The segment table must lie inside the tail before its lacing values are summed.
        if (at + 27 + segments > tailSize) continue;
        long body = 0;
        for (long i = 0; i < segments; ++i)
            body += page[27 + i];
        // Header, segment table and body together must end exactly at the file's end. Example: one
        // segment of 50 bytes spans 27 + 1 + 50 = 78 bytes from the page start. Bit 0x04 of the
        // header-type byte is the flag tested.
        if (at + 27 + segments + body == tailSize && (page[5] & 0x04) != 0) return true;
    }
    return false;
}

// This adds the "OGG: " prefix and leaves error untouched when it is null.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = "OGG: " + message;
    return false;
}

} // namespace

// opened_ stays false until ov_open_callbacks succeeds, so a failed Open never calls ov_clear.
OggSoundStream::OggSoundStream() : vorbis_(new OggVorbis_File()) {}

OggSoundStream::~OggSoundStream() {
    if (opened_) ov_clear(vorbis_.get());
}

// Works like fread and copies whole items only: with size 4 and 6 bytes left, one item is copied
// and 2 bytes stay unread.
std::size_t OggSoundStream::ReadBytes(void* target, std::size_t size, std::size_t count, void* stream) {
    auto* self = static_cast<OggSoundStream*>(stream);
    if (size == 0) return 0;
    const std::size_t left = self->bytes_.size() - self->position_;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(target, self->bytes_.data() + self->position_, items * size);
    self->position_ += items * size;
    return items;
}

int OggSoundStream::SeekBytes(void* stream, std::int64_t offset, int whence) {
    auto* self = static_cast<OggSoundStream*>(stream);
    const std::int64_t size = static_cast<std::int64_t>(self->bytes_.size());
    // base is computed for any whence value; an invalid whence is rejected on the next line.
    std::int64_t base = whence == SEEK_SET   ? 0
                        : whence == SEEK_CUR ? static_cast<std::int64_t>(self->position_)
                                             : size;
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
    // Targets before the start or past the end are refused, which keeps position_ within 0..size.
    // Example: size 100, SEEK_END, offset -10 gives 90.
    if (offset < -base || offset > size - base) return -1;
    self->position_ = static_cast<std::size_t>(base + offset);
    return 0;
}

long OggSoundStream::TellBytes(void* stream) {
    return static_cast<long>(static_cast<OggSoundStream*>(stream)->position_);
}

std::unique_ptr<OggSoundStream> OggSoundStream::Open(std::string bytes, std::string* error) {
    std::unique_ptr<OggSoundStream> stream;
    try {
        stream.reset(new OggSoundStream());
    } catch (const std::bad_alloc&) {
        Fail(error, "out of memory");
        return nullptr;
    }
    // The stream takes ownership of the bytes before the check, and the callbacks read from this
    // copy.
    stream->bytes_ = std::move(bytes);
    if (!EndsWithFinalPage(stream->bytes_)) {
        Fail(error, "the file is truncated or damaged at its end");
        return nullptr;
    }

    // There is no close callback, because the bytes belong to the stream object and go away with
    // it.
    const ov_callbacks callbacks = {ReadBytes, SeekBytes, nullptr, TellBytes};
    // The stream object itself is the datasource pointer passed back to each callback.
    const int result = ov_open_callbacks(stream.get(), stream->vorbis_.get(), nullptr, 0, callbacks);
    if (result != 0) {
        Fail(error, DescribeOpenError(result));
        return nullptr;
    }
    // Set before the format check, so an early return below still gets ov_clear from the
    // destructor.
    stream->opened_ = true;

    const vorbis_info* info = ov_info(stream->vorbis_.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) {
        Fail(error, "unsupported channel count or sample rate");
        return nullptr;
    }
    stream->channels_ = info->channels;
    stream->sampleRate_ = static_cast<int>(info->rate);
    // An unseekable file starts at link -1, so the first Read sees a different link and checks its
    // format.
    stream->link_ = ov_seekable(stream->vorbis_.get()) ? 0 : -1;
    const ogg_int64_t total = ov_pcm_total(stream->vorbis_.get(), -1);
    // A negative total means the length is unknown; LengthMs then reports 0.
    stream->totalFrames_ = total >= 0 ? total : -1;
    return stream;
}

double OggSoundStream::LengthMs() const {
    // Example: 441000 frames at 44100 Hz gives 10000 ms.
    return totalFrames_ >= 0 ? 1000.0 * static_cast<double>(totalFrames_) / sampleRate_ : 0.0;
}

long OggSoundStream::Read(std::int16_t* out, long maxFrames) {
    // A null buffer is accepted only for a request of zero frames.
    if (maxFrames < 0 || (!out && maxFrames > 0)) return -1;
    // Two bytes per sample per channel, so a stereo frame is 4 bytes.
    const int frameBytes = channels_ * 2;
    // Samples are requested in the machine's own byte order.
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    long done = 0;
    int gapsInARow = 0;
    while (done < maxFrames) {
        // Example: stereo with 100000 frames left wants 400000 bytes, capped to 65536.
        const int wanted =
            static_cast<int>(std::min<long>((maxFrames - done) * frameBytes, kMaxBytesPerCall));
        int link = -1;
        char* target = reinterpret_cast<char*>(out + static_cast<std::size_t>(done) * channels_);
        // The arguments ask for 16-bit signed words. ov_read may return fewer bytes than asked,
        // and the loop then continues.
        const long got = ov_read(vorbis_.get(), target, wanted, bigEndian, 2, 1, &link);
        if (got == 0) break; // end of the sound
        if (got == OV_HOLE) {
            if (++gapsInARow > kMaxGapsInARow) return -1;
            continue;
        }
        if (got < 0) return -1;
        // Any successful read resets the run of gaps, so only consecutive holes count toward the
        // limit.
        gapsInARow = 0;
        if (link != link_) {
            // A chained file may switch formats from one link to the next; we only play one format.
            const vorbis_info* info = ov_info(vorbis_.get(), link);
            if (!info || info->channels != channels_ || info->rate != sampleRate_) return -1;
            link_ = link;
        }
        // Bytes are converted to whole frames: 4096 bytes of stereo is 1024 frames.
        done += got / frameBytes;
    }
    return done;
}

bool OggSoundStream::Rewind() {
    if (ov_pcm_seek(vorbis_.get(), 0) != 0) return false;
    // link_ is reset so the next Read compares its link against link 0.
    link_ = 0;
    return true;
}

} // namespace platform
