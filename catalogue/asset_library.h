#pragma once
// AssetLibrary: everything authored as data, loaded at start and owned for the whole run:
// textures, materials, models, block kinds and the block sets that list them.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/prop_template.h"
#include "catalogue/asset_folders.h"
#include "catalogue/block_class_registry.h"
#include "catalogue/shipped_block_classes.h"
#include "catalogue/texture_atlas.h"
#include "world/block_set.h"

namespace engine {
class Mesh;
struct Material;
struct Texture2D;
}  // namespace engine

namespace voxisle {

class AssetLibrary {
public:
    // Reads atlas.json, materials.json and every blocksets/*.json; throws on bad data, naming
    // the file and, where there is one, the kind.
    static std::unique_ptr<AssetLibrary> Load(
        const AssetFolders& folders, const BlockClassRegistry& classes = ShippedBlockClasses());
    ~AssetLibrary();

    // Sets are found by their exact name. Installing a set as the catalogue numbers its kinds,
    // so the set is handed out for change.
    BlockSet* FindBlockSet(std::string_view name) const;  // null if none
    std::vector<std::string> BlockSetNames() const;       // in the order of their file names
    engine::Material* FindMaterial(std::string_view name) const;  // null if none
    const TextureAtlas& Atlas() const { return atlas; }

private:
    friend class BlockAssetReader;
    AssetLibrary(AssetFolders assetFolders, TextureAtlas textureAtlas);
    void LoadMaterials(const std::filesystem::path& file);
    void CheckAtlasPicture(const std::filesystem::path& layoutFile);
    void LoadBlockSet(const std::filesystem::path& file, const BlockClassRegistry& classes);
    engine::Texture2D* Texture(std::string_view fileName);      // in the textures folder; once each
    engine::Mesh* Model(std::string_view fileName);             // in models/; once each
    std::size_t UseMaterial(const engine::Material* material);  // distinct ones faces use so far

    AssetFolders folders;
    TextureAtlas atlas;
    std::map<std::string, std::unique_ptr<engine::Texture2D>, std::less<>> textures;
    std::map<std::string, std::unique_ptr<engine::Material>, std::less<>> materials;
    std::map<std::string, std::unique_ptr<engine::Mesh>, std::less<>> models;
    std::set<const engine::Material*> usedMaterials;
    // What the prop kinds spawn, as data: each kind points at its own.
    std::vector<std::unique_ptr<PropTemplate>> propTemplates;
    std::vector<std::unique_ptr<Block>> kinds;
    std::vector<std::unique_ptr<BlockSet>> blockSets;  // in the order of their file names
    std::map<std::string, std::filesystem::path, std::less<>> blockSetFiles;  // name -> file
    std::map<std::string, std::filesystem::path, std::less<>> kindFiles;      // name -> file
};

}  // namespace voxisle
