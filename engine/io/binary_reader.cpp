/*
 * Decodes little-endian numbers, byte blocks and length-prefixed strings from a stream. The number
 * readers go through ReadLittleEndian, which assembles the bits for the caller to cast; ReadBytes
 * and ReadString share ReadBlock, which compares the length with what is left before it allocates.
 * Both helpers advance position by the bytes that really arrived and throw when too few do, so a
 * returned value is complete.
 */
#include "engine/io/binary_reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/platform.h"
#include "engine/io/end_of_stream_error.h"

namespace engine {
namespace {

// Blocks are read in pieces of this size when the stream cannot say how much it holds, so a
// corrupt length costs at most one piece of memory beyond the data that is really there.
constexpr std::size_t READ_PIECE = 64 * 1024;

// What is left in a seekable stream; nothing when it cannot seek (a pipe, say).
std::optional<std::uint64_t> StreamRemaining(std::istream& in) {
    // A stream that has already failed gives -1 here too, and so counts as one that cannot tell.
    std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1)) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || !in) {
        // A failed seek leaves the stream in a failed state in which later reads would get
        // nothing, so the state is cleared before going back.
        in.clear();
        in.seekg(here);
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end - here);
}

}  // namespace

BinaryReader::BinaryReader(std::istream& stream, std::string name)
    : in(stream), sourceName(std::move(name)) {}

void BinaryReader::ThrowEndOfStream(std::uint64_t offset, const std::string& what) const {
    throw EndOfStreamError(sourceName + ": unexpected end of stream at byte " +
                           std::to_string(offset) + " reading " + what);
}

// byteCount may be at most 8, the size of the buffer.
std::uint64_t BinaryReader::ReadLittleEndian(int byteCount, const char* what) {
    std::array<char, 8> bytes{};
    in.read(bytes.data(), byteCount);
    // Kept from before the advance, so the error names where the value began and not where the
    // data ran out.
    std::uint64_t start = position;
    position += static_cast<std::uint64_t>(in.gcount());
    if (in.gcount() != byteCount) ThrowEndOfStream(start, what);
    std::uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) {
        // The inner cast stops a signed char from spreading its sign bit over the higher bytes.
        // Bytes 34 12 (hex) give 0x1234.
        bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
    }
    return bits;
}

std::uint8_t BinaryReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadLittleEndian(1, "Byte"));
}
bool BinaryReader::ReadBool() { return ReadLittleEndian(1, "Bool") != 0; }
std::int16_t BinaryReader::ReadInt16() {
    return static_cast<std::int16_t>(ReadLittleEndian(2, "Int16"));
}
std::uint16_t BinaryReader::ReadUInt16() {
    return static_cast<std::uint16_t>(ReadLittleEndian(2, "UInt16"));
}
std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadLittleEndian(4, "Int32"));
}
std::uint32_t BinaryReader::ReadUInt32() {
    return static_cast<std::uint32_t>(ReadLittleEndian(4, "UInt32"));
}
std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadLittleEndian(8, "Int64"));
}
float BinaryReader::ReadSingle() {
    return BitCast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4, "Single")));
}
double BinaryReader::ReadDouble() { return BitCast<double>(ReadLittleEndian(8, "Double")); }

std::vector<std::uint8_t> BinaryReader::ReadBlock(std::size_t count, const char* what) {
    std::uint64_t start = position;
    // A count of 0 passes this check and skips the loop, giving an empty block.
    if (std::optional<std::uint64_t> remaining = StreamRemaining(in);
        remaining && *remaining < count) {
        throw EndOfStreamError(sourceName + ": bad " + what + " length " + std::to_string(count) +
                               " at byte " + std::to_string(start) + ": only " +
                               std::to_string(*remaining) + " bytes left");
    }
    std::string description = std::to_string(count) + "-byte " + what;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < count) {
        std::size_t done = bytes.size();
        // A count of 150000 is read as 65536, 65536 and 18928 bytes; memory grows only after the
        // piece before has arrived in full.
        std::size_t piece = std::min(READ_PIECE, count - done);
        bytes.resize(done + piece);
        in.read(reinterpret_cast<char*>(bytes.data() + done), static_cast<std::streamsize>(piece));
        position += static_cast<std::uint64_t>(in.gcount());
        if (static_cast<std::size_t>(in.gcount()) != piece) ThrowEndOfStream(start, description);
    }
    return bytes;
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    return ReadBlock(count, "byte block");
}

std::string BinaryReader::ReadString() {
    std::uint64_t start = position;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        // Tested before the read, so a sixth byte is never consumed.
        if (group == 5) {
            throw std::runtime_error(sourceName + ": bad string length at byte " +
                                     std::to_string(start) + ": prefix runs over 5 bytes");
        }
        std::uint8_t byte = static_cast<std::uint8_t>(ReadLittleEndian(1, "String length"));
        // Each byte adds 7 bits, lowest first. Bytes AC 02 (hex) give 44 + (2 << 7) = 300.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // Five groups can carry 35 bits; length has 64, so an oversized value reaches this test whole
    // instead of wrapping to a small one.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::runtime_error(sourceName + ": bad string length " + std::to_string(length) +
                                 " at byte " + std::to_string(start));
    }
    // The bytes are returned as they stand, without a check that they form valid UTF-8.
    std::vector<std::uint8_t> bytes = ReadBlock(static_cast<std::size_t>(length), "string");
    return std::string(bytes.begin(), bytes.end());
}

std::uint64_t BinaryReader::Position() const { return position; }

// Moves the stream to its end and back, so the next read carries on from the same place.
std::optional<std::uint64_t> BinaryReader::Remaining() const { return StreamRemaining(in); }

}  // namespace engine
