/*
 * Turns the generator JSON files into scene objects ready to run. DataReader parses the file once,
 * then hands out typed pieces, turning parse errors, missing fields and unknown blocks into one
 * kind of exception that carries the path. The Create functions construct the reader before the
 * object, so an unreadable file leaves nothing in the scene, and they destroy the object if a
 * later field is bad. GenerateIsland drives such an object by hand and removes it before its own
 * start can run.
 */
#include "generation/generator_objects.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/asset_folders.h"
#include "generation/flat_map_generator.h"
#include "generation/island_generator.h"
#include "generation/terrain_generator.h"
#include "generation/tree_kinds.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

using nlohmann::json;

// Reads one generator file; every fault names it.
class DataReader {
public:
    // The catalogue is checked first because the block lookups depend on it. Fail can already name
    // the file here, since that member is initialised before the body runs.
    explicit DataReader(std::filesystem::path dataFile) : file(std::move(dataFile)) {
        if (MapManager::instance() == nullptr) Fail("no block catalogue is installed");
        std::ifstream in(file);
        if (!in) Fail("cannot be read");
        try {
            data = json::parse(in);
        } catch (const json::exception& e) {
            Fail(e.what());
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(file.string() + ": " + what);
    }

    // Checking before at() keeps the json library's own exception, which would not name the file,
    // from escaping. The returned reference points into the parsed document, so it lives as long
    // as the reader.
    const json& Field(const json& object, const char* name) const {
        if (!object.is_object() || !object.contains(name))
            Fail(std::string("missing \"") + name + "\"");
        return object.at(name);
    }

    // Only a wrong type fails: the library converts between number types, so 1.5 read as an int
    // becomes 1. The label goes into the message in place of the library's text.
    template <class T>
    T Get(const json& value, const char* what) const {
        try {
            return value.get<T>();
        } catch (const json::exception&) {
            Fail(std::string("bad ") + what);
        }
    }

    const Block* FindBlock(const json& name) const {
        const auto text = Get<std::string>(name, "block name");
        const Block* block = MapManager::FindBlock(text);
        if (block == nullptr) Fail("no block named \"" + text + "\"");
        return block;
    }

    // Entries keep the file's order here; sorting is left to the generator.
    std::vector<RandomBlock> Flora() const {
        std::vector<RandomBlock> flora;
        for (const json& entry : Field(data, "flora")) {
            flora.push_back({FindBlock(Field(entry, "block")),
                             Get<float>(Field(entry, "probability"), "probability")});
        }
        return flora;
    }

    // Each tree is a component added to obj, and the vector only points at them. A fault partway
    // leaves the earlier trees attached, so the caller has to destroy obj.
    std::vector<VoxelTree*> Trees(engine::SceneObject& obj) const {
        std::vector<VoxelTree*> trees;
        for (const json& entry : Field(data, "trees")) {
            const auto kind = Get<std::string>(Field(entry, "kind"), "tree kind");
            VoxelTree* tree = nullptr;
            try {
                tree = AddTree(obj, kind);
            } catch (const std::invalid_argument& e) {
                Fail(e.what());
            }
            tree->wood = FindBlock(Field(entry, "wood"));
            tree->leaf = FindBlock(Field(entry, "leaf"));
            trees.push_back(tree);
        }
        return trees;
    }

    // A key such as [0.5, 20] becomes {0.5, 20, 0}. The length is checked apart from the type,
    // because a list of one or three numbers still converts to a vector.
    TerrainCurve Curve() const {
        std::vector<TerrainCurve::Key> points;
        for (const json& key : Field(data, "curve")) {
            const auto pair = Get<std::vector<float>>(key, "curve key (want [noise, height])");
            if (pair.size() != 2) Fail("a curve key is [noise, height]");
            points.push_back({pair[0], pair[1], 0.0f});
        }
        try {
            return TerrainCurve::Smooth(std::move(points));
        } catch (const std::invalid_argument& e) {
            Fail(e.what());
        }
    }

    std::filesystem::path file;
    json data;
};

}  // namespace

std::filesystem::path GeneratorObjects::IslandFile() {
    return AssetFolders::Built().assets / "generation" / "island.json";
}

std::filesystem::path GeneratorObjects::FlatFile() {
    return AssetFolders::Built().assets / "generation" / "flat.json";
}

engine::SceneObject* GeneratorObjects::CreateIsland(const std::filesystem::path& file) {
    const DataReader reader(file);
    engine::SceneObject* obj = engine::SceneObject::Create("Island Generator");
    // Any fault from here on removes the half-filled object before the exception goes on, so a
    // caller gets either a complete generator or none.
    try {
        auto* terrain = obj->Attach<TerrainGenerator>();
        terrain->SetCurve(reader.Curve());
        terrain->SetRim(reader.Get<float>(reader.Field(reader.data, "rim"), "rim"));
        auto* island = obj->Attach<IslandGenerator>();
        island->flora = reader.Flora();
        island->trees = reader.Trees(*obj);
    } catch (...) {
        engine::DestroyNow(obj);
        throw;
    }
    return obj;
}

engine::SceneObject* GeneratorObjects::CreateFlat(const std::filesystem::path& file) {
    const DataReader reader(file);
    engine::SceneObject* obj = engine::SceneObject::Create("Flat Map Generator");
    try {
        // The generator is added last: it runs when it starts, with its data in place.
        std::vector<RandomBlock> flora = reader.Flora();
        std::vector<VoxelTree*> trees = reader.Trees(*obj);
        auto* flat = obj->Attach<FlatMapGenerator>();
        flat->flora = std::move(flora);
        flat->trees = std::move(trees);
        // Both sides are required: a file without one fails instead of falling back on the
        // component's default of 128.
        const json& size = reader.Field(reader.data, "size");
        flat->sizeX = reader.Get<int>(reader.Field(size, "x"), "size");
        flat->sizeZ = reader.Get<int>(reader.Field(size, "z"), "size");
    } catch (...) {
        engine::DestroyNow(obj);
        throw;
    }
    return obj;
}

void GeneratorObjects::GenerateIsland(int worldSizeChoice) {
    if (Map::instance() == nullptr) throw std::logic_error("GenerateIsland needs a map");
    engine::SceneObject* obj = CreateIsland();
    try {
        auto* island = obj->Find<IslandGenerator>();
        // The object's own start would come only next frame, so its steps are called here
        // directly, with the caller's size choice in place of the stored one.
        island->Prepare();
        island->SetWorldSize(worldSizeChoice);
        island->Generate(*Map::instance());
    } catch (...) {
        engine::DestroyNow(obj);
        throw;
    }
    // Destroyed at once, not left for later, so the pending start cannot generate a second time
    // over the finished map.
    engine::DestroyNow(obj);
}

}  // namespace voxisle
