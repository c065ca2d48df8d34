#pragma once
// MapSaver: saves the current world as a 7z archive holding "BlockSet.bytes" and "Map.bytes",
// and ahead of them the player's record "Player.json" and the thumbnail "Overview.png" (readers
// that know only the world's two files find them by name and pass over the others). The cells
// and a thumbnail's columns are copied on the calling (main) thread; on the saves' own thread,
// while the game goes on, the small files are encoded and the map file is encoded from the cells
// a block at a time as the archiver packs it. A SaveJob tells when the archive is complete, or
// why not.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "persistence/player_record.h"
#include "persistence/save_archiver.h"
#include "persistence/save_error.h"
#include "persistence/save_utils.h"

namespace voxisle {

class BlockSet;
class Map;

// The outcome of one save. Copies share it.
class SaveJob {
public:
    const std::filesystem::path& Path() const;  // the archive
    bool IsDone() const;                        // packed and renamed, or failed
    void Wait() const;                          // until done; no time-out
    std::string Error() const;  // why it failed, for the log; empty while it runs and on success
    SaveCause Cause() const;    // why it failed, for the player; meaningful once it failed
    bool Succeeded() const { return IsDone() && Error().empty(); }

    struct State;  // shared with the worker; defined where saves run

private:
    friend class MapSaver;
    explicit SaveJob(std::shared_ptr<State> run);
    std::shared_ptr<State> state;
};

class MapSaver {
public:
    static constexpr int THUMBNAIL_SIDE = 128;  // the thumbnail's longer side, in pixels

    // Saves `map` with the sets its catalogue was installed from as the archive `path`
    // (SaveUtils::GetNewSavePath() for a new numbered save) through the back end the setting
    // chooses, with `player` as its record; the record's size (the map's used part) and date
    // (now) are the save's own. Never overwrites an existing `path`, except the autosave's
    // with Existing::Replace, in one step. The archive appears under `path` only when complete
    // and flushed to the disk. A failure is logged as an error and kept in the job; any partial
    // archive (and the program's temporary folder) is removed either way. Main thread.
    static SaveJob Export(const std::filesystem::path& path, const std::vector<BlockSet*>& blockSet,
                          const Map& map, PlayerRecord player = {},
                          SaveUtils::Existing existing = SaveUtils::Existing::Refuse);
    static SaveJob Export(const std::filesystem::path& path, const std::vector<BlockSet*>& blockSet,
                          const Map& map, std::shared_ptr<const SaveArchiver> archiver,
                          PlayerRecord player = {},
                          SaveUtils::Existing existing = SaveUtils::Existing::Refuse);
    // Waits until every save started so far is complete or failed: a game that ends while
    // one packs calls it first, so no save is lost.
    static void WaitForAll();
    // A save started so far is still packing. Never waits: the browser's frame asks it, since
    // its main thread must not block.
    static bool Packing();
};

}  // namespace voxisle
