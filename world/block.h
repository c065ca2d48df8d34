#pragma once
// Block: the base of every block kind. A cell stores only an id; how the kind is drawn, whether it
// is solid or see-through and how it reacts to edits lives here, behind virtual hooks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/block_direction.h"
#include "world/block_position.h"
#include "world/data_block.h"
#include "world/face.h"
#include "world/kind_shape.h"
#include "world/vector3i.h"

namespace engine {
struct Texture2D;
}

namespace voxisle {

class ChunkMeshBuilder;

// One Face field of a kind: its declared name and the field, which may hold no face.
struct FaceField {
    std::string_view name;
    std::optional<Face>* face;
};

class Block {
public:
    std::string name;                   // identifies the kind in lookups and in saved block sets
    int glow = 0;                       // light level the kind emits; 0 for none
    engine::Texture2D* icon = nullptr;  // inventory picture; null shows the first face
    int blockID = 0;  // assigned when a catalogue is installed; the kind's index there

    Block() = default;
    virtual ~Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    virtual void Init() {}                         // once per install, after blockID is set
    virtual DataBlock Create(BlockDirection dir);  // the cell to place; base ignores dir
    virtual bool CanCreateBlock(Vector3i pos);     // false vetoes placing at pos
    virtual void OnBlockCreate(Vector3i pos, DataBlock block);   // after the cell was written
    virtual void OnBlockDestroy(Vector3i pos, DataBlock block);  // before the cell is overwritten
    virtual void OnNeighborBlockChanged(Vector3i pos,
                                        Vector3i neighborPos);  // a neighbour was edited
    // Appends this cell's geometry to a chunk mesh.
    virtual void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
                       int index) const = 0;
    virtual ChunkMeshBuilder Build() const = 0;  // a standalone mesh of the kind, for previews
    // The shape the chunk mesher draws the cells with in place of Build; Other for kinds that
    // draw themselves. A kind that draws differently from its shape's builder
    // (a subclass overriding Build) answers Other.
    virtual KindShape GetKindShape() const { return {}; }
    virtual bool IsAlpha() const { return true; }  // light and sight pass through
    virtual bool IsSolid() const { return true; }  // blocks movement
    // Draws nothing in a cell whose six neighbours are all opaque, so meshing may skip it.
    virtual bool IsHiddenWhenEnclosed() const { return false; }
    virtual bool IsFluid() const { return false; }         // a fluid: swum through, light dims by 2
    virtual bool TakesFenceBars() const { return false; }  // a fence beside it reaches out to it

    bool IsName(std::string_view other) const;  // ordinal, case-insensitive name match
    // Draws the kind into a GUI rectangle: its icon, else its preview face's atlas cell, else
    // its name; a picture only, which takes no press (the kind in hand).
    void DrawPicture(engine::Rect rect);
    // DrawPicture as a control: true when this GUI event is a press inside the rectangle (the
    // inventory's pick, a hotbar slot).
    bool DrawPreview(engine::Rect rect);
    // The kind's Face fields in declaration order, set or not; the base has none.
    virtual std::vector<FaceField> GetFaceFields() { return {}; }

protected:
    void RequireFaces();  // throws naming the kind and the first Face field that holds no face
};

}  // namespace voxisle
