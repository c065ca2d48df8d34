/*
 * Loads the game's authored data and owns it: the atlas, materials, block sets, textures and
 * models. Load runs the stages in order: the atlas layout is checked against its picture,
 * materials come next, and the block sets last, because their readers are handed the library and
 * can ask it for what was loaded before. Textures and models are read on first request and kept by
 * file name. A fault in the data is thrown with the file it was found in, and Load then returns no
 * library at all.
 */
#include "catalogue/asset_library.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "catalogue/block_asset_reader.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/obj_reader.h"
#include "engine/render/png_reader.h"
#include "engine/render/shader_mode.h"
#include "engine/render/texture2d.h"

namespace voxisle {

namespace {
using nlohmann::json;

// A cell's id is one byte and id 0 is the empty cell.
constexpr std::size_t MAX_KIND_COUNT = 255;

json ReadJson(const std::filesystem::path& file) {
    std::error_code error;
    // Some platforms let a stream open a folder and fail only on reading, which would be reported
    // as bad JSON. The error-code form does not throw, so a missing file passes this test and
    // fails at the opening below.
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error(file.string() + ": is a folder, not a file");
    }
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
}

// The where text opens the message, so it should name the file and the entry. An empty string is
// accepted; only a missing field or another type fails.
std::string RequiredString(const json& object, const char* field, const std::string& where) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string()) {
        throw std::runtime_error(where + ": \"" + field + "\" must be a string");
    }
    return it->get<std::string>();
}
}  // namespace

AssetLibrary::AssetLibrary(AssetFolders assetFolders, TextureAtlas textureAtlas)
    : folders(std::move(assetFolders)), atlas(std::move(textureAtlas)) {}

AssetLibrary::~AssetLibrary() = default;

std::unique_ptr<AssetLibrary> AssetLibrary::Load(const AssetFolders& folders,
                                                 const BlockClassRegistry& classes) {
    // Held by the smart pointer from the start, so an exception in a later stage frees the
    // half-filled library.
    std::unique_ptr<AssetLibrary> library(
        new AssetLibrary(folders, TextureAtlas::Load(folders.textures / "atlas.json")));
    library->CheckAtlasPicture(folders.textures / "atlas.json");
    library->LoadMaterials(folders.assets / "materials.json");

    std::vector<std::filesystem::path> files;
    const std::filesystem::path setFolder = folders.assets / "blocksets";
    if (!std::filesystem::is_directory(setFolder)) {
        throw std::runtime_error(setFolder.string() + ": no block-set folder");
    }
    for (const auto& item : std::filesystem::directory_iterator(setFolder)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    // Directory order is the file system's whim; the sets' order must not be.
    std::sort(files.begin(), files.end());
    // Sets are read in path order, which decides the order of the kinds and which of two files
    // with a clashing name is reported as the second.
    for (const auto& file : files) library->LoadBlockSet(file, classes);
    return library;
}

void AssetLibrary::CheckAtlasPicture(const std::filesystem::path& layoutFile) {
    // A layout that names no picture or gives no size has nothing to compare.
    if (atlas.texture.empty() || atlas.width == 0 || atlas.height == 0) return;
    // This also puts the picture in the cache, so a material that names the same file shares it
    // instead of reading it again.
    const engine::Texture2D* picture = Texture(atlas.texture);
    if (picture->width != atlas.width || picture->height != atlas.height) {
        throw std::runtime_error(layoutFile.string() + ": lays out " + atlas.texture + " as " +
                                 std::to_string(atlas.width) + " x " +
                                 std::to_string(atlas.height) + " pixels, but the picture is " +
                                 std::to_string(picture->width) + " x " +
                                 std::to_string(picture->height));
    }
}

void AssetLibrary::LoadMaterials(const std::filesystem::path& file) {
    const json list = ReadJson(file);
    if (!list.is_array()) throw std::runtime_error(file.string() + ": must be a list of materials");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // The entry goes by its index, counted from 0, until its name has been read; later
        // messages use the name.
        std::string where = file.string() + ": material #" + std::to_string(i);
        if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
        auto material = std::make_unique<engine::Material>();
        material->name = RequiredString(entry, "name", where);
        where = file.string() + ": material \"" + material->name + "\"";
        material->SetShaderName(RequiredString(entry, "shader", where));
        if (!engine::ShaderMode::IsKnown(material->ShaderName())) {
            std::string known;
            for (std::string_view name : engine::ShaderMode::KnownNames()) {
                known += (known.empty() ? "" : ", ") + std::string(name);
            }
            throw std::runtime_error(where + ": unknown shader \"" + material->ShaderName() +
                                     "\" (known: " + known + ")");
        }
        // A missing field and an explicit null mean the same: the material keeps no texture from
        // the file.
        if (auto texture = entry.find("texture"); texture != entry.end() && !texture->is_null()) {
            if (!texture->is_string()) {
                throw std::runtime_error(where + ": \"texture\" must be a file name or null");
            }
            try {
                // Errors from the reader are caught and thrown again so that the message also
                // names the material that asked for the picture.
                material->mainTexture = Texture(texture->get<std::string>());
            } catch (const std::exception& e) {
                throw std::runtime_error(where + ": " + e.what());
            }
        }
        // Copied so that the key does not depend on the material that is handed over in the same
        // call.
        const std::string name = material->name;
        if (!materials.try_emplace(name, std::move(material)).second) {
            throw std::runtime_error(where + " is listed twice");
        }
    }
}

