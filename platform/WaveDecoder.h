#pragma once

#include "platform/SoundCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Decodes a RIFF/WAVE file held in memory through SDL's own loader: every encoding it reads (PCM of 8 to
// 32 bits, floating point, A-law, mu-law, the ADPCM kinds), turned into signed 16-bit samples at the
// file's own rate; more than two channels are mixed down to stereo. A file cut short is refused, and SDL's
// allocations while loading are held to what a file of this size can fill, so a header that claims more
// data than the file holds fails instead of reserving gigabytes.
bool DecodeWave(const std::uint8_t* data, std::size_t size, PcmSound& out, std::string* error = nullptr);

} // namespace platform
