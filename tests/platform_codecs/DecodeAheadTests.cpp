/*
 * Checks that decoding files ahead on a worker changes nothing a caller of LoadImageFile or
 * LoadSoundFile can see. The fixture writes twelve PNGs and a file that begins like a PNG and then
 * stops. Each test first loads with no DecodeAhead alive to get the plain result. It then loads
 * again while one exists for a given list, and compares the two field by field.
 */
#include "platform/DecodeAhead.h"
#include "platform/ImageCodec.h"
#include "platform/SoundCodec.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::DecodeAhead;
using platform::Pixmap;

namespace {

// Sets each byte to (i*7 + seed*31) % 251, so pictures with different seeds differ; with seed 2
// the first byte is 62.
Pixmap Picture(int width, int height, int seed) {
    Pixmap picture(width, height);
    for (std::size_t i = 0; i < picture.rgba.size(); i++)
        picture.rgba[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 31) % 251);
    return picture;
}

// One load's whole outcome, so a load served ahead can be compared with a plain one even when it
// fails.
struct Plain {
    bool ok = false;
    Pixmap pixels;
    std::string error;
};

// What a load gives, file by file, in the order asked.
std::vector<Plain> LoadAll(const std::vector<std::string>& asked) {
    std::vector<Plain> out;
    for (const std::string& path : asked) {
        Plain p;
        p.ok = platform::LoadImageFile(path, p.pixels, &p.error);
        out.push_back(std::move(p));
    }
    return out;
}

class DecodeAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widths run from 40 to 51, so a picture handed to the wrong file shows in the width check
        // as well as in the pixels.
        for (int i = 0; i < 12; i++) {
            std::string error;
            ASSERT_TRUE(platform::SavePng(Name(i), Picture(40 + i, 30, i), &error)) << error;
        }
        // No load of this file can succeed, so the plain and ahead error messages must be equal.
        dir_.Write("damaged.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'});
    }
    std::string Name(int i) const { return dir_.Path("p" + std::to_string(i) + ".png"); }

    TempDir dir_;
};

} // namespace

// Whatever the worker has got to when a file is asked for, the loader gets the pixels and errors of a
// plain load, in its own order; files asked twice, files not named ahead and files named but never
// asked all behave.
TEST_F(DecodeAheadTest, TheLoaderGetsWhatAPlainLoadGives) {
    const std::string damaged = dir_.Path("damaged.png"), missing = dir_.Path("missing.png");
    const struct {
        const char* name;
        std::vector<std::string> named;
        std::vector<std::string> asked;
    } cases[] = {
        {"the list as named",
         {Name(0), Name(1), Name(2), Name(3), Name(4), Name(5), Name(6), Name(7), Name(8), Name(9), Name(10),
          Name(11)},
         {Name(0), Name(1), Name(2), Name(3), Name(4), Name(5), Name(6), Name(7), Name(8), Name(9), Name(10),
          Name(11)}},
        {"one file twice, errors in between",
         {Name(0), Name(0), damaged, missing, Name(1)},
         {Name(0), Name(0), damaged, missing, Name(1)}},
        {"asked out of order, some not named",
         {Name(0), Name(1), Name(2), Name(3)},
         {Name(3), Name(5), Name(1), Name(0), Name(2)}},
        {"named but never asked", {Name(0), Name(1), Name(2), Name(3), Name(4), Name(5)}, {Name(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before any DecodeAhead exists, so this is the plain result the loads below must
        // match.
        const std::vector<Plain> expected = LoadAll(c.asked);
        std::vector<Plain> got;
        {
            // The block bounds ahead's lifetime, so it is destroyed after the loads; in the last
            // case five named files are still unasked by then.
            DecodeAhead ahead(DecodeAhead::Kind::Pictures, c.named);
            got = LoadAll(c.asked);
        }
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); i++) {
            SCOPED_TRACE(c.asked[i]);
            EXPECT_EQ(got[i].ok, expected[i].ok);
            EXPECT_EQ(got[i].error, expected[i].error);
            EXPECT_EQ(got[i].pixels.width, expected[i].pixels.width);
            EXPECT_EQ(got[i].pixels.rgba, expected[i].pixels.rgba);
        }
    }
}

// Sounds named ahead come out sample for sample as decoded whole; a picture loader is not served from
// a list of sounds.
TEST_F(DecodeAheadTest, SoundsDecodedAheadAreTheSameSamples) {
    // One second of a mono tone, 22050 samples at 22050 per second, peaking at 20000, which is
    // inside the int16 range.
    platform::PcmSound tone;
    tone.channels = 1;
    tone.sampleRate = 22050;
    for (int i = 0; i < 22050; i++)
        tone.samples.push_back(static_cast<std::int16_t>(20000 * std::sin(i * 0.05)));
    std::string error;
    const std::string path = dir_.Path("tone.ogg");
    ASSERT_TRUE(platform::SaveOggVorbis(path, tone, 0.4f, &error)) << error;
    platform::PcmSound plain, ahead1, ahead2;
    ASSERT_TRUE(platform::LoadSoundFile(path, plain, &error)) << error;
    {
        // The tone is named twice and asked twice, and a picture is named in a sound list; the
        // picture load below must still come out whole, 40 wide as Name(0) was saved.
        DecodeAhead ahead(DecodeAhead::Kind::Sounds, {path, path, Name(0)});
        ASSERT_TRUE(platform::LoadSoundFile(path, ahead1, &error)) << error;
        ASSERT_TRUE(platform::LoadSoundFile(path, ahead2, &error)) << error;
        Pixmap picture;
        EXPECT_TRUE(platform::LoadImageFile(Name(0), picture, &error)) << error;
        EXPECT_EQ(picture.width, 40);
    }
    EXPECT_EQ(ahead1.samples, plain.samples);
    EXPECT_EQ(ahead2.samples, plain.samples);
    EXPECT_EQ(ahead1.sampleRate, plain.sampleRate);
}
