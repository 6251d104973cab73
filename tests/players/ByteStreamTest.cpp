/*
 * Tests platform::ByteStream, a byte buffer that writes integers, floats, doubles, single bytes
 * and NUL-ended strings little-endian and reads them back in the same order. A read that cannot be
 * completed returns false, leaves its output as it was and moves the stream to its end, and Eof
 * and ReadPastEnd then report that.
 */
#include "platform/ByteStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using platform::ByteStream;

TEST(ByteStreamTest, WritesLittleEndianIntegersFloatsAndDoubles) {
    ByteStream s;
    s.WriteInt(0x01020304);
    s.WriteInt(-2);
    s.WriteFloat(1.0f);
    s.WriteDouble(-2.5);
    s.WriteByte(0xAB);
    s.WriteCString("hi");
    // Three 4-byte values, an 8-byte double, one byte and "hi" with its NUL make 4+4+4+8+1+3 = 24
    // bytes. The length is passed so the embedded zero bytes stay in the string. 0x01020304 is
    // stored as 04 03 02 01, lowest byte first.
    const std::string expected("\x04\x03\x02\x01"
                               "\xFE\xFF\xFF\xFF"
                               "\x00\x00\x80\x3F"
                               "\x00\x00\x00\x00\x00\x00\x04\xC0"
                               "\xAB"
                               "hi\x00",
                               24);
    EXPECT_EQ(s.Bytes(), expected);

    ByteStream r(s.Bytes());
    std::int32_t a = 0, b = 0;
    float f = 0;
    double d = 0;
    std::uint8_t byte = 0;
    std::string text;
    ASSERT_TRUE(r.ReadInt(a) && r.ReadInt(b) && r.ReadFloat(f) && r.ReadDouble(d) && r.ReadByte(byte) &&
                r.ReadCString(text));
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(text, "hi");
    // Every byte has been consumed, but no read went past the end, so ReadPastEnd stays false.
    EXPECT_TRUE(r.Eof());
    EXPECT_FALSE(r.ReadPastEnd());
}

TEST(ByteStreamTest, ExtremeValuesRoundTrip) {
    ByteStream s;
    s.WriteInt(std::numeric_limits<std::int32_t>::min());
    s.WriteInt(std::numeric_limits<std::int32_t>::max());
    s.WriteDouble(std::numeric_limits<double>::denorm_min());
    ByteStream r(s.Bytes());
    std::int32_t lo = 0, hi = 0;
    double tiny = 0;
    ASSERT_TRUE(r.ReadInt(lo) && r.ReadInt(hi) && r.ReadDouble(tiny));
    EXPECT_EQ(lo, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(hi, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tiny, std::numeric_limits<double>::denorm_min());
}

TEST(ByteStreamTest, ShortReadLeavesOutputAloneAndStopsAtTheEnd) {
    ByteStream r(std::string("\x01\x02\x03", 3));
    std::int32_t value = 77;
    // Three bytes cannot fill a four-byte int.
    EXPECT_FALSE(r.ReadInt(value));
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(r.Eof());
    EXPECT_TRUE(r.ReadPastEnd());
    EXPECT_EQ(r.Remaining(), 0u);
    // Nothing is left for later reads either.
    std::uint8_t byte = 9;
    EXPECT_FALSE(r.ReadByte(byte));
    EXPECT_EQ(byte, 9);
}

TEST(ByteStreamTest, StringWithoutTerminatorIsAShortRead) {
    ByteStream r(std::string("abc"));
    std::string text = "kept";
    EXPECT_FALSE(r.ReadCString(text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(r.ReadPastEnd());

    ByteStream empty;
    EXPECT_TRUE(empty.Eof());
    EXPECT_FALSE(empty.ReadCString(text));
    std::string bytes;
    // Asking for three bytes of two fails, while asking for exactly two succeeds.
    EXPECT_FALSE(ByteStream(std::string("ab")).ReadBytes(3, bytes));
    ByteStream two(std::string("ab"));
    EXPECT_TRUE(two.ReadBytes(2, bytes));
    EXPECT_EQ(bytes, "ab");
}
