#pragma once
// SaveSummary: what the load screen shows of a save without unpacking its world: the record of
// its "Player.json" and the bytes of its thumbnail "Overview.png". A save packs both ahead of
// the world's files, so reading them unpacks little.

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/player_record.h"

namespace voxisle {

struct SaveSummary {
    static constexpr std::uint64_t MAX_FILE_BYTES = 1 << 20;  // far more than either file takes

    std::optional<PlayerRecord> player;  // none in an older save, or when it is damaged
    std::string problem;                 // why the archive or its record could not be read
    std::string thumbnail;               // the PNG's bytes; empty when there is none

    // Never throws: what it could not read is in `problem`.
    static SaveSummary Read(const std::filesystem::path& archive);
    // The record in a save's "Player.json" bytes; a damaged one gives none and says why in
    // `problem`, as "Player.json: "position" is not a list of 3 numbers".
    static std::optional<PlayerRecord> ParseRecord(const std::string& bytes, std::string& problem);
};

}  // namespace voxisle
