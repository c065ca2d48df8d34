/*
 * Encodes numbers, raw bytes and strings into a stream. Every number passes through
 * WriteLittleEndian as an unsigned bit pattern, so signed and floating-point values are first
 * converted to one of their own width. Nothing here looks at the stream's state after a write.
 */
#include "engine/io/binary_writer.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/platform.h"

namespace engine {

BinaryWriter::BinaryWriter(std::ostream& stream) : out(stream) {}

void BinaryWriter::WriteLittleEndian(std::uint64_t bits, int byteCount) {
    std::array<char, 8> bytes{};
    // Shifting picks bytes by value, so the host's byte order plays no part: 0x1234 in two bytes
    // goes out as 34 12.
    for (int i = 0; i < byteCount; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    out.write(bytes.data(), byteCount);
}

void BinaryWriter::Write(std::uint8_t value) { WriteLittleEndian(value, 1); }
void BinaryWriter::WriteBool(bool value) { WriteLittleEndian(value ? 1 : 0, 1); }
void BinaryWriter::WriteInt16(std::int16_t value) {
    WriteLittleEndian(static_cast<std::uint16_t>(value), 2);
}
void BinaryWriter::WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}
void BinaryWriter::WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}
void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(BitCast<std::uint32_t>(value), 4); }
void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(BitCast<std::uint64_t>(value), 8);
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    // Thrown before the prefix is written, so a refused string leaves no partial output.
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("BinaryWriter: string of " + std::to_string(utf8.size()) +
                                " bytes is too long to write");
    }
    auto length = static_cast<std::uint32_t>(utf8.size());
    // 300 goes out as AC 02 (hex): the low 7 bits, 0x2C, with the high bit set, then 2. An empty
    // string skips the loop and writes a single 0; the longest allowed takes five prefix bytes.
    while (length >= 0x80) {
        Write(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    Write(static_cast<std::uint8_t>(length));
    out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
}

}  // namespace engine
