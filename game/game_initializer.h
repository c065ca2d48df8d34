#pragma once
// GameInitializer: starts the game scene. It waits for a filled map (building one from
// `defaultMap` when the scene starts without a map), puts the player back where a loaded save's
// record says (SavedPlayer) or else above the ground in the middle of the used area, and
// switches the map's world builder on; when the scene ends it takes the map with it.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class GameInitializer : public engine::Component {
public:
    // Builds the map object (catalogue, cells, light, a disabled WorldBuilder) when the scene
    // starts without a map; the new map is the current one as soon as it exists.
    std::function<Map*()> defaultMap;

    static GameInitializer* instance();  // the scene's initializer, searched on every call
    // Why the last start could not make its map (the default map's data was bad, or there was
    // none), if it could not; the app ends the run with it. Cleared when an initializer starts.
    static const std::optional<std::string>& StartFailure();

    static bool IsMapEmpty(const Map& map);  // no chunk slot holds a chunk
    // The used part of the chunk grid, in chunks: one past the largest grid position of any
    // chunk, per axis; (1, 1, 1) for an empty map.
    static Vector3i ComputeSize(const Map& map);

protected:
    void OnStart() override;
    void OnGone() override;  // destroys the current map's scene object

private:
    engine::Routine GameStart();
    static void PlaceInTheMiddle(const Map& map);
};

}  // namespace voxisle
