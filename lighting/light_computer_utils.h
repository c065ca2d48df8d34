#pragma once
// LightComputerUtils: the two breadth-first floods every light field uses. Spreading offers each
// queued cell's level to its neighbours, which keep it less their opacity when that is more than
// they hold. Removal takes away the light that came from cells whose level fell, then spreads
// again from what is left around the cleared region. Main thread only; the floods work on
// queues their callers own and reuse.

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "lighting/light_point.h"
#include "lighting/light_queue.h"
#include "world/chunk_block_index.h"
#include "world/cube_side.h"
#include "world/vector3i.h"
#include "world/world_position.h"

namespace voxisle {

// A light field as the floods drive it: the ILightmap operations, called on the concrete type so
// that a neighbour step costs no virtual call.
template <class T>
concept LightField = requires(T& field, const T& view, ChunkBlockIndex index, std::uint8_t& light) {
    { field.SetMaxLight(index, light) } -> std::same_as<bool>;
    { field.RemoveLight(index, light) } -> std::same_as<bool>;
    { view.GetLight(index) } -> std::same_as<int>;
};

class LightComputerUtils {
public:
    LightComputerUtils() = delete;

    // Runs the spreading flood until lightList is empty.
    template <LightField Field>
    static void SpreadLight(Field& lightmap, LightQueue& lightList);
    // Offers pnt.light to the cell pnt.index; a cell it raises is queued with its new level.
    template <LightField Field>
    static void SpreadLight(Field& lightmap, LightPoint pnt, LightQueue& lightList);
    // Runs the removal flood until removeList is empty, then the spreading flood over lightList,
    // which then holds the cells that re-light the cleared region besides any sources the
    // caller queued first. Callers clear both queues before they queue.
    template <LightField Field>
    static void RemoveLight(Field& lightmap, LightQueue& removeList, LightQueue& lightList);
    // Removes pnt.light at one cell: a dimmer cell is cleared and the removal goes on from it; a
    // cell that keeps light is queued to spread it back. A cleared cell that still has light of
    // its own (direct sun, its own glow) is queued to spread that too.
    template <LightField Field>
    static void RemoveLight(Field& lightmap, LightPoint pnt, LightQueue& removeList,
                            LightQueue& lightList);

    // The brightest neighbour of a cell, directed at the cell; level 0 when all are dark. Sides
    // are tried in CubeSide order and the first of equal ones wins; off the map counts as dark.
    template <LightField Field>
    static LightPoint GetMaxAdjacentLight(const Field& lightmap, Vector3i pos);
    template <LightField Field>
    static LightPoint GetMaxAdjacentLight(const Field& lightmap, int x, int y, int z);

    // The neighbour of a point with the same level; an invalid index off the map.
    static constexpr LightPoint ToRight(LightPoint p);    // x + 1, Right
    static constexpr LightPoint ToLeft(LightPoint p);     // x - 1, Left
    static constexpr LightPoint ToForward(LightPoint p);  // z + 1, Front
    static constexpr LightPoint ToBack(LightPoint p);     // z - 1, Back
    static constexpr LightPoint ToUp(LightPoint p);       // y + 1, Top
    static constexpr LightPoint ToDown(LightPoint p);     // y - 1, Bottom
    static constexpr CubeSide Invert(CubeSide dir);       // the opposite side

