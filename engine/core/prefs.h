#pragma once
// Integer and string preferences kept in "prefs.json" in the data folder, a JSON object of
// name -> int or string.
// Meant for the main thread; a mutex keeps stray concurrent calls from corrupting the cache.
// A rewrite keeps every key it did not change, ints or not. A damaged file is logged and read as
// empty, and kept aside as "prefs.json.damaged" by the next write; a failed write is logged and
// the value kept for this run.

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Reads the file now (the app does so before the game starts); throws std::runtime_error
    // naming it when it is there but can never be read or written (a folder, no permission).
    static void Load();
    static int Int(std::string_view key,
                   int defaultValue = 0);                   // the stored value, or the default
    static void StoreInt(std::string_view key, int value);  // stores and writes the file at once
    // The stored string, or the default (also for a key that holds an int).
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);  // stores and writes
    static bool Has(std::string_view key);        // an int is stored under the key
    static void DeleteKey(std::string_view key);  // writes the file at once
    // Forgets the cache; the next access rereads the file. A change of data folder is noticed
    // without it, so this is for files changed behind our back (and for tests).
    static void Reload();
};

}  // namespace engine
