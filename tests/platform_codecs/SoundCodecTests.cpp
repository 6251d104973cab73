/*
 * Tests the platform sound codec end to end through files on disk. WAVE inputs built with
 * WavBuilder in several encodings, and Ogg Vorbis files written by SaveOggVorbis in a suite-wide
 * fixture, are loaded whole with LoadSoundFile and streamed with SoundStream, and the two results
 * are compared. Further tests cut, damage or replace files to check that each failure returns
 * false with a message and leaves the output alone, and that the writer refuses sounds it cannot
 * encode. Helpers at the top make tone and noise signals, measure signal-to-noise and find Ogg
 * page offsets.
 */
#include "platform/SoundCodec.h"

#include "TempDir.h"
#include "WavBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using platform::PcmSound;
using platform::SoundStream;

namespace {

// Two tones, one per channel, at three quarters of full scale.
PcmSound Tones(int channels, int sampleRate, int frames) {
    PcmSound sound;
    sound.channels = channels;
    sound.sampleRate = sampleRate;
    const double pi = std::acos(-1.0);
    // Samples are interleaved frame by frame: channel 0 plays 440 Hz and every later channel 660
    // Hz, for each index i.
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double hz = c == 0 ? 440.0 : 660.0;
            sound.samples.push_back(
                static_cast<std::int16_t>(24000 * std::sin(2 * pi * hz * i / sampleRate)));
        }
    }
    return sound;
}

// Stereo noise: it does not compress, so the encoded file spans many pages.
PcmSound Noise(int frames) {
    PcmSound sound;
    sound.channels = 2;
    sound.sampleRate = 22050;
    // A fixed-seed linear congruential sequence, so every run writes the same file.
    std::uint32_t state = 99;
    for (int i = 0; i < frames * 2; ++i) {
        state = state * 1664525u + 1013904223u;
        // The arithmetic shift by 18 keeps the top 14 bits as a signed value, so samples lie in
        // -8192..8191.
        sound.samples.push_back(static_cast<std::int16_t>(static_cast<std::int32_t>(state) >> 18));
    }
    return sound;
}
// Three seconds of stereo noise at its 22050 Hz rate.
constexpr int kNoiseFrames = 3 * 22050;

// Signal-to-noise ratio of decoded against original, in decibels.
double SnrDb(const std::vector<std::int16_t>& original, const std::vector<std::int16_t>& decoded) {
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        signal += double(original[i]) * original[i];
        // Reads decoded at every index of original, so callers check that the lengths match first.
        noise += (double(decoded[i]) - original[i]) * (double(decoded[i]) - original[i]);
    }
    // The noise is floored at 1 so that an exact decode gives a finite ratio instead of dividing
    // by zero.
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

