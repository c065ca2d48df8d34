// The view distance: which settings are taken, what is stored, and where the fog closes in so
// that the edge of what is built never shows.
#include "game/view_distance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/app_paths.h"
#include "engine/core/prefs.h"
#include "world/chunk.h"

namespace voxisle {
namespace {

TEST(ViewDistanceTest, TakesOddColumnCountsFromThreeToSixtyFive) {
    struct Case {
        int columns;
        bool valid;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, true},   {4, false}, {7, true},
                          {33, true}, {65, true}, {67, false}, {-3, false}};
    for (const Case& c : cases) EXPECT_EQ(ViewDistance::IsValid(c.columns), c.valid) << c.columns;
}

TEST(ViewDistanceTest, TheFogIsFullBeforeTheFirstColumnNotBuilt) {
    for (int columns = ViewDistance::MIN; columns <= ViewDistance::MAX; columns += 2) {
        SCOPED_TRACE(columns);
        // From anywhere in its column the eye is at least this far from a column not built.
        const float nearestUnbuilt = static_cast<float>(columns / 2 * Chunk::X_SIZE);
        EXPECT_LT(ViewDistance::FogEnd(columns), nearestUnbuilt);
        EXPECT_GT(ViewDistance::FogEnd(columns), 0.5f * nearestUnbuilt);  // yet sees far
        EXPECT_LT(ViewDistance::FogStart(columns), ViewDistance::FogEnd(columns));
        EXPECT_GE(ViewDistance::FarPlane(columns), ViewDistance::FogEnd(columns));
    }
}

TEST(ViewDistanceTest, IsReadFromAPreferenceAndABadStoredValueFallsBack) {
    // A folder of its own, so parallel runs never share preferences.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("voxisle-view-distance-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    engine::AppPaths::SetDataFolder(folder);
    engine::Prefs::Reload();
    EXPECT_EQ(ViewDistance::Stored(), std::nullopt);
    engine::Prefs::StoreInt(ViewDistance::PREF_KEY, 9);
    EXPECT_EQ(ViewDistance::Stored(), 9);
    for (int bad : {4, 8, 1, 67}) {  // written by hand, say
        engine::Prefs::StoreInt(ViewDistance::PREF_KEY, bad);
        EXPECT_EQ(ViewDistance::Stored(), std::nullopt) << bad;
    }
    engine::AppPaths::SetDataFolder({});
    engine::Prefs::Reload();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace voxisle
