/*
 * Assembles RIFF WAVE bytes. Chunk appends each chunk's id, little-endian size and body to one
 * buffer, and Bytes puts the RIFF header and the WAVE form type in front, so chunks appear in the
 * order they were added.
 */
#include "WavBuilder.h"

namespace {

// Little-endian, lowest byte first, keeping only the given number of bytes.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> WavBuilder::FormatBody(std::uint16_t tag, int channels, int sampleRate, int bits) {
    std::vector<std::uint8_t> body;
    // Two channels at 16 bits give 4 bytes per frame and, at 44100 Hz, 176400 bytes per second.
    const int blockAlign = channels * bits / 8;
    PutLe(body, tag, 2);
    PutLe(body, static_cast<std::uint32_t>(channels), 2);
    PutLe(body, static_cast<std::uint32_t>(sampleRate), 4);
    PutLe(body, static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
    PutLe(body, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(body, static_cast<std::uint32_t>(bits), 2);
    return body;
}

std::vector<std::uint8_t> WavBuilder::Le16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples)
        PutLe(bytes, static_cast<std::uint16_t>(s), 2);
    return bytes;
}

WavBuilder& WavBuilder::Chunk(const std::string& id, const std::vector<std::uint8_t>& body, bool pad) {
    chunks_.insert(chunks_.end(), id.begin(), id.end());
    // The size counts the body only, never the pad byte that follows an odd body.
    PutLe(chunks_, static_cast<std::uint32_t>(body.size()), 4);
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) chunks_.push_back(0);
    return *this;
}

std::vector<std::uint8_t> WavBuilder::Bytes() const {
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the WAVE tag plus every chunk, but not its own eight header bytes.
    PutLe(out, static_cast<std::uint32_t>(4 + chunks_.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
}
