/*
 * Names, lists, packs and unpacks save archives, with the save folder itself as the record of
 * which names are taken. GetNewSaveName scans it on each call and counts the numbers of temporary
 * dot entries too, while GetSaves skips those entries. Compress packs to a partial path, checks
 * the packed names against the source folder and only then renames to the final name.
 * Decompression starts from an emptied folder and removes it again when unpacking fails.
 */
#include "persistence/save_utils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "engine/core/app_paths.h"
#include "engine/core/prefs.h"
#include "engine/io/files.h"
#include "persistence/external_archiver.h"
#include "persistence/in_process_archiver.h"

namespace voxisle {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_DIGITS = 18;  // the next number of any save name still fits
constexpr const char* PART_SUFFIX = ".part";
constexpr const char* LOAD_PREFIX = ".load-";

std::optional<std::uint64_t> ParseNumber(std::string_view digits) {
    // The length limit keeps the value within 64 bits and the loop below admits only digits, so
    // the result of from_chars needs no check. Leading zeros pass: "007" gives 7.
    if (digits.empty() || digits.size() > MAX_DIGITS) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A name of its own for a temporary folder: never "." or "..".
std::string SafeStem(const fs::path& archive) {
    std::string stem = archive.filename().stem().string();
    // "..7z" has the stem ".", which the dot GetMapFolder puts in front would turn into "..", the
    // parent of the save folder; an empty stem would give the save folder itself.
    return stem.empty() || stem == "." ? "_" : stem;
}

// The number a save folder's entry holds on to: "N.7z", the temporary folder ".N" and the
// partial archive ".N.7z.part".
std::optional<std::uint64_t> NumberInUse(const fs::directory_entry& item) {
    const std::string name = item.path().filename().string();
    std::error_code error;
    // Without a leading dot only a regular file counts, so a folder named "5.7z" holds no number.
    // Dot entries are judged by name alone: ".12" and ".12.7z.part" both give 12, while ".load-12"
    // leaves "load-12", which is no number.
    if (item.is_regular_file(error) && name.front() != '.') return SaveUtils::SaveNumber(name);
    if (name.size() < 2 || name.front() != '.') return std::nullopt;
    std::string_view rest = std::string_view(name).substr(1);
    const std::string partial = std::string(SaveUtils::EXTENSION) + PART_SUFFIX;
    if (rest.ends_with(partial)) rest.remove_suffix(partial.size());
    return ParseNumber(rest);
}

}  // namespace

fs::path SaveUtils::SavesPath() { return engine::AppPaths::DataFolder() / "Saves"; }

std::optional<std::uint64_t> SaveUtils::SaveNumber(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(EXTENSION)) return std::nullopt;
    return ParseNumber(
        std::string_view(name).substr(0, name.size() - std::string(EXTENSION).size()));
}

