/*
 * Reads sound files into memory, recognises OGG Vorbis and WAVE by their leading bytes, and either
 * decodes them whole into 16-bit PCM or wraps them as incremental SoundStreams. It also encodes
 * PCM back into OGG Vorbis. Loading resolves the path, reads the bytes under a size cap, and then
 * FromMemory picks the decoder. Whole-file decoding pulls chunks from a stream and checks the
 * count against the length the file records. Failures come back as false or null with a reason in
 * *error, and running out of memory is caught, not thrown.
 */
#include "platform/SoundCodec.h"

#include "platform/DecodeAhead.h"
#include "platform/FileAccess.h"
#include "platform/OggSoundStream.h"
#include "platform/PathResolver.h"
#include "platform/PcmSoundStream.h"
#include "platform/WaveDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include <vorbis/vorbisenc.h>

namespace platform {
namespace {

// Reservation cap for whole-file decodes, so a damaged length field cannot demand huge memory up front.
constexpr std::int64_t kMaxReservedFrames = std::int64_t{1} << 24;
// Largest sound file read; the game's longest tune is a few hundred kilobytes.
constexpr std::size_t kMaxSoundFileBytes = std::size_t{64} << 20;
// Frames per decode read and per buffer handed to the encoder; a stereo chunk holds 8192 samples.
constexpr long kFramesPerChunk = 4096;
// Fixed so that the data build produces identical files from identical input.
constexpr int kOggSerial = 0x44527331;

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Encoder state of libvorbis and libogg, released in the right order on every path.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only once vorbis_analysis_init has succeeded and the block is set up, so an encoder that
    // failed earlier clears only info and comment.
    bool dspReady = false;
    bool streamReady = false;

    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder() {
        // Teardown runs in reverse of setup: stream, block, dsp, then comment and info.
        if (streamReady) ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

bool WritePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

// Moves every finished block through the encoder and writes the pages that fill up.
bool DrainEncoder(VorbisEncoder& encoder, std::FILE* file) {
    ogg_packet packet;
    ogg_page page;
    // Each ready block is analysed, bitrate management may yield several packets, and each packet
    // can complete zero or more Ogg pages; a failed page write stops everything at once.
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
            ogg_stream_packetin(&encoder.stream, &packet);
            while (ogg_stream_pageout(&encoder.stream, &page) != 0) {
                if (!WritePage(file, page)) return false;
            }
        }
    }
    return true;
}

// The file's bytes (a regular file, no larger than a sound file can be).
bool ReadResolvedSoundFile(const std::string& path, std::string& bytes, std::string* error) {
    std::string why;
    try {
        // One byte beyond the cap is asked for, so a result longer than kMaxSoundFileBytes shows
        // the file is over the limit, while a file of exactly the cap is accepted.
        if (!ReadFileStart(path, kMaxSoundFileBytes + 1, bytes, &why)) return Fail(error, why);
    } catch (const std::bad_alloc&) {
        return Fail(error, "out of memory");
    }
    if (bytes.size() > kMaxSoundFileBytes) return Fail(error, "the file is too large for a sound");
    return true;
}

bool ReadSoundFile(const std::string& givenPath, std::string& bytes, std::string* error) {
    // Data paths are matched without regard to letter case.
    return ReadResolvedSoundFile(Paths().Resolve(givenPath), bytes, error);
}

bool IsOgg(const std::string& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool IsWave(const std::string& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
}

// Every frame of a stream, checked against the length the file gives.
bool DecodeWhole(SoundStream& stream, PcmSound& out, std::string* error) {
    PcmSound sound;
    sound.channels = stream.Channels();
    sound.sampleRate = stream.SampleRate();
    const std::int64_t expected = stream.TotalFrames();
    try {
        // An unknown (negative) length reserves nothing and a huge one is cut to 2^24 frames; the
        // vector still grows past that as real data arrives.
        const std::int64_t reserve = std::clamp<std::int64_t>(expected, 0, kMaxReservedFrames);
        sound.samples.reserve(static_cast<std::size_t>(reserve) * sound.channels);
        std::vector<std::int16_t> chunk(static_cast<std::size_t>(kFramesPerChunk) * sound.channels);
        for (;;) {
            // Only the filled part of the chunk is appended: 1000 stereo frames copy 2000 samples.
            const long frames = stream.Read(chunk.data(), kFramesPerChunk);
            if (frames < 0) return Fail(error, "damaged audio data");
            if (frames == 0) break;
            sound.samples.insert(sound.samples.end(), chunk.begin(),
                                 chunk.begin() + static_cast<std::ptrdiff_t>(frames) * sound.channels);
        }
    } catch (const std::bad_alloc&) {
        return Fail(error, "out of memory");
    }
    // Checked only when the file states a length: 99000 frames decoded of 100000 expected fails as
    // damaged.
    if (expected >= 0 && static_cast<std::int64_t>(sound.Frames()) != expected) {
        return Fail(error, "decoded " + std::to_string(sound.Frames()) + " of " + std::to_string(expected) +
                               " frames (damaged file)");
    }
    out = std::move(sound);
    return true;
}

} // namespace

std::unique_ptr<SoundStream> SoundStream::FromMemory(std::string bytes, std::string* error) {
    if (bytes.empty()) {
        Fail(error, "the file is empty");
        return nullptr;
    }
    if (IsOgg(bytes)) return OggSoundStream::Open(std::move(bytes), error);
    if (IsWave(bytes)) {
        // WAVE files are short effects: decoded whole, then read back as a stream.
        PcmSound sound;
        if (!DecodeWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), sound, error))
            return nullptr;
        return std::make_unique<PcmSoundStream>(std::move(sound));
    }
    Fail(error, "not an OGG Vorbis or WAVE file");
    return nullptr;
}

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadSoundFile(path, bytes, error)) return nullptr;
    return FromMemory(std::move(bytes), error);
}

