/*
 * Builds PNG files in memory from plain fields. Build checks the sample count and lays out raw
 * scanlines, as one pass or as seven Adam7 passes when interlaced. It wraps them in a zlib stream
 * of stored blocks and appends the IHDR, optional PLTE and tRNS, IDAT and IEND chunks after the
 * signature. AddChunk frames every chunk with its big-endian length and a Crc32 over type and
 * body, so any change to chunk layout must keep the checksum span starting at the type bytes.
 */
#include "PngBuilder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// Writes the most significant byte first, as PNG fields and the zlib trailer require; 0x01020304
// becomes 01 02 03 04.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AddChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
    PutBig32(png, static_cast<std::uint32_t>(body.size()));
    // The CRC covers the four type bytes and the body but not the length, so the span starts here,
    // after the length has been written.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    PutBig32(png, PngBuilder::Crc32(png.data() + start, png.size() - start));
}

// zlib stream made of uncompressed blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    // A two-byte zlib header, then deflate blocks of the stored kind, each carrying at most 65535
    // bytes.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // A do-while loop, so empty input still yields one final block of length zero.
    do {
        // Example: 70000 bytes give a block of 65535 with the final flag clear, then a block of
        // 4465 with it set.
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // Each block length is followed by its ones' complement, both little-endian, unlike the
        // big-endian PNG fields.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, sums taken modulo 65521, appended big-endian after the
    // last block.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

} // namespace

// Samples per pixel; a palette pixel is a single index.
int PngBuilder::Channels(ColorType type) {
    switch (type) {
    case Grey:
    case Palette:
        return 1;
    case GreyAlpha:
        return 2;
    case Rgb:
        return 3;
    case Rgba:
        return 4;
    }
    return 0;
}

// Table-driven CRC-32: the table is built once, on the first call, and the register starts and
// ends inverted.
std::uint32_t PngBuilder::Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> PngBuilder::Build() const {
    const int channels = Channels(colorType);
    // Samples must hold exactly width × height × channels values; a 3×2 RGB picture needs 18. A
    // mismatch throws before any bytes are made.
    if (samples.size() != static_cast<std::size_t>(width) * height * channels) {
        throw std::logic_error("PngBuilder: sample count does not match the size");
    }

    // Scanlines of the whole picture, or of each Adam7 pass in turn.
    struct Pass {
        int x0, y0, dx, dy;
    };
    // Each pass is start column, start row, column step and row step; the single non-interlaced
    // pass visits every pixel.
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    std::vector<std::uint8_t> raw;
    for (const Pass& pass : passes) {
        // A pass that starts outside the picture adds no filter byte either, so a 1×1 interlaced
        // picture has a single scanline in total.
        if (pass.x0 >= width || pass.y0 >= height) continue; // empty pass: no scanlines at all
        for (int y = pass.y0; y < height; y += pass.dy) {
            raw.push_back(0); // filter: none
            std::uint32_t bits = 0;
            int bitCount = 0;
            for (int x = pass.x0; x < width; x += pass.dx) {
                for (int c = 0; c < channels; ++c) {
                    const std::uint32_t value =
                        samples[(static_cast<std::size_t>(y) * width + x) * channels + c];
                    if (bitDepth == 16) {
                        raw.push_back(static_cast<std::uint8_t>(value >> 8));
                        raw.push_back(static_cast<std::uint8_t>(value));
                    } else if (bitDepth == 8) {
                        raw.push_back(static_cast<std::uint8_t>(value));
                    } else {
                        // Depths below 8 pack from the most significant end of each byte, and a
                        // byte is emitted when the count reaches exactly 8.
                        bits = (bits << bitDepth) | value;
                        bitCount += bitDepth;
                        if (bitCount == 8) {
                            raw.push_back(static_cast<std::uint8_t>(bits));
                            bits = 0;
                            bitCount = 0;
                        }
                    }
                }
            }
            // Each scanline starts on a fresh byte, so leftover bits move to the top; three 2-bit
            // values fill 6 bits and are shifted left by 2.
            if (bitCount > 0) raw.push_back(static_cast<std::uint8_t>(bits << (8 - bitCount)));
        }
    }

    // The eight-byte PNG signature.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.push_back(static_cast<std::uint8_t>(bitDepth));
    header.push_back(colorType);
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(interlaced ? 1 : 0);
    AddChunk(png, "IHDR", header);
    // PLTE and tRNS are written only when non-empty, in this order and before IDAT.
    if (!palette.empty()) AddChunk(png, "PLTE", palette);
    if (!transparency.empty()) AddChunk(png, "tRNS", transparency);
    AddChunk(png, "IDAT", StoredZlib(raw));
    AddChunk(png, "IEND", {});
    return png;
}
