/*
 * Carries the selector's position to and from the preference that the island generator names: read
 * once at start, written when the choice changes.
 */
#include "persistence/world_size.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "generation/island_generator.h"

namespace voxisle {

void WorldSize::OnStart() {
    const int stored = engine::Prefs::Int(IslandGenerator::WORLD_SIZE_KEY, 0);
    engine::Log::Info(std::to_string(stored));
    if (WSize != nullptr) WSize->value = stored;
}

void WorldSize::SaveWorldSizePrefs() {
    // Starting without a selector is tolerated, but storing without one throws, as there is no
    // choice to write.
    if (WSize == nullptr) throw std::logic_error("WorldSize has no selector to store");
    engine::Prefs::StoreInt(IslandGenerator::WORLD_SIZE_KEY, WSize->value);
}

}  // namespace voxisle
