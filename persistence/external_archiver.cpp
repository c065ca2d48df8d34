/*
 * Packs and unpacks archives by running a separate program. Pack and Unpack build an argument
 * list, and Run executes it and turns a std::system_error or an unsuccessful exit into a
 * std::runtime_error that names the archive and the step. Unpack then also checks the sizes of the
 * files it finds in the folder.
 */
#include "persistence/external_archiver.h"

#include <cctype>
#include <stdexcept>
#include <system_error>

#include "engine/io/process.h"

namespace voxisle {

namespace fs = std::filesystem;

ExternalArchiver::ExternalArchiver(fs::path path) : program(std::move(path)) {
    if (program.empty()) throw std::invalid_argument("the archiver program has no path");
}

std::vector<std::string> ExternalArchiver::PackArguments(const fs::path& folder,
                                                         const fs::path& archive) {
    // The program expands the "*" itself: the folder's files, without the folder.
    return {"a",
            "-t7z",
            "-m0=lzma2",
            "-mx9",
            fs::absolute(archive).string(),
            (fs::absolute(folder) / "*").string()};
}

// The e command extracts without the stored folder paths, so files land directly in folder, where
// Unpack looks for them; -o takes its folder in the same argument.
std::vector<std::string> ExternalArchiver::UnpackArguments(const fs::path& archive,
                                                           const fs::path& folder) {
    // -y answers any question the program would otherwise wait for.
    return {"e", "-y", fs::absolute(archive).string(), "-o" + fs::absolute(folder).string()};
}

void ExternalArchiver::Run(const std::vector<std::string>& arguments, const fs::path& archive,
                           const char* step) const {
    engine::ProcessExit exit;
    try {
        exit = engine::Process::Run(program, arguments);
    } catch (const std::system_error& error) {
        throw std::runtime_error(archive.string() + ": " + step + " failed: " + error.what());
    }
    if (!exit.Succeeded()) {
        std::string output = exit.output;
        // Trailing whitespace goes first so that it does not use up the kept characters. The cast
        // is needed because std::isspace is undefined for negative values other than EOF.
        while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back()))) {
            output.pop_back();
        }
        // The program says what went wrong last.
        constexpr std::size_t KEEP = 600;
        // An output of 1000 characters becomes "..." and its last 600.
        if (output.size() > KEEP) output = "..." + output.substr(output.size() - KEEP);
        throw std::runtime_error(archive.string() + ": " + step + " failed: " + program.string() +
                                 " ended with " + exit.Describe() +
                                 (output.empty() ? "" : ": " + output));
    }
}

void ExternalArchiver::Pack(const fs::path& folder, const fs::path& archive) const {
    // Tested first because the a command would add to an existing archive instead of starting a
    // new one.
    if (fs::exists(archive)) throw std::runtime_error(archive.string() + ": already exists");
    Run(PackArguments(folder, archive), archive, "packing");
}

void ExternalArchiver::Unpack(const fs::path& archive, const fs::path& folder,
                              std::uint64_t maxFileBytes) const {
    Run(UnpackArguments(archive, folder), archive, "unpacking");
    // A file of exactly maxFileBytes passes. The check follows the extraction, so the unpacked
    // files are still in folder when it throws.
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.is_regular_file() && item.file_size() > maxFileBytes) {
            throw std::runtime_error(archive.string() + ": " + item.path().filename().string() +
                                     " is larger than " + std::to_string(maxFileBytes) + " bytes");
        }
    }
}

}  // namespace voxisle
