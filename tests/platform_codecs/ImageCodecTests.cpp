/*
 * Tests the picture decoder and writers. It covers every PNG colour type and bit depth decoded to
 * 8-bit RGBA, interlaced against plain storage, an exact PNG round trip and a close JPEG one, and
 * format chosen by content. It also covers refusal of truncated, corrupted, oversized, garbage or
 * missing input, and of bad pictures or paths when writing. PNG input is built with PngBuilder,
 * and JPEG headers are patched in place to claim other sizes. A failed decode must return false
 * and fill the error text.
 */
#include "platform/ImageCodec.h"

#include "PngBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using platform::Pixmap;

namespace {

// Deterministic noise, so that files compress poorly and cut points land inside pixel data.
Pixmap NoisyPicture(int width, int height) {
    // A linear congruential generator stepped once per byte; only the top 8 bits are used because
    // the low bits of such a generator repeat with short periods.
    Pixmap picture(width, height);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : picture.rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return picture;
}

// Smooth colours, which JPEG reproduces closely.
Pixmap Gradient(int width, int height, bool grey) {
    // Red ramps left to right, green top to bottom and blue against red; in grey mode all three
    // follow the horizontal ramp. Width and height must be at least 2, since the ramps divide by
    // width-1 and height-1.
    Pixmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            p[1] = grey ? p[0] : static_cast<std::uint8_t>(y * 255 / (height - 1));
            p[2] = grey ? p[0] : static_cast<std::uint8_t>(255 - p[0]);
            p[3] = 255;
        }
    }
    return picture;
}

// Number of colour components declared in the first start-of-frame marker of a JPEG file.
int JpegComponents(const std::vector<std::uint8_t>& jpeg) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        // Matches the start-of-frame markers 0xFFC0 to 0xFFC2. After the marker come a two-byte
        // length, the sample precision, and two-byte height and width, so the component count sits
        // 9 bytes on. Starting at 2 skips the start-of-image marker, and -1 means no frame was
        // found.
        if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xC0 && jpeg[i + 1] <= 0xC2) return jpeg[i + 9];
    }
    return -1;
}

// One PNG layout with the RGBA bytes it must decode to, four per pixel in row order.
struct PngCase {
    const char* name;
    PngBuilder png;
    std::vector<std::uint8_t> expectedRgba;
};

// samples holds one value per channel per pixel in row order, palette holds flat RGB triples, and
// trns holds the transparency bytes as the cases lay them out.
PngBuilder MakePng(int w, int h, int depth, PngBuilder::ColorType type, std::vector<std::uint32_t> samples,
                   std::vector<std::uint8_t> palette = {}, std::vector<std::uint8_t> trns = {}) {
    PngBuilder png;
    png.width = w;
    png.height = h;
    png.bitDepth = depth;
    png.colorType = type;
    png.samples = std::move(samples);
    png.palette = std::move(palette);
    png.transparency = std::move(trns);
    return png;
}

