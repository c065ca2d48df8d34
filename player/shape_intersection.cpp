/*
 * Finds how far along a ray a shaped block is hit. Stairs, doors and fences are rebuilt as placed
 * boxes, and where there are several, the distance so far is passed into the next box test so that
 * one result comes out. Models go triangle by triangle: first the distance to the triangle's
 * plane, then whether the point reached lies inside its edges, keeping the smallest positive
 * distance.
 */
#include "player/shape_intersection.h"

#include <cmath>
#include <limits>

#include "blocks/door_block.h"
#include "blocks/fence_block.h"
#include "blocks/mesh_block.h"
#include "player/box_intersection.h"
#include "player/shape_collision.h"
#include "world/box.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle {

float StairIntersection::StairRayIntersection(Vector3i pos, BlockDirection dir,
                                              const engine::Ray& ray) {
    // A miss of the lower step is not returned early: its -1 goes into the second test, as the ray
    // may still meet the upper step.
    const float lower =
        BoxIntersection::BoxRayIntersection(Box::TransformBox(StairCollision::box1, pos, dir), ray);
    return BoxIntersection::BoxRayIntersection(Box::TransformBox(StairCollision::box2, pos, dir),
                                               ray, lower);
}

float DoorIntersection::DoorRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray) {
    // As in DoorCollision::GetDoorBox, this must precede the box. The two build the slab the same
    // way, so a change to one belongs in the other, or picking and collision would disagree.
    DoorBlock::GetMainPart(block, pos);
    const Box box =
        Box::TransformBox(DoorBlock::box, pos, DoorBlock::GetFinalBlockDirection(block));
    return BoxIntersection::BoxRayIntersection(box, ray);
}

float FenceIntersection::FenceRayIntersection(DataBlock, Vector3i pos, const engine::Ray& ray) {
    const Map* map = Map::instance();
    // The position is checked before it is converted to indices. Unlike FenceCollision, which
    // falls back to a whole cell, a fence that can't be looked up here is a miss.
    if (map == nullptr || !WorldPosition::Check(pos)) return -1;
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(pos);
    const Chunk* chunk = map->GetChunk(index.chunk);
    if (chunk == nullptr) return -1;
    Box post, x1, x2, z1, z2;
    bool hasX = false, hasZ = false;
    FenceBlock::ComputeBoxes(*chunk, index.block, post, x1, x2, z1, z2, hasX, hasZ);
    // The post starts the chain, and each bar present passes the running distance on.
    float distance = BoxIntersection::BoxRayIntersection(Box::TransformBox(post, pos), ray);
    if (hasX) {
        distance = BoxIntersection::BoxRayIntersection(Box::TransformBox(x1, pos), ray, distance);
        distance = BoxIntersection::BoxRayIntersection(Box::TransformBox(x2, pos), ray, distance);
    }
    if (hasZ) {
        distance = BoxIntersection::BoxRayIntersection(Box::TransformBox(z1, pos), ray, distance);
        distance = BoxIntersection::BoxRayIntersection(Box::TransformBox(z2, pos), ray, distance);
    }
    return distance;
}

float MeshIntersection::MeshRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray) {
    const auto* kind = dynamic_cast<const MeshBlock*>(block.GetBlock());
    // Any other kind, or none, gives a miss instead of a bad cast.
    if (kind == nullptr) return -1;
    return Intersection(kind->vertices, kind->indices, pos, block.GetDirection(), ray);
}

float MeshIntersection::Intersection(std::span<const engine::Vector3> vertices,
                                     std::span<const int> indices, Vector3i pos, BlockDirection dir,
                                     const engine::Ray& ray) {
    constexpr float NONE = std::numeric_limits<float>::max();
    const engine::Vector3 offset = pos;
    // Turned in the cell's own frame first and moved into the world after; the other order would
    // swing the model away from its cell.
    auto vertex = [&](int index) {
        return BlockDirectionUtils::TransformBlockVertex(vertices[index], dir) + offset;
    };
    float best = NONE;
    const int count = static_cast<int>(vertices.size());
    // Adding to i avoids subtracting from an unsigned size, which would wrap on an empty list.
    // With 7 indices the loop runs for i = 0 and 3 and stops at 6, since 8 < 7 fails.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        // A triangle with an index outside the vertices is skipped whole, and the rest of the
        // model is still tested.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        const float t = TriangleRayIntersection(vertex(ia), vertex(ib), vertex(ic), ray);
        if (t > 0 && t < best) best = t;
    }
    return best == NONE ? -1 : best;
}

float MeshIntersection::TriangleRayIntersection(engine::Vector3 a, engine::Vector3 b,
                                                engine::Vector3 c, const engine::Ray& ray) {
    const engine::Vector3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    if (!(length > 0)) return -1;  // a degenerate triangle has no plane
    const engine::Vector3 n = cross / length;
    const float t = PlaneRayIntersection(a, n, ray);
    // Drops planes behind the origin and the -1 of a parallel ray alike; written as a negation, it
    // also rejects NaN.
    if (!(t > 0)) return -1;
    return IsPointOnTriangle(a, b, c, n, ray.GetPoint(t)) ? t : -1;
}

float MeshIntersection::PlaneRayIntersection(engine::Vector3 point, engine::Vector3 normal,
                                             const engine::Ray& ray) {
    // From origin y = 3 straight down to the plane y = 1 with normal (0, 1, 0), denom is -1 and
    // the result (1 - 3) / -1 = 2.
    const float denom = glm::dot(ray.direction, normal);
    // No positive float is smaller than denorm_min, so only an exact zero counts as parallel.
    if (std::abs(denom) < std::numeric_limits<float>::denorm_min()) return -1;
    return (glm::dot(point, normal) - glm::dot(ray.origin, normal)) / denom;
}

bool MeshIntersection::IsPointOnTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                         engine::Vector3 normal, engine::Vector3 point) {
    // Dropping the axis with the largest normal component keeps the flattened triangle from
    // collapsing to a line. For a floor with normal (0, 1, 0) the test runs in x and z; in x and y
    // its corners would all line up.
    const engine::Vector3 n = glm::abs(normal);
    if (n.x >= n.y && n.x >= n.z) {
        return IsPointOnTriangle(point.z, point.y, a.z, a.y, b.z, b.y, c.z, c.y);
    }
    if (n.y >= n.x && n.y >= n.z) {
        return IsPointOnTriangle(point.x, point.z, a.x, a.z, b.x, b.z, c.x, c.z);
    }
    return IsPointOnTriangle(point.x, point.y, a.x, a.y, b.x, b.y, c.x, c.y);
}

bool MeshIntersection::IsPointOnTriangle(float px, float py, float x1, float y1, float x2, float y2,
                                         float x3, float y3) {
    // Each value's sign tells on which side of one edge the point lies. For corners (0, 0), (1,
    // 0), (0, 1), the point (0.25, 0.25) gives 0.25, 0.5, 0.25 and is inside; (1, 1) gives 1, -1,
    // 1 and is outside.
    const float d1 = (py - y1) * (x2 - x1) - (px - x1) * (y2 - y1);
    const float d2 = (py - y2) * (x3 - x2) - (px - x2) * (y3 - y2);
    const float d3 = (py - y3) * (x1 - x3) - (px - x3) * (y1 - y3);
    // Inside: all on one side, whichever winding; a zero (on an edge) belongs to both sides, so
    // a point on the diagonal two triangles share is hit from either face.
    return (d1 <= 0 && d2 <= 0 && d3 <= 0) || (d1 >= 0 && d2 >= 0 && d3 >= 0);
}

}  // namespace voxisle
