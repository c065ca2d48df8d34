#include "world/data_block.h"

#include "world/block.h"

namespace voxisle {

namespace {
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

int DataBlock::GetGlow() const { return blockID == 0 ? 0 : GetBlock()->glow; }

bool DataBlock::IsSolid() const { return blockID != 0 && GetBlock()->IsSolid(); }

std::string DataBlock::ToString() const { return blockID == 0 ? "Null" : GetBlock()->name; }

}  // namespace voxisle
