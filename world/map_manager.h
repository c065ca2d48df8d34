#pragma once
// MapManager: the block catalogue. It numbers the kinds of the installed block sets and fills the
// per-id tables (CatalogueTables) that every reader, worker threads included, consults for a
// cell's kind.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "world/block.h"
#include "world/block_set.h"
#include "world/catalogue_tables.h"

namespace engine {
struct Material;
}

namespace voxisle {

class MapManager : public engine::Component {
public:
    // A chunk mesh holds one triangle list per material, so a catalogue uses at most this many.
    static constexpr std::size_t MAX_MATERIAL_COUNT = 30;

    // The installed catalogue: replaced together, only between games, never while a mesh is
    // being built in the background.
    static inline std::span<Block* const> blocks;  // the installed kinds: entry i has id i, 0 null
    // Every material of the kinds' faces in order of first use; a face's materialID indexes it.
    static inline std::vector<engine::Material*> materials;
    // Every distinct atlas rectangle of the kinds' faces, at most QuadTable::MAX_TILES; a face's
    // tile indexes it (-1 for a face past that many).
    static inline std::vector<engine::Rect> tiles;

    std::vector<BlockSet*> blockSet;  // the sets configured on the map object; installed on wake

    static MapManager* instance() { return current; }

    // Stores and installs the sets as the catalogue. A missing set or more than 255 kinds keep
    // the previous catalogue; a failure while installing (more than 30 materials, an Init that
    // throws) leaves none.
    void SetBlockSet(std::vector<BlockSet*> sets);
    static int GetOpaque(const Block* block);  // 1 null/see-through, 2 see-through fluid, 15 opaque
    // Numbers the kind's faces by their material's place in `list`, appending new materials; a
    // face without material keeps -1.
    static void GatherMaterials(Block& block, std::vector<engine::Material*>& list);
    // Numbers the kind's faces by their rectangle's place in `list`, appending new ones while
    // the list is shorter than QuadTable::MAX_TILES.
    static void GatherTiles(Block& block, std::vector<engine::Rect>& list);
    // The catalogue's table when one is installed; else the kind's own, after its Init (previews).
    static std::vector<engine::Material*> GetMaterials(Block& block);
    static Block* FindBlock(std::string_view name);  // first kind in id order with that name
    template <class T>
    static T* FindBlock(std::string_view name);  // the same among kinds that are a T
    void Destroy();                              // forgets the instance and the catalogue

protected:
    void OnWake() override;
    void OnGone() override;

private:
    static void Install(const std::vector<Block*>& catalogue);  // ids, Init, materials, tables
    static void ClearTables();

    static inline MapManager* current = nullptr;
};

template <class T>
T* MapManager::FindBlock(std::string_view name) {
    return BlockSet::FindBlock<T>(blocks, name);
}

}  // namespace voxisle