    // Queues a point, its level taken as a byte. The world-position forms queue nothing off
    // the map.
    static void AddLightPoint(LightQueue& list, ChunkBlockIndex index, CubeSide dir, int light);
    static void AddLightPoint(LightQueue& list, Vector3i pos, CubeSide dir, int light);
    static void AddLightPoint(LightQueue& list, int x, int y, int z, CubeSide dir, int light);
    // Queues (index, Top) and (index, Bottom): between them they step to all six neighbours.
    static void AddAllSides(LightQueue& list, ChunkBlockIndex index, int light);

private:
    // Calls visit with each neighbour of p in flood order, except the cell p's light came from.
    template <class Visit>
    static void ForEachStep(LightPoint p, Visit&& visit);
};

constexpr LightPoint LightComputerUtils::ToRight(LightPoint p) {
    return {ChunkBlockIndex::AddX(p.index), CubeSide::Right, p.light};
}
constexpr LightPoint LightComputerUtils::ToLeft(LightPoint p) {
    return {ChunkBlockIndex::SubX(p.index), CubeSide::Left, p.light};
}
constexpr LightPoint LightComputerUtils::ToForward(LightPoint p) {
    return {ChunkBlockIndex::AddZ(p.index), CubeSide::Front, p.light};
}
constexpr LightPoint LightComputerUtils::ToBack(LightPoint p) {
    return {ChunkBlockIndex::SubZ(p.index), CubeSide::Back, p.light};
}
constexpr LightPoint LightComputerUtils::ToUp(LightPoint p) {
    return {ChunkBlockIndex::AddY(p.index), CubeSide::Top, p.light};
}
constexpr LightPoint LightComputerUtils::ToDown(LightPoint p) {
    return {ChunkBlockIndex::SubY(p.index), CubeSide::Bottom, p.light};
}

// Opposite sides are numbered in pairs: 0 and 1, 2 and 3, 4 and 5.
constexpr CubeSide LightComputerUtils::Invert(CubeSide dir) {
    return static_cast<CubeSide>(static_cast<int>(dir) ^ 1);
}

inline void LightComputerUtils::AddLightPoint(LightQueue& list, ChunkBlockIndex index, CubeSide dir,
                                              int light) {
    list.Push({index, dir, static_cast<std::uint8_t>(light)});
}

inline void LightComputerUtils::AddAllSides(LightQueue& list, ChunkBlockIndex index, int light) {
    AddLightPoint(list, index, CubeSide::Top, light);
    AddLightPoint(list, index, CubeSide::Bottom, light);
}

template <class Visit>
void LightComputerUtils::ForEachStep(LightPoint p, Visit&& visit) {
    if (p.dir != CubeSide::Left) visit(ToRight(p));
    if (p.dir != CubeSide::Right) visit(ToLeft(p));
    if (p.dir != CubeSide::Back) visit(ToForward(p));
    if (p.dir != CubeSide::Front) visit(ToBack(p));
    if (p.dir != CubeSide::Bottom) visit(ToUp(p));
    if (p.dir != CubeSide::Top) visit(ToDown(p));
}

// Every queued point holds at least 2: a cell at 1 lights no neighbour. A point whose cell now
// holds less was queued by the removal before a later visit cleared the cell: it is stale.
template <LightField Field>
void LightComputerUtils::SpreadLight(Field& lightmap, LightQueue& lightList) {
    while (!lightList.Empty()) {
        const LightPoint p = lightList.Pop();
        if (lightmap.GetLight(p.index) < p.light) continue;
        ForEachStep(p, [&](LightPoint q) { SpreadLight(lightmap, q, lightList); });
    }
}

template <LightField Field>
void LightComputerUtils::SpreadLight(Field& lightmap, LightPoint pnt, LightQueue& lightList) {
    if (!pnt.index.Check()) return;
    std::uint8_t light = pnt.light;
    if (lightmap.SetMaxLight(pnt.index, light) && light >= 2) {
        lightList.Push({pnt.index, pnt.dir, light});
    }
}

template <LightField Field>
void LightComputerUtils::RemoveLight(Field& lightmap, LightQueue& removeList,
                                     LightQueue& lightList) {
    while (!removeList.Empty()) {
        ForEachStep(removeList.Pop(),
                    [&](LightPoint q) { RemoveLight(lightmap, q, removeList, lightList); });
    }
    SpreadLight(lightmap, lightList);
}

// The level a cell answers with is read back from the field rather than taken from RemoveLight:
// what the cell shows is what it can spread, whichever part of the field holds it.
template <LightField Field>
void LightComputerUtils::RemoveLight(Field& lightmap, LightPoint pnt, LightQueue& removeList,
                                     LightQueue& lightList) {
    if (!pnt.index.Check()) return;
    std::uint8_t former = pnt.light;
    const bool cleared = lightmap.RemoveLight(pnt.index, former);
    const int left = lightmap.GetLight(pnt.index);
    if (cleared) {
        removeList.Push({pnt.index, pnt.dir, former});
        // Its neighbours on every side may be cleared in turn.
        if (left >= 2) AddAllSides(lightList, pnt.index, left);
    } else if (left >= 2) {
        lightList.Push({pnt.index, Invert(pnt.dir), static_cast<std::uint8_t>(left)});
    }
}

template <LightField Field>
LightPoint LightComputerUtils::GetMaxAdjacentLight(const Field& lightmap, Vector3i pos) {
    return GetMaxAdjacentLight(lightmap, pos.x, pos.y, pos.z);
}

template <LightField Field>
LightPoint LightComputerUtils::GetMaxAdjacentLight(const Field& lightmap, int x, int y, int z) {
    LightPoint best;
    for (std::size_t i = 0; i < CubeSides::directions.size(); ++i) {
        const Vector3i n = Vector3i(x, y, z) + CubeSides::directions[i];
        if (!WorldPosition::Check(n)) continue;
        const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(n);
        const int light = lightmap.GetLight(index);
        if (light > best.light) {
            best = {index, Invert(static_cast<CubeSide>(i)), static_cast<std::uint8_t>(light)};
        }
    }
    return best;
}

}  // namespace voxisle
