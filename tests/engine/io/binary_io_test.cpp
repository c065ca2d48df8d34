/*
 * Checks that BinaryWriter and BinaryReader agree on one byte format and that bad input gives an
 * error naming the source, the offset and the value being read. Tests either write and read back
 * through one stream, compare the written bytes with fixed ones, or read hand-made broken bytes.
 * Numbers are little-endian, and a string is its byte count in seven-bit groups followed by its
 * bytes. Streams that can seek and streams that cannot are both covered, as they find a bad length
 * in different ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/binary_reader.h"
#include "engine/io/binary_writer.h"
#include "engine/io/end_of_stream_error.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the callback on a fresh stream and returns what it wrote. The text is taken while the
// writer still exists, so its writes have to be in the stream by then.
Bytes Written(const std::function<void(BinaryWriter&)>& write) {
    std::ostringstream out(std::ios::binary);
    BinaryWriter writer(out);
    write(writer);
    std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A stream that cannot seek, as a pipe would be.
class PipeBuffer : public std::streambuf {
public:
    explicit PipeBuffer(std::string bytes) : data(std::move(bytes)) {
        // The read area points into the member string, which must be filled first and stay in
        // place while the buffer is used. No seek function is overridden, and the base class
        // versions report failure.
        setg(data.data(), data.data(), data.data() + data.size());
    }

private:
    std::string data;
};

struct RoundTripCase {
    const char* name;
    // The number of bytes the value takes in the stream, checked against the reader's position.
    std::size_t size;
    std::function<void(BinaryWriter&)> write;
    std::function<void(BinaryReader&)> readAndCheck;
};

TEST(BinaryIoTest, EveryTypeRoundTripsInSequence) {
    const std::vector<std::uint8_t> block = {0, 1, 0x7F, 0x80, 0xFF};
    // Some values need more than ==: -0 equals 0, so its sign bit is tested, and NaN equals
    // nothing, not even itself. The string "hello" takes 6 bytes, one for the length and five for
    // the text.
    const std::vector<RoundTripCase> cases = {
        {"byte", 1, [](BinaryWriter& w) { w.Write(0xAB); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadByte(), 0xAB); }},
        {"bool true", 1, [](BinaryWriter& w) { w.WriteBool(true); },
         [](BinaryReader& r) { EXPECT_TRUE(r.ReadBool()); }},
        {"bool false", 1, [](BinaryWriter& w) { w.WriteBool(false); },
         [](BinaryReader& r) { EXPECT_FALSE(r.ReadBool()); }},
        {"int16 min", 2, [](BinaryWriter& w) { w.WriteInt16(INT16_MIN); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt16(), INT16_MIN); }},
        {"int16 -2", 2, [](BinaryWriter& w) { w.WriteInt16(-2); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt16(), -2); }},
        {"uint16 max", 2, [](BinaryWriter& w) { w.WriteUInt16(UINT16_MAX); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadUInt16(), UINT16_MAX); }},
        {"int32 min", 4, [](BinaryWriter& w) { w.WriteInt32(INT32_MIN); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt32(), INT32_MIN); }},
        {"int32 -123456", 4, [](BinaryWriter& w) { w.WriteInt32(-123456); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt32(), -123456); }},
        {"uint32 max", 4, [](BinaryWriter& w) { w.WriteUInt32(UINT32_MAX); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadUInt32(), UINT32_MAX); }},
        {"int64 min", 8, [](BinaryWriter& w) { w.WriteInt64(INT64_MIN); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt64(), INT64_MIN); }},
        {"int64 large", 8, [](BinaryWriter& w) { w.WriteInt64(0x0123456789ABCDEFLL); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadInt64(), 0x0123456789ABCDEFLL); }},
        {"single", 4, [](BinaryWriter& w) { w.WriteSingle(-1.5e-7f); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadSingle(), -1.5e-7f); }},
        {"single -0", 4, [](BinaryWriter& w) { w.WriteSingle(-0.0f); },
         [](BinaryReader& r) { EXPECT_TRUE(std::signbit(r.ReadSingle())); }},
        {"single nan", 4,
         [](BinaryWriter& w) { w.WriteSingle(std::numeric_limits<float>::quiet_NaN()); },
         [](BinaryReader& r) { EXPECT_TRUE(std::isnan(r.ReadSingle())); }},
        {"double", 8, [](BinaryWriter& w) { w.WriteDouble(3.141592653589793); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadDouble(), 3.141592653589793); }},
        {"double denormal", 8,
         [](BinaryWriter& w) { w.WriteDouble(std::numeric_limits<double>::denorm_min()); },
         [](BinaryReader& r) {
             // The smallest positive double is lost if it passes through a float or is rounded to
             // zero on the way.
             EXPECT_EQ(r.ReadDouble(), std::numeric_limits<double>::denorm_min());
         }},
        {"bytes", block.size(), [&](BinaryWriter& w) { w.WriteBytes(block); },
         [&](BinaryReader& r) { EXPECT_EQ(r.ReadBytes(block.size()), block); }},
        {"no bytes", 0, [](BinaryWriter& w) { w.WriteBytes({}); },
         [](BinaryReader& r) { EXPECT_TRUE(r.ReadBytes(0).empty()); }},
        {"string", 6, [](BinaryWriter& w) { w.WriteString("hello"); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadString(), "hello"); }},
        {"empty string", 1, [](BinaryWriter& w) { w.WriteString(""); },
         [](BinaryReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
    };
    std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
    BinaryWriter writer(stream);
    // Everything is written before anything is read, so a read that takes too many or too few
    // bytes upsets the cases after it.
    for (const RoundTripCase& c : cases) c.write(writer);

    BinaryReader reader(stream, "RoundTrip.bytes");
    std::uint64_t expectedPosition = 0;
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.readAndCheck(reader);
        expectedPosition += c.size;
        // The position is a running total: after the byte, the two bools and the first int16 it is
        // 1 + 1 + 1 + 2 = 5.
        EXPECT_EQ(reader.Position(), expectedPosition);
    }
    // The stream must be used up exactly, so one more byte is already past the end.
    EXPECT_THROW(reader.ReadByte(), EndOfStreamError);
}

TEST(BinaryIoTest, ValuesAreLittleEndianBytes) {
    // Round trips would pass with any byte order used on both sides; fixed bytes pin it down. For
    // example, -2 as an int16 is 0xFFFE and is stored as FE FF, and 1.0f is 0x3F800000 and is
    // stored lowest byte first.
    const std::vector<std::pair<std::function<void(BinaryWriter&)>, Bytes>> cases = {
        {[](BinaryWriter& w) { w.WriteInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        {[](BinaryWriter& w) { w.WriteInt16(-2); }, {0xFE, 0xFF}},
        {[](BinaryWriter& w) { w.WriteUInt16(0xA1B2); }, {0xB2, 0xA1}},
        {[](BinaryWriter& w) { w.WriteInt64(0x0102030405060708LL); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {[](BinaryWriter& w) { w.WriteSingle(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {[](BinaryWriter& w) { w.WriteDouble(-2.0); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0}},
        {[](BinaryWriter& w) { w.WriteBool(true); }, {0x01}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Written(cases[i].first), cases[i].second);
    }
}

TEST(BinaryIoTest, StringLengthPrefixUsesSevenBitGroups) {
    // The low seven bits come first, with the top bit set while more follow. 300 is 2 * 128 + 44,
    // so 44 with the top bit gives 0xAC and then comes 0x02. The sizes sit on both sides of each
    // change in prefix length.
    const std::vector<std::pair<std::size_t, Bytes>> cases = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        Bytes bytes = Written([&](BinaryWriter& w) { w.WriteString(text); });
        // Has to stop the test on failure, because the next line steps prefix.size() bytes into
        // the vector.
        ASSERT_EQ(bytes.size(), prefix.size() + length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(prefix.size())), prefix);

        std::istringstream in(AsText(bytes));
        BinaryReader reader(in, "Strings.bytes");
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.Position(), bytes.size());
    }
}

TEST(BinaryIoTest, Utf8TextRoundTripsWithItsByteCount) {
    // The literal is split after \x9F because a hex escape takes in all hex digits that follow,
    // and the "e" would become part of it.
    const std::string text =
        "Gr\xC3\xBC\xC3\x9F"
        "e, \xE5\xB3\xB6 \xF0\x9F\x8C\xB4";  // Grüße, 島 🌴
    Bytes bytes = Written([&](BinaryWriter& w) { w.WriteString(text); });
    // The length counts bytes, not characters: the text is 17 bytes long, so it fits in a one-byte
    // prefix.
    EXPECT_EQ(bytes[0], text.size());
    std::istringstream in(AsText(bytes));
    BinaryReader reader(in, "Text.bytes");
    EXPECT_EQ(reader.ReadString(), text);
}

struct TruncatedCase {
    const char* name;
    Bytes bytes;
    std::function<void(BinaryReader&)> read;
    const char* message;  // the whole message after the source name
};

// The offset in a message is where the failing value starts, not where the data ran out. For
// strings and byte blocks the stream can tell how much is left, so a length that is too large is
// refused before the body is read.
std::vector<TruncatedCase> TruncatedCases() {
    return {
        {"empty",
         {},
         [](BinaryReader& r) { r.ReadByte(); },
         "unexpected end of stream at byte 0 reading Byte"},
        {"second int32",
         {1, 2, 3, 4, 5, 6},
         [](BinaryReader& r) {
             r.ReadInt32();
             // The first value takes bytes 0 to 3; this one starts at 4 and finds two of its four
             // bytes.
             r.ReadInt32();
         },
         "unexpected end of stream at byte 4 reading Int32"},
        {"int64 after byte",
         {9, 1, 2, 3},
         [](BinaryReader& r) {
             r.ReadByte();
             // The byte before it moves the start to 1, and only three of the eight bytes needed
             // remain.
             r.ReadInt64();
         },
         "unexpected end of stream at byte 1 reading Int64"},
        {"double",
         {1, 2, 3, 4, 5, 6, 7},
         [](BinaryReader& r) { r.ReadDouble(); },
         "unexpected end of stream at byte 0 reading Double"},
        {"length prefix",
         {0x80},
         [](BinaryReader& r) { r.ReadString(); },
         "unexpected end of stream at byte 1 reading String length"},
        {"string body",
         {5, 'a', 'b'},
         [](BinaryReader& r) { r.ReadString(); },
         "bad string length 5 at byte 1: only 2 bytes left"},
        {"huge string",
         {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'},
         [](BinaryReader& r) { r.ReadString(); },
         "bad string length 2147483647 at byte 5: only 1 bytes left"},
        {"bytes",
         {1, 2, 3},
         [](BinaryReader& r) { r.ReadBytes(8); },
         "bad byte block length 8 at byte 0: only 3 bytes left"},
    };
}

TEST(BinaryIoTest, TruncatedStreamsNameSourceOffsetAndValue) {
    for (const TruncatedCase& c : TruncatedCases()) {
        SCOPED_TRACE(c.name);
        std::istringstream in(AsText(c.bytes));
        BinaryReader reader(in, "Map.bytes");
        try {
            c.read(reader);
            ADD_FAILURE() << "no error";
        } catch (const EndOfStreamError& error) {
            // The whole message is compared, so a change of wording in the reader has to be made
            // in the table as well.
            EXPECT_EQ(std::string(error.what()), std::string("Map.bytes: ") + c.message);
        }
    }
}

TEST(BinaryIoTest, UnseekableStreamReadsLongLengthsIncrementally) {
    // Nothing says how much a pipe holds, so a corrupt length is found by running out of data.
    PipeBuffer pipe(AsText({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'}));
    std::istream in(&pipe);
    BinaryReader reader(in, "pipe");
    try {
        // The prefix takes five bytes and gives 2147483647, but two bytes follow. The error gives
        // 5, where the text begins, and not 7, where the pipe ran dry.
        reader.ReadString();
        ADD_FAILURE() << "no error";
    } catch (const EndOfStreamError& error) {
        EXPECT_STREQ(error.what(),
                     "pipe: unexpected end of stream at byte 5 reading 2147483647-byte string");
    }

    // A long string that is really there must still arrive whole through a pipe, so missing size
    // information alone is no error.
    PipeBuffer whole(
        AsText(Written([](BinaryWriter& w) { w.WriteString(std::string(70000, 'q')); })));
    std::istream wholeIn(&whole);
    BinaryReader wholeReader(wholeIn, "pipe");
    EXPECT_EQ(wholeReader.ReadString(), std::string(70000, 'q'));
}

TEST(BinaryIoTest, MalformedLengthPrefixIsRejected) {
    // Five groups of seven bits already cover 32 bits, so a sixth is refused whatever it holds. In
    // the second case the fifth group puts 8 at bit 28, and 8 * 2^28 is 2^31, one more than a
    // signed 32-bit length can hold.
    const std::vector<Bytes> cases = {
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // a sixth group
        {0x80, 0x80, 0x80, 0x80, 0x08},        // 2^31: beyond any string the writer makes
    };
    for (const Bytes& bytes : cases) {
        std::istringstream in(AsText(bytes));
        BinaryReader reader(in, "Map.bytes");
        try {
            reader.ReadString();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            // Only the part shared by both cases is compared: the source name and the kind of
            // error.
            EXPECT_NE(std::string(error.what()).find("Map.bytes: bad string length"),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
