// The suites never read or write the user's own data folder: each test program runs with
// XDG_DATA_HOME pointed at a fresh folder of its own, removed when the program ends, so a
// preference stored by playing (a world size, a view distance) cannot change what a test sees.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/app_paths.h"
#include "engine/core/prefs.h"

namespace {

class PrivateDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("voxisle-test-home-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        engine::AppPaths::SetDataFolder({});
        engine::Prefs::Reload();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::filesystem::path folder;
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new PrivateDataHome);

}  // namespace
