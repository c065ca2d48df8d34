#pragma once
// ExternalArchiver: packs and unpacks with a 7z program at a path the player set, started from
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
    void Pack(const std::filesystem::path& folder,
              const std::filesystem::path& archive) const override;
    void Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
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
