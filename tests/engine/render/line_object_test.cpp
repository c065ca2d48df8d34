/*
 * Checks a wire box by taking its point list apart into edges, two points to a line.
 */
#include "engine/render/line_object.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace engine {
namespace {

TEST(LineObjectTest, WireBoxHasTheTwelveEdgesOfTheBox) {
    LineObject line;
    line.SetWireBox({0, 0, 0}, {1, 2, 3});
    ASSERT_EQ(line.points.size(), 24u);
    std::set<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>> edges;
    int alongAxis[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 24; i += 2) {
        const Vector3 a = line.points[i], b = line.points[i + 1];
        const Vector3 d = b - a;
        // Counts the coordinates that differ: one for an edge, two or three for a diagonal.
        const int changed = (d.x != 0) + (d.y != 0) + (d.z != 0);
        ASSERT_EQ(changed, 1);  // axis-aligned, full length, from the lower corner
        const int axis = d.x != 0 ? 0 : d.y != 0 ? 1 : 2;
        EXPECT_EQ(d[axis], Vector3(1, 2, 3)[axis]);
        ++alongAxis[axis];
        edges.insert({{a.x, a.y, a.z}, {b.x, b.y, b.z}});
    }
    // The set drops repeats, so 12 entries from 12 pairs mean no edge is drawn twice in the same
    // direction.
    EXPECT_EQ(edges.size(), 12u);
    EXPECT_EQ(alongAxis[0], 4);
    EXPECT_EQ(alongAxis[1], 4);
    EXPECT_EQ(alongAxis[2], 4);
}

}  // namespace
}  // namespace engine
