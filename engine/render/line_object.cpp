#include "engine/render/line_object.h"

namespace engine {

void LineObject::SetWireBox(Vector3 min, Vector3 max) {
    points.clear();
    auto corner = [&](int i) {  // bit 0 picks x, bit 1 y, bit 2 z
        return Vector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
    };
    // An edge joins two corners that differ in one bit; take each from its lower corner.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if ((i & bit) == 0) {
                points.push_back(corner(i));
                points.push_back(corner(i | bit));
            }
        }
    }
}

void LineObject::OutlineCell() { SetWireBox(Vector3(-CELL_MARGIN), Vector3(1.0f + CELL_MARGIN)); }

}  // namespace engine
