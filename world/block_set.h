#pragma once
// BlockSet: a named, ordered list of block kinds, the unit in which kinds are installed and saved.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voxisle {

class Block;

class BlockSet {
public:
    std::string name;

    BlockSet() = default;
    BlockSet(std::string setName, std::vector<Block*> kinds)
        : name(std::move(setName)), blocks(std::move(kinds)) {}

    int Count() const { return static_cast<int>(blocks.size()); }
    Block* operator[](int index) const;  // null outside 0 .. Count - 1
    void Set(int index, Block* block);   // replaces an entry; throws outside the range
    std::vector<Block*>& GetBlocks() { return blocks; }  // the list itself, not a copy
    const std::vector<Block*>& GetBlocks() const { return blocks; }

    static Block* FindBlock(std::span<Block* const> blocks, std::string_view name);
    template <class T>
    static T* FindBlock(std::span<Block* const> blocks, std::string_view name);
    static int FindBlockIndex(std::span<Block* const> blocks,
                              std::string_view name);  // -1 if none

private:
    std::vector<Block*> blocks;
};

}  // namespace voxisle

#include "world/block.h"

namespace voxisle {

template <class T>
T* BlockSet::FindBlock(std::span<Block* const> blocks, std::string_view name) {
    for (Block* block : blocks) {
        if (auto* kind = dynamic_cast<T*>(block); kind != nullptr && kind->IsName(name))
            return kind;
    }
    return nullptr;
}

}  // namespace voxisle
