/*
 * Reads just the player's record and the thumbnail out of a save archive. Standard exceptions do
 * not reach the caller of either function; their text is handed back as the problem instead.
 */
#include "persistence/save_summary.h"

#include <exception>
#include <vector>

#include "persistence/in_process_archiver.h"
#include "persistence/save_utils.h"

namespace voxisle {

std::optional<PlayerRecord> SaveSummary::ParseRecord(const std::string& bytes,
                                                     std::string& problem) {
    try {
        return PlayerRecord::FromJson(bytes);
    } catch (const std::exception& error) {
        problem = std::string(SaveUtils::PLAYER_FILE) + ": " + error.what();
        return std::nullopt;
    }
}

SaveSummary SaveSummary::Read(const std::filesystem::path& archive) {
    SaveSummary summary;
    try {
        // Any 7z archive reads through libarchive, whichever program packed it.
        const std::vector<SaveEntry> files = InProcessArchiver::ReadFiles(
            archive, {SaveUtils::PLAYER_FILE, SaveUtils::OVERVIEW_FILE}, MAX_FILE_BYTES);
        for (const SaveEntry& file : files) {
            // Only two names were asked for, so an entry that is not the record is taken as the
            // thumbnail.
            if (file.name == SaveUtils::PLAYER_FILE) {
                // A refused record sets the problem without ending the loop, so the thumbnail is
                // still kept.
                summary.player = ParseRecord(file.bytes, summary.problem);
            } else {
                summary.thumbnail = file.bytes;
            }
        }
    } catch (const std::exception& error) {
        summary.problem = error.what();
    }
    return summary;
}

}  // namespace voxisle
