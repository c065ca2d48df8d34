#pragma once
// PropTemplate: the scene object a prop kind spawns, described as data (its name, model, the
// model's texture and whether it blocks movement); the object is made from it once a scene runs.

#include <string>

#include "world/face.h"

namespace engine {
class Mesh;
}

namespace voxisle {

struct PropTemplate {
    std::string name;                     // the spawned objects' name
    const engine::Mesh* model = nullptr;  // centred on the origin, one cell across
    Face face;                            // the model's uvs map into this face's rectangle
    bool collider = false;                // the object blocks movement
};

}  // namespace voxisle
