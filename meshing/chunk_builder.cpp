#include "meshing/chunk_builder.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "meshing/cactus_builder.h"
#include "meshing/cross_builder.h"
#include "meshing/cube_builder.h"
#include "meshing/door_builder.h"
#include "meshing/fence_builder.h"
#include "meshing/fluid_builder.h"
#include "meshing/ground_builder.h"
#include "meshing/mesh_builder.h"
#include "meshing/stair_builder.h"
#include "world/block.h"
#include "world/block_index.h"
#include "world/catalogue_tables.h"
#include "world/chunk_position.h"
#include "world/kind_shape.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

// Bit y of a column mask stands for the cell at block y of that column.
using ColumnMask = std::uint32_t;
constexpr int SIDE = Chunk::X_SIZE;  // columns per side; as many cells per column
static_assert(Chunk::X_SIZE == 32 && Chunk::Y_SIZE == 32 && Chunk::Z_SIZE == 32);

constexpr int ColumnIndex(int x, int z) { return BlockIndex::ToXYZ(x | z << Chunk::X_BITS); }

// What the culling rules ask of a kind, by id, and the class of its shape, gathered once per
// build into two small tables.
constexpr std::uint8_t FILLED = 1, HIDEABLE = 2, OPAQUE = 4, FLUID = 8, CACTUS = 16;
using KindFlags = std::array<std::uint8_t, 256>;
struct KindTables {
    KindFlags flags{};                             // none for an id no kind has
    std::array<std::uint8_t, 256> shapeClasses{};  // a ShapeClass
};

KindTables GatherKinds() {
    KindTables kinds;
    const std::size_t count = MapManager::blocks.size();
    for (std::size_t id = 1; id < count; ++id) {
        const ShapeClass shapeClass = CatalogueTables::shapes[id].shapeClass;
        kinds.flags[id] = static_cast<std::uint8_t>(
            FILLED | (CatalogueTables::hiddenWhenEnclosed[id] != 0 ? HIDEABLE : 0) |
            (CatalogueTables::alpha[id] == 0 ? OPAQUE : 0) |
            (CatalogueTables::fluid[id] != 0 ? FLUID : 0) |
            (shapeClass == ShapeClass::Cactus ? CACTUS : 0));
        kinds.shapeClasses[id] = static_cast<std::uint8_t>(shapeClass);
    }
    return kinds;
}

// The properties the masks keep of the cells across a chunk's faces, by number, and the bit of
// the kind's flags each is.
constexpr int ACROSS_OPAQUE = 0, ACROSS_FLUID = 1, ACROSS_CACTUS = 2, PROPERTIES = 3;
constexpr int FIRST_PROPERTY_BIT = 2;  // OPAQUE; FLUID and CACTUS follow
using Properties = std::array<ColumnMask, PROPERTIES>;

// Bit k of the result is bit `bit` of byte k of v: eight cells' flags packed into mask bits.
constexpr unsigned PackBits(std::uint64_t v, int bit) {
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t lows = (v >> bit) & 0x0101010101010101ull;
    return static_cast<unsigned>((lows * 0x0102040810204080ull) >> 56);
}
static_assert(PackBits(0x0001000100000101ull, 0) == 0b01010011);
static_assert(PackBits(0x0400000000000004ull, 2) == 0b10000001);

// Bit k of mask m is bit `bit` + m of flags[k], for the N masks: the flags of 32 cells in a row
// packed into one mask per flag.
template <std::size_t N>
std::array<ColumnMask, N> PackColumn(const std::uint8_t (&flags)[SIDE], int bit) {
    std::array<ColumnMask, N> masks{};
    for (int k = 0; k < SIDE; k += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, flags + k, sizeof eight);
        [&]<std::size_t... M>(std::index_sequence<M...>) {
            ((masks[M] |= static_cast<ColumnMask>(PackBits(eight, bit + static_cast<int>(M))) << k),
             ...);
        }
        (std::make_index_sequence<N>{});
    }
    return masks;
}

// The properties of one column of a chunk; none for a missing chunk, which reads empty.
Properties BorderColumn(const KindFlags& flags, const Chunk* chunk, int x, int z) {
    if (chunk == nullptr) return {};
    const int base = ColumnIndex(x, z);
    std::uint8_t column[SIDE];
    for (int y = 0; y < SIDE; ++y) column[y] = flags[chunk->GetBlock(base + y).blockID];
    return PackColumn<PROPERTIES>(column, FIRST_PROPERTY_BIT);
}

