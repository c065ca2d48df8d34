/*
 * Keeps block kind factories in a map keyed by exact class name; a repeated name throws before
 * anything changes, and a lookup points into the map.
 */
#include "catalogue/block_class_registry.h"

#include <stdexcept>

namespace voxisle {

void BlockClassRegistry::Add(std::string className, Factory factory) {
    if (factories.contains(className)) {
        throw std::logic_error("block class \"" + className + "\" is registered twice");
    }
    factories.emplace(std::move(className), std::move(factory));
}

const BlockClassRegistry::Factory* BlockClassRegistry::Find(std::string_view className) const {
    auto it = factories.find(className);
    return it == factories.end() ? nullptr : &it->second;
}

}  // namespace voxisle
