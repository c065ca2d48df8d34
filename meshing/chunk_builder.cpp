#include "meshing/chunk_builder.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "world/block.h"
#include "world/block_index.h"
#include "world/chunk_position.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

// Bit y of a column mask stands for the cell at block y of that column.
using ColumnMask = std::uint32_t;
constexpr int SIDE = Chunk::X_SIZE;  // columns per side; as many cells per column
static_assert(Chunk::X_SIZE == 32 && Chunk::Y_SIZE == 32 && Chunk::Z_SIZE == 32);

constexpr int ColumnIndex(int x, int z) { return BlockIndex::ToXYZ(x | z << Chunk::X_BITS); }

// What the culling rule asks of a kind, by id, gathered once per build into one small table.
constexpr std::uint8_t FILLED = 1, HIDEABLE = 2, OPAQUE = 4;
using KindFlags = std::array<std::uint8_t, 256>;

KindFlags GatherFlags() {
    KindFlags flags{};
    const std::size_t count = MapManager::blocks.size();
    for (std::size_t id = 1; id < count; ++id) {
        flags[id] = static_cast<std::uint8_t>(
            FILLED | (CatalogueTables::hiddenWhenEnclosed[id] != 0 ? HIDEABLE : 0) |
            (CatalogueTables::alpha[id] == 0 ? OPAQUE : 0));
    }
    return flags;
}

// The opaque cells of one column of a chunk; none for a missing chunk, which reads empty.
ColumnMask OpaqueColumn(const KindFlags& flags, const Chunk* chunk, int x, int z) {
    if (chunk == nullptr) return 0;
    ColumnMask mask = 0;
    const int base = ColumnIndex(x, z);
    for (int y = 0; y < SIDE; ++y) {
        mask |= static_cast<ColumnMask>(flags[chunk->GetBlock(base + y).blockID] >> 2) << y;
    }
    return mask;
}

// Bit k of the result is bit `bit` of byte k of v: eight cells' flags packed into mask bits.
constexpr unsigned PackBits(std::uint64_t v, int bit) {
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t lows = (v >> bit) & 0x0101010101010101ull;
    return static_cast<unsigned>((lows * 0x0102040810204080ull) >> 56);
}
static_assert(PackBits(0x0001000100000101ull, 0) == 0b01010011);
static_assert(PackBits(0x0400000000000004ull, 2) == 0b10000001);

bool IsOpaque(const KindFlags& flags, const Chunk* chunk, int index) {
    return chunk != nullptr && (flags[chunk->GetBlock(index).blockID] & OPAQUE) != 0;
}

const Chunk* Neighbour(const Chunk& chunk, int dx, int dy, int dz) {
    const Map* map = chunk.map;
    const ChunkPosition p = chunk.position;
    if (map == nullptr || !ChunkPosition::Check(p.x + dx, p.y + dy, p.z + dz)) return nullptr;
    return map->GetChunk(ChunkPosition::ToIndex(p.x + dx, p.y + dy, p.z + dz));
}

// What the chunk's cells and the cells just across its six faces look like to the culling rule,
// one mask per column: which cells hold something, which of those draw nothing once all six
// neighbours are opaque, and which cells are opaque.
struct ChunkMasks {
    std::array<ColumnMask, SIDE * SIDE> filled{}, hideable{}, opaque{};  // by x + 32 z
    std::array<ColumnMask, SIDE> left{}, right{}, back{}, front{};  // opaque, across -x, +x, -z, +z
    // Bit 0: the cell across +y, across -y is opaque.
    std::array<ColumnMask, SIDE * SIDE> above{}, below{};

    explicit ChunkMasks(const Chunk& chunk) {
        const KindFlags flags = GatherFlags();
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                const int base = ColumnIndex(x, z);
                std::uint8_t cells[SIDE];
                for (int y = 0; y < SIDE; ++y) cells[y] = flags[chunk.GetBlock(base + y).blockID];
                ColumnMask f = 0, h = 0, o = 0;
                for (int y = 0; y < SIDE; y += 8) {
                    std::uint64_t eight;
                    std::memcpy(&eight, cells + y, sizeof eight);
                    f |= static_cast<ColumnMask>(PackBits(eight, 0)) << y;
                    h |= static_cast<ColumnMask>(PackBits(eight, 1)) << y;
                    o |= static_cast<ColumnMask>(PackBits(eight, 2)) << y;
                }
                filled[x + SIDE * z] = f;
                hideable[x + SIDE * z] = h;
                opaque[x + SIDE * z] = o;
            }
        }
        const Chunk* toLeft = Neighbour(chunk, -1, 0, 0);
        const Chunk* toRight = Neighbour(chunk, 1, 0, 0);
        const Chunk* toBack = Neighbour(chunk, 0, 0, -1);
        const Chunk* toFront = Neighbour(chunk, 0, 0, 1);
        for (int i = 0; i < SIDE; ++i) {
            left[i] = OpaqueColumn(flags, toLeft, SIDE - 1, i);
            right[i] = OpaqueColumn(flags, toRight, 0, i);
            back[i] = OpaqueColumn(flags, toBack, i, SIDE - 1);
            front[i] = OpaqueColumn(flags, toFront, i, 0);
        }
        const Chunk* toTop = Neighbour(chunk, 0, 1, 0);
        const Chunk* toBottom = Neighbour(chunk, 0, -1, 0);
        const bool floor = chunk.position.y == 0;  // the floor of the world hides bottoms
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                const int base = ColumnIndex(x, z);
                above[x + SIDE * z] = IsOpaque(flags, toTop, base);
                below[x + SIDE * z] = floor || IsOpaque(flags, toBottom, base + SIDE - 1);
            }
        }
    }

    // The cells of column (x, z) that may add geometry: filled, and not hideable cells whose
    // six neighbours are all opaque.
    ColumnMask Drawn(int x, int z) const {
        const int i = x + SIDE * z;
        const ColumnMask o = opaque[i];
        const ColumnMask enclosed =
            (x > 0 ? opaque[i - 1] : left[z]) & (x < SIDE - 1 ? opaque[i + 1] : right[z]) &
            (z > 0 ? opaque[i - SIDE] : back[x]) & (z < SIDE - 1 ? opaque[i + SIDE] : front[x]) &
            ((o >> 1) | (above[i] << (SIDE - 1))) & ((o << 1) | below[i]);
        return filled[i] & ~(hideable[i] & enclosed);
    }
};

}  // namespace

void ChunkBuilder::BuildChunk(ChunkMeshBuilder& builder, const Chunk& chunk) {
    builder.Clear();
    builder.chunk = &chunk;
    const ChunkMasks masks(chunk);
    // z outermost, then x, then y: the order of the block index, y + 32 x + 1024 z.
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            const int base = ColumnIndex(x, z);
            for (ColumnMask drawn = masks.Drawn(x, z); drawn != 0; drawn &= drawn - 1) {
                const int y = std::countr_zero(drawn);
                const DataBlock cell = chunk.GetBlock(base + y);
                // A cell written since the masks were taken may have been emptied.
                if (cell.IsEmpty()) continue;
                cell.GetBlock()->Build(builder, cell, BlockPosition(x, y, z), base + y);
            }
        }
    }
}

ChunkMeshBuilder& ChunkBuilder::BuildChunk(const Chunk& chunk) {
    static ChunkMeshBuilder builder;
    BuildChunk(builder, chunk);
    return builder;
}

}  // namespace voxisle
