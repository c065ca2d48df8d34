#pragma once
// Files: what writing a file safely needs beyond std::filesystem: flushing a file and a folder to
// the disk, renaming into place without replacing anything, and fresh or removed folders.

#include <filesystem>

namespace engine {

class Files {
public:
    Files() = delete;

    // fsync of the file's data; std::system_error naming the file.
    static void SyncFile(const std::filesystem::path& file);
    // fsync of the folder's list of names, so a rename inside it survives a power cut.
    static void SyncFolder(const std::filesystem::path& folder);
    // Flushes `from`, renames it to `to` in one step and flushes the folder of `to`. Never
    // replaces: an existing `to` is a std::system_error (EEXIST) and `from` stays. Both must
    // lie on one file system.
    static void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
    // As RenameDurably, but an existing `to` (a file) is replaced in the same one step: a reader
    // finds the old file or the new one, whole.
    static void ReplaceDurably(const std::filesystem::path& from, const std::filesystem::path& to);
    // Creates the folder (its parent must exist): true when it is new, false when something of
    // that name was there already; std::system_error on any other failure.
    static bool CreateFreshFolder(const std::filesystem::path& folder);
    // remove_all without throwing; a failure is logged as a warning. True when nothing is left.
    static bool RemoveQuietly(const std::filesystem::path& path) noexcept;
};

}  // namespace engine
