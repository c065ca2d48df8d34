#pragma once
// Integer preferences kept in "prefs.json" in the data folder, a JSON object of name -> int.
// Meant for the main thread; a mutex keeps stray concurrent calls from corrupting the cache.
// An unreadable file is logged and read as empty; a failed write is logged and the value kept
// for this run.

#include <string_view>

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key,
                      int defaultValue = 0);              // the stored value, or the default
    static void SetInt(std::string_view key, int value);  // stores and writes the file at once
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);  // writes the file at once
    // Forgets the cache; the next access rereads the file. A change of data folder is noticed
    // without it, so this is for files changed behind our back (and for tests).
    static void Reload();
};

}  // namespace engine
