#pragma once
// SaveArchiver: the means by which a save's folder becomes a 7z archive and back. Two back ends:
// libarchive in this process (the default, and all a phone has) and an external 7z program.

#include <cstdint>
#include <filesystem>
#include <string>

namespace voxisle {

class SaveArchiver {
public:
    virtual ~SaveArchiver() = default;

    virtual std::string Name() const = 0;  // for messages: "libarchive", "/usr/bin/7z"
    // Packs every file of `folder` at the top level of a new 7z archive (LZMA2) at `archive`,
    // which must not exist. Throws std::runtime_error naming the archive and the cause; a
    // partly written archive may be left for the caller to remove.
    virtual void Pack(const std::filesystem::path& folder,
                      const std::filesystem::path& archive) const = 0;
    // Unpacks the files of `archive`, without their paths, into the existing empty `folder`;
    // never asks anything. A file of more than `maxFileBytes` stops it. Throws
    // std::runtime_error naming the archive and the cause.
    virtual void Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        std::uint64_t maxFileBytes) const = 0;
};

}  // namespace voxisle
