#pragma once
// AssetFolders: where the authored data (materials, block sets, models) and the painted textures
// (the atlas picture and its layout) are found at run time.

#include <filesystem>

namespace voxisle {

struct AssetFolders {
    std::filesystem::path assets;    // materials.json, blocksets/*.json, models/*.obj
    std::filesystem::path textures;  // the PNG pictures and atlas.json

    // The source tree's assets and the textures the build painted; throws in a build that was
    // not told where they are.
    static AssetFolders Built();
    // An assets folder that holds its textures in textures/, as a shipped game lays them out.
    static AssetFolders At(const std::filesystem::path& assetsFolder);
};

}  // namespace voxisle