std::vector<fs::path> SaveUtils::GetSaves() {
    std::vector<fs::path> saves;
    std::error_code error;
    for (fs::directory_iterator it(SavesPath(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A separate error code, so that an entry whose type cannot be read is skipped; setting
        // the loop's own error would end the listing.
        std::error_code typeError;
        if (name.front() == '.' || !name.ends_with(EXTENSION) || !it->is_regular_file(typeError)) {
            continue;
        }
        saves.push_back(it->path());
    }
    std::sort(saves.begin(), saves.end(), [](const fs::path& a, const fs::path& b) {
        // Numbers compare by value, so 2.7z comes before 10.7z. "07.7z" and "7.7z" share the
        // number 7 and fall back to the file name, which keeps the order definite.
        const auto na = SaveNumber(a), nb = SaveNumber(b);
        if (na && nb) return *na != *nb ? *na < *nb : a.filename() < b.filename();
        if (na || nb) return na.has_value();  // numbered saves first
        return a.filename() < b.filename();
    });
    return saves;
}

std::string SaveUtils::GetNewSaveName() {
    std::uint64_t largest = 0;
    std::error_code error;
    for (fs::directory_iterator it(SavesPath(), error), end; !error && it != end;
         it.increment(error)) {
        // Gaps are not reused: with 1.7z, 3.7z and a temporary folder .4 the new name is 5.7z.
        if (auto number = NumberInUse(*it)) largest = std::max(largest, *number);
    }
    return std::to_string(largest + 1) + EXTENSION;
}

fs::path SaveUtils::GetNewSavePath() { return SavesPath() / GetNewSaveName(); }

fs::path SaveUtils::GetMapFolder(const fs::path& archive) {
    return SavesPath() / ("." + SafeStem(archive));
}

fs::path SaveUtils::ReserveMapFolder(const fs::path& archive) {
    fs::create_directories(SavesPath());
    const fs::path first = GetMapFolder(archive);
    constexpr int ATTEMPTS = 1000;
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        fs::path folder = first;
        // Extends the name itself without a path separator: .12, then .12-2, then .12-3.
        if (attempt > 1) folder += "-" + std::to_string(attempt);
        if (engine::Files::CreateFreshFolder(folder)) return folder;
    }
    throw std::runtime_error("no free temporary folder for " + archive.string() + " in " +
                             SavesPath().string());
}

fs::path SaveUtils::GetLoadFolder(const fs::path& archive) {
    return SavesPath() / (LOAD_PREFIX + SafeStem(archive));
}

fs::path SaveUtils::GetPartialPath(const fs::path& archive) {
    // The partial file sits in the archive's own folder, so that putting it in place is a rename
    // and not a copy between file systems.
    return archive.parent_path() / ("." + archive.filename().string() + PART_SUFFIX);
}

std::shared_ptr<const SaveArchiver> SaveUtils::Archiver() {
    // Read on each call, so a changed setting applies to the next archiver asked for.
    const std::string program = engine::Prefs::GetString(ARCHIVER_KEY);
    if (program.empty()) return std::make_shared<InProcessArchiver>();
    return std::make_shared<ExternalArchiver>(program);
}

void SaveUtils::Compress(const fs::path& sourceDir, const fs::path& archiveFile,
                         const SaveArchiver& archiver) {
    // Another save to the same name may be packing, or one that died left its partial archive:
    // either way the name is not ours.
    fs::path partial = GetPartialPath(archiveFile);
    // symlink_status does not follow links, so a dangling link counts as taken too. Each try
    // starts again from the plain partial path, which gives .part, .part-2, .part-3 and no
    // piled-up suffixes.
    for (int attempt = 2; fs::exists(fs::symlink_status(partial)); ++attempt) {
        partial = GetPartialPath(archiveFile);
        partial += "-" + std::to_string(attempt);
    }
    try {
        // Tested before packing, so a taken name costs no work. The throw lands in the catch
        // below, which puts the archive's path in front of the cause.
        if (fs::exists(archiveFile)) {
            throw std::runtime_error("the file exists; saves are never overwritten");
        }
        archiver.Pack(sourceDir, partial);
        if (!fs::is_regular_file(partial)) {
            throw std::runtime_error(archiver.Name() + " wrote no archive");
        }
        // A program may end well and still have written something else: the archive must
        // hold every file at its top level.
        const std::vector<std::string> packed = InProcessArchiver::ListFiles(partial);
        // Only regular files directly in the source folder are looked for, by name; subfolders are
        // passed over.
        for (const auto& item : fs::directory_iterator(sourceDir)) {
            const std::string name = item.path().filename().string();
            if (item.is_regular_file() &&
                std::find(packed.begin(), packed.end(), name) == packed.end()) {
                throw std::runtime_error(archiveFile.string() + ": " + archiver.Name() + " left " +
                                         name + " out of the archive");
            }
        }
        // This must stay the last step: the final name appears only once the check above has
        // passed.
        engine::Files::RenameDurably(partial, archiveFile);
    } catch (const std::exception& error) {
        engine::Files::RemoveQuietly(partial);
        throw std::runtime_error("cannot save " + archiveFile.string() + ": " + error.what());
    }
}

void SaveUtils::Decompression(const fs::path& archiveFile, const fs::path& targetDir,
                              const SaveArchiver& archiver, std::uint64_t maxFileBytes) {
    try {
        if (!fs::is_regular_file(archiveFile)) {
            throw std::runtime_error(archiveFile.string() + ": no such archive");
        }
        // Files of an earlier load that failed half-way must not mix in.
        fs::remove_all(targetDir);
        // remove_all took the folder itself away as well, and Unpack expects an existing empty
        // one.
        fs::create_directories(targetDir);
        archiver.Unpack(archiveFile, targetDir, maxFileBytes);
    } catch (const std::exception& error) {
        // This runs for a missing archive too, so an older unpacked copy is removed in that case
        // as well. The bare throw keeps the exception's type and message.
        engine::Files::RemoveQuietly(targetDir);
        throw;
    }
}

}  // namespace voxisle
