#pragma once
// RequiredKind: a kind of the installed catalogue that a generator cannot do without, found by
// name; a renamed or missing kind is an error naming it rather than a world without it.

#include <stdexcept>
#include <string>
#include <string_view>

#include "world/block.h"
#include "world/map_manager.h"

namespace voxisle {

inline const Block* RequiredKind(std::string_view name, std::string_view generator) {
    const Block* kind = MapManager::FindBlock(name);
    if (kind == nullptr) {
        throw std::runtime_error("the " + std::string(generator) + " needs the block kind \"" +
                                 std::string(name) + "\", which no installed block set has");
    }
    return kind;
}

}  // namespace voxisle
