#include "engine/core/prefs.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/app_paths.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const FILE_NAME = "prefs.json";

struct Cache {
    std::mutex mutex;
    std::optional<fs::path> loadedFrom;  // empty until the file has been read
    std::map<std::string, int, std::less<>> values;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::map<std::string, int, std::less<>> ReadFile(const fs::path& file) {
    std::map<std::string, int, std::less<>> values;
    std::error_code error;
    if (!fs::exists(file, error)) return values;
    std::ifstream in(file, std::ios::binary);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || json.is_discarded() || !json.is_object()) {
        Log::Warning("prefs: cannot read " + file.string() + ", starting from defaults");
        return values;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            values.emplace(key, value.get<int>());
        } else {
            Log::Warning("prefs: ignoring \"" + key + "\" in " + file.string() + ": not an int");
        }
    }
    return values;
}

// Loads the file if nothing is cached or the data folder has moved since it was read.
Cache& Loaded(std::unique_lock<std::mutex>& lock) {
    Cache& cache = TheCache();
    lock = std::unique_lock(cache.mutex);
    fs::path file = AppPaths::DataFolder() / FILE_NAME;
    if (cache.loadedFrom != file) {
        cache.values = ReadFile(file);
        cache.loadedFrom = file;
    }
    return cache;
}

// Writes beside the file and renames over it, so a crash leaves the old file or the new one.
void Save(const Cache& cache) {
    const fs::path& file = *cache.loadedFrom;
    fs::path temp = file;
    temp += ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json(cache.values).dump(2) << '\n';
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
    }
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    std::unique_lock<std::mutex> lock;
    const Cache& cache = Loaded(lock);
    auto found = cache.values.find(key);
    return found != cache.values.end() ? found->second : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    std::unique_lock<std::mutex> lock;
    Cache& cache = Loaded(lock);
    cache.values.insert_or_assign(std::string(key), value);
    Save(cache);
}

bool Prefs::HasKey(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    Cache& cache = Loaded(lock);
    auto found = cache.values.find(key);
    if (found == cache.values.end()) return;
    cache.values.erase(found);
    Save(cache);
}

void Prefs::Reload() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.loadedFrom.reset();
    cache.values.clear();
}

}  // namespace engine
