#pragma once
// LineObject: line segments in one colour, drawn after the opaque pass with depth testing; the
// block cursor is one, a wire cube a little larger than the cell it outlines.

#include <vector>

#include "engine/core/live_component.h"
#include "engine/core/math.h"

namespace engine {

class LineObject : public LiveComponent<LineObject> {
public:
    static constexpr float CELL_MARGIN = 0.005f;  // keeps the outline off the cell's faces

    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Vector3> points;  // two per segment, in the object's space
    // The points are GUI pixels (x right, y down from the top left; z unused), drawn over the
    // finished frame without depth: on-screen controls.
    bool screenSpace = false;

    void SetWireBox(Vector3 min, Vector3 max);  // the box's 12 edges
    void OutlineCell();  // the unit cell at the object's position, grown by CELL_MARGIN
};

}  // namespace engine
