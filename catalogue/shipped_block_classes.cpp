/*
 * Builds the one table that ties class names in block-set files to code creating those kinds.
 * Three shapes of factory cover it: faces only, cubes with a "directed" flag, and two that read a
 * model or a template.
 */
#include "catalogue/shipped_block_classes.h"

#include "blocks/cactus_block.h"
#include "blocks/cross_block.h"
#include "blocks/cube_family_block.h"
#include "blocks/door_block.h"
#include "blocks/fence_block.h"
#include "blocks/fluid_block.h"
#include "blocks/ground_block.h"
#include "blocks/mesh_block.h"
#include "blocks/prop_block.h"
#include "blocks/stair_block.h"
#include "catalogue/block_asset_reader.h"

namespace voxisle {

namespace {
// A class whose only authored fields are its faces.
template <class Kind>
BlockClassRegistry::Factory FacesOnly() {
    // The reader goes unused because faces are read by the caller afterwards.
    return [](BlockAssetReader&) { return std::make_unique<Kind>(); };
}

template <class Cube>
BlockClassRegistry::Factory CubeFamily() {
    return [](BlockAssetReader& reader) {
        auto kind = std::make_unique<Cube>();
        // Asking for the field also marks it as read; in a faces-only class "directed" is rejected
        // as unknown.
        kind->directed = reader.ReadBool("directed", false);
        return kind;
    };
}

BlockClassRegistry MakeShipped() {
    BlockClassRegistry classes;
    classes.Add("CubeBlock", CubeFamily<CubeBlock>());
    classes.Add("BedrockBlock", CubeFamily<BedrockBlock>());
    classes.Add("GroundBlockNew", CubeFamily<GroundBlockNew>());
    classes.Add("GroundBlock", FacesOnly<GroundBlock>());
    classes.Add("CrossBlock", FacesOnly<CrossBlock>());
    classes.Add("CactusBlock", FacesOnly<CactusBlock>());
    classes.Add("FluidBlock", FacesOnly<FluidBlock>());
    classes.Add("StairBlock", FacesOnly<StairBlock>());
    classes.Add("DoorBlock", FacesOnly<DoorBlock>());
    classes.Add("FenceBlock", FacesOnly<FenceBlock>());
    classes.Add("MeshBlock", [](BlockAssetReader& reader) {
        auto kind = std::make_unique<MeshBlock>();
        kind->mesh = reader.ReadModel("model");
        return kind;
    });
    classes.Add("PropBlock", [](BlockAssetReader& reader) {
        auto kind = std::make_unique<PropBlock>();
        // The kind must exist first, since the reader stores the template's pointer in it.
        reader.ReadPropTemplate("template", *kind);
        return kind;
    });
    return classes;
}
}  // namespace

const BlockClassRegistry& ShippedBlockClasses() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid meanwhile.
    static const BlockClassRegistry classes = MakeShipped();
    return classes;
}

}  // namespace voxisle
