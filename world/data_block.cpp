/*
 * Turns kind pointers into one-byte ids on the way in and looks ids up in the installed catalogue
 * on the way out, so a stored cell holds no pointer.
 */
#include "world/data_block.h"

#include "world/block.h"

namespace voxisle {

namespace {
// Null becomes id 0, the empty cell; only the low 8 bits are kept, so 257 would be stored as 1.
std::uint8_t IdOf(const Block* block) {
    return block == nullptr ? 0 : static_cast<std::uint8_t>(block->blockID);
}
}  // namespace

DataBlock::DataBlock(const Block* block) : blockID(IdOf(block)) {}
DataBlock::DataBlock(const Block* block, BlockDirection direction)
    : blockID(IdOf(block)), data(static_cast<std::uint8_t>(direction)) {}
DataBlock::DataBlock(const Block* block, std::uint8_t dataBits)
    : blockID(IdOf(block)), data(dataBits) {}

void DataBlock::SetBlock(const Block* block) { blockID = IdOf(block); }

// An id no installed kind has reads as the empty cell.
int DataBlock::GetGlow() const {
    const Block* kind = GetBlock();
    return kind == nullptr ? 0 : kind->glow;
}

bool DataBlock::IsSolid() const {
    const Block* kind = GetBlock();
    return kind != nullptr && kind->IsSolid();
}

std::string DataBlock::ToString() const {
    const Block* kind = GetBlock();
    return kind == nullptr ? "Null" : kind->name;
}

}  // namespace voxisle
