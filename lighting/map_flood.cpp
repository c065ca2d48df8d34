#include "lighting/map_flood.h"

#include <bit>
#include <cstddef>

#include "world/block_index.h"
#include "world/chunk_index.h"

namespace voxisle {

MapFlood::ChunkView MapFlood::View(int chunk) const {
    ChunkView view;
    view.chunk = chunk;
    if (const Chunk* cells = map.GetChunk(chunk); cells != nullptr) {
        view.masks = cells->GetLightMasks().data();
    }
    if (direct != nullptr) view.rays = direct->GetChunk(ChunkIndex::ToXZ(chunk)).data();
    view.lights = levels.GetChunk(chunk);
    return view;
}

// Nothing is stored that does not beat the cell's direct sun, so a stored level is the level.
int MapFlood::Level(const ChunkView& view, int block) {
    const int stored = view.lights != nullptr ? view.lights->lights[block] : 0;
    if (stored != 0 || view.rays == nullptr) return stored;
    return DirectSunLightmap::ComputeLight(view.rays[BlockIndex::ToXZ(block)],
                                           ChunkBlockIndex::GetWorldY(view.chunk, block));
}

// Most offers find the cell as bright already: what the cheapest cell (opacity 1) would keep is
// tested against its stored level and its direct sun before its opacity is looked up.
inline void MapFlood::Offer(ChunkView& view, int block, int level, CubeSide dir) {
    const int most = level - 1;
    if (view.lights != nullptr && most <= view.lights->lights[block]) return;
    const std::size_t column = static_cast<std::size_t>(BlockIndex::ToXZ(block));
    // Direct sun the cell shows anyway: nothing at or under it is stored.
    const int floor = view.rays != nullptr
                          ? DirectSunLightmap::ComputeLight(
                                view.rays[column], ChunkBlockIndex::GetWorldY(view.chunk, block))
                          : 0;
    if (most <= floor) return;
    const int left =
        view.masks != nullptr ? level - view.masks[column].Opacity(BlockIndex::GetY(block)) : most;
    if (left <= floor) return;
    if (view.lights == nullptr) view.lights = &levels.GetChunkInstance(view.chunk);
    std::uint8_t& stored = view.lights->lights[block];
    if (left <= stored) return;
    stored = static_cast<std::uint8_t>(left);
    if (left >= 2) Push({view.chunk, block}, dir);
}

void MapFlood::Spread(ChunkBlockIndex cell, std::uint32_t heights, int level, CubeSide dir) {
    ChunkView view = View(cell.chunk);
    for (; heights != 0; heights &= heights - 1) {
        Offer(view, cell.block + std::countr_zero(heights), level, dir);
    }
}

// Each of the five steps away from where the cell's light came from, in the order the general
// flood takes; a neighbour in the same chunk reuses the cell's view.
void MapFlood::Run() {
    while (!queue.Empty()) {
        const std::uint32_t entry = queue.Pop();
        // Named, not bound: clang 14 cannot take a structured binding into the lambda below.
        const ChunkBlockIndex taken = CellOf(entry);
        const int chunk = taken.chunk;
        const int block = taken.block;
        const CubeSide dir = StepOf(entry);
        ChunkView view = View(chunk);
        const int level = Level(view, block);
        const auto step = [&](ChunkBlockIndex cell, CubeSide to) {
            if (cell.chunk == chunk) {
                Offer(view, cell.block, level, to);
            } else if (cell.Check()) {
                ChunkView other = View(cell.chunk);
                Offer(other, cell.block, level, to);
            }
        };
        if (dir != CubeSide::Left) step(ChunkBlockIndex::AddX(chunk, block), CubeSide::Right);
        if (dir != CubeSide::Right) step(ChunkBlockIndex::SubX(chunk, block), CubeSide::Left);
        if (dir != CubeSide::Back) step(ChunkBlockIndex::AddZ(chunk, block), CubeSide::Front);
        if (dir != CubeSide::Front) step(ChunkBlockIndex::SubZ(chunk, block), CubeSide::Back);
        if (dir != CubeSide::Bottom) step(ChunkBlockIndex::AddY(chunk, block), CubeSide::Top);
        if (dir != CubeSide::Top) step(ChunkBlockIndex::SubY(chunk, block), CubeSide::Bottom);
    }
}

}  // namespace voxisle
