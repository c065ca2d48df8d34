#pragma once
// SaveUtils: the save folder ("Saves" in the data folder), the numbered save names (1.7z,
// 2.7z, ...) and the autosave's slot (Autosave.7z), the "Deleted" folder saves are moved into,
// the temporary names beside them and the removal of those a killed game left, the
// archiver back end the setting chooses, and packing that never leaves a half-written archive
// under a save's name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/save_archiver.h"

namespace voxisle {

class SaveUtils {
public:
    static constexpr const char* ARCHIVER_KEY = "ArchiverPath";  // the external program's path
    static constexpr const char* BLOCK_SET_FILE = "BlockSet.bytes";
    static constexpr const char* MAP_FILE = "Map.bytes";
    static constexpr const char* PLAYER_FILE = "Player.json";     // optional: PlayerRecord
    static constexpr const char* OVERVIEW_FILE = "Overview.png";  // optional: a thumbnail
    static constexpr const char* EXTENSION = ".7z";
    static constexpr const char* AUTOSAVE = "Autosave";  // the autosave's slot, without extension
    static constexpr const char* DELETED_FOLDER = "Deleted";

    // Whether a pack may replace an archive already under its name: only the autosave's.
    enum class Existing { Refuse, Replace };

    SaveUtils() = delete;

    static std::filesystem::path SavesPath();  // the data folder's "Saves"; not created here
    // The "*.7z" files of the save folder (not folders, not the hidden temporary ones): the
    // autosave first, numbered saves in ascending number, then any others by name. A missing
    // folder has none.
    static std::vector<std::filesystem::path> GetSaves();
    // "12.7z" -> 12: ASCII digits only, at most 18 of them; anything else has no number.
    static std::optional<std::uint64_t> SaveNumber(const std::filesystem::path& file);
    // One more than the largest number in use (saves, and saves still being packed); "1.7z"
    // when there is none.
    static std::string GetNewSaveName();
    static std::filesystem::path GetNewSavePath();                 // SavesPath() / GetNewSaveName()
    static std::filesystem::path AutosavePath();                   // SavesPath() / "Autosave.7z"
    static bool IsAutosave(const std::filesystem::path& archive);  // named "Autosave.7z"
    // Moves the save into the "Deleted" folder of the save folder (created when needed), under
    // its own name, or "N-2.7z", "N-3.7z", ... while that is taken there; never replaces
    // anything. The new path; throws std::system_error naming the files.
    static std::filesystem::path MoveToDeleted(const std::filesystem::path& archive);
    // A save to `archive` has begun in this process: until Release, GetNewSaveName counts its
    // number as in use, though nothing of it may be on the disk yet. Reservations nest.
    static void Reserve(const std::filesystem::path& archive);
    static void Release(const std::filesystem::path& archive);
    // The temporary folder a pack by the program for `archive` (or for its partial name) writes
    // its files in: "." and the archive's name without extension, always a folder of its own
    // inside the save folder ("._" for a name that would make "." or "..").
    static std::filesystem::path GetMapFolder(const std::filesystem::path& archive);
    // Creates the save folder if needed and a new, empty temporary folder for a save to
    // `archive`: GetMapFolder's, or with "-2", "-3", ... appended while that name is taken (by a
    // save still packing). Two saves never share one.
    static std::filesystem::path ReserveMapFolder(const std::filesystem::path& archive);
    // Where a load of `archive` by the program unpacks: ".load-" and its name, inside the save
    // folder, apart from any save's folder.
    static std::filesystem::path GetLoadFolder(const std::filesystem::path& archive);
    // The name a pack writes before it is complete: ".<name>.part" beside the archive.
    static std::filesystem::path GetPartialPath(const std::filesystem::path& archive);

    // The back end the "ArchiverPath" setting chooses: that program, or libarchive when unset
    // and where no program can start (the browser).
    static std::shared_ptr<const SaveArchiver> Archiver();
    // Whether the setting can choose a program here, and what the setting says where it cannot.
    static bool ExternalArchiverAvailable();
    static constexpr const char* EXTERNAL_ARCHIVER_UNAVAILABLE = "Not available in the browser";

    // Packs the entries into `archiveFile`: under the partial name, flushed to the disk, then
    // renamed in one step. An existing `archiveFile` is never replaced, unless `existing` says
    // Replace and it is the autosave (a numbered save is never replaced). Creates the save
    // folder if needed. On failure the partial archive is removed and a SaveError names the
    // archive and the cause.
    static void Compress(const std::vector<PackEntry>& entries,
                         const std::filesystem::path& archiveFile, const SaveArchiver& archiver,
                         Existing existing = Existing::Refuse);
    // The files of `archiveFile`, read into memory. Throws std::runtime_error (a SaveError when
    // the cause is known) naming the archive and the cause.
    static std::vector<SaveEntry> Decompression(const std::filesystem::path& archiveFile,
                                                const SaveArchiver& archiver,
                                                std::uint64_t maxFileBytes);

    // Removes what saves and loads that never completed (the game was killed) left in the save
    // folder: the temporary folders and partial archives of numbered saves and of the autosave,
    // by exactly the names
    // above, never a link or anything else. Logs each; returns them, sorted. Call at start,
    // before any save runs.
    static std::vector<std::filesystem::path> RemoveLeftovers();
};

}  // namespace voxisle