// Lower bit depths scale to the full 0 to 255 range: 2-bit steps by 85, and 4-bit by 17, so 5
// becomes 85. At 16 bits only the high byte is kept, so 0x2010 becomes 0x20. A 1-bit row of 3
// pixels uses part of a byte, and the next row starts on a fresh byte.
std::vector<PngCase> PngCases() {
    using P = PngBuilder;
    // A transparency key is given as two-byte samples, so {0, 5} makes grey 5 fully transparent
    // and {0,9,0,8,0,7} does the same for (9,8,7); all other pixels stay opaque. For a palette the
    // bytes are alphas of the first entries, and later entries are opaque, so index 2 gets 255.
    return {
        {"grey 1-bit, row narrower than a byte",
         MakePng(3, 2, 1, P::Grey, {1, 0, 1, 0, 0, 1}),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255,
          0,   0,   0,   255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey 2-bit",
         MakePng(4, 1, 2, P::Grey, {0, 1, 2, 3}),
         {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {"grey 4-bit with a transparent key",
         MakePng(3, 1, 4, P::Grey, {5, 15, 0}, {}, {0, 5}),
         {85, 85, 85, 0, 255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey 8-bit", MakePng(2, 1, 8, P::Grey, {7, 200}), {7, 7, 7, 255, 200, 200, 200, 255}},
        {"grey 16-bit, high byte counts",
         MakePng(4, 1, 16, P::Grey, {0x0000, 0xFFFF, 0x2010, 0xABFF}),
         {0, 0, 0, 255, 255, 255, 255, 255, 0x20, 0x20, 0x20, 255, 0xAB, 0xAB, 0xAB, 255}},
        {"grey and alpha 8-bit",
         MakePng(2, 1, 8, P::GreyAlpha, {10, 20, 250, 128}),
         {10, 10, 10, 20, 250, 250, 250, 128}},
        {"grey and alpha 16-bit",
         MakePng(1, 1, 16, P::GreyAlpha, {0x8001, 0x4000}),
         {0x80, 0x80, 0x80, 0x40}},
        {"rgb 8-bit with a transparent key",
         MakePng(2, 1, 8, P::Rgb, {1, 2, 3, 9, 8, 7}, {}, {0, 9, 0, 8, 0, 7}),
         {1, 2, 3, 255, 9, 8, 7, 0}},
        {"rgb 16-bit", MakePng(1, 1, 16, P::Rgb, {0xFFF0, 0x0010, 0x7F7F}), {0xFF, 0x00, 0x7F, 255}},
        {"rgba 16-bit",
         MakePng(1, 1, 16, P::Rgba, {0x1000, 0x2000, 0x3000, 0xC0B0}),
         {0x10, 0x20, 0x30, 0xC0}},
        {"palette 2-bit, tRNS shorter than the palette",
         MakePng(3, 1, 2, P::Palette, {2, 0, 1}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {0, 100}),
         {70, 80, 90, 255, 10, 20, 30, 0, 40, 50, 60, 100}},
        {"palette 8-bit",
         MakePng(2, 1, 8, P::Palette, {1, 0}, {1, 2, 3, 4, 5, 6}),
         {4, 5, 6, 255, 1, 2, 3, 255}},
    };
}

TEST(ImageCodec, DecodesEveryPngLayoutToRgba) {
    for (const PngCase& c : PngCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = c.png.Build();
        Pixmap out;
        std::string error;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), out, &error)) << error;
        EXPECT_EQ(out.width, c.png.width);
        EXPECT_EQ(out.height, c.png.height);
        EXPECT_EQ(out.rgba, c.expectedRgba);
    }
}

TEST(ImageCodec, InterlacedPngMatchesTheSamePictureStoredPlainly) {
    // 11x9 makes every Adam7 pass non-empty and leaves partial blocks at the edges.
    struct Layout {
        PngBuilder::ColorType type;
        int depth;
    };
    for (Layout layout : {Layout{PngBuilder::Rgba, 8}, Layout{PngBuilder::Palette, 4}}) {
        SCOPED_TRACE(layout.type);
        PngBuilder png;
        png.width = 11;
        png.height = 9;
        png.colorType = layout.type;
        png.bitDepth = layout.depth;
        const int channels = PngBuilder::Channels(layout.type);
        for (int i = 0; i < png.width * png.height * channels; ++i) {
            // Values step by 7 modulo 2^depth, so at depth 4 every index stays inside the 16-entry
            // palette built below.
            png.samples.push_back(static_cast<std::uint32_t>(i * 7 % (1 << layout.depth)));
        }
        if (layout.type == PngBuilder::Palette) {
            for (int i = 0; i < 16 * 3; ++i)
                png.palette.push_back(static_cast<std::uint8_t>(i * 5));
        }
        const std::vector<std::uint8_t> plainBytes = png.Build();
        // The same samples are stored again, so any difference in the decoded pixels comes from
        // the Adam7 pass handling alone.
        png.interlaced = true;
        const std::vector<std::uint8_t> interlacedBytes = png.Build();

        Pixmap plain, interlaced;
        std::string error;
        ASSERT_TRUE(platform::DecodeImage(plainBytes.data(), plainBytes.size(), plain, &error)) << error;
        ASSERT_TRUE(platform::DecodeImage(interlacedBytes.data(), interlacedBytes.size(), interlaced, &error))
            << error;
        EXPECT_EQ(interlaced.rgba, plain.rgba);
    }
}

TEST(ImageCodec, PngRoundTripIsExact) {
    TempDir dir;
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{64, 3}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Pixmap picture = NoisyPicture(w, h); // includes every kind of alpha value
        const std::string path = dir.Path("round.png");
        std::string error;
        ASSERT_TRUE(platform::SavePng(path, picture, &error)) << error;
        Pixmap back;
        ASSERT_TRUE(platform::LoadImageFile(path, back, &error)) << error;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        // Must match byte for byte, alpha included, since PNG is lossless.
        EXPECT_EQ(back.rgba, picture.rgba);
    }
}

