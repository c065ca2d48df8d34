// A copy of the shipped assets with one thing broken each time: loading must stop with a message
// that names the file at fault and what is wrong with it, never load a wrong catalogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/asset_library.h"
#include "engine/core/math.h"
#include "engine/render/png_writer.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A missing file gives a failed stream, which parse reads as empty input and answers with an
// exception, so a wrong path in a case can't pass unnoticed.
json ReadJson(const fs::path& file) { return json::parse(std::ifstream(file)); }
// Opening truncates the old contents, and the temporary stream closes at the end of the statement,
// so the new text is on disk before the next load reads it.
void WriteJson(const fs::path& file, const json& value) { std::ofstream(file) << value.dump(2); }

// One row of the table. apply edits the copied folders in place; file and problem are each
// searched for as parts of the message, so its other wording is free to change.
struct Damage {
    const char* label;
    std::function<void(const AssetFolders&)> apply;
    const char* file;     // the message names this file (a path ending)
    const char* problem;  // and says this

    // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.label; }
};

class DamagedAssetsTest : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart, and the label keeps the cases of
        // one run apart. The label becomes part of a folder name and of the test name, so it must
        // be unique and use only letters and digits.
        root = fs::temp_directory_path() /
               ("voxisle-damaged-" + std::to_string(getpid()) + "-" + GetParam().label);
        // A run that was killed before TearDown can leave this folder behind; when there is none,
        // remove_all does nothing.
        fs::remove_all(root);
        const AssetFolders shipped = AssetFolders::Built();
        copy = {root / "assets", root / "textures"};
        // A recursive copy creates the target folder itself but not its parents, so root has to
        // exist first.
        fs::create_directories(root);
        fs::copy(shipped.assets, copy.assets, fs::copy_options::recursive);
        fs::copy(shipped.textures, copy.textures, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    AssetFolders copy;
};

TEST_P(DamagedAssetsTest, StopsTheLoadNamingTheFile) {
    // This load is the control: it shows that the failure below comes from the damage alone. As an
    // ASSERT it ends the test before apply if the copy was already bad.
    ASSERT_NO_THROW(AssetLibrary::Load(copy)) << "the undamaged copy must load";
    GetParam().apply(copy);
    try {
        AssetLibrary::Load(copy);
        // FAIL returns from the test, so a load that succeeds is reported here. An exception of a
        // type other than runtime_error passes the handler below and GoogleTest counts it as a
        // failure too.
        FAIL() << "the damaged assets were loaded";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

// Changes the first kind of nature.json.
void ChangeFirstKind(const AssetFolders& folders, const std::function<void(json&)>& change) {
    const fs::path file = folders.assets / "blocksets" / "nature.json";
    json set = ReadJson(file);
    // Indexing yields a reference into set, so change edits the document that is then written
    // back.
    change(set["blocks"][0]);
    WriteJson(file, set);
}

// Rewrites only the description of the atlas; blocks.png stays as shipped, which lets a case make
// the two disagree.
void ChangeAtlas(const AssetFolders& folders, const std::function<void(json&)>& change) {
    json atlas = ReadJson(folders.textures / "atlas.json");
    change(atlas);
    WriteJson(folders.textures / "atlas.json", atlas);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedAssetsTest,
    testing::Values(
        Damage{"MaterialsAreAFolder",
               [](const AssetFolders& f) {
                   // The file has to go first, since a folder can't be created where a file of
                   // that name exists. The path then still exists, so a mere test for existence
                   // would not catch the damage.
                   fs::remove(f.assets / "materials.json");
                   fs::create_directory(f.assets / "materials.json");
               },
               "materials.json", "is a folder, not a file"},
        Damage{"UnknownShader",
               [](const AssetFolders& f) {
                   json materials = ReadJson(f.assets / "materials.json");
                   materials[0]["shader"] = "voxel/opaqe";
                   WriteJson(f.assets / "materials.json", materials);
               },
               "materials.json", "unknown shader \"voxel/opaqe\""},
        Damage{"TileOutsideTheAtlas",
               [](const AssetFolders& f) {
                   // Only x moves; the tile keeps its size and so reaches past the edge.
                   ChangeAtlas(f, [](json& atlas) { atlas["tiles"]["dirt"]["x"] = 0.99; });
               },
               "atlas.json", "\"dirt\" does not lie inside the atlas"},
        Damage{"AtlasSizeNotThePicture",
               [](const AssetFolders& f) {
                   // The height stays at 256, hence 512 x 256 in the message against the untouched
                   // picture of 256 x 256.
                   ChangeAtlas(f, [](json& atlas) { atlas["width"] = 512; });
               },
               "atlas.json", "as 512 x 256 pixels, but the picture is 256 x 256"},
        Damage{"PictureTooSmall",
               [](const AssetFolders& f) {
                   // The picture is what changes here, yet the message is expected to name
                   // atlas.json, because the size stated there no longer matches the 16 x 16
                   // pixels.
                   const std::vector<engine::Color32> pixels(16 * 16, engine::Color32{});
                   engine::PngWriter::Write(f.textures / "blocks.png", 16, 16, pixels);
               },
               "atlas.json", "but the picture is 16 x 16"},
        Damage{"KindNameTwice",
               [](const AssetFolders& f) {
                   // The same kind now stands in two block sets. The test asks only that
                   // building.json appears somewhere in the message, whichever of the two sets is
                   // read first.
                   const json first = ReadJson(f.assets / "blocksets" / "nature.json")["blocks"][0];
                   const fs::path other = f.assets / "blocksets" / "building.json";
                   json set = ReadJson(other);
                   set["blocks"].push_back(first);
                   WriteJson(other, set);
               },
               "building.json", "is already used by a kind in"},
        Damage{"UnknownTile",
               [](const AssetFolders& f) {
                   ChangeFirstKind(f, [](json& kind) {
                       // The items refer into the kind itself, so each face is changed in place,
                       // whatever the faces are called.
                       for (auto& [name, face] : kind["faces"].items()) face["tile"] = "nowhere";
                   });
               },
               "nature.json", "unknown tile \"nowhere\""},
        Damage{"ModelFaceOutOfRange",
               [](const AssetFolders& f) {
                   // Appending keeps the model's own lines valid. OBJ counts vertices from 1, so
                   // corners 1 and 2 exist and only 99999 is out of range.
                   std::ofstream(f.assets / "models" / "lantern.obj", std::ios::app)
                       << "f 1/1/1 2/1/1 99999/1/1\n";
               },
               "lantern.obj", "a face refers to vertex 99999"},
        Damage{"ModelNotANumber",
               [](const AssetFolders& f) {
                   // Standard number parsing accepts "nan" as a float, so a successful parse is
                   // not enough to refuse this line.
                   std::ofstream(f.assets / "models" / "stool.obj", std::ios::app) << "v nan 0 0\n";
               },
               "stool.obj", "\"nan\" is not a finite number"}),
    [](const testing::TestParamInfo<Damage>& c) { return std::string(c.param.label); });

}  // namespace
}  // namespace voxisle
