/*
 * Settles the two folders either from paths compiled into the build or from one folder given at
 * run time.
 */
#include "catalogue/asset_folders.h"

#include <stdexcept>

namespace voxisle {

AssetFolders AssetFolders::Built() {
#if defined(VOXISLE_ASSETS_DIR) && defined(VOXISLE_TEXTURES_DIR)
    return AssetFolders{VOXISLE_ASSETS_DIR, VOXISLE_TEXTURES_DIR};
#else
    // Both macros are needed; with just one defined, Built still ends here.
    throw std::logic_error(
        "this build does not define VOXISLE_ASSETS_DIR and VOXISLE_TEXTURES_DIR; "
        "name the assets folder instead");
#endif
}

AssetFolders AssetFolders::At(const std::filesystem::path& assetsFolder) {
    return AssetFolders{assetsFolder, assetsFolder / "textures"};
}

}  // namespace voxisle
