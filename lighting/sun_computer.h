#pragma once
// SunComputer: sky light for a whole map and after each edit. Direct sun comes from the columns'
// rays; indirect sun is flooded from the cells direct sun lights into the cells beside them
// that it does not, losing the opacity of each cell it enters. Main thread only.

#include "lighting/direct_sun_lightmap.h"
#include "lighting/light_queue.h"
#include "lighting/map_flood.h"
#include "lighting/map_light_masks.h"
#include "lighting/sun_lightmap.h"
#include "lighting/sun_ray.h"
#include "world/chunk_block_index.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class SunComputer {
public:
    SunComputer() = delete;

    // The queues of the floods around an edit, sky and glow alike: one flood at a time (the
    // whole-map passes flood through MapFlood::queue). They start without room and grow to the
    // largest flood met, since the program keeps them to its end.
    static inline LightQueue lightList;   // cells to spread from
    static inline LightQueue removeList;  // cells whose light is being removed

    // Direct sun of every column, then indirect sun flooded from its seeds. The light maps
    // must be fresh.
    static void ComputeMapLight(Map& map, DirectSunLightmap& directSunLightmap,
                                SunLightmap& sunLightmap);
    // Seeds the flood of chunk column (cx, cz) with direct sun: the side cells beside its fully
    // lit cells that take light from them (where a side's sky ends higher) are offered it
    // straight away, and queued on MapFlood::queue when stored; the cells under fluid surfaces
    // that direct sun reaches in part (13, 11, ... 3), and the fully lit cell over a stopping
    // cell that lets light in, are queued themselves, each once and spreading every way but up,
    // and only when a neighbour can take light from them: what the neighbour's opacity leaves of
    // the cell's level beats the neighbour's direct sun. The cells' opacities come from the
    // chunks' light masks.
    static void GatherDirectLight(const MapLightMasks& masks,
                                  const DirectSunLightmap& directSunLightmap, MapFlood& flood,
                                  int cx, int cz);

    // After the cell at pos was written: the column's ray is walked again, and the cells whose
    // direct level or opacity changed take their new light, and so do the cells lit from them.
    static void Recompute(Map& map, DirectSunLightmap& directSunLightmap, SunLightmap& sunLightmap,
                          Vector3i pos);

private:
    // The column kept its ray: only the cell's opacity changed.
    static void RecomputeCell(const Map& map, const DirectSunLightmap& directSunLightmap,
                              SunLightmap& sunLightmap, Vector3i pos);
    // The column's ray changed from `before` to `after`: the cell at pos and every cell whose
    // direct level fell are queued for removal, and the cells whose direct level is positive
    // among them or rose are queued to spread it.
    static void QueueColumnChange(SunLightmap& sunLightmap, Vector3i pos, SunRay before,
                                  SunRay after);
    // A cell whose light may fall from `former` and whose direct level is now `direct`: its
    // indirect level is cleared, the removal queued (upward too when `up`) and its direct light
    // queued to spread again.
    static void QueueLoss(SunLightmap& sunLightmap, Vector3i pos, int former, int direct, bool up);
    // Marks for new colours the chunks sampling each cell of the column whose direct level
    // differs between the two rays.
    static void MarkDirectChange(Map& map, Vector3i pos, SunRay before, SunRay after);
};

}  // namespace voxisle
