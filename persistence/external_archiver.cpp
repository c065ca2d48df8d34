/*
 * Packs and unpacks save archives by running a separate program on a temporary folder. Pack writes
 * the entries out as files and has the program archive them; Unpack has it extract the archive,
 * then reads the files back into memory in name order. Both go through Run, which turns a failed
 * start or a bad exit into an exception that names the archive and the step. Both clear their
 * folder away on success and on failure alike.
 */
#include "persistence/external_archiver.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/io/files.h"
#include "engine/io/process.h"
#include "persistence/save_error.h"
#include "persistence/save_utils.h"

namespace voxisle {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const PackEntry& entry) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Output streams do not throw by default, so this runs after opening, after each piece and
    // after closing; the first failure stops the entry.
    const auto check = [&] {
        if (!out) {
            throw SaveError(SaveError::CauseOfErrno(errno),
                            "cannot write " + file.string() + ": " + std::strerror(errno));
        }
    };
    check();
    entry.Stream([&](const char* bytes, std::size_t count) {
        out.write(bytes, static_cast<std::streamsize>(count));
        check();
    });
    // Buffered bytes may be written only now, so a full disk can first show here. Left to the
    // destructor, that failure would go unnoticed.
    out.close();
    check();
}

std::string ReadFile(const fs::path& file) {
    // The size is taken before the file is opened, and a file that has become shorter since then
    // counts as a failed read. An empty file gives an empty string.
    std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        throw SaveError(SaveError::CauseOfErrno(errno), "cannot read " + file.string());
    }
    return bytes;
}

}  // namespace

ExternalArchiver::ExternalArchiver(fs::path path) : program(std::move(path)) {
    // Tests the member, because the parameter has already been moved from.
    if (program.empty()) throw std::invalid_argument("the archiver program has no path");
}

// Adds to an archive in the 7z format, with LZMA2 at level 9. Both paths are made absolute, so
// they hold whatever folder the program runs in.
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

// The e command extracts without the stored folder paths, so the files land directly in the
// folder, where Unpack looks for them. The program expects the folder joined to -o without a
// space.
std::vector<std::string> ExternalArchiver::UnpackArguments(const fs::path& archive,
                                                           const fs::path& folder) {
    // -y answers any question the program would otherwise wait for.
    return {"e", "-y", fs::absolute(archive).string(), "-o" + fs::absolute(folder).string()};
}

void ExternalArchiver::Run(const std::vector<std::string>& arguments, const fs::path& archive,
                           const char* step) const {
    engine::ProcessExit exit;
    // Only a std::system_error is reworded here, to add the archive and the step; other exceptions
    // pass through as they are.
    try {
        exit = engine::Process::Run(program, arguments);
    } catch (const std::system_error& error) {
        throw std::runtime_error(archive.string() + ": " + step + " failed: " + error.what());
    }
    if (!exit.Succeeded()) {
        std::string output = exit.output;
        // The cast matters: isspace is undefined for negative values, which bytes above 127 can be
        // as plain char. Trimming also keeps blank lines from using up the tail kept below.
        while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back()))) {
            output.pop_back();
        }
        // The program says what went wrong last.
        constexpr std::size_t KEEP = 600;
        // An output of 1000 characters becomes three dots and its last 600.
        if (output.size() > KEEP) output = "..." + output.substr(output.size() - KEEP);
        throw std::runtime_error(archive.string() + ": " + step + " failed: " + program.string() +
                                 " ended with " + exit.Describe() +
                                 (output.empty() ? "" : ": " + output));
    }
}

void ExternalArchiver::Pack(const std::vector<PackEntry>& entries, const fs::path& archive) const {
    // The program would add to an archive that is already there and mix old files with new ones,
    // so this stops before a folder is reserved.
    if (fs::exists(archive)) throw std::runtime_error(archive.string() + ": already exists");
    // The program packs files: they go to a temporary folder of their own first.
    const fs::path folder = SaveUtils::ReserveMapFolder(archive);
    // Covers both the writing and the run, so the folder goes whichever of them fails, and the
    // caller still gets the first error.
    try {
        for (const PackEntry& entry : entries) WriteFile(folder / entry.name, entry);
        Run(PackArguments(folder, archive), archive, "packing");
    } catch (...) {
        engine::Files::RemoveQuietly(folder);
        throw;
    }
    engine::Files::RemoveQuietly(folder);
}

std::vector<SaveEntry> ExternalArchiver::Unpack(const fs::path& archive,
                                                std::uint64_t maxFileBytes) const {
    // Files of an earlier load that failed half-way must not mix in.
    const fs::path folder = SaveUtils::GetLoadFolder(archive);
    std::vector<SaveEntry> entries;
    try {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Run(UnpackArguments(archive, folder), archive, "unpacking");
        // Looks at the top level only and skips whatever is not a regular file.
        for (const auto& item : fs::directory_iterator(folder)) {
            if (!item.is_regular_file()) continue;
            const std::string name = item.path().filename().string();
            // Checked before the file is read, so an oversized one takes no memory. The limit
            // holds for each file by itself, not for their sum, and a file of exactly maxFileBytes
            // passes.
            if (item.file_size() > maxFileBytes) {
                throw SaveError(SaveCause::Damaged, archive.string() + ": " + name +
                                                        " is larger than " +
                                                        std::to_string(maxFileBytes) + " bytes");
            }
            entries.push_back({name, ReadFile(item.path())});
        }
    } catch (...) {
        engine::Files::RemoveQuietly(folder);
        throw;
    }
    // The contents are in memory by now, so nothing below needs the folder.
    engine::Files::RemoveQuietly(folder);
    // The archive's order is not the folder's; the names' order is the same on every run.
    std::sort(entries.begin(), entries.end(),
              [](const SaveEntry& a, const SaveEntry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace voxisle
