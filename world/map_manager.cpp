#include "world/map_manager.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_light_computer.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_computer.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/blocks/fluid_block.h"
#include "world/face.h"
#include "world/map.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace voxisle {

namespace {
// A cell id is one byte, so the catalogue holds the empty entry and at most 255 kinds.
constexpr std::size_t MAX_CATALOGUE_SIZE = 256;
}  // namespace

void MapManager::OnWake() {
    current = this;
    if (!blockSet.empty()) SetBlockSet(blockSet);
}

void MapManager::OnDestroy() { Destroy(); }

void MapManager::SetBlockSet(std::vector<BlockSet*> sets) {
    blockSet = std::move(sets);
    std::vector<Block*> catalogue{nullptr};
    for (std::size_t s = 0; s < blockSet.size(); ++s) {
        if (blockSet[s] == nullptr) {
            throw std::invalid_argument("block set " + std::to_string(s) + " is missing");
        }
        const std::vector<Block*>& kinds = blockSet[s]->GetBlocks();
        catalogue.insert(catalogue.end(), kinds.begin(), kinds.end());
    }
    if (catalogue.size() > MAX_CATALOGUE_SIZE) {
        throw std::length_error("the block sets hold " + std::to_string(catalogue.size() - 1) +
                                " kinds; a catalogue holds at most 255");
    }
    try {
        Install(std::move(catalogue));
    } catch (...) {
        // Half-replaced tables would disagree with one another; no catalogue is safer.
        ClearTables();
        throw;
    }
}

void MapManager::Install(std::vector<Block*> catalogue) {
    blocks = std::move(catalogue);
    PublishTables();
    // Ids are assigned in ascending order; Init may look any kind up by name.
    for (std::size_t id = 0; id < blocks.size(); ++id) {
        if (blocks[id] == nullptr) continue;
        blocks[id]->blockID = static_cast<int>(id);
        blocks[id]->Init();
    }
    std::vector<engine::Material*> gathered;
    for (Block* block : blocks) {
        if (block != nullptr) GatherMaterials(*block, gathered);
    }
    if (gathered.size() > ChunkMeshBuilder::MAX_MATERIAL_COUNT) {
        throw std::length_error("the block sets use " + std::to_string(gathered.size()) +
                                " materials; a catalogue holds at most " +
                                std::to_string(ChunkMeshBuilder::MAX_MATERIAL_COUNT));
    }
    materials = std::move(gathered);
    transparencyTable.assign(blocks.size(), 1);
    opaqueTable.assign(blocks.size(), 1);
    fluidTable.assign(blocks.size(), 0);
    hiddenWhenEnclosedTable.assign(blocks.size(), 0);
    for (std::size_t id = 0; id < blocks.size(); ++id) {
        const Block* block = blocks[id];
        hiddenWhenEnclosedTable[id] = block != nullptr && block->IsHiddenWhenEnclosed();
        transparencyTable[id] = block == nullptr || block->IsAlpha();
        opaqueTable[id] = GetOpaque(block);
        fluidTable[id] = dynamic_cast<const FluidBlock*>(block) != nullptr;
    }
    PublishTables();
}

int MapManager::GetOpaque(const Block* block) {
    if (block == nullptr) return 1;
    if (!block->IsAlpha()) return 15;
    return dynamic_cast<const FluidBlock*>(block) != nullptr ? 2 : 1;
}

void MapManager::GatherMaterials(Block& block, std::vector<engine::Material*>& list) {
    for (Face* face : Face::GetFaceList(block)) {
        face->materialID = -1;
        if (face->material == nullptr) continue;
        auto found = std::find(list.begin(), list.end(), face->material);
        if (found == list.end()) found = list.insert(list.end(), face->material);
        face->materialID = static_cast<int>(found - list.begin());
    }
}

std::vector<engine::Material*> MapManager::GetMaterials(Block& block) {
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

void MapManager::ClearTables() {
    blocks.clear();
    materials.clear();
    transparencyTable.clear();
    opaqueTable.clear();
    fluidTable.clear();
    hiddenWhenEnclosedTable.clear();
    PublishTables();
}

void MapManager::PublishTables() {
    DataBlock::blockTable = blocks.data();
    DataBlock::alphaTable = transparencyTable.data();
    DataBlock::fluidTable = fluidTable.data();
    DataBlock::opaqueTable = opaqueTable.data();
}

namespace {

struct LitMap {
    Map& map;
    DirectSunLightmap& direct;
    SunLightmap& sun;
    GlowLightmap& glow;
};

LitMap CurrentLitMap(const char* operation) {
    Map* map = Map::instance();
    DirectSunLightmap* direct = DirectSunLightmap::instance();
    SunLightmap* sun = SunLightmap::instance();
    GlowLightmap* glow = GlowLightmap::instance();
    if (map == nullptr || direct == nullptr || sun == nullptr || glow == nullptr) {
        throw std::logic_error(std::string(operation) + " needs a map with its three light maps");
    }
    return {*map, *direct, *sun, *glow};
}

}  // namespace

void MapManager::ComputeLight() {
    const auto [map, direct, sun, glow] = CurrentLitMap("ComputeLight");
    const double start = engine::Time::RealTime();
    SunComputer::ComputeMapLight(map, direct, sun);
    GlowLightComputer::ComputeMapLight(map, glow);
    std::ostringstream line;
    line << "Light Computing Time: " << static_cast<float>(engine::Time::RealTime() - start);
    engine::Log::Info(line.str());
}

void MapManager::SetBlockAndRebuild(Vector3i pos, DataBlock block) {
    const auto [map, direct, sun, glow] = CurrentLitMap("SetBlockAndRebuild");
    if (!WorldPosition::Check(pos)) return;
    if (!block.IsEmpty() && !block.GetBlock()->CanCreateBlock(pos)) return;
    const DataBlock old = map.GetBlock(pos);
    if (!old.IsEmpty()) old.GetBlock()->OnBlockDestroy(pos, old);
    map.SetBlock(pos, block);
    if (!block.IsEmpty()) block.GetBlock()->OnBlockCreate(pos, block);
    SunComputer::Recompute(map, direct, sun, pos);
    GlowLightComputer::Recompute(map, glow, pos);
    for (Vector3i d : Vector3i::directions) {
        const Vector3i n = pos + d;
        if (Block* kind = map.GetBlock(n).GetBlock()) kind->OnNeighborBlockChanged(n, pos);
    }
    MapUtils::MarkBlockAsDirty(map, pos);
    const BlockPosition local = WorldPosition::ToBlockPosition(pos);
    if (local.x == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::right);
    if (local.y == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::up);
    if (local.z == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::forward);
    if (local.x == Chunk::X_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::right);
    if (local.y == Chunk::Y_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::up);
    if (local.z == Chunk::Z_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::forward);
    // The cell's openness changed for the colours of the chunks beyond its chunk's edges and
    // corners too, which sample it without sharing a face with it.
    MapUtils::MarkLightAsDirty(map, pos);
}

}  // namespace voxisle
