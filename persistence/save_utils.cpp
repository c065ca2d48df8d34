/*
 * Keeps saves in one folder whose file names are the only index: listing, numbering and clean-up
 * each read the directory afresh. A new save takes the next number and should be reserved at once,
 * since the name alone holds nothing. Compress then packs under a hidden partial name, checks the
 * contents and moves the result to the final name, after which the reservation can be released.
 * The reservations are process-wide state behind a mutex. The naming helpers and the leftover
 * check have to agree on the same patterns, so a change to one needs a change to the other.
 */
#include "persistence/save_utils.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/io/files.h"
#include "persistence/external_archiver.h"
#include "persistence/in_process_archiver.h"
#include "persistence/save_error.h"

namespace voxisle {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_DIGITS = 18;  // the next number of any save name still fits
constexpr const char* PART_SUFFIX = ".part";
constexpr const char* LOAD_PREFIX = ".load-";

// Signs, spaces and empty text are refused, but leading zeros pass: "007" gives 7, so two
// different file names can share one number.
std::optional<std::uint64_t> ParseNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > MAX_DIGITS) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Eighteen nines stay below 10^18, well under the 1.8 * 10^19 that 64 bits hold, so with the
    // digits checked above the conversion cannot fail and its result needs no test.
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A name of its own for a temporary folder: never "." or "..".
std::string SafeStem(const fs::path& archive) {
    // The callers put a "." in front: for "..7z" the stem is ".", which would make "..", the
    // parent folder, and an empty stem would make the save folder itself.
    std::string stem = archive.filename().stem().string();
    return stem.empty() || stem == "." ? "_" : stem;
}

// The number a save folder's entry holds on to: "N.7z", the temporary folder ".N" and the
// partial archive ".N.7z.part".
std::optional<std::uint64_t> NumberInUse(const fs::directory_entry& item) {
    const std::string name = item.path().filename().string();
    std::error_code error;
    // Only a visible file is judged as a finished save. Anything else without a leading dot, a
    // folder named "12.7z" for example, falls through to the next test and holds no number.
    if (item.is_regular_file(error) && name.front() != '.') return SaveUtils::SaveNumber(name);
    if (name.size() < 2 || name.front() != '.') return std::nullopt;
    std::string_view rest = std::string_view(name).substr(1);
    const std::string partial = std::string(SaveUtils::EXTENSION) + PART_SUFFIX;
    // ".12.7z.part" becomes "12" here and ".12" is "12" already. A name with an attempt, such as
    // ".12-2", does not parse and so gives no number.
    if (rest.ends_with(partial)) rest.remove_suffix(partial.size());
    return ParseNumber(rest);
}

// A save's own stem among the temporary names: a number, or the autosave's.
bool IsSaveStem(std::string_view stem) {
    return stem == SaveUtils::AUTOSAVE || ParseNumber(stem).has_value();
}

// "N" or "N-K": a number, and the attempt a second reservation of its name appended.
bool IsNumberWithAttempt(std::string_view name) {
    // Splits at the first dash: "12-3" passes, while "12-" has an empty attempt and "12-3-4"
    // leaves "3-4", and neither parses as a number.
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return IsSaveStem(name);
    return IsSaveStem(name.substr(0, dash)) && ParseNumber(name.substr(dash + 1));
}

