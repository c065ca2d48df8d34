// A double tap of Jump: two presses within the window make one, slower ones do not, and the
// press after a double tap starts afresh.
#include "player/double_tap.h"

#include <gtest/gtest.h>

#include <vector>

namespace voxisle {
namespace {

TEST(DoubleTapTest, CountsPressesInTimeAndStartsOverAfterEach) {
    constexpr float W = DoubleTap::WINDOW_SECONDS;
    struct Case {
        const char* name;
        std::vector<float> presses;  // seconds
        std::vector<bool> taps;      // which press completes a double tap
    };
    const Case cases[] = {
        {"one press", {1.0f}, {false}},
        {"in time", {1.0f, 1.0f + W * 0.5f}, {false, true}},
        {"just within the window", {1.0f, 1.0f + W * 0.99f}, {false, true}},
        {"too slow", {1.0f, 1.0f + W * 1.5f}, {false, false}},
        {"too slow, then in time", {1.0f, 1.0f + W * 1.5f, 1.0f + W * 1.8f}, {false, false, true}},
        {"triple", {1.0f, 1.1f, 1.2f}, {false, true, false}},
        {"quadruple", {1.0f, 1.1f, 1.2f, 1.3f}, {false, true, false, true}},
        {"at the start of time", {0.0f, 0.1f}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleTap tap;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_EQ(tap.Press(c.presses[i]), c.taps[i]) << "press " << i;
        }
    }
}

}  // namespace
}  // namespace voxisle
