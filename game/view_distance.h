#pragma once
// ViewDistance: how far the player sees, as the side of the square of chunk columns around the
// player's column that are built and drawn (3 for 3 x 3, 5, 7, ...), read from the "View"
// preference; and where the fog and the far plane go so that what is not built is never seen.

#include <optional>

namespace voxisle {

struct ViewDistance {
    static constexpr const char* PREF_KEY = "View";
    static constexpr int MIN = 3;   // the player's column and one ring round it
    static constexpr int MAX = 65;  // from any column, every column of the 32 x 32 grid
    static constexpr int DESKTOP_DEFAULT = 7;
    static constexpr int GLES_DEFAULT = 3;  // phones: what the ES renderer starts with
    // Columns beyond the view by more than this lose their meshes (built again on return).
    static constexpr int RELEASE_MARGIN = 1;

    // Odd and within MIN ... MAX.
    static bool IsValid(int columns) {
        return columns >= MIN && columns <= MAX && columns % 2 == 1;
    }
    // The stored preference, if one is stored and it is valid.
    static std::optional<int> Stored();

    static int Radius(int columns) { return columns / 2; }  // rings around the player's column
    // Distance from the eye where only fog is left: the nearest column not built is at least
    // Radius * 32 blocks away, less a few blocks for the ring still building as the player moves.
    static float FogEnd(int columns);
    static float FogStart(int columns);  // where the fog begins
    static float FarPlane(int columns);  // just past the fog's end
};

}  // namespace voxisle
