/*
 * Points the program's data folder at a temporary root for the life of a SaveTestFolder, then
 * drops the redirect and deletes the root. The data folder and the prefs are process-wide, so the
 * object comes before any code that reads a save path or a pref. Two in one test would share the
 * same root.
 */
#pragma once
// A data folder of its own for each test (saves and prefs), removed afterwards, and small file
// helpers for the save tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app_paths.h"
#include "engine/core/prefs.h"

namespace voxisle::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class SaveTestFolder {
public:
    SaveTestFolder() {
        // Null outside a running test, so the object has to be built inside a test body.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("voxisle-saves-" + std::to_string(getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
        fs::remove_all(root);
        fs::create_directories(root);
        engine::AppPaths::SetDataFolder(root / "data");
        engine::Prefs::Reload();
    }
    ~SaveTestFolder() {
        // The redirect ends before the deletion, so the prefs are not reloaded from a folder that
        // is gone.
        engine::AppPaths::SetDataFolder({});
        engine::Prefs::Reload();
        fs::remove_all(root);
    }
    // A copy would delete the folder while the other still uses it.
    SaveTestFolder(const SaveTestFolder&) = delete;
    SaveTestFolder& operator=(const SaveTestFolder&) = delete;

    fs::path root;
};

inline Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened gives no bytes, just like an empty one.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

// The names in a folder, sorted; none for a missing folder.
inline std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; ++it) {
        names.push_back(it->path().filename().string());
    }
    // Directory iteration has no set order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace voxisle::test
