/*
 * Bounds-checked access to the list, and lookup by name over a span of kinds. Reading outside the
 * range gives null while writing there throws; a negative index counts as outside for both.
 */
#include "world/block_set.h"

#include <stdexcept>

namespace voxisle {

Block* BlockSet::operator[](int index) const {
    return index < 0 || index >= Count() ? nullptr : blocks[static_cast<std::size_t>(index)];
}

void BlockSet::Set(int index, Block* block) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("block set \"" + name + "\": no entry " + std::to_string(index));
    }
    blocks[static_cast<std::size_t>(index)] = block;
}

Block* BlockSet::FindBlock(std::span<Block* const> blocks, std::string_view name) {
    int index = FindBlockIndex(blocks, name);
    return index < 0 ? nullptr : blocks[static_cast<std::size_t>(index)];
}

int BlockSet::FindBlockIndex(std::span<Block* const> blocks, std::string_view name) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Null entries are skipped, and of two kinds with the same name the first wins.
        if (blocks[i] != nullptr && blocks[i]->IsName(name)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace voxisle
