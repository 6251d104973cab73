#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A sequence of bytes in memory, read from the front and written at the back, with the binary formats of
// the game's files: 32-bit integers, floats and doubles in little-endian order, single bytes, raw byte
// runs and zero-terminated strings.
//
// Reads never go past the end. A read that finds fewer bytes than it needs returns false, leaves its
// output untouched, and moves to the end, so every later read fails as well; ReadPastEnd() then reports
// it. Eof() reports that no unread byte is left.
class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::string bytes) : bytes_(std::move(bytes)) {}

    void WriteInt(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteByte(std::uint8_t value);
    void WriteBytes(const std::string& bytes);
    // The bytes of the text followed by a 0 byte.
    void WriteCString(const std::string& text);

    bool ReadInt(std::int32_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    bool ReadByte(std::uint8_t& value);
    bool ReadBytes(std::size_t count, std::string& bytes);
    // The bytes up to the next 0 byte, which is consumed. Without a 0 byte before the end this is a
    // short read: false, text untouched.
    bool ReadCString(std::string& text);

    bool Eof() const { return position_ >= bytes_.size(); }
    bool ReadPastEnd() const { return readPastEnd_; }
    std::size_t Remaining() const { return Eof() ? 0 : bytes_.size() - position_; }
    std::size_t Position() const { return position_; }
    std::size_t Size() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }

private:
    bool Take(std::size_t count, const char*& start);
    std::uint32_t TakeU32(bool& ok);

    std::string bytes_;
    std::size_t position_ = 0;
    bool readPastEnd_ = false;
};

} // namespace platform