// The properties of the row z of cells at block y of a chunk, bit x for x; none for a missing
// chunk.
Properties BorderRow(const KindFlags& flags, const Chunk* chunk, int y, int z) {
    if (chunk == nullptr) return {};
    std::uint8_t row[SIDE];
    for (int x = 0; x < SIDE; ++x) row[x] = flags[chunk->GetBlock(ColumnIndex(x, z) + y).blockID];
    return PackColumn<PROPERTIES>(row, FIRST_PROPERTY_BIT);
}

const Chunk* Neighbour(const Chunk& chunk, int dx, int dy, int dz) {
    const Map* map = chunk.map;
    const ChunkPosition p = chunk.position;
    if (map == nullptr || !ChunkPosition::Check(p.x + dx, p.y + dy, p.z + dz)) return nullptr;
    return map->GetChunk(ChunkPosition::ToIndex(p.x + dx, p.y + dy, p.z + dz));
}

// Six masks in CubeSide order, one per side of the cells of a column.
using SideMasks = std::array<ColumnMask, 6>;

// Bit s set when bit y of masks[s] is: the six sides' answers for one cell.
unsigned SidesAt(const SideMasks& masks, int y) {
    unsigned sides = 0;
    for (int s = 0; s < 6; ++s) sides |= ((masks[s] >> y) & 1u) << s;
    return sides;
}

// What the chunk's cells and the cells just across its six faces look like to the culling
// rules, one mask per column: which cells hold something, which of those draw nothing once all
// six neighbours are opaque, and which cells are opaque, fluid or cactus.
struct ChunkMasks {
    std::array<ColumnMask, SIDE * SIDE> filled{}, hideable{};  // by x + 32 z
    std::array<std::array<ColumnMask, SIDE * SIDE>, PROPERTIES> cells{};
    // Across -x, +x, -z, +z: by z, z, x, x.
    std::array<Properties, SIDE> left{}, right{}, back{}, front{};
    // Across +y, -y: bit x of entry z.
    std::array<Properties, SIDE> above{}, below{};
    bool floor = false;  // the floor of the world is under the chunk and hides cube bottoms

    explicit ChunkMasks(const Chunk& chunk, const KindFlags& flags) {
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                const int base = ColumnIndex(x, z);
                std::uint8_t column[SIDE];
                for (int y = 0; y < SIDE; ++y) column[y] = flags[chunk.GetBlock(base + y).blockID];
                const std::array<ColumnMask, 2 + PROPERTIES> packed =
                    PackColumn<2 + PROPERTIES>(column, 0);
                const int i = x + SIDE * z;
                filled[i] = packed[0];
                hideable[i] = packed[1];
                for (int p = 0; p < PROPERTIES; ++p) cells[p][i] = packed[2 + p];
            }
        }
        const Chunk* toLeft = Neighbour(chunk, -1, 0, 0);
        const Chunk* toRight = Neighbour(chunk, 1, 0, 0);
        const Chunk* toBack = Neighbour(chunk, 0, 0, -1);
        const Chunk* toFront = Neighbour(chunk, 0, 0, 1);
        const Chunk* toTop = Neighbour(chunk, 0, 1, 0);
        const Chunk* toBottom = Neighbour(chunk, 0, -1, 0);
        for (int i = 0; i < SIDE; ++i) {
            left[i] = BorderColumn(flags, toLeft, SIDE - 1, i);
            right[i] = BorderColumn(flags, toRight, 0, i);
            back[i] = BorderColumn(flags, toBack, i, SIDE - 1);
            front[i] = BorderColumn(flags, toFront, i, 0);
            above[i] = BorderRow(flags, toTop, 0, i);
            below[i] = BorderRow(flags, toBottom, SIDE - 1, i);
        }
        floor = chunk.position.y == 0;
    }

    // Property p of the cell across each side of each cell of column (x, z), in CubeSide order.
    SideMasks Across(int p, int x, int z) const {
        const std::array<ColumnMask, SIDE* SIDE>& of = cells[p];
        const int i = x + SIDE * z;
        const ColumnMask here = of[i];
        return {z < SIDE - 1 ? of[i + SIDE] : front[x][p],
                z > 0 ? of[i - SIDE] : back[x][p],
                x < SIDE - 1 ? of[i + 1] : right[z][p],
                x > 0 ? of[i - 1] : left[z][p],
                (here >> 1) | (((above[z][p] >> x) & 1u) << (SIDE - 1)),
                (here << 1) | ((below[z][p] >> x) & 1u)};
    }
};

constexpr int TOP = static_cast<int>(CubeSide::Top);
constexpr int BOTTOM = static_cast<int>(CubeSide::Bottom);

