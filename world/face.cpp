/*
 * Lists the faces of a block kind by walking its face fields in order and passing over the unset
 * ones. The face list and the name list apply the same test, so entry i of one belongs to entry i
 * of the other.
 */
#include "world/face.h"

#include <cctype>

#include "engine/render/material.h"
#include "world/block.h"

namespace voxisle {

engine::Texture2D* Face::GetTexture() const {
    return material == nullptr ? nullptr : material->mainTexture;
}

std::vector<Face*> Face::GetFaceList(Block& block) {
    std::vector<Face*> faces;
    for (const FaceField& field : block.GetFaceFields()) {
        // Points into the field's own optional, not at a copy, so a materialID written through the
        // pointer stays with the kind.
        if (field.face->has_value()) faces.push_back(&**field.face);
    }
    return faces;
}

std::vector<std::string> Face::GetFaceNameList(Block& block) {
    std::vector<std::string> names;
    for (const FaceField& field : block.GetFaceFields()) {
        if (field.face->has_value()) names.push_back(FixNameString(field.name));
    }
    return names;
}

Face* Face::GetPreviewFace(Block& block) {
    for (const FaceField& field : block.GetFaceFields()) {
        if (field.face->has_value()) return &**field.face;
    }
    return nullptr;
}

std::string Face::FixNameString(std::string_view name) {
    std::string fixed(name);
    if (!fixed.empty()) {
        // The cast matters because toupper is undefined for negative char values. "side" becomes
        // "Side"; the other letters stay as they are.
        fixed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(fixed[0])));
    }
    return fixed;
}

}  // namespace voxisle
