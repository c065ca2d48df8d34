#pragma once
// Exact ray tests of the block shapes that do not fill their cell: stairs, doors, fences and
// model blocks. Each returns the hit distance along the ray, or -1 for a miss.

#include <span>

#include "engine/core/math.h"
#include "world/block_direction.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class StairIntersection {
public:
    StairIntersection() = delete;
    // The lower step and the upper step, turned by dir and placed at pos.
    static float StairRayIntersection(Vector3i pos, BlockDirection dir, const engine::Ray& ray);
};

class DoorIntersection {
public:
    DoorIntersection() = delete;
    // The slab of the whole door (either part's cell), as it stands open or closed.
    static float DoorRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray);
};

class FenceIntersection {
public:
    FenceIntersection() = delete;
    // The post and the bars towards the neighbours the fence connects to (current map).
    static float FenceRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray);
};

class MeshIntersection {
public:
    MeshIntersection() = delete;
    // The model's triangles, turned with the cell.
    static float MeshRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray);
    // The nearest triangle hit; a trailing index or two that make no whole triangle are ignored.
    static float Intersection(std::span<const engine::Vector3> vertices,
                              std::span<const int> indices, Vector3i pos, BlockDirection dir,
                              const engine::Ray& ray);
    // Either winding is hit; points on an edge count as inside.
    static float TriangleRayIntersection(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                         const engine::Ray& ray);
    // Signed distance to the plane along the ray (may be negative); -1 when parallel.
    static float PlaneRayIntersection(engine::Vector3 point, engine::Vector3 normal,
                                      const engine::Ray& ray);
    // Tests in the plane of the two axes along which the normal is smallest.
    static bool IsPointOnTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                  engine::Vector3 normal, engine::Vector3 point);
    static bool IsPointOnTriangle(float px, float py, float x1, float y1, float x2, float y2,
                                  float x3, float y3);
};

}  // namespace voxisle
