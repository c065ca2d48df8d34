#pragma once
// Reads the little-endian values BinaryWriter writes. Running out of data throws EndOfStreamError
// naming the source, the offset and what was being read; lengths are checked before allocating.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BinaryReader {
public:
    // sourceName (usually a file name) starts every error message.
    BinaryReader(std::istream& in, std::string sourceName);

    std::uint8_t ReadByte();
    bool ReadBool();  // any non-zero byte is true
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);  // exactly count bytes
    // A 7-bit length prefix over 5 bytes or past 2^31 - 1 is a std::runtime_error;
    // a length beyond the end of the stream is an EndOfStreamError.
    std::string ReadString();

    std::uint64_t Position() const;  // bytes consumed by this reader so far
    // Bytes left in a stream that can seek; nothing for one that cannot (a pipe).
    std::optional<std::uint64_t> Remaining() const;
    const std::string& SourceName() const { return sourceName; }

private:
    std::uint64_t ReadLittleEndian(int byteCount, const char* what);
    std::vector<std::uint8_t> ReadBlock(std::size_t count, const char* what);
    [[noreturn]] void ThrowEndOfStream(std::uint64_t offset, const std::string& what) const;

    std::istream& in;
    std::string sourceName;
    std::uint64_t position = 0;
};

}  // namespace engine
