#pragma once
// Face: how one side of a block kind looks: the material it is drawn with and the cell of that
// material's texture (its atlas rectangle) it shows. Authored with the kind, as one of its fields.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
struct Material;
struct Texture2D;
}  // namespace engine

namespace voxisle {

class Block;

class Face {
public:
    engine::Material* material = nullptr;  // not owned; null draws nothing
    int materialID = -1;  // index in MapManager::materials, set on install; -1 without material
    engine::Rect rect;    // the atlas cell in normalised texture coordinates, y up
    int tile = -1;  // index of rect in MapManager::tiles, set on install; -1 when not installed

    engine::Texture2D* GetTexture() const;  // the material's main texture, or null

    // A kind's faces: its Face fields in declaration order, skipping unset ones.
    static std::vector<Face*> GetFaceList(Block& block);
    static std::vector<std::string> GetFaceNameList(
        Block& block);                                        // their names, via FixNameString
    static Face* GetPreviewFace(Block& block);                // the first listed face, or null
    static std::string FixNameString(std::string_view name);  // first letter upper case
};

}  // namespace voxisle
