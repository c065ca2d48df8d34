#pragma once
// Hand-built map files for the tests: the bytes the format lays down, written out field by field.

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace voxisle::test {

class MapFileBytes {
public:
    MapFileBytes& Int(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    MapFileBytes& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    MapFileBytes& Repeat(std::uint8_t value, std::size_t count) {
        bytes.insert(bytes.end(), count, value);
        return *this;
    }
    MapFileBytes& Append(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A 7-bit length prefix (short strings: one byte) and the text.
    MapFileBytes& String(const std::string& text) {
        std::size_t length = text.size();
        while (length >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A chunk record whose ids are all `id` but for `cells` (index -> id), without data bytes.
    MapFileBytes& Record(int x, int y, int z, std::vector<std::uint8_t> ids, bool withData = false,
                         std::vector<std::uint8_t> data = {}) {
        Int(x).Int(y).Int(z).Append(ids).Byte(withData ? 1 : 0);
        if (withData) Append(data);
        return *this;
    }

    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace voxisle::test