// The temporary names this file hands out for a numbered save: the folder ".N" (or ".N-K") a
// pack by the program fills, the folder ".load-N" a load by it unpacks into, and the partial
// archive ".N.7z.part" (or ".N.7z.part-K"). Only the real folder or file counts, never a link.
bool IsLeftover(const fs::directory_entry& item) {
    const std::string name = item.path().filename().string();
    if (name.size() < 2 || name.front() != '.') return false;
    std::error_code error;
    // symlink_status looks at the entry itself: a link is reported as a link and so fails both the
    // file test and the folder test below. An entry that cannot be examined is kept.
    const fs::file_status status = item.symlink_status(error);
    if (error) return false;
    std::string_view rest = std::string_view(name).substr(1);
    const std::string partial = std::string(SaveUtils::EXTENSION) + PART_SUFFIX;
    // For ".12.7z.part-2" the text before the match is "12" and the text after it "-2". A lone "-"
    // is refused, as no digits follow it.
    if (const std::size_t at = rest.find(partial); at != std::string_view::npos) {
        const std::string_view attempt = rest.substr(at + partial.size());
        return fs::is_regular_file(status) && IsSaveStem(rest.substr(0, at)) &&
               (attempt.empty() || (attempt.front() == '-' && ParseNumber(attempt.substr(1))));
    }
    if (!fs::is_directory(status)) return false;
    // Has to come before the last test, which would split "load-12" at its dash and refuse it, as
    // "load" is no save's stem.
    if (name.starts_with(LOAD_PREFIX)) {
        return IsSaveStem(std::string_view(name).substr(std::strlen(LOAD_PREFIX)));
    }
    return IsNumberWithAttempt(rest);
}

// The saves this process has begun and not yet finished: their numbers are taken before any
// file of theirs is on the disk.
std::mutex reservedMutex;
// A multiset, because two saves to the same path can overlap: when one of them ends, the other
// still holds its reservation.
std::multiset<fs::path> reserved;

}  // namespace

fs::path SaveUtils::SavesPath() { return engine::AppPaths::DataFolder() / "Saves"; }

// Looks at the file name only, not at the folder or whether the file exists. "12.7z" leaves "12"
// once the extension is cut; "Autosave.7z" and a bare ".7z" have no number.
std::optional<std::uint64_t> SaveUtils::SaveNumber(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(EXTENSION)) return std::nullopt;
    return ParseNumber(
        std::string_view(name).substr(0, name.size() - std::string(EXTENSION).size()));
}

std::vector<fs::path> SaveUtils::GetSaves() {
    std::vector<fs::path> saves;
    std::error_code error;
    // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and
    // an error midway ends the listing with what was found so far.
    for (fs::directory_iterator it(SavesPath(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.front() == '.' || !name.ends_with(EXTENSION) || !it->is_regular_file(typeError)) {
            continue;
        }
        saves.push_back(it->path());
    }
    // Numbers are compared as numbers, so "2.7z" precedes "10.7z", which text order would reverse.
    // Equal numbers, as in "007.7z" and "7.7z", fall back to the name so that the order stays
    // definite.
    std::sort(saves.begin(), saves.end(), [](const fs::path& a, const fs::path& b) {
        if (IsAutosave(a) != IsAutosave(b)) return IsAutosave(a);  // the autosave first
        const auto na = SaveNumber(a), nb = SaveNumber(b);
        if (na && nb) return *na != *nb ? *na < *nb : a.filename() < b.filename();
        if (na || nb) return na.has_value();  // numbered saves first
        return a.filename() < b.filename();
    });
    return saves;
}

// Gaps are not filled: with 1, 2 and 5 in use the result is "6.7z". Archives in the "Deleted"
// folder are not looked at, so moving 5 there makes the next name "3.7z". The name is not reserved
// here; until the caller does so, a second call can return the same one.
std::string SaveUtils::GetNewSaveName() {
    std::uint64_t largest = 0;
    std::error_code error;
    for (fs::directory_iterator it(SavesPath(), error), end; !error && it != end;
         it.increment(error)) {
        if (auto number = NumberInUse(*it)) largest = std::max(largest, *number);
    }
    std::lock_guard lock(reservedMutex);
    for (const fs::path& archive : reserved) {
        // A save being written to some other folder does not use up a number in this one.
        if (archive.parent_path() != SavesPath()) continue;
        if (auto number = SaveNumber(archive)) largest = std::max(largest, *number);
    }
    return std::to_string(largest + 1) + EXTENSION;
}

void SaveUtils::Reserve(const fs::path& archive) {
    std::lock_guard lock(reservedMutex);
    reserved.insert(archive);
}

void SaveUtils::Release(const fs::path& archive) {
    std::lock_guard lock(reservedMutex);
    // Erasing by iterator removes one reservation; erasing by key would also drop those of other
    // saves to the same path. A release without a reservation does nothing.
    if (const auto found = reserved.find(archive); found != reserved.end()) reserved.erase(found);
}

fs::path SaveUtils::GetNewSavePath() { return SavesPath() / GetNewSaveName(); }

fs::path SaveUtils::AutosavePath() { return SavesPath() / (std::string(AUTOSAVE) + EXTENSION); }

bool SaveUtils::IsAutosave(const fs::path& archive) {
    return archive.filename() == std::string(AUTOSAVE) + EXTENSION;
}

fs::path SaveUtils::MoveToDeleted(const fs::path& archive) {
    const fs::path folder = archive.parent_path() / DELETED_FOLDER;
    fs::create_directories(folder);
    constexpr int ATTEMPTS = 1000;
    // The rename itself finds out whether a name is taken: "3.7z" is tried first, then "3-2.7z",
    // "3-3.7z" and so on. Only file_exists leads to the next name; another error would repeat for
    // each of them, so it goes to the caller.
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        fs::path target = folder / archive.filename();
        if (attempt > 1) {
            target = folder / (archive.stem().string() + "-" + std::to_string(attempt) +
                               archive.extension().string());
        }
        try {
            engine::Files::RenameDurably(archive, target);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists) continue;
            throw;
        }
        // The move changes two folders; this syncs the one the save left.
        engine::Files::SyncFolder(archive.parent_path());
        return target;
    }
    throw std::runtime_error("no free name for " + archive.string() + " in " + folder.string());
}

