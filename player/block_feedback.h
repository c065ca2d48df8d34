#pragma once
// BlockFeedback: what the player's edits show besides the changed cell. A removed block throws
// a few small pieces with its texture that fall and fade; a placed one pops, swelling a little
// past its cell and settling back, drawn over the chunk's own copy of it.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "player/block_pieces.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace engine {
class MeshDrawer;
class MeshHolder;
class SceneObject;
}  // namespace engine

namespace voxisle {

class BlockFeedback : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.18f;
    static constexpr float POP_GROWTH = 0.12f;  // the pop's widest, past the cell's size

    // What the cell held before; the pieces fly out most of all along `towards`.
    void Removed(Vector3i pos, DataBlock block, engine::Vector3 towards);
    void Placed(Vector3i pos, DataBlock block);  // what it holds now
    static float PopScale(float age);  // of the placed block's copy; past POP_SECONDS it is gone

    const BlockPieces& Pieces() const { return pieces; }
    std::optional<engine::Vector3> PopCentre() const;  // in the world, while a pop shows

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Drawn {
        engine::SceneObject* object = nullptr;
        engine::MeshHolder* holder = nullptr;
        engine::MeshDrawer* drawer = nullptr;
    };
    Drawn Create(const char* name);  // a hidden object for a mesh, under the player's

    BlockPieces pieces;
    Drawn piecesDrawn, popDrawn;
    float popAge = POP_SECONDS;
    Vector3i popCell = Vector3i::zero;
    std::uint32_t throws = 0;  // varies each throw
};

}  // namespace voxisle
