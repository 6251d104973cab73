/*
 * Encodes and decodes the stream's values byte by byte with shifts, so the result does not depend
 * on the host's byte order. Floats and doubles travel as their raw bit patterns. Every read goes
 * through Take, or through the zero search in ReadCString; on a short read, both jump to the end
 * and set the past-end flag.
 */
#include "platform/ByteStream.h"

#include <bit>
#include <cstring>

namespace platform {

void ByteStream::WriteInt(std::int32_t value) {
    auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; i++)
        bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

void ByteStream::WriteFloat(float value) {
    // The float's 32 bits are written unchanged, so -0 and NaN payloads survive a round trip.
    WriteInt(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void ByteStream::WriteDouble(double value) {
    auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; i++)
        bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

void ByteStream::WriteByte(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
}

void ByteStream::WriteBytes(const std::string& bytes) {
    bytes_ += bytes;
}

void ByteStream::WriteCString(const std::string& text) {
    bytes_ += text;
    bytes_.push_back('\0');
}

bool ByteStream::Take(std::size_t count, const char*& start) {
    // A short read consumes whatever was left, so the stream stays at its end. start is left as it
    // was.
    if (Remaining() < count) {
        position_ = bytes_.size();
        readPastEnd_ = true;
        return false;
    }
    start = bytes_.data() + position_;
    position_ += count;
    return true;
}

std::uint32_t ByteStream::TakeU32(bool& ok) {
    const char* p = nullptr;
    ok = Take(4, p);
    if (!ok) return 0;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; i++)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return u;
}

bool ByteStream::ReadInt(std::int32_t& value) {
    bool ok = false;
    std::uint32_t u = TakeU32(ok);
    if (ok) value = static_cast<std::int32_t>(u);
    return ok;
}

bool ByteStream::ReadFloat(float& value) {
    bool ok = false;
    std::uint32_t u = TakeU32(ok);
    if (ok) value = std::bit_cast<float>(u);
    return ok;
}

bool ByteStream::ReadDouble(double& value) {
    const char* p = nullptr;
    if (!Take(8, p)) return false;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; i++)
        u |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    value = std::bit_cast<double>(u);
    return true;
}

bool ByteStream::ReadByte(std::uint8_t& value) {
    const char* p = nullptr;
    if (!Take(1, p)) return false;
    value = static_cast<std::uint8_t>(*p);
    return true;
}

bool ByteStream::ReadBytes(std::size_t count, std::string& bytes) {
    const char* p = nullptr;
    if (!Take(count, p)) return false;
    bytes.assign(p, count);
    return true;
}

bool ByteStream::ReadCString(std::string& text) {
    // The search covers only the unread bytes; at Eof it is skipped. Finding no zero byte is
    // handled like a short read.
    const void* zero = Eof() ? nullptr : std::memchr(bytes_.data() + position_, 0, bytes_.size() - position_);
    if (zero == nullptr) {
        position_ = bytes_.size();
        readPastEnd_ = true;
        return false;
    }
    std::size_t length = static_cast<const char*>(zero) - (bytes_.data() + position_);
    text.assign(bytes_.data() + position_, length);
    // The +1 consumes the terminator: "ab" followed by a zero advances the position by 3.
    position_ += length + 1;
    return true;
}

} // namespace platform
