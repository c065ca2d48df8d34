/*
 * Feeds the asset loader deliberately broken data and checks that its error message leads to the
 * fault. Small builders produce JSON for kinds and sets, and the With helpers spoil one detail of
 * a kind. Each table row combines such sets with the three texts the message must contain. The
 * fixture writes the row's files to a temporary folder next to a valid atlas and material list, so
 * that the row's own fault is the one met, then loads the folder with a registry that knows a
 * single class.
 */
#include "catalogue/asset_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/block_asset_reader.h"
#include "meshing/chunk_mesh_builder.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A kind with two faces, enough to exercise face reading without the real kind classes.
class TwoFaceKind : public Block {
public:
    std::optional<Face> front, top;

    // Both Build overloads do nothing, since these tests stop at loading and never mesh a block.
    void Build(ChunkMeshBuilder&, DataBlock, BlockPosition, int) const override {}
    ChunkMeshBuilder Build() const override { return {}; }
    // Hands out pointers to the kind's own optionals under the names used in the JSON, so the
    // faces read from a file end up in this object.
    std::vector<FaceField> GetFaceFields() override { return {{"front", &front}, {"top", &top}}; }
};

// Valid as it stands: "Stone" and the tile "rock" are both in the files the test writes. The error
// rows start from this and break one thing.
json Kind(const std::string& name, const std::string& material = "Stone") {
    const json face = {{"material", material}, {"tile", "rock"}};
    return {{"class", "TwoFaceKind"}, {"name", name}, {"faces", {{"front", face}, {"top", face}}}};
}

// Kinds <prefix>0, <prefix>1, ... drawn with materials M<first>, M<first + 1>, ...
// M<first + materialCount - 1> in turn.
json Kinds(const std::string& prefix, int count, int firstMaterial, int materialCount) {
    json kinds = json::array();
    for (int i = 0; i < count; ++i) {
        // The remainder makes the materials repeat. Kinds("B", 11, 20, 11) gives B0 the material
        // M20 and B10 the material M30, while a materialCount of 1 gives every kind the same one.
        const int material = firstMaterial + i % materialCount;
        kinds.push_back(Kind(prefix + std::to_string(i), "M" + std::to_string(material)));
    }
    return kinds;
}

json Set(const std::string& name, const json& kinds) {
    json set = json::object();
    set["name"] = name;
    set["blocks"] = kinds;
    return set;
}
// A braced list of one kind would be that kind itself, not a list of it, for some compilers.
json Set(const std::string& name, std::initializer_list<json> kinds) {
    return Set(name, json(std::vector<json>(kinds)));
}

// One row of the table. The label serves as test name and as part of the folder name, so it must
// be unique and made of letters and digits.
struct BadAssets {
    const char* label;
    std::map<std::string, json> blockSets;  // file name -> contents
    int extraMaterials;                     // M0, M1, ... beside "Stone"
    const char* file;                       // the messages name the file at fault,
    const char* subject;                    // the kind (or set) at fault
    const char* problem;                    // and what is wrong

    // GoogleTest finds this by argument-dependent lookup and prints the label instead of the row's
    // whole contents.
    friend void PrintTo(const BadAssets& bad, std::ostream* out) { *out << bad.label; }
};

class AssetLibraryErrors : public testing::TestWithParam<BadAssets> {
protected:
    void SetUp() override {
        // The process id and the label keep tests that run at the same time in separate processes
        // out of each other's folders.
        root = fs::temp_directory_path() /
               ("voxisle_assets_" + std::to_string(getpid()) + "_" + GetParam().label);
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error.
        fs::remove_all(root);
        fs::create_directories(root / "assets" / "blocksets");
        fs::create_directories(root / "textures");
        // The only class registered, which is why a kind of class "Cube" counts as unknown in the
        // first row.
        classes.Add("TwoFaceKind",
                    [](BlockAssetReader&) { return std::make_unique<TwoFaceKind>(); });
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& file, const json& contents) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything is loaded.
        std::ofstream(root / file) << contents.dump(2);
    }

    fs::path root;
    BlockClassRegistry classes;
};

