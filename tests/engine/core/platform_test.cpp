// The bridge between the two C++ libraries: the same answers from the standard calls (desktop)
// and from the stand-ins (web).
#include "engine/core/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

struct FloatCase {
    std::string_view text;
    std::errc error;
    std::size_t read;  // characters consumed
    double value;      // when error is none
};

TEST(PlatformTest, FromCharsReadsFloatsAsTheStandardDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const FloatCase cases[] = {
        {"1.5", std::errc{}, 3, 1.5},
        {"-2.25e2", std::errc{}, 7, -225.0},
        {".5x", std::errc{}, 2, 0.5},
        {"7e", std::errc{}, 1, 7.0},
        {"inf", std::errc{}, 3, inf},
        {"-infinity", std::errc{}, 9, -inf},
        {"0x10", std::errc{}, 1, 0.0},  // the general format has no hexadecimal
        {"+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"--1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
        {"x", std::errc::invalid_argument, 0, 0},
        {"1e999", std::errc::result_out_of_range, 5, 0},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 42.0;
        const auto [end, error] = FromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(error, c.error);
        if (c.error == std::errc{}) {
            EXPECT_EQ(end, c.text.data() + c.read);
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(value, 42.0) << "a refused number leaves the value alone";
        }
        if (c.error == std::errc::invalid_argument) {
            EXPECT_EQ(end, c.text.data());
        }
    }
    // Single precision reads its own range: 1e39 is beyond float, not beyond double.
    float single = 0;
    const std::string_view big = "1e39";
    EXPECT_EQ(FromChars(big.data(), big.data() + big.size(), single).ec,
              std::errc::result_out_of_range);
    const std::string_view small = "0.1";
    EXPECT_EQ(FromChars(small.data(), small.data() + small.size(), single).ec, std::errc{});
    EXPECT_EQ(single, 0.1f);
}

TEST(PlatformTest, BitCastKeepsTheBits) {
    EXPECT_EQ(BitCast<std::uint32_t>(1.0f), 0x3F800000u);
    EXPECT_EQ(BitCast<double>(std::uint64_t{0xC000000000000000u}), -2.0);
    static_assert(BitCast<std::uint32_t>(-0.0f) == 0x80000000u);
}

}  // namespace
}  // namespace engine