// The sides each rule shows for the cells of one column, in CubeSide order. The cube rule is
// worked out for every column; the fluid and cactus rules only for a column that draws a fluid
// or cactus cell, and show nothing elsewhere.
struct ColumnSides {
    SideMasks opaque;      // across each side; the floor of the world counts as opaque
    ColumnMask drawn = 0;  // filled, and not hideable cells whose six neighbours are all opaque
    SideMasks fluid{};     // onto see-through cells that are no fluid, the top onto any cell
                           // that is no fluid
    SideMasks cactus{};    // caps onto see-through cells that are no cactus
    bool hasFluid = false, hasCactus = false;  // the column draws a fluid, a cactus cell

    ColumnSides(const ChunkMasks& masks, int x, int z) : opaque(masks.Across(ACROSS_OPAQUE, x, z)) {
        const int i = x + SIDE * z;
        if (masks.floor) opaque[BOTTOM] |= 1u;
        const ColumnMask enclosed =
            opaque[0] & opaque[1] & opaque[2] & opaque[3] & opaque[4] & opaque[5];
        drawn = masks.filled[i] & ~(masks.hideable[i] & enclosed);
        hasFluid = (drawn & masks.cells[ACROSS_FLUID][i]) != 0;
        hasCactus = (drawn & masks.cells[ACROSS_CACTUS][i]) != 0;
        if (hasFluid) {
            const SideMasks fluids = masks.Across(ACROSS_FLUID, x, z);
            const SideMasks seen = masks.Across(ACROSS_OPAQUE, x, z);  // the floor hides no fluid
            for (int s = 0; s < 6; ++s) fluid[s] = ~(seen[s] | fluids[s]);
            fluid[TOP] = ~fluids[TOP];
        }
        if (hasCactus) {
            const SideMasks cacti = masks.Across(ACROSS_CACTUS, x, z);
            const SideMasks seen = masks.Across(ACROSS_OPAQUE, x, z);
            for (int s = 0; s < 4; ++s) cactus[s] = ~ColumnMask{0};
            for (int s : {TOP, BOTTOM}) cactus[s] = ~(seen[s] | cacti[s]);
        }
    }

    // The cube rule's sides for the cell at block y: onto see-through cells, none onto the floor.
    unsigned CubeSidesAt(int y) const { return ~SidesAt(opaque, y) & 63u; }
};

// A drawn cell as its class's loop takes it: its place, what it holds, and the sides the cube
// rule shows for it, a bit per CubeSide.
struct DrawnCell {
    // Handed on from here as it is: a position made on the spot passes through the stack as
    // parts stored and one wider load, which must wait for them.
    BlockPosition pos;
    std::uint8_t cubeSides;  // onto see-through cells, none onto the floor
    DataBlock cell;
};

// What one build gathers for its class loops: the drawn cells, a list per shape class, each in
// storage order; and for the columns that draw a fluid or cactus cell, the sides those rules
// show, by column x + 32 z. One set per thread, grown to the largest build met and kept.
struct Gathered {
    std::array<std::vector<DrawnCell>, SHAPE_CLASS_COUNT> cells;
    std::array<SideMasks, SIDE * SIDE> fluid;
    std::array<SideMasks, SIDE * SIDE> cactus;

    const std::vector<DrawnCell>& Of(ShapeClass c) const {
        return cells[static_cast<std::size_t>(c)];
    }
    // The sides of the rule for the drawn cell, out of the masks of its column.
    static unsigned SidesOf(const std::array<SideMasks, SIDE * SIDE>& rule, BlockPosition pos) {
        return SidesAt(rule[static_cast<std::size_t>(pos.x + SIDE * pos.z)], pos.y);
    }
};

// Each drawn cell of the chunk into its kind's class's list, with the cube rule's sides, and
// the fluid and cactus rules' masks of the columns that need them.
void GatherCells(const Chunk& chunk, const ChunkMasks& masks, const KindTables& kinds,
                 Gathered& gathered) {
    for (std::vector<DrawnCell>& list : gathered.cells) list.clear();
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            const int i = x + SIDE * z;
            if (masks.filled[i] == 0) continue;
            const ColumnSides sides(masks, x, z);
            if (sides.hasFluid) gathered.fluid[static_cast<std::size_t>(i)] = sides.fluid;
            if (sides.hasCactus) gathered.cactus[static_cast<std::size_t>(i)] = sides.cactus;
            const int base = ColumnIndex(x, z);
            for (ColumnMask drawn = sides.drawn; drawn != 0; drawn &= drawn - 1) {
                const int y = std::countr_zero(drawn);
                const DataBlock cell = chunk.GetBlock(base + y);
                // A cell written since the masks were taken may have been emptied.
                if (cell.IsEmpty()) continue;
                gathered.cells[kinds.shapeClasses[cell.blockID]].push_back(
                    {BlockPosition(x, y, z), static_cast<std::uint8_t>(sides.CubeSidesAt(y)),
                     cell});
            }
        }
    }
}

