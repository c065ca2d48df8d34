#pragma once
// GeneratorObjects: the generators' scene objects with their editor data (terrain curve and rim,
// flora, trees with their blocks) read from assets/generation/*.json, and a synchronous run of
// the island generator for code and tests. Blocks are looked up in the installed catalogue.

#include <filesystem>

#include "engine/core/scene_object.h"

namespace voxisle {

class GeneratorObjects {
public:
    static std::filesystem::path IslandFile();  // assets/generation/island.json
    static std::filesystem::path FlatFile();    // assets/generation/flat.json

    // "Island Generator": a TerrainGenerator, an IslandGenerator and its tree components, set
    // from the file. Throws naming the file on bad data or an unknown block, and without a
    // catalogue. The generator's own start (Prepare and the "WSize" size) follows next frame.
    static engine::SceneObject* CreateIsland(const std::filesystem::path& file = IslandFile());
    // "Flat Map Generator": a FlatMapGenerator with its trees; it generates when it starts.
    static engine::SceneObject* CreateFlat(const std::filesystem::path& file = FlatFile());

    // Generates an island of the world size choice (0: 512, 1: 1024, else 2048) into the current
    // map now, lit, with the shipped editor data; the generator object is gone afterwards.
    static void GenerateIsland(int worldSizeChoice);
};

}  // namespace voxisle
