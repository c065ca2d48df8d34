#pragma once
// MapSetup: the map's scene object as a whole: creating it with its catalogue, map and light
// maps, lighting all of it, emptying it and building every chunk's mesh.

namespace voxisle {

class Map;

class MapSetup {
public:
    MapSetup() = delete;

    // A new scene object "Map" with the catalogue, the map and the three light maps, in that
    // order; its chunks get renderers. Returns the map.
    static Map* Create();
    // Sky and glow light of the whole current map into its fresh light maps; logs the time
    // taken. Throws when the map or one of its light maps is missing.
    static void ComputeLight();
    // Empties the world: the renderers' scene objects, then the slots (the chunks' storage is
    // kept for the next chunks); the light maps on the map's object go dark, ready for a fresh
    // whole-map pass. No worker may be meshing the map meanwhile.
    static void Clear(Map& map);
    // Builds every existing chunk's mesh now, in slot order, on the calling (main) thread.
    static void Build(Map& map);
};

}  // namespace voxisle