void AssetLibrary::LoadBlockSet(const std::filesystem::path& file,
                                const BlockClassRegistry& classes) {
    const json set = ReadJson(file);
    if (!set.is_object()) throw std::runtime_error(file.string() + ": must be a block-set object");
    const std::string name = RequiredString(set, "name", file.string());
    // Tested before the entries are read, so a repeated set adds no kinds. The map holds each
    // set's file only to name it here.
    if (auto other = blockSetFiles.find(name); other != blockSetFiles.end()) {
        throw std::runtime_error(file.string() + ": block set \"" + name +
                                 "\" is already defined by " + other->second.string());
    }
    auto entries = set.find("blocks");
    if (entries == set.end() || !entries->is_array()) {
        throw std::runtime_error(file.string() + ": \"blocks\" must be a list of kinds");
    }

    std::vector<Block*> setKinds;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // Made before the checks, because they report their failures through it. Fail must not
        // return: the factory pointer is used right after its null test.
        BlockAssetReader reader(*this, file, (*entries)[i], i);
        // Counts the kinds of every set read so far. With 200 in the first set, the second may add
        // 55, and its 56th entry fails.
        if (kinds.size() == MAX_KIND_COUNT) {
            reader.Fail("more than " + std::to_string(MAX_KIND_COUNT) + " kinds in all block sets");
        }
        const BlockClassRegistry::Factory* factory = classes.Find(reader.ClassName());
        if (factory == nullptr) reader.Fail("unknown class \"" + reader.ClassName() + "\"");
        std::unique_ptr<Block> kind = (*factory)(reader);
        // The factory makes the object of the right class; the shared fields are filled
        // afterwards, so the name is looked at only from here on.
        reader.ReadCommonFields(*kind);
        // Generators and saves find kinds by name: two of one name would make that a guess.
        if (auto [other, added] = kindFiles.try_emplace(kind->name, file); !added) {
            reader.Fail("the name is already used by a kind in " + other->second.string());
        }
        // Taken before the move below, which leaves the local pointer null. The set merely refers
        // to its kinds; the library's own list owns them and has to live as long as the set is
        // used.
        setKinds.push_back(kind.get());
        kinds.push_back(std::move(kind));
    }
    blockSetFiles.emplace(name, file);
    blockSets.push_back(std::make_unique<BlockSet>(name, std::move(setKinds)));
}

BlockSet* AssetLibrary::FindBlockSet(std::string_view name) const {
    for (const auto& set : blockSets) {
        if (set->name == name) return set.get();
    }
    return nullptr;
}

// Follows the order of the sorted files, which need not be the alphabetical order of the set
// names.
std::vector<std::string> AssetLibrary::BlockSetNames() const {
    std::vector<std::string> names;
    for (const auto& set : blockSets) names.push_back(set->name);
    return names;
}

engine::Material* AssetLibrary::FindMaterial(std::string_view name) const {
    auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second.get();
}

// The first request loads the picture and later ones return the same pointer, owned by the
// library. Loading comes before the insertion, so a load that throws leaves no entry and the next
// request tries again.
engine::Texture2D* AssetLibrary::Texture(std::string_view fileName) {
    auto it = textures.find(fileName);
    if (it == textures.end()) {
        it = textures.emplace(fileName, engine::PngReader::Load(folders.textures / fileName)).first;
    }
    return it->second.get();
}

// Works like Texture, with its own cache: kinds that name the same model file share one mesh.
engine::Mesh* AssetLibrary::Model(std::string_view fileName) {
    auto it = models.find(fileName);
    if (it == models.end()) {
        it = models.emplace(fileName, engine::ObjReader::Load(folders.assets / "models" / fileName))
                 .first;
    }
    return it->second.get();
}

// Returns how many different materials have been used so far; a repeat does not raise it, so A, B,
// A gives 1, 2, 2.
std::size_t AssetLibrary::UseMaterial(const engine::Material* material) {
    usedMaterials.insert(material);
    return usedMaterials.size();
}

}  // namespace voxisle