TEST(ImageCodec, JpegRoundTripKeepsColourAndIsOpaque) {
    TempDir dir;
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        Pixmap picture = Gradient(40, 24, grey);
        picture.At(3, 3)[3] = 0; // alpha is not stored
        const std::string path = dir.Path(grey ? "grey.jpg" : "colour.jpg");
        std::string error;
        ASSERT_TRUE(platform::SaveJpeg(path, picture, 95, &error)) << error;
        // One component is expected when saved from a grey picture, three otherwise.
        EXPECT_EQ(JpegComponents(TempDir::Read(path)), grey ? 1 : 3);

        Pixmap back;
        ASSERT_TRUE(platform::LoadImageFile(path, back, &error)) << error;
        ASSERT_EQ(back.width, picture.width);
        ASSERT_EQ(back.height, picture.height);
        long totalError = 0;
        int worst = 0;
        for (std::size_t i = 0; i < back.rgba.size(); i += 4) {
            // Every decoded pixel is opaque, including the one made transparent above.
            EXPECT_EQ(back.rgba[i + 3], 255);
            if (grey) {
                EXPECT_EQ(back.rgba[i], back.rgba[i + 1]);
                EXPECT_EQ(back.rgba[i], back.rgba[i + 2]);
            }
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(back.rgba[i + c] - picture.rgba[i + c]);
                totalError += diff;
                worst = std::max(worst, diff);
            }
        }
        // Mean absolute error per colour sample; rgba.size()/4*3 counts the colour samples, which
        // is 40*24*3 = 2880 here.
        EXPECT_LT(static_cast<double>(totalError) / (back.rgba.size() / 4 * 3), 3.0);
        // A single sample may stray further than the mean, but under 40.
        EXPECT_LT(worst, 40);
    }
}

TEST(ImageCodec, RecognisesTheFormatByContentNotName) {
    TempDir dir;
    const Pixmap picture = Gradient(8, 8, false);
    std::string error;
    // Names are swapped against contents; both loads must still succeed.
    ASSERT_TRUE(platform::SaveJpeg(dir.Path("actually-a-jpeg.png"), picture, 90, &error)) << error;
    ASSERT_TRUE(platform::SavePng(dir.Path("actually-a-png.jpg"), picture, &error)) << error;
    Pixmap out;
    EXPECT_TRUE(platform::LoadImageFile(dir.Path("actually-a-jpeg.png"), out, &error)) << error;
    EXPECT_TRUE(platform::LoadImageFile(dir.Path("actually-a-png.jpg"), out, &error)) << error;
    // out holds the PNG loaded last, which is lossless, so it equals the picture exactly.
    EXPECT_EQ(out.rgba, picture.rgba);
}

TEST(ImageCodec, TruncatedFilesAreRejectedAtEveryCut) {
    TempDir dir;
    // Noise keeps the compressed data large, so the cuts at n/3 and n/2 fall inside pixel data.
    const Pixmap picture = NoisyPicture(48, 40);
    std::string error;
    ASSERT_TRUE(platform::SavePng(dir.Path("full.png"), picture, &error)) << error;
    ASSERT_TRUE(platform::SaveJpeg(dir.Path("full.jpg"), picture, 90, &error)) << error;

    for (const char* name : {"full.png", "full.jpg"}) {
        const std::vector<std::uint8_t> full = TempDir::Read(dir.Path(name));
        const std::size_t n = full.size();
        // Inside the signature, the first header, the pixel data, and the closing marker.
        for (std::size_t cut : {std::size_t{2}, std::size_t{5}, std::size_t{8}, std::size_t{20},
                                std::size_t{40}, n / 3, n / 2, n - 13, n - 2, n - 1}) {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(cut) + " of " + std::to_string(n));
            std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
            Pixmap out;
            out.width = 99; // must be left alone on failure
            error.clear();
            EXPECT_FALSE(platform::DecodeImage(part.data(), part.size(), out, &error));
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(out.width, 99);
            // The same file is rewritten for each cut, so the file loader sees the cut bytes too.
            const std::string path = dir.Write("cut", part);
            EXPECT_FALSE(platform::LoadImageFile(path, out, &error));
        }
    }
}

