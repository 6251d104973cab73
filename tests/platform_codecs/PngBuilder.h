#pragma once

#include <cstdint>
#include <vector>

// Assembles PNG files byte by byte (stored deflate blocks, no filtering), independently of libpng,
// so the decoder is checked against files it did not write itself.
class PngBuilder {
public:
    enum ColorType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

    int width = 0;
    int height = 0;
    int bitDepth = 8;
    ColorType colorType = Rgba;
    bool interlaced = false;
    std::vector<std::uint8_t> palette;      // PLTE body: RGB triples
    std::vector<std::uint8_t> transparency; // tRNS body, stored as given
    // One value per channel per pixel, rows top to bottom; each value below 2^bitDepth.
    std::vector<std::uint32_t> samples;

    std::vector<std::uint8_t> Build() const;

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
    static int Channels(ColorType type);
};