TEST_P(AssetLibraryErrors, NameTheFileAndTheKindAtFault) {
    const BadAssets& bad = GetParam();
    Write(
        "textures/atlas.json",
        {{"texture", "blocks.png"},
         {"tiles", {{"rock", {{"x", 0.5}, {"y", 0.25}, {"width", 0.0625}, {"height", 0.0625}}}}}});
    json materials = json::array({{{"name", "Stone"}, {"shader", "voxel/opaque"}}});
    // Only the rows about limits ask for extra materials. Their kinds refer to M0, M1 and so on,
    // which must exist or the loader would complain about an unknown material instead.
    for (int i = 0; i < bad.extraMaterials; ++i) {
        materials.push_back({{"name", "M" + std::to_string(i)}, {"shader", "voxel/opaque"}});
    }
    Write("assets/materials.json", materials);
    for (const auto& [file, contents] : bad.blockSets) Write("assets/blocksets/" + file, contents);

    try {
        AssetLibrary::Load({root / "assets", root / "textures"}, classes);
        // FAIL records the failure and returns without throwing, so the handler below sees only
        // what Load throws. An exception of another type is not caught here and fails the test
        // too.
        FAIL() << "loading should have failed";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(bad.file));
        EXPECT_THAT(e.what(), testing::HasSubstr(bad.subject));
        EXPECT_THAT(e.what(), testing::HasSubstr(bad.problem));
    }
}

// This and the helpers below take the kind by value, so they change a copy and can be nested
// around Kind in the table.
json WithoutTop(json kind) {
    kind["faces"].erase("top");
    return kind;
}

json WithClass(json kind, const char* className) {
    kind["class"] = className;
    return kind;
}

json WithRect(json kind, std::vector<double> rect) {
    // The tile is removed first so that the rectangle is the face's only statement of where it
    // lies in the atlas.
    kind["faces"]["top"].erase("tile");
    kind["faces"]["top"]["rect"] = rect;
    return kind;
}

json WithTile(json kind, const char* tile) {
    kind["faces"]["top"]["tile"] = tile;
    return kind;
}

// In the rows with two files the fault is expected in b.json, the later name, as the clash or
// overflow appears only once a.json has been read. For materials, A uses M0 to M19 and B uses M20
// to M30, so B10 brings the 31st; "Stone" is listed but drawn by no kind and does not count. For
// kinds, 200 + 56 = 256, so B55 is the first one past 255.
INSTANTIATE_TEST_SUITE_P(
    BadData, AssetLibraryErrors,
    testing::Values(
        BadAssets{"UnknownClass",
                  {{"nature.json", Set("Nature", {Kind("Dirt"), WithClass(Kind("Sand"), "Cube")})}},
                  0,
                  "nature.json",
                  "\"Sand\"",
                  "unknown class \"Cube\""},
        BadAssets{"MissingFace",
                  {{"nature.json", Set("Nature", {WithoutTop(Kind("Dirt"))})}},
                  0,
                  "nature.json",
                  "\"Dirt\"",
                  "no face \"top\""},
        BadAssets{"UnknownMaterial",
                  {{"nature.json", Set("Nature", {Kind("Dirt", "Mud")})}},
                  0,
                  "nature.json",
                  "\"Dirt\"",
                  "unknown material \"Mud\""},
        BadAssets{"UnknownTile",
                  {{"nature.json", Set("Nature", {WithTile(Kind("Dirt"), "mud")})}},
                  0,
                  "nature.json",
                  "\"Dirt\"",
                  "unknown tile \"mud\""},
        BadAssets{
            "SetNameUsedTwice",
            {{"a.json", Set("Nature", {Kind("Dirt")})}, {"b.json", Set("Nature", {Kind("Sand")})}},
            0,
            "b.json",
            "\"Nature\"",
            "already defined by"},
        BadAssets{
            "KindNameUsedTwice",
            {{"a.json", Set("Nature", {Kind("Dirt")})}, {"b.json", Set("More", {Kind("Dirt")})}},
            0,
            "b.json",
            "\"Dirt\"",
            "already used by a kind in"},
        BadAssets{
            "RectOutsideTheAtlas",
            {{"nature.json", Set("Nature", {WithRect(Kind("Dirt"), {0.5, 0.5, 0.75, 0.25})})}},
            0,
            "nature.json",
            "\"Dirt\"",
            "\"rect\" does not lie inside the atlas"},
        // Each kind brings a new material; the 31st is one too many for the mesh buffers.
        BadAssets{"MoreThan30Materials",
                  {{"a.json", Set("A", Kinds("A", 20, 0, 20))},
                   {"b.json", Set("B", Kinds("B", 11, 20, 11))}},
                  31,
                  "b.json",
                  "\"B10\"",
                  "more than 30 materials"},
        // A cell id is one byte: 255 kinds fill it, in whichever sets they are.
        BadAssets{"MoreThan255Kinds",
                  {{"a.json", Set("A", Kinds("A", 200, 0, 1))},
                   {"b.json", Set("B", Kinds("B", 56, 0, 1))}},
                  1,
                  "b.json",
                  "\"B55\"",
                  "more than 255 kinds"}),
    [](const testing::TestParamInfo<BadAssets>& row) { return row.param.label; });

}  // namespace
}  // namespace voxisle