// Byte offsets of every Ogg page in a file.
std::vector<std::size_t> OggPages(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::size_t> pages;
    std::size_t at = 0;
    // Each page has a 27-byte fixed header whose byte 26 is the segment count. The walk stops at
    // the first position without the capture pattern or with too few bytes left.
    while (at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0) {
        pages.push_back(at);
        std::size_t body = 0;
        for (int i = 0; i < bytes[at + 26]; ++i)
            body += bytes[at + 27 + i];
        // Page length is the header, plus the segment table of one byte per segment, plus the
        // body, which is the sum of those segment sizes.
        at += 27 + bytes[at + 26] + body;
    }
    return pages;
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

std::vector<std::uint8_t> Le32(const std::vector<std::uint32_t>& values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

// What the game hears from a WAVE file: its samples as 16-bit values at the file's rate, one or two
// channels, whatever the encoding the file was stored in.
TEST(SoundCodec, WaveFilesSoundAsRecorded) {
    const std::vector<std::int16_t> stereo = {1, -1, 32767, -32768, 0x1234, -0x1234};
    std::vector<std::uint8_t> bits24;
    // Three 24-bit values, each written as three little-endian bytes.
    for (std::int32_t v : {0x123456, -0x123456, 0x7FFFFF}) {
        for (int i = 0; i < 3; ++i)
            bits24.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Each case gives the file, what it must decode to, and how far each sample may stray. 8-bit
    // 255 maps to (255−128)×256 = 32512, and 24-bit −0x123456 keeps its top 16 bits by rounding
    // down to −0x1235, so those cases allow a difference of 1.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        int channels, sampleRate;
        std::vector<std::int16_t> samples;
        // Largest allowed difference per sample; 0 demands exact values.
        int tolerance;
    } cases[] = {
        {"8-bit mono is unsigned around 128",
         WavBuilder().Format(1, 11025, 8).Data(Bytes({0, 128, 255, 64})).Bytes(),
         1,
         11025,
         {-32768, 0, 32512, -16384},
         1},
        {"16-bit stereo", WavBuilder().Format(2, 44100, 16).Data(WavBuilder::Le16(stereo)).Bytes(), 2, 44100,
         stereo, 0},
        {"24-bit mono keeps its top 16 bits",
         WavBuilder().Format(1, 22050, 24).Data(bits24).Bytes(),
         1,
         22050,
         {0x1234, -0x1235, 0x7FFF},
         1},
        {"32-bit floating point",
         WavBuilder()
             .Chunk("fmt ", WavBuilder::FormatBody(3, 1, 8000, 32))
             .Data(Le32({0x3F000000u, 0xBF000000u, 0x00000000u})) // 0.5, -0.5, 0
             .Bytes(),
         1,
         8000,
         {16384, -16384, 0},
         2},
        {"no samples at all", WavBuilder().Format(1, 8000, 16).Data({}).Bytes(), 1, 8000, {}, 0},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("case.wav", c.file);
        PcmSound sound;
        std::string error;
        ASSERT_TRUE(platform::LoadSoundFile(path, sound, &error)) << error;
        EXPECT_EQ(sound.channels, c.channels);
        EXPECT_EQ(sound.sampleRate, c.sampleRate);
        ASSERT_EQ(sound.samples.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(sound.samples[i], c.samples[i], c.tolerance) << "sample " << i;

        // The stream must report the same frame count and length as the whole-file decode; the six
        // stereo samples make three frames.
        std::unique_ptr<SoundStream> stream = SoundStream::Open(path, &error);
        ASSERT_TRUE(stream) << error;
        EXPECT_EQ(stream->TotalFrames(), static_cast<std::int64_t>(c.samples.size()) / c.channels);
        EXPECT_DOUBLE_EQ(stream->LengthMs(), sound.LengthMs());
    }
}

// A recording of more than two channels plays as stereo, at its full length.
TEST(SoundCodec, WaveFilesOfMoreChannelsPlayAsStereo) {
    TempDir dir;
    std::vector<std::int16_t> quad;
    // 100 frames of four channels, every sample 1000.
    for (int frame = 0; frame < 100; ++frame)
        quad.insert(quad.end(), {1000, 1000, 1000, 1000});
    PcmSound sound;
    std::string error;
    ASSERT_TRUE(platform::LoadSoundFile(
        dir.Write("quad.wav", WavBuilder().Format(4, 8000, 16).Data(WavBuilder::Le16(quad)).Bytes()), sound,
        &error))
        << error;
    // Mixed down to two channels without losing frames; the first sample stays positive because
    // every input channel is positive.
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.Frames(), 100u);
    EXPECT_GT(sound.samples[0], 0);
}

// A header that claims far more sound than its file holds fails with a reason, without reserving it.
TEST(SoundCodec, AWaveHeaderClaimingMoreThanTheFileHoldsFails) {
    std::vector<std::uint8_t> bytes =
        WavBuilder().Format(2, 44100, 16).Data(WavBuilder::Le16({1, 2})).Bytes();
    // The RIFF header (12 bytes), the fmt chunk (8 + 16) and the data id fill bytes 0..39, so
    // bytes 40..43 hold the data length, against only four sample bytes present.
    for (int i = 0; i < 4; ++i)
        bytes[40 + i] = 0xF0; // the data chunk's length: almost 4 GB
    PcmSound sound;
    std::string error;
    // Decodes from memory rather than from a file; the message must begin with the format name.
    EXPECT_FALSE(platform::DecodeSound(bytes.data(), bytes.size(), sound, &error));
    EXPECT_EQ(error.rfind("WAVE: ", 0), 0u) << error;
}

class SoundFiles : public ::testing::Test {
protected:
    // Encodes the shared files once for the suite at quality 0.4: one second of stereo at 22050
    // Hz, a quarter second of mono at 44100 Hz, and the noise. WAVE copies of the same tones are
    // written as well.
    static void SetUpTestSuite() {
        dir_ = new TempDir();
        const PcmSound stereo = Tones(2, 22050, 22050);
        const PcmSound mono = Tones(1, 44100, 11025);
        std::string error;
        ASSERT_TRUE(platform::SaveOggVorbis(dir_->Path("stereo.ogg"), stereo, 0.4f, &error)) << error;
        ASSERT_TRUE(platform::SaveOggVorbis(dir_->Path("mono.ogg"), mono, 0.4f, &error)) << error;
        ASSERT_TRUE(platform::SaveOggVorbis(dir_->Path("noise.ogg"), Noise(kNoiseFrames), 0.4f, &error))
            << error;
        dir_->Write("stereo.wav",
                    WavBuilder().Format(2, 22050, 16).Data(WavBuilder::Le16(stereo.samples)).Bytes());
        std::vector<std::uint8_t> unsigned8;
        for (std::int16_t s : mono.samples)
            unsigned8.push_back(static_cast<std::uint8_t>((s >> 8) + 128));
        dir_->Write("mono8.wav", WavBuilder().Format(1, 44100, 8).Data(unsigned8).Bytes());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Path(const char* name) { return dir_->Path(name); }
    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so the files
    // vanish after the last test.
    static TempDir* dir_;
};
TempDir* SoundFiles::dir_ = nullptr;

TEST_F(SoundFiles, OggRoundTripKeepsLengthFormatAndSound) {
    struct Case {
        const char* file;
        PcmSound original;
    };
    // The originals are regenerated with the same arguments used in SetUpTestSuite, so they match
    // the encoded inputs sample for sample.
    for (const Case& c :
         {Case{"stereo.ogg", Tones(2, 22050, 22050)}, Case{"mono.ogg", Tones(1, 44100, 11025)}}) {
        SCOPED_TRACE(c.file);
        PcmSound sound;
        std::string error;
        ASSERT_TRUE(platform::LoadSoundFile(Path(c.file), sound, &error)) << error;
        EXPECT_EQ(sound.channels, c.original.channels);
        EXPECT_EQ(sound.sampleRate, c.original.sampleRate);
        ASSERT_EQ(sound.Frames(), c.original.Frames()); // sample-exact length, no encoder padding
        // Vorbis is lossy, so the sound only has to stay more than 20 dB above the error.
        EXPECT_GT(SnrDb(c.original.samples, sound.samples), 20.0);
        EXPECT_NEAR(sound.LengthMs(), c.original.LengthMs(), 0.01);
    }
}

TEST_F(SoundFiles, StreamingMatchesWholeDecodeAcrossRewinds) {
    for (const char* file : {"stereo.ogg", "mono.ogg", "stereo.wav", "mono8.wav"}) {
        PcmSound whole;
        std::string error;
        ASSERT_TRUE(platform::LoadSoundFile(Path(file), whole, &error)) << error;
        std::unique_ptr<SoundStream> stream = SoundStream::Open(Path(file), &error);
        ASSERT_TRUE(stream) << error;
        EXPECT_EQ(stream->Channels(), whole.channels);
        EXPECT_EQ(stream->SampleRate(), whole.sampleRate);
        EXPECT_NEAR(stream->LengthMs(), whole.LengthMs(), 0.01);

        // Chunk sizes in frames, from one frame per call up to more than any of these files holds.
        for (long chunk : {1L, 333L, 4096L, 100000L}) {
            SCOPED_TRACE(std::string(file) + " in chunks of " + std::to_string(chunk));
            for (int pass = 0; pass < 2; ++pass) { // the second pass checks Rewind
                std::vector<std::int16_t> collected;
                // Read takes a count of frames and fills channels times that many samples.
                std::vector<std::int16_t> buffer(static_cast<std::size_t>(chunk) * whole.channels);
                long got = 0;
                while ((got = stream->Read(buffer.data(), chunk)) > 0) {
                    ASSERT_LE(got, chunk);
                    collected.insert(collected.end(), buffer.begin(), buffer.begin() + got * whole.channels);
                }
                EXPECT_EQ(got, 0);
                EXPECT_EQ(stream->Read(buffer.data(), chunk), 0); // stays at the end
                EXPECT_EQ(collected, whole.samples);
                // Rewinding after the second pass also leaves the stream at the start for the next
                // chunk size.
                ASSERT_TRUE(stream->Rewind());
            }
        }
    }
}

TEST_F(SoundFiles, TruncatedFilesAreRejectedAtEveryCut) {
    for (const char* file : {"stereo.ogg", "noise.ogg", "stereo.wav"}) {
        const std::vector<std::uint8_t> full = TempDir::Read(Path(file));
        const std::size_t n = full.size();
        // Inside the magic, the first header, the codec setup or fmt chunk, the samples, and the very end.
        for (std::size_t cut :
             {std::size_t{3}, std::size_t{11}, std::size_t{30}, std::size_t{43}, std::size_t{45},
              std::size_t{200}, std::size_t{2000}, n / 2, n - 100, n - 1}) {
            SCOPED_TRACE(std::string(file) + " cut at " + std::to_string(cut) + " of " + std::to_string(n));
            // Each cut overwrites the same file, so one name serves every case.
            const std::string path = dir_->Write(
                "cut",
                std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)));
            PcmSound sound;
            sound.channels = 7; // must be left alone on failure
            std::string error;
            EXPECT_FALSE(platform::LoadSoundFile(path, sound, &error));
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(sound.channels, 7);
            // Open is called here without an error pointer.
            EXPECT_FALSE(SoundStream::Open(path));
        }
    }
}

TEST_F(SoundFiles, DamagedOggPagesEndTheDecodeWithAnError) {
    const std::vector<std::uint8_t> full = TempDir::Read(Path("noise.ogg"));
    const std::vector<std::size_t> pages = OggPages(full);
    ASSERT_GE(pages.size(), 6u); // two header pages, several audio pages

    // Damage one audio page, then every audio page but the last: decoding must skip, stop and report.
    std::vector<std::uint8_t> one = full;
    // Flips one byte inside page 3, the second audio page after the two header pages.
    one[pages[3] + 60] ^= 0xFF;
    std::vector<std::uint8_t> all = full;
    // Starting at index 2 skips both header pages, and stopping before the last page keeps the end
    // of the stream intact.
    for (std::size_t i = 2; i + 1 < pages.size(); ++i)
        all[pages[i] + 40] ^= 0xFF;
    for (const auto& [name, bytes] : {std::pair{"one page", one}, std::pair{"all pages", all}}) {
        SCOPED_TRACE(name);
        const std::string path = dir_->Write("damaged.ogg", bytes);
        PcmSound sound;
        std::string error;
        EXPECT_FALSE(platform::LoadSoundFile(path, sound, &error));
        EXPECT_FALSE(error.empty());

        std::unique_ptr<SoundStream> stream = SoundStream::Open(path, &error);
        ASSERT_TRUE(stream) << error; // the headers and the end are intact
        std::vector<std::int16_t> buffer(2 * 1024);
        long total = 0, got = 0;
        int calls = 0;
        // The call limit turns a stream that never reports its end into a failure instead of a
        // hang.
        while ((got = stream->Read(buffer.data(), 1024)) > 0 && ++calls < 10000)
            total += got;
        EXPECT_LT(calls, 10000);
        // Fewer frames than were encoded shows that the damaged data was not played as sound.
        EXPECT_LT(total, kNoiseFrames);
    }
}

TEST_F(SoundFiles, DamagedBytesAnywhereNeverBreakTheDecoder) {
    for (const char* file : {"mono.ogg", "mono8.wav"}) {
        const std::vector<std::uint8_t> full = TempDir::Read(Path(file));
        // A step of size/23 + 1 spreads about two dozen single-byte damages over the file,
        // starting at the first byte.
        for (std::size_t at = 0; at < full.size(); at += full.size() / 23 + 1) {
            SCOPED_TRACE(std::string(file) + " damaged at " + std::to_string(at));
            std::vector<std::uint8_t> bytes = full;
            bytes[at] ^= 0x5A;
            PcmSound sound;
            std::string error;
            if (platform::LoadSoundFile(dir_->Write("d", bytes), sound, &error)) {
                // Whatever loads must still be a well-formed sound: one or two channels and whole
                // frames only.
                EXPECT_TRUE(sound.channels == 1 || sound.channels == 2);
                EXPECT_EQ(sound.samples.size() % sound.channels, 0u);
            } else {
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

TEST(SoundCodec, GarbageEmptyAndMissingFilesFailWithAMessage) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> noise(500);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 73 + 11);
    std::vector<std::uint8_t> oggThenNoise = {'O', 'g', 'g', 'S'};
    oggThenNoise.insert(oggThenNoise.end(), noise.begin(), noise.end());
    const std::vector<Case> cases = {
        {"empty", {}},
        {"noise", noise},
        {"text", {'m', 'u', 's', 'i', 'c'}},
        {"Ogg capture pattern then noise", oggThenNoise},
        {"bare RIFF", {'R', 'I', 'F', 'F'}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("garbage", c.bytes);
        PcmSound sound;
        std::string error;
        EXPECT_FALSE(platform::LoadSoundFile(path, sound, &error));
        EXPECT_FALSE(error.empty());
        // Cleared so that the next check shows Open writes its own message.
        error.clear();
        EXPECT_FALSE(SoundStream::Open(path, &error));
        EXPECT_FALSE(error.empty());
    }
    PcmSound sound;
    std::string error;
    EXPECT_FALSE(platform::LoadSoundFile(dir.Path("missing.ogg"), sound, &error));
    // A missing file must report the system's text for a nonexistent path, not a codec message.
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(SoundStream::Open(dir.Path("missing.wav")));
}

TEST(SoundCodec, OggWriterRefusesUnplayableSounds) {
    TempDir dir;
    PcmSound threeChannels = Tones(2, 8000, 10);
    // Two-channel samples labelled as three channels.
    threeChannels.channels = 3;
    PcmSound ragged = Tones(2, 8000, 10);
    // One sample fewer leaves an odd count, half a stereo frame at the end.
    ragged.samples.pop_back();
    PcmSound noRate = Tones(1, 8000, 10);
    noRate.sampleRate = 0;
    for (const PcmSound& bad : {threeChannels, ragged, noRate}) {
        std::string error;
        EXPECT_FALSE(platform::SaveOggVorbis(dir.Path("bad.ogg"), bad, 0.4f, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The path lies in a folder that does not exist, so the write itself fails.
    EXPECT_FALSE(platform::SaveOggVorbis(dir.Path("no-folder/x.ogg"), Tones(1, 8000, 10), 0.4f, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace

TEST(SoundCodec, DataPathsIgnoreLetterCase) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path("data/sound"));
    dir.Write("data/sound/Shot.wav",
              WavBuilder().Format(1, 8000, 16).Data(WavBuilder::Le16({1, 2, 3})).Bytes());
    PcmSound sound;
    std::string error;
    // The file was written as data/sound/Shot.wav; both calls name it with other letter cases.
    EXPECT_TRUE(platform::LoadSoundFile(dir.Path("Data/Sound/shot.WAV"), sound, &error)) << error;
    EXPECT_EQ(sound.Frames(), 3u);
    EXPECT_TRUE(SoundStream::Open(dir.Path("DATA/sound/SHOT.wav"), &error)) << error;
}
