#pragma once
// The block kind classes the game defines, under the class names block-set files use, each with
// the factory that reads the class's own fields.

#include "catalogue/block_class_registry.h"

namespace voxisle {

const BlockClassRegistry& ShippedBlockClasses();

}  // namespace voxisle
