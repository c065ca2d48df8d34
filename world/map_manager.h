#pragma once
// MapManager: the block catalogue. It numbers the kinds of the installed block sets and keeps the
// per-id tables that every reader, worker threads included, consults for a cell's kind.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "world/block.h"
#include "world/block_set.h"

namespace engine {
struct Material;
}

namespace voxisle {

class MapManager : public engine::Component {
public:
    // The installed catalogue: replaced together, only between games, never while a mesh is
    // being built in the background.
    static inline std::vector<Block*> blocks;  // entry i has id i; entry 0 is null
    // Every material of the kinds' faces in order of first use; a face's materialID indexes it.
    static inline std::vector<engine::Material*> materials;
    // Plain contiguous tables, published to DataBlock's inline queries by every install.
    static inline std::vector<std::uint8_t> transparencyTable;  // id -> 1: light and sight pass
    static inline std::vector<int> opaqueTable;  // id -> light attenuation (1, 2, 15)
    static inline std::vector<std::uint8_t> hiddenWhenEnclosedTable;  // id -> 1: Block's query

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
    // The catalogue's table when one is installed; else the kind's own, after its Init (previews).
    static std::vector<engine::Material*> GetMaterials(Block& block);
    static Block* FindBlock(std::string_view name);  // first kind in id order with that name
    template <class T>
    static T* FindBlock(std::string_view name);  // the same among kinds that are a T
    void Destroy();                              // forgets the instance and the tables
    // Sky and glow light of the whole current map into its fresh light maps; logs the time taken.
    // Throws when the map or one of its light maps is missing.
    static void ComputeLight();
    // The edit of the running game: writes the cell at pos of the current map with the kinds'
    // hooks, updates sky and glow light around it, tells the six neighbours and marks the
    // chunks whose meshes or colours change. Outside the map, or vetoed by the new kind's
    // CanCreateBlock, nothing changes. Main thread only; throws without a map or light maps.
    void SetBlockAndRebuild(Vector3i pos, DataBlock block);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static void Install(std::vector<Block*> catalogue);  // ids, Init, materials, the tables
    static void ClearTables();
    static void PublishTables();  // points DataBlock's queries at the tables as they now are

    static inline std::vector<std::uint8_t> fluidTable;  // id -> 1: a FluidBlock (or derived)

    static inline MapManager* current = nullptr;
};

template <class T>
T* MapManager::FindBlock(std::string_view name) {
    return BlockSet::FindBlock<T>(blocks, name);
}

}  // namespace voxisle
