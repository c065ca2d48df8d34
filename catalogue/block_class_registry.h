#pragma once
// BlockClassRegistry: the block kind classes a block-set file may name, each with the factory
// that creates a kind of that class and reads the class's own fields.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "world/block.h"

namespace voxisle {

class BlockAssetReader;

class BlockClassRegistry {
public:
    // Creates an empty kind and reads its class fields; the faces and the fields every kind
    // has (name, glow, icon) are read by the caller.
    using Factory = std::function<std::unique_ptr<Block>(BlockAssetReader& reader)>;

    void Add(std::string className, Factory factory);       // throws if the class is already there
    const Factory* Find(std::string_view className) const;  // null for an unknown class

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace voxisle