TEST(ImageCodec, DamagedPngChecksumIsRejected) {
    // 4x4 RGB at 8 bits is 48 samples, all set to 77.
    PngBuilder png = MakePng(4, 4, 8, PngBuilder::Rgb, std::vector<std::uint32_t>(48, 77));
    std::vector<std::uint8_t> bytes = png.Build();
    bytes[bytes.size() - 12 - 8] ^= 0x01; // inside IDAT, just before its checksum
    Pixmap out;
    std::string error;
    EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size(), out, &error));
    EXPECT_FALSE(error.empty());
}

TEST(ImageCodec, DamagedBytesAnywhereNeverBreakTheDecoder) {
    // Results may be success or failure depending on where the damage lands; what matters is that
    // the decoder stays in bounds (the sanitizer build checks) and reports a consistent picture.
    TempDir dir;
    const Pixmap picture = NoisyPicture(24, 24);
    ASSERT_TRUE(platform::SavePng(dir.Path("d.png"), picture));
    ASSERT_TRUE(platform::SaveJpeg(dir.Path("d.jpg"), picture, 80));
    for (const char* name : {"d.png", "d.jpg"}) {
        const std::vector<std::uint8_t> full = TempDir::Read(dir.Path(name));
        // Steps by about a 37th of the file, so roughly 37 positions from byte 3 to the end are
        // damaged; XOR with 0xA5 flips four bits of the byte.
        for (std::size_t at = 3; at < full.size(); at += full.size() / 37 + 1) {
            SCOPED_TRACE(std::string(name) + " damaged at " + std::to_string(at));
            std::vector<std::uint8_t> bytes = full;
            bytes[at] ^= 0xA5;
            Pixmap out;
            std::string error;
            if (platform::DecodeImage(bytes.data(), bytes.size(), out, &error)) {
                // On success the buffer must be exactly four bytes for each pixel of the reported
                // size.
                EXPECT_EQ(out.rgba.size(), static_cast<std::size_t>(out.width) * out.height * 4);
            } else {
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

// A one-pixel PNG whose header claims another size (with a correct checksum).
std::vector<std::uint8_t> PngClaiming(std::uint32_t w, std::uint32_t h) {
    // The 8-byte signature is followed by IHDR's 4-byte length and 4-byte type, so width starts at
    // byte 16 and height at byte 20, both big-endian.
    std::vector<std::uint8_t> bytes = MakePng(1, 1, 8, PngBuilder::Grey, {0}).Build();
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        bytes[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    // The chunk checksum covers the 4-byte type and the 13 data bytes, 17 bytes from offset 12,
    // and is stored right after them at 29. The header therefore passes its check and only the
    // claimed size is wrong.
    const std::uint32_t crc = PngBuilder::Crc32(bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

TEST(ImageCodec, ImplausibleSizesAreRefusedBeforeAllocating) {
    // A side far above the limit, 256 million pixels (1 GiB of RGBA), and a zero width.
    for (auto [w, h] : {std::pair{100000u, 1u}, std::pair{16000u, 16000u}, std::pair{0u, 5u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::vector<std::uint8_t> bytes = PngClaiming(w, h);
        Pixmap out;
        std::string error;
        EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size(), out, &error));
        EXPECT_FALSE(error.empty());
    }

    TempDir dir;
    ASSERT_TRUE(platform::SaveJpeg(dir.Path("small.jpg"), Gradient(8, 8, false), 90));
    std::vector<std::uint8_t> jpeg = TempDir::Read(dir.Path("small.jpg"));
    bool patched = false;
    for (std::size_t i = 2; i + 9 < jpeg.size() && !patched; ++i) {
        // Patches the first baseline start-of-frame; the four bytes 5 to 8 after the marker are
        // height and width.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = jpeg[i + 6] = jpeg[i + 7] = jpeg[i + 8] = 0xEA; // 60138 x 60138
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    Pixmap out;
    std::string error;
    EXPECT_FALSE(platform::DecodeImage(jpeg.data(), jpeg.size(), out, &error));
    // The refusal must name the size, so it cannot come from running out of data later.
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// No picture is larger than 4096 x 4096, and none is larger than its file can hold: the sizes are checked
// before any pixel memory is allocated.
TEST(ImageCodec, PicturesAreHeldToTheLimitAndToWhatTheFileCanHold) {
    TempDir dir;
    ASSERT_TRUE(platform::SaveJpeg(dir.Path("small.jpg"), Gradient(16, 16, false), 90));
    std::vector<std::uint8_t> jpeg = TempDir::Read(dir.Path("small.jpg"));
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = jpeg[i + 7] = 0x0F; // 4000 x 4000
            jpeg[i + 6] = jpeg[i + 8] = 0xA0;
            break;
        }
    }
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } refused[] = {
        {"one pixel too wide", PngClaiming(4097, 1),
         "PNG: picture of 4097 x 1 is too large (at most 4096 x 4096)"},
        {"one pixel too high", PngClaiming(1, 4097), "PNG: picture of 1 x 4097 is too large"},
        {"a PNG of a few dozen bytes", PngClaiming(4096, 4096), "PNG: a file of "},
        {"a JPEG of a few hundred bytes", jpeg, "JPEG: a file of "},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Pixmap out;
        std::string error;
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), out, &error));
        // rfind from position 0 tests that the message starts with the reason. The last two
        // reasons stop before the byte count, which varies with the file.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        // A refused picture leaves the output empty.
        EXPECT_TRUE(out.Empty());
    }
    // The largest side there is, in a file that holds it, decodes.
    ASSERT_TRUE(platform::SavePng(dir.Path("wide.png"), Gradient(4096, 2, true)));
    Pixmap wide;
    std::string error;
    ASSERT_TRUE(platform::LoadImageFile(dir.Path("wide.png"), wide, &error)) << error;
    EXPECT_EQ(wide.width, 4096);
}

TEST(ImageCodec, GarbageEmptyAndMissingInputsFailWithAMessage) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> noise(300);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 131 + 7);
    // A valid PNG signature or JPEG start gets past format detection, so these fail further into
    // decoding.
    std::vector<std::uint8_t> pngHeadThenNoise = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    pngHeadThenNoise.insert(pngHeadThenNoise.end(), noise.begin(), noise.end());
    std::vector<std::uint8_t> jpegHeadThenNoise = {0xFF, 0xD8, 0xFF};
    jpegHeadThenNoise.insert(jpegHeadThenNoise.end(), noise.begin(), noise.end());
    const std::vector<Case> cases = {
        {"empty", {}},
        {"noise", noise},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"other picture format", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"PNG signature then noise", pngHeadThenNoise},
        {"JPEG start then noise", jpegHeadThenNoise},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap out;
        std::string error;
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), out, &error));
        EXPECT_FALSE(error.empty());
        error.clear();
        // Write returns the path, so the same bytes also go through the file loader.
        EXPECT_FALSE(platform::LoadImageFile(dir.Write("garbage", c.bytes), out, &error));
        EXPECT_FALSE(error.empty());
    }
    Pixmap out;
    std::string error;
    EXPECT_FALSE(platform::LoadImageFile(dir.Path("no-such-file.png"), out, &error));
    // For a missing file the message is the system's text, with no prefix.
    EXPECT_EQ(error, "No such file or directory");
    // Null data, zero size and no error pointer must still return false.
    EXPECT_FALSE(platform::DecodeImage(nullptr, 0, out, nullptr));
}

TEST(ImageCodec, WritersRefuseBadPicturesAndBadPaths) {
    TempDir dir;
    Pixmap ragged(4, 4);
    // One byte short of 4*4*4, so the buffer no longer matches the size.
    ragged.rgba.pop_back();
    // A default Pixmap, a zero-width one, and the ragged one.
    for (const Pixmap& bad : {Pixmap(), Pixmap(0, 3), ragged}) {
        std::string error;
        EXPECT_FALSE(platform::SavePng(dir.Path("bad.png"), bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(platform::SaveJpeg(dir.Path("bad.jpg"), bad, 90, &error));
    }
    std::string error;
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(platform::SavePng(dir.Path("missing-folder/x.png"), Pixmap(2, 2), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::SaveJpeg(dir.Path("missing-folder/x.jpg"), Pixmap(2, 2), 90, &error));
}

} // namespace
