/*
 * Turns a list of block sets into the installed catalogue. SetBlockSet joins the sets into one
 * id-ordered list, and Install numbers and initialises the kinds, indexes their materials and
 * atlas rectangles, then fills the per-id tables. The tables are static, so an install replaces
 * them for all readers at once.
 */
#include "world/map_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/packed_vertex.h"
#include "world/face.h"

namespace voxisle {

void MapManager::OnWake() {
    current = this;
    if (!blockSet.empty()) SetBlockSet(blockSet);
}

void MapManager::OnGone() { Destroy(); }

void MapManager::SetBlockSet(std::vector<BlockSet*> sets) {
    blockSet = std::move(sets);
    // The null first entry reserves id 0 for the empty cell, so sets of 3 and 2 kinds get ids 1 to
    // 3 and 4 to 5.
    std::vector<Block*> catalogue{nullptr};
    for (std::size_t s = 0; s < blockSet.size(); ++s) {
        if (blockSet[s] == nullptr) {
            throw std::invalid_argument("block set " + std::to_string(s) + " is missing");
        }
        const std::vector<Block*>& kinds = blockSet[s]->GetBlocks();
        catalogue.insert(catalogue.end(), kinds.begin(), kinds.end());
    }
    if (catalogue.size() > CatalogueTables::SIZE) {
        throw std::length_error("the block sets hold " + std::to_string(catalogue.size() - 1) +
                                " kinds; a catalogue holds at most 255");
    }
    try {
        Install(catalogue);
    } catch (...) {
        // Half-replaced tables would disagree with one another; no catalogue is safer.
        ClearTables();
        throw;
    }
}

void MapManager::Install(const std::vector<Block*>& catalogue) {
    ClearTables();
    std::copy(catalogue.begin(), catalogue.end(), CatalogueTables::kinds.begin());
    // The span views the static table, not the argument, which is a local of SetBlockSet and dies
    // when that returns.
    blocks = std::span<Block* const>(CatalogueTables::kinds.data(), catalogue.size());
    // Ids are assigned in ascending order; Init may look any kind up by name.
    for (std::size_t id = 0; id < blocks.size(); ++id) {
        if (blocks[id] == nullptr) continue;
        blocks[id]->blockID = static_cast<int>(id);
        // Kinds with higher ids are already findable here, but have not yet been given their new
        // id or had their Init.
        blocks[id]->Init();
    }
    // Gathered locally, so that materials stays empty until the count has passed the limit.
    std::vector<engine::Material*> gathered;
    for (Block* block : blocks) {
        if (block != nullptr) GatherMaterials(*block, gathered);
    }
    if (gathered.size() > MAX_MATERIAL_COUNT) {
        throw std::length_error("the block sets use " + std::to_string(gathered.size()) +
                                " materials; a catalogue holds at most " +
                                std::to_string(MAX_MATERIAL_COUNT));
    }
    materials = std::move(gathered);
    tiles.clear();
    for (Block* block : blocks) {
        if (block != nullptr) GatherTiles(*block, tiles);
    }
    for (std::size_t id = 0; id < blocks.size(); ++id) {
        const Block* block = blocks[id];
        if (block == nullptr) continue;
        CatalogueTables::hiddenWhenEnclosed[id] = block->IsHiddenWhenEnclosed();
        CatalogueTables::takesFenceBars[id] = block->TakesFenceBars();
        CatalogueTables::alpha[id] = block->IsAlpha();
        CatalogueTables::opacity[id] = static_cast<std::uint8_t>(GetOpaque(block));
        CatalogueTables::fluid[id] = block->IsFluid();
        CatalogueTables::shapes[id] = block->GetKindShape();
        CatalogueTables::glow[id] = static_cast<std::uint8_t>(block->glow);
        // Comes last because it reads the opacity and fluid entries written above.
        CatalogueTables::light[id] = CatalogueTables::LightBits(
            CatalogueTables::opacity[id], CatalogueTables::fluid[id] != 0, block->glow);
    }
}

// Transparency is tested first, so a fluid that is not see-through costs 15, not 2.
int MapManager::GetOpaque(const Block* block) {
    if (block == nullptr) return 1;
    if (!block->IsAlpha()) return 15;
    return block->IsFluid() ? 2 : 1;
}

// Faces with materials A, B, A get 0, 1, 0. The reset to -1 clears a number left by an earlier
// install when a face has no material now.
void MapManager::GatherMaterials(Block& block, std::vector<engine::Material*>& list) {
    for (Face* face : Face::GetFaceList(block)) {
        face->materialID = -1;
        if (face->material == nullptr) continue;
        auto found = std::find(list.begin(), list.end(), face->material);
        if (found == list.end()) found = list.insert(list.end(), face->material);
        face->materialID = static_cast<int>(found - list.begin());
    }
}

void MapManager::GatherTiles(Block& block, std::vector<engine::Rect>& list) {
    for (Face* face : Face::GetFaceList(block)) {
        auto found = std::find(list.begin(), list.end(), face->rect);
        // Once the list is full, a rectangle already in it still gets its index; a new one leaves
        // found at the end and gives -1.
        if (found == list.end() && list.size() < engine::QuadTable::MAX_TILES) {
            found = list.insert(list.end(), face->rect);
        }
        face->tile = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
}

std::vector<engine::Material*> MapManager::GetMaterials(Block& block) {
    // With a catalogue installed the argument is ignored and the shared list is returned as a
    // copy. Otherwise the kind's faces are renumbered to match its own list.
    if (!blocks.empty()) return materials;
    block.Init();
    std::vector<engine::Material*> own;
    GatherMaterials(block, own);
    return own;
}

Block* MapManager::FindBlock(std::string_view name) { return BlockSet::FindBlock(blocks, name); }

void MapManager::Destroy() {
    current = nullptr;
    ClearTables();
}

// Kinds keep their blockID and faces their indices, which mean nothing until the next install
// renumbers them.
void MapManager::ClearTables() {
    blocks = {};
    materials.clear();
    tiles.clear();
    CatalogueTables::Reset();
}

}  // namespace voxisle
