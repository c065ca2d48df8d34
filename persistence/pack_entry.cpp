#include "persistence/pack_entry.h"

#include <stdexcept>
#include <streambuf>
#include <utility>
#include <vector>

namespace voxisle {

namespace {

// Holds up to one block of what is written and hands it on when it fills or is flushed; more
// than `size` bytes in all is refused before any of the excess is handed on.
class BlockBuffer : public std::streambuf {
public:
    using Put = std::function<void(const char*, std::size_t)>;

    BlockBuffer(const PackEntry& file, const Put& sink) : entry(file), put(sink) {
        setp(block.data(), block.data() + block.size());
    }

    std::uint64_t HandedOn() const { return handedOn; }

protected:
    int_type overflow(int_type c) override {
        HandOn();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        HandOn();
        return 0;
    }

private:
    void HandOn() {
        const auto count = static_cast<std::size_t>(pptr() - pbase());
        if (handedOn + count > entry.size) {
            throw std::runtime_error(entry.name + ": " + std::to_string(entry.size) +
                                     " bytes were announced and more written");
        }
        if (count > 0) put(pbase(), count);
        handedOn += count;
        setp(block.data(), block.data() + block.size());
    }

    const PackEntry& entry;
    const Put& put;
    std::vector<char> block = std::vector<char>(PackEntry::BLOCK);  // not on a worker's stack
    std::uint64_t handedOn = 0;
};

}  // namespace

PackEntry PackEntry::Of(std::string name, std::string bytes) {
    const std::uint64_t size = bytes.size();
    return {std::move(name), size, [bytes = std::move(bytes)](std::ostream& out) {
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }};
}

void PackEntry::Stream(const std::function<void(const char*, std::size_t)>& put) const {
    BlockBuffer buffer(*this, put);
    std::ostream out(&buffer);
    // A failure while handing on leaves the stream with the exception it threw, not a quiet
    // bad bit.
    out.exceptions(std::ios::badbit);
    write(out);
    out.flush();
    if (buffer.HandedOn() != size) {
        throw std::runtime_error(name + ": " + std::to_string(size) + " bytes were announced and " +
                                 std::to_string(buffer.HandedOn()) + " written");
    }
}

}  // namespace voxisle
