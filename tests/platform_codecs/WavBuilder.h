#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Assembles RIFF/WAVE files chunk by chunk, including malformed ones.
class WavBuilder {
public:
    // A "fmt " chunk body of the classic 16-byte layout.
    static std::vector<std::uint8_t> FormatBody(std::uint16_t tag, int channels, int sampleRate, int bits);
    static std::vector<std::uint8_t> Le16(const std::vector<std::int16_t>& samples);

    // Appends a chunk; an odd-sized body gets its pad byte unless pad is false.
    WavBuilder& Chunk(const std::string& id, const std::vector<std::uint8_t>& body, bool pad = true);
    WavBuilder& Format(int channels, int sampleRate, int bits) {
        return Chunk("fmt ", FormatBody(1, channels, sampleRate, bits));
    }
    WavBuilder& Data(const std::vector<std::uint8_t>& bytes, bool pad = true) {
        return Chunk("data", bytes, pad);
    }

    std::vector<std::uint8_t> Bytes() const;

private:
    std::vector<std::uint8_t> chunks_;
};
