#pragma once
// SaveUtils: the save folder ("Saves" in the data folder), the numbered save names (1.7z,
// 2.7z, ...), the temporary folders beside them, the archiver back end the setting chooses, and
// packing that never leaves a half-written archive under a save's name.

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
    static constexpr const char* EXTENSION = ".7z";

    SaveUtils() = delete;

    static std::filesystem::path SavesPath();  // the data folder's "Saves"; not created here
    // The "*.7z" files of the save folder (not folders, not the hidden temporary ones), numbered
    // saves in ascending number, then any others by name. A missing folder has none.
    static std::vector<std::filesystem::path> GetSaves();
    // "12.7z" -> 12: ASCII digits only, at most 18 of them; anything else has no number.
    static std::optional<std::uint64_t> SaveNumber(const std::filesystem::path& file);
    // One more than the largest number in use (saves, and saves still being packed); "1.7z"
    // when there is none.
    static std::string GetNewSaveName();
    static std::filesystem::path GetNewSavePath();  // SavesPath() / GetNewSaveName()
    // The temporary folder a save to `archive` writes its files in: "." and the archive's name
    // without extension, always a folder of its own inside the save folder ("._" for a name
    // that would make "." or "..").
    static std::filesystem::path GetMapFolder(const std::filesystem::path& archive);
    // Creates the save folder if needed and a new, empty temporary folder for a save to
    // `archive`: GetMapFolder's, or with "-2", "-3", ... appended while that name is taken (by a
    // save still packing). Two saves never share one.
    static std::filesystem::path ReserveMapFolder(const std::filesystem::path& archive);
    // Where a load of `archive` unpacks: ".load-" and its name, inside the save folder, apart
    // from any save's folder.
    static std::filesystem::path GetLoadFolder(const std::filesystem::path& archive);
    // The name a pack writes before it is complete: ".<name>.part" beside the archive.
    static std::filesystem::path GetPartialPath(const std::filesystem::path& archive);

    // The back end the "ArchiverPath" setting chooses: that program, or libarchive when unset.
    static std::shared_ptr<const SaveArchiver> Archiver();

    // Packs every file of `sourceDir` into `archiveFile`: under the partial name, flushed to the
    // disk, then renamed in one step; an existing `archiveFile` is never replaced. On failure the
    // partial archive is removed and std::runtime_error names the archive and the cause.
    static void Compress(const std::filesystem::path& sourceDir,
                         const std::filesystem::path& archiveFile, const SaveArchiver& archiver);
    // Unpacks `archiveFile` into `targetDir`, emptied first and created if missing. On failure
    // the folder is removed and std::runtime_error names the archive and the cause.
    static void Decompression(const std::filesystem::path& archiveFile,
                              const std::filesystem::path& targetDir, const SaveArchiver& archiver,
                              std::uint64_t maxFileBytes);
};

}  // namespace voxisle
