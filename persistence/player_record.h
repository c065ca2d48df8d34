#pragma once
// PlayerRecord: what a save keeps besides the world's cells, as the archive's "Player.json":
// where the player stood and looked, the sun level, the hotbar, the world's seed and size and
// when it was saved. Every field may be missing (older saves have no record at all); a field
// that is there must make sense, or the whole record is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace voxisle {

struct PlayerRecord {
    std::optional<engine::Vector3> position;  // the feet, in blocks, inside the map
    std::optional<engine::Vector2> look;      // x pitch (-90 ... 90, down positive), y yaw, degrees
    std::optional<float> sunLevel;            // the pause screen's sun slider, 0 ... 1
    std::optional<std::uint32_t> seed;        // the noise seed the island was generated from
    std::optional<engine::Vector2> size;      // the used part of the map, x by z blocks
    std::string date;                         // when it was saved: "2027-01-03T04:25:00Z"
    std::vector<std::string> hotbar;          // kind names, first slot first

    std::string ToJson() const;
    // Throws std::runtime_error naming the field that is wrong: text that is not a JSON object,
    // a field of the wrong type, a number out of its range. Unknown fields are left alone.
    static PlayerRecord FromJson(std::string_view text);

    // The current time as `date` holds it (UTC), and such a date in the player's local time as
    // "2027-01-03 05:25"; a date that does not parse is shown as it is.
    static std::string Now();
    static std::string LocalDate(std::string_view date);
};

}  // namespace voxisle