fs::path SaveUtils::GetMapFolder(const fs::path& archive) {
    // A partial archive's folder is its save's: ".3.7z.part" packs from ".3".
    std::string name = archive.filename().string();
    // In ".3.7z.part" the match is at 2, so one character from position 1 gives "3", and the name
    // becomes "3.7z". An attempt after ".part" is dropped, so ".3.7z.part-2" leads to ".3" as
    // well; ReserveMapFolder is what keeps such packs apart.
    if (const std::size_t at = name.find(std::string(EXTENSION) + PART_SUFFIX);
        name.front() == '.' && at != std::string::npos) {
        name = name.substr(1, at - 1) + EXTENSION;
    }
    return SavesPath() / ("." + SafeStem(name));
}

fs::path SaveUtils::ReserveMapFolder(const fs::path& archive) {
    fs::create_directories(SavesPath());
    const fs::path first = GetMapFolder(archive);
    constexpr int ATTEMPTS = 1000;
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        fs::path folder = first;
        // Appends to the name without a separator, ".3" to ".3-2", the form IsNumberWithAttempt
        // recognises when leftovers are removed.
        if (attempt > 1) folder += "-" + std::to_string(attempt);
        if (engine::Files::CreateFreshFolder(folder)) return folder;
    }
    throw std::runtime_error("no free temporary folder for " + archive.string() + " in " +
                             SavesPath().string());
}

fs::path SaveUtils::GetLoadFolder(const fs::path& archive) {
    return SavesPath() / (LOAD_PREFIX + SafeStem(archive));
}

// Staying beside the archive keeps the final rename within one folder. The leading dot hides the
// file from GetSaves while it is being written.
fs::path SaveUtils::GetPartialPath(const fs::path& archive) {
    return archive.parent_path() / ("." + archive.filename().string() + PART_SUFFIX);
}

// The preference is read on each call, so a changed setting applies from the next call on, while a
// pack already running keeps the archiver it was given.
std::shared_ptr<const SaveArchiver> SaveUtils::Archiver() {
    const std::string program = engine::Prefs::GetString(ARCHIVER_KEY);
    if (program.empty() || !ExternalArchiverAvailable()) {
        return std::make_shared<InProcessArchiver>();
    }
    return std::make_shared<ExternalArchiver>(program);
}

