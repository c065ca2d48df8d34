#pragma once
// BlockAssetReader: one kind's entry in a block-set file, as its class's factory reads it. Every
// fault it reports names the file and the kind.

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "world/block.h"
#include "world/face.h"

namespace engine {
class Mesh;
}

namespace voxisle {

class AssetLibrary;
class PropBlock;

class BlockAssetReader {
public:
    // `position` is the entry's place in its set, naming a kind that has no name.
    BlockAssetReader(AssetLibrary& library, const std::filesystem::path& file,
                     const nlohmann::json& entry, std::size_t position);

    const std::string& KindName() const { return kindName; }
    const std::string& ClassName() const { return className; }

    bool ReadBool(std::string_view field, bool fallback);   // absent: fallback
    int ReadInt(std::string_view field, int fallback);      // absent: fallback
    const engine::Mesh* ReadModel(std::string_view field);  // required: a file in models/
    // Required: {"name", "model", "face"} and an optional "collider"; the library keeps the
    // template and the kind points at it.
    void ReadPropTemplate(std::string_view field, PropBlock& kind);

    // What every kind has: its name, glow and icon, and each Face field its class lists (all
    // required); then throws on any field nobody read, so a misspelt one is not ignored.
    void ReadCommonFields(Block& kind);

    [[noreturn]] void Fail(std::string_view problem) const;  // throws naming file and kind

private:
    const nlohmann::json* Field(std::string_view field);  // null when absent; marks it read
    std::string ReadString(std::string_view field);       // required
    Face ReadFace(const nlohmann::json& value, const std::string& where);
    // The texture or model `load` returns; a file that fails to load fails the kind.
    template <class Load>
    auto Loaded(Load load) const -> decltype(load());
    void CheckKnown(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                    const std::string& where) const;  // throws on any other key

    AssetLibrary& library;
    std::filesystem::path file;
    const nlohmann::json& entry;
    std::string kindName;
    std::string className;
    std::set<std::string, std::less<>> read;
};

template <class Load>
auto BlockAssetReader::Loaded(Load load) const -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

}  // namespace voxisle