// Calls draw(drawn cell, its kind's shape) for each cell of the list.
template <class Draw>
void DrawEach(const std::vector<DrawnCell>& cells, Draw draw) {
    for (const DrawnCell& drawn : cells) draw(drawn, CatalogueTables::shapes[drawn.cell.blockID]);
}

// The cells of each class through its builder, class after class. Faces of one material keep
// the storage order within a class; each shipped material that blends (glass and ice, water)
// is drawn by one class only, so its faces keep the storage order, which their blending needs.
void DrawCells(ChunkMeshBuilder& builder, const Gathered& gathered, bool floor) {
    DrawEach(gathered.Of(ShapeClass::Other), [&](const DrawnCell& c, const KindShape&) {
        c.cell.GetBlock()->Build(builder, c.cell, c.pos, c.pos.ToIndex());
    });
    DrawEach(gathered.Of(ShapeClass::Cube), [&](const DrawnCell& c, const KindShape& s) {
        CubeBuilder::BuildSides(builder, *s.cube, c.pos, c.cubeSides);
    });
    DrawEach(gathered.Of(ShapeClass::TurnedCube), [&](const DrawnCell& c, const KindShape& s) {
        CubeBuilder::BuildSides(builder, *s.cube, c.cell.GetDirection(), c.pos, c.cubeSides);
    });
    DrawEach(gathered.Of(ShapeClass::Ground), [&](const DrawnCell& c, const KindShape& s) {
        GroundBuilder::BuildSides(builder, *s.ground, c.pos, c.cubeSides);
    });
    DrawEach(gathered.Of(ShapeClass::Fluid), [&](const DrawnCell& c, const KindShape& s) {
        FluidBuilder::BuildSides(builder, *s.fluid, c.pos,
                                 Gathered::SidesOf(gathered.fluid, c.pos));
    });
    DrawEach(gathered.Of(ShapeClass::Cactus), [&](const DrawnCell& c, const KindShape& s) {
        const unsigned caps = Gathered::SidesOf(gathered.cactus, c.pos);
        CactusBuilder::BuildSides(builder, *s.cactus, c.pos, (caps & (1u << TOP)) != 0,
                                  (caps & (1u << BOTTOM)) != 0);
    });
    DrawEach(gathered.Of(ShapeClass::Cross), [&](const DrawnCell& c, const KindShape& s) {
        CrossBuilder::Build(builder, *s.cross, c.pos);
    });
    DrawEach(gathered.Of(ShapeClass::Stair), [&](const DrawnCell& c, const KindShape& s) {
        // The cube rule's sides, and the bottom onto the floor of the world, which is no cell.
        const unsigned seeThrough = c.cubeSides | (floor && c.pos.y == 0 ? 1u << BOTTOM : 0u);
        StairBuilder::BuildSides(builder, *s.stair, c.cell, c.pos, seeThrough);
    });
    DrawEach(gathered.Of(ShapeClass::Fence), [&](const DrawnCell& c, const KindShape& s) {
        FenceBuilder::Build(builder, *s.fence, c.pos, c.pos.ToIndex());
    });
    DrawEach(gathered.Of(ShapeClass::Door), [&](const DrawnCell& c, const KindShape& s) {
        DoorBuilder::Build(builder, *s.door, c.cell, c.pos);
    });
    DrawEach(gathered.Of(ShapeClass::Model), [&](const DrawnCell& c, const KindShape& s) {
        MeshBuilder::Build(builder, *s.model, c.cell, c.pos);
    });
    // Detached kinds add nothing.
}

}  // namespace

void ChunkBuilder::BuildChunk(ChunkMeshBuilder& builder, const Chunk& chunk) {
    builder.Clear();
    builder.chunk = &chunk;
    thread_local Gathered gathered;
    const KindTables kinds = GatherKinds();
    const ChunkMasks masks(chunk, kinds.flags);
    GatherCells(chunk, masks, kinds, gathered);
    DrawCells(builder, gathered, masks.floor);
}

ChunkMeshBuilder& ChunkBuilder::BuildChunk(const Chunk& chunk) {
    static ChunkMeshBuilder builder(FaceFormat::Packed);
    BuildChunk(builder, chunk);
    return builder;
}

}  // namespace voxisle
