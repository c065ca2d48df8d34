/*
 * Serves int and string preferences from one JSON document cached in memory and shared by the
 * whole process. Accessors lock the cache and, through Loaded, read the file on first use or when
 * the data folder has moved; a change then goes into the document and straight on to Save, with
 * the lock still held. Reading sorts a bad file into damaged, which can be moved aside and
 * replaced, or unreadable, which blocks saving until the next read.
 */
#include "engine/core/prefs.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/app_paths.h"
#include "engine/core/browser_storage.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const FILE_NAME = "prefs.json";

// The mutex guards all the other fields. The document is an object at all times, also after a
// failed read, so lookups and insertions by key are valid without a check.
struct Cache {
    std::mutex mutex;
    std::optional<fs::path> loadedFrom;  // empty until the file has been read
    // Every key of the file, ints or not: a rewrite keeps what this run did not change.
    nlohmann::json document = nlohmann::json::object();
    bool damaged = false;  // the file was not a JSON object: kept aside before the first write
    std::optional<std::string> unreadable;  // why the file cannot be read (or written) at all
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Gives nothing for a value that is not an int: 2.0 is stored as a float and refused, and
// 3000000000 is an integer but above 2147483647, so it is refused rather than cut down.
std::optional<int> IntOf(const nlohmann::json& value) {
    if (!value.is_number_integer() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value.get<int>();
}

// The caller must hold the cache's mutex. State from an earlier read is cleared first, so nothing
// of a previous folder's file survives into this one.
void ReadFile(const fs::path& file, Cache& cache) {
    cache.document = nlohmann::json::object();
    cache.damaged = false;
    cache.unreadable.reset();
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A missing file is no error: the document stays empty with neither flag set, and the first
    // save creates the file.
    if (!fs::exists(status)) return;
    if (!fs::is_regular_file(status)) {
        cache.unreadable = fs::is_directory(status) ? "is a folder, not a file" : "is not a file";
    } else if (std::ifstream in(file, std::ios::binary); !in.is_open()) {
        cache.unreadable = "cannot be opened";
    } else {
        // With exceptions off, a syntax error gives a discarded value instead of a throw. An empty
        // file, or valid JSON such as a bare array, also ends up as damaged.
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded() && json.is_object()) {
            cache.document = std::move(json);
        } else {
            cache.damaged = true;
        }
    }
    if (cache.unreadable) {
        Log::Error("prefs: " + file.string() + " " + *cache.unreadable +
                   "; starting from defaults, and nothing is saved");
        return;
    }
    if (cache.damaged) {
        Log::Warning("prefs: cannot read " + file.string() + ", starting from defaults");
        return;
    }
    // This only warns: the odd entries stay in the document, so the next save writes them back.
    for (const auto& [key, value] : cache.document.items()) {
        if (!IntOf(value) && !value.is_string()) {
            Log::Warning("prefs: ignoring \"" + key + "\" in " + file.string() +
                         ": neither an int nor a string");
        }
    }
}

// Loads the file if nothing is cached or the data folder has moved since it was read.
Cache& Loaded(std::unique_lock<std::mutex>& lock) {
    Cache& cache = TheCache();
    lock = std::unique_lock(cache.mutex);
    fs::path file = AppPaths::DataFolder() / FILE_NAME;
    // An empty loadedFrom differs from every path, so the first access always reads. The path is
    // recorded even when the read failed, so a bad file is logged once and not on each access.
    if (cache.loadedFrom != file) {
        ReadFile(file, cache);
        cache.loadedFrom = file;
    }
    return cache;
}

// Writes beside the file and renames over it, so a crash leaves the old file or the new one. A
// damaged file is kept aside, never written over.
void Save(Cache& cache) {
    const fs::path& file = *cache.loadedFrom;
    if (cache.unreadable) {
        Log::Error("prefs: cannot write " + file.string() + ": it " + *cache.unreadable);
        return;
    }
    std::error_code error;
    // The move comes before any writing, since the final rename would otherwise replace the
    // damaged file. If it fails, the flag stays set and the next save tries the move again.
    if (cache.damaged) {
        fs::path aside = file;
        aside += ".damaged";
        fs::rename(file, aside, error);
        if (error) {
            Log::Error("prefs: cannot keep the unreadable " + file.string() + " aside as " +
                       aside.string() + ": " + error.message() + "; not writing over it");
            return;
        }
        Log::Warning("prefs: kept the unreadable " + file.string() + " as " + aside.string());
        cache.damaged = false;
    }
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    fs::path temp = file;
    temp += ".tmp";
    // The error is not looked at here: without the folder the stream below fails to open, and that
    // is logged.
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << cache.document.dump(2) << '\n';
        // Closing before the test flushes the buffer, so a full disk shows up here and not after
        // the rename.
        out.close();
        if (!out) {
            Log::Error("prefs: cannot write " + temp.string());
            fs::remove(temp, error);
            return;
        }
    }
    fs::rename(temp, file, error);
    if (error) {
        Log::Error("prefs: cannot replace " + file.string() + ": " + error.message());
        fs::remove(temp, error);
        return;
    }
    BrowserStorage::MarkChanged();
}

}  // namespace

// Reads even if the file is already cached. loadedFrom is set before the throw, so a caller that
// catches it can go on with defaults, with saves refused.
void Prefs::Load() {
    std::unique_lock<std::mutex> lock;
    Cache& cache = TheCache();
    lock = std::unique_lock(cache.mutex);
    const fs::path file = AppPaths::DataFolder() / FILE_NAME;
    ReadFile(file, cache);
    cache.loadedFrom = file;
    if (cache.unreadable) throw std::runtime_error(file.string() + " " + *cache.unreadable);
}

int Prefs::Int(std::string_view key, int defaultValue) {
    std::unique_lock<std::mutex> lock;
    const Cache& cache = Loaded(lock);
    const auto found = cache.document.find(key);
    if (found == cache.document.end()) return defaultValue;
    return IntOf(*found).value_or(defaultValue);
}

void Prefs::StoreInt(std::string_view key, int value) {
    std::unique_lock<std::mutex> lock;
    Cache& cache = Loaded(lock);
    cache.document[std::string(key)] = value;
    Save(cache);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::unique_lock<std::mutex> lock;
    const Cache& cache = Loaded(lock);
    const auto found = cache.document.find(key);
    if (found == cache.document.end() || !found->is_string()) return std::string(defaultValue);
    return found->get<std::string>();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    std::unique_lock<std::mutex> lock;
    Cache& cache = Loaded(lock);
    cache.document[std::string(key)] = std::string(value);
    Save(cache);
}

// A key holding a string, or a number IntOf refuses, counts as absent here although the document
// has it.
bool Prefs::Has(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    const Cache& cache = Loaded(lock);
    const auto found = cache.document.find(key);
    return found != cache.document.end() && IntOf(*found);
}

void Prefs::DeleteKey(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    Cache& cache = Loaded(lock);
    const auto found = cache.document.find(key);
    // An absent key causes no write, so deleting from a damaged file, read as empty, leaves that
    // file where it is.
    if (found == cache.document.end()) return;
    cache.document.erase(found);
    Save(cache);
}

// Reads nothing itself. Values that an earlier save failed to write are lost here, as the document
// was their only copy.
void Prefs::Reload() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.loadedFrom.reset();
    cache.document = nlohmann::json::object();
    cache.damaged = false;
    cache.unreadable.reset();
}

}  // namespace engine
