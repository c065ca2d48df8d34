#pragma once
// SaveArchiver: the means by which a save's files become a 7z archive and back. Two back ends:
// libarchive in this process (the default, and all a phone has), which packs the files as they
// are written and unpacks into memory, and an external 7z program, which needs the files in a
// folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/pack_entry.h"

namespace voxisle {

// One file of an unpacked save, whole, in memory.
struct SaveEntry {
    std::string name;   // without folders: "Map.bytes"
    std::string bytes;  // the file's contents
};

class SaveArchiver {
public:
    virtual ~SaveArchiver() = default;

    virtual std::string Name() const = 0;  // for messages: "libarchive", "/usr/bin/7z"
    // Packs the entries, in the order given, at the top level of a new 7z archive (LZMA2) at
    // `archive`, which must not exist, running each entry's writer once. Throws
    // std::runtime_error (SaveError when the system said why) naming the archive and the cause,
    // also when a writer wrote other than its announced size; a partly written archive may be
    // left for the caller to remove.
    virtual void Pack(const std::vector<PackEntry>& entries,
                      const std::filesystem::path& archive) const = 0;
    // The files of `archive`, without their paths, in the archive's order; never asks anything.
    // A file of more than `maxFileBytes` stops it. Throws std::runtime_error naming the archive
    // and the cause.
    virtual std::vector<SaveEntry> Unpack(const std::filesystem::path& archive,
                                          std::uint64_t maxFileBytes) const = 0;
};

}  // namespace voxisle