bool DecodeSound(const std::uint8_t* data, std::size_t size, PcmSound& out, std::string* error) {
    // The bytes are copied into a string because FromMemory takes them by value. WAVE goes
    // straight to DecodeWave, skipping the stream wrapper; anything else goes through FromMemory,
    // which also rejects unknown formats, and then DecodeWhole.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (IsWave(bytes)) return DecodeWave(data, size, out, error);
    std::unique_ptr<SoundStream> stream = SoundStream::FromMemory(std::move(bytes), error);
    return stream && DecodeWhole(*stream, out, error);
}

bool LoadSoundFile(const std::string& givenPath, PcmSound& out, std::string* error) {
    const std::string path = Paths().Resolve(givenPath);
    bool ok = false;
    // TakeDecodedSound is asked first with the resolved path; when it returns true, its ok flag
    // and out are the answer, otherwise the file is read and decoded here.
    if (TakeDecodedSound(path, ok, out, error)) return ok;
    return LoadResolvedSoundFile(path, out, error);
}

bool LoadResolvedSoundFile(const std::string& path, PcmSound& out, std::string* error) {
    std::string bytes;
    if (!ReadResolvedSoundFile(path, bytes, error)) return false;
    return DecodeSound(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, error);
}

bool SaveOggVorbis(const std::string& path, const PcmSound& sound, float quality, std::string* error) {
    // The sound is validated before the encoder or file is touched, so a bad sound never creates a
    // file.
    if ((sound.channels != 1 && sound.channels != 2) || sound.sampleRate <= 0 ||
        sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0) {
        return Fail(error, path + ": sound needs 1 or 2 channels, a sample rate and whole frames");
    }
    // Out-of-range quality is clamped: 1.5 becomes 1.0.
    quality = std::clamp(quality, -0.1f, 1.0f);

    VorbisEncoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, sound.channels, sound.sampleRate, quality) != 0) {
        return Fail(error, path + ": the Vorbis encoder does not support this rate and channel count");
    }
    vorbis_comment_add_tag(&encoder.comment, "ENCODER", "Dustrunner");
    if (vorbis_analysis_init(&encoder.dsp, &encoder.info) != 0)
        return Fail(error, path + ": encoder init failed");
    vorbis_block_init(&encoder.dsp, &encoder.block);
    encoder.dspReady = true;
    ogg_stream_init(&encoder.stream, kOggSerial);
    encoder.streamReady = true;

    // The file is created only after the encoder accepted the rate and channel count, so encoder
    // errors leave nothing on disk.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return Fail(error, path + ": cannot create");

    bool ok = true;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    // Audio starts on a fresh page, as players expect.
    while (ok && ogg_stream_flush(&encoder.stream, &page) != 0)
        ok = WritePage(file.get(), page);

    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.Frames();
    for (std::size_t first = 0; ok && first < frames; first += kFramesPerChunk) {
        const std::size_t count = std::min<std::size_t>(kFramesPerChunk, frames - first);
        // Each chunk of up to 4096 frames is de-interleaved into the encoder's per-channel float
        // buffers.
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < channels; ++c) {
                // Samples scale to -1..1: -32768 gives -1.0 and 16384 gives 0.5.
                buffer[c][i] = sound.samples[(first + i) * channels + c] / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        ok = DrainEncoder(encoder, file.get());
    }
    if (ok) {
        vorbis_analysis_wrote(&encoder.dsp, 0); // end of stream
        ok = DrainEncoder(encoder, file.get());
    }
    // The final flush writes out the last partial page.
    while (ok && ogg_stream_flush(&encoder.stream, &page) != 0)
        ok = WritePage(file.get(), page);

    // The file is taken from its closer so that flush and close errors can be checked; any failure
    // deletes the partial file rather than leave a truncated OGG.
    std::FILE* raw = file.release();
    const bool flushed = std::fflush(raw) == 0 && !std::ferror(raw);
    const bool closed = std::fclose(raw) == 0;
    if (!(ok && flushed && closed)) {
        std::remove(path.c_str());
        return Fail(error, path + ": could not write the file");
    }
    return true;
}

} // namespace platform
