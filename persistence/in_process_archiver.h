#pragma once
// InProcessArchiver: writes 7z archives with libarchive, each file compressed a block at a time as
// it is written, and reads them into memory, LZMA2 at a level chosen for the memory a save may
// take while the game goes on. Nothing is unpacked to the disk.

#include <string>
#include <vector>

#include "persistence/save_archiver.h"

namespace voxisle {

class InProcessArchiver : public SaveArchiver {
public:
    // Level 3 keeps the compressor near 32 MiB and packs a 1024 x 1024 island in a fraction of a
    // second; the higher levels' deeper search costs ten times the time and memory for ~10 %.
    static constexpr int DEFAULT_LEVEL = 3;
    static constexpr int MAX_FILES = 16;  // more entries than a save holds is a bad archive

    explicit InProcessArchiver(int compressionLevel = DEFAULT_LEVEL);

    std::string Name() const override { return "libarchive"; }
    void Pack(const std::vector<PackEntry>& entries,
              const std::filesystem::path& archive) const override;
    std::vector<SaveEntry> Unpack(const std::filesystem::path& archive,
                                  std::uint64_t maxFileBytes) const override;

    // Only the named files of an archive (all of them when `names` is empty), as Unpack reads
    // them; the archive's entries after the last of them found are not unpacked.
    static std::vector<SaveEntry> ReadFiles(const std::filesystem::path& archive,
                                            const std::vector<std::string>& names,
                                            std::uint64_t maxFileBytes);
    // The names of the regular files an archive holds, read from its headers alone.
    static std::vector<std::string> ListFiles(const std::filesystem::path& archive);

private:
    int level;
};

}  // namespace voxisle