bool SaveUtils::ExternalArchiverAvailable() { return engine::HAS_PROCESSES; }

void SaveUtils::Compress(const std::vector<PackEntry>& entries, const fs::path& archiveFile,
                         const SaveArchiver& archiver, Existing existing) {
    // Both conditions are needed: asking for Replace with a numbered save's path still refuses an
    // existing file.
    const bool replace = existing == Existing::Replace && IsAutosave(archiveFile);
    // Another save to the same name may be packing: its partial archive is not ours.
    fs::path partial = GetPartialPath(archiveFile);
    // Settled before the try block, because the catch removes `partial`: by then it must be this
    // call's own name. symlink_status makes even a dangling link count as taken.
    for (int attempt = 2; fs::exists(fs::symlink_status(partial)); ++attempt) {
        partial = GetPartialPath(archiveFile);
        partial += "-" + std::to_string(attempt);
    }
    try {
        fs::create_directories(SavesPath());
        // Tested before packing, so a save that would be refused costs no compression work.
        if (!replace && fs::exists(archiveFile)) {
            throw SaveError(SaveCause::Other, "the file exists; saves are never overwritten");
        }
        archiver.Pack(entries, partial);
        if (!fs::is_regular_file(partial)) {
            throw std::runtime_error(archiver.Name() + " wrote no archive");
        }
        // A program may end well and still have written something else: the archive must
        // hold every file at its top level.
        const std::vector<std::string> packed = InProcessArchiver::ListFiles(partial);
        // Compares names, not contents, and in one direction: extra files pass, but "Map.bytes"
        // packed as "sub/Map.bytes" counts as left out.
        for (const PackEntry& entry : entries) {
            if (std::find(packed.begin(), packed.end(), entry.name) == packed.end()) {
                throw std::runtime_error(archiveFile.string() + ": " + archiver.Name() + " left " +
                                         entry.name + " out of the archive");
            }
        }
        // Reached only once the partial archive has passed the checks, so until then the previous
        // autosave stays in place.
        if (replace) {
            engine::Files::ReplaceDurably(partial, archiveFile);
        } else {
            engine::Files::RenameDurably(partial, archiveFile);
        }
    } catch (const std::exception& error) {
        // Covers a failure at any step of the try block, so a failed pack does not leave its
        // partial name taken for the next one.
        engine::Files::RemoveQuietly(partial);
        throw SaveError::Wrap("cannot save " + archiveFile.string() + ": ", error);
    }
}

std::vector<SaveEntry> SaveUtils::Decompression(const fs::path& archiveFile,
                                                const SaveArchiver& archiver,
                                                std::uint64_t maxFileBytes) {
    // Gives an absent save its own cause before the back end is involved. A folder under that name
    // counts as absent too.
    if (!fs::is_regular_file(archiveFile)) {
        throw SaveError(SaveCause::Missing, archiveFile.string() + ": no such archive");
    }
    return archiver.Unpack(archiveFile, maxFileBytes);
}

// Goes by names alone and cannot tell an abandoned file from one a running save is still writing,
// which is why it has to run before the first save.
std::vector<fs::path> SaveUtils::RemoveLeftovers() {
    std::vector<fs::path> removed;
    std::error_code error;
    for (fs::directory_iterator it(SavesPath(), error), end; !error && it != end;
         it.increment(error)) {
        if (!IsLeftover(*it)) continue;
        // An entry that could not be removed is neither logged nor returned; it stays for the next
        // start to try again.
        if (engine::Files::RemoveQuietly(it->path())) {
            engine::Log::Info("Removed " + it->path().string() + ", left by a save or a load " +
                              "that never completed");
            removed.push_back(it->path());
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace voxisle
