// The island generator's data broken one way at a time, and a catalogue without a kind the
// generator needs: each stops the generator before it runs, with a message naming the file or the
// kind, never an empty or grassless island.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "generation/generator_objects.h"
#include "generation/island_generator.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/blocks.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds the generator object from the file and prepares it, as the game's start does.
void CreateAndPrepare(const fs::path& file) {
    engine::SceneObject* obj = GeneratorObjects::CreateIsland(file);
    obj->Find<IslandGenerator>()->Prepare();
    engine::DestroyNow(obj);
}

// One row of the table below. The fixture's test calls `write` with its temporary path, then looks
// for `problem` inside the exception's text.
struct BadData {
    const char* label;
    std::function<void(const fs::path&)> write;  // writes the damaged file (or none)
    const char* problem;

    // GoogleTest finds this friend by argument-dependent lookup and prints the label for a failing
    // row, instead of the struct's raw bytes.
    friend void PrintTo(const BadData& bad, std::ostream* out) { *out << bad.label; }
};

class DamagedGeneratorDataTest : public testing::TestWithParam<BadData> {
protected:
    // Removing a file that doesn't exist is no error, so the row that writes nothing passes
    // through here too.
    void TearDown() override { fs::remove(file); }

    test::TestWorld world;
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const fs::path file =
        fs::temp_directory_path() / ("voxisle-island-" + std::to_string(getpid()) + ".json");
};

// The shipped data with one change.
std::function<void(const fs::path&)> Changed(std::function<void(json&)> change) {
    // `change` is captured by value because the returned function sits in the parameter table and
    // runs long after this call has ended.
    return [change](const fs::path& file) {
        // Parsed afresh on each call, so one row's damage never carries over into the next.
        json data = json::parse(std::ifstream(GeneratorObjects::IslandFile()));
        change(data);
        // The temporary stream closes at the end of the statement, so the data is on disk before
        // the generator opens the file.
        std::ofstream(file) << data.dump();
    };
}

TEST_P(DamagedGeneratorDataTest, StopsTheGeneratorNamingTheFile) {
    test::InstallShippedKinds();
    // A control with an empty change: if the plain copy failed too, a row's exception would prove
    // nothing about its damage.
    Changed([](json&) {})(file);
    ASSERT_NO_THROW(CreateAndPrepare(file)) << "the undamaged copy must do";
    // Without this the "Missing" row, whose writer does nothing, would find the good copy still in
    // place.
    fs::remove(file);
    GetParam().write(file);
    try {
        CreateAndPrepare(file);
        FAIL() << "the generator took the damaged data";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // `rfind` with position 0 can match only at the start, so the message must begin with the
        // path.
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

// The label becomes the test's name suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedGeneratorDataTest,
    testing::Values(
        BadData{"Missing", [](const fs::path&) {}, "cannot be read"},
        BadData{"Garbage", [](const fs::path& f) { std::ofstream(f) << "{\"curve\": [[0,"; },
                "parse error"},
        BadData{"NotAnObject", [](const fs::path& f) { std::ofstream(f) << "[1, 2]"; },
                "missing \"curve\""},
        BadData{"EmptyCurve", Changed([](json& d) { d["curve"] = json::array(); }), "no keys"},
        BadData{"BadCurveKey", Changed([](json& d) { d["curve"][0] = {0.5}; }),
                "a curve key is [noise, height]"},
        BadData{"NoRim", Changed([](json& d) { d.erase("rim"); }), "missing \"rim\""},
        BadData{"UnknownFlora", Changed([](json& d) { d["flora"][0]["block"] = "Flowr"; }),
                "no block named \"Flowr\""},
        BadData{"UnknownTreeKind", Changed([](json& d) { d["trees"][0]["kind"] = "PalmTree"; }),
                "\"PalmTree\""},
        BadData{"UnknownWood", Changed([](json& d) { d["trees"][1]["wood"] = "Oak"; }),
                "no block named \"Oak\""}),
    [](const testing::TestParamInfo<BadData>& c) { return std::string(c.param.label); });

// Renames a shipped kind for one scope.
class ScopedRename {
public:
    // `from` must name a shipped kind, as the result is used unchecked.
    ScopedRename(const char* from, const char* to)
        : kind(BlockSet::FindBlock(test::ShippedKinds(), from)), old(from) {
        kind->name = to;
    }
    // Runs on every way out of the scope, so the next pass lacks only its own kind.
    ~ScopedRename() { kind->name = old; }
    ScopedRename(const ScopedRename&) = delete;
    ScopedRename& operator=(const ScopedRename&) = delete;

private:
    Block* kind;
    std::string old;
};

TEST(GeneratorKindsTest, AKindTheGeneratorNeedsIsNamedWhenItIsMissing) {
    for (const char* needed : {Blocks::grass, Blocks::water, Blocks::bedrock}) {
        SCOPED_TRACE(needed);
        test::TestWorld world;
        // Renamed before the kinds are installed, so that the lookup by the needed name fails.
        const ScopedRename rename(needed, "Renamed");
        test::InstallShippedKinds();
        try {
            CreateAndPrepare(GeneratorObjects::IslandFile());
            FAIL() << "the generator ran without " << needed;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("the island generator needs the block kind \"") + needed +
                          "\", which no installed block set has");
        }
    }
}

}  // namespace
}  // namespace voxisle
