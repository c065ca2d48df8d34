#pragma once
// ExternalArchiver: packs and unpacks with a 7z program at a path the player set, through a
// temporary folder in the save folder (the program reads and writes files), started from
// an argument vector (never a shell) with "a -t7z -m0=lzma2 -mx9" to pack and "e" to unpack.
// Its exit status is checked and its output goes into the error.

#include <string>
#include <vector>

#include "persistence/save_archiver.h"

namespace voxisle {

class ExternalArchiver : public SaveArchiver {
public:
    explicit ExternalArchiver(std::filesystem::path program);

    std::string Name() const override { return program.string(); }
    // Writes the entries (a block at a time) to a temporary folder in the save folder, packs it
    // and removes it.
    void Pack(const std::vector<PackEntry>& entries,
              const std::filesystem::path& archive) const override;
    // Unpacks into the load's temporary folder, reads the files and removes it.
    std::vector<SaveEntry> Unpack(const std::filesystem::path& archive,
                                  std::uint64_t maxFileBytes) const override;

    // The program's arguments; paths are made absolute so none can pass for a switch.
    static std::vector<std::string> PackArguments(const std::filesystem::path& folder,
                                                  const std::filesystem::path& archive);
    static std::vector<std::string> UnpackArguments(const std::filesystem::path& archive,
                                                    const std::filesystem::path& folder);

private:
    void Run(const std::vector<std::string>& arguments, const std::filesystem::path& archive,
             const char* step) const;

    std::filesystem::path program;
};

}  // namespace voxisle
