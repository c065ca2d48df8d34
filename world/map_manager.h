#pragma once
// MapManager: the block catalogue. It numbers the kinds of the installed block sets and keeps the
// per-id tables that every reader, worker threads included, consults for a cell's kind.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "world/block.h"
#include "world/block_set.h"

namespace voxisle {

class MapManager : public engine::Component {
public:
    // The installed catalogue: replaced together, only between games, never while a mesh is
    // being built in the background.
    static inline std::vector<Block*> blocks;           // entry i has id i; entry 0 is null
    static inline std::vector<bool> transparencyTable;  // id -> light and sight pass
    static inline std::vector<int> opaqueTable;         // id -> light attenuation (1, 2, 15)

    std::vector<BlockSet*> blockSet;  // the sets configured on the map object; installed on wake

    static MapManager* instance() { return current; }

    void SetBlockSet(std::vector<BlockSet*> sets);  // stores and installs the sets as the catalogue
    static int GetOpaque(const Block* block);  // 1 null/see-through, 2 see-through fluid, 15 opaque
    static Block* FindBlock(std::string_view name);  // first kind in id order with that name
    template <class T>
    static T* FindBlock(std::string_view name);  // the same among kinds that are a T
    void Destroy();                              // forgets the instance and the tables

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline MapManager* current = nullptr;
};

template <class T>
T* MapManager::FindBlock(std::string_view name) {
    return BlockSet::FindBlock<T>(blocks, name);
}

}  // namespace voxisle
