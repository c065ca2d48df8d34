#pragma once
// Writes little-endian binary values to a stream, the same bytes on any host. Strings are a
// 7-bit encoded byte count followed by their UTF-8 bytes. Stream failures are the caller's to
// check.

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace engine {

class BinaryWriter {
public:
    explicit BinaryWriter(std::ostream& out);

    void Write(std::uint8_t value);
    void WriteBool(bool value);  // one byte, 0 or 1
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);                         // the IEEE 754 bits
    void WriteDouble(double value);                        // the IEEE 754 bits
    void WriteBytes(std::span<const std::uint8_t> bytes);  // raw, no length
    // Length prefix: 7 bits per byte, low group first, high bit set while more follow.
    // Throws std::length_error past 2^31 - 1 bytes, which a reader would refuse.
    void WriteString(std::string_view utf8);

private:
    void WriteLittleEndian(std::uint64_t bits, int byteCount);

    std::ostream& out;
};

}  // namespace engine
