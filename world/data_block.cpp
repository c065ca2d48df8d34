#include "world/data_block.h"

#include "world/block.h"
#include "world/blocks/fluid_block.h"
#include "world/map_manager.h"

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

Block* DataBlock::GetBlock() const { return MapManager::blocks[blockID]; }

void DataBlock::SetBlock(const Block* block) { blockID = IdOf(block); }

int DataBlock::GetGlow() const { return blockID == 0 ? 0 : GetBlock()->glow; }

bool DataBlock::IsAlpha() const { return MapManager::transparencyTable[blockID]; }

bool DataBlock::IsSolid() const { return blockID != 0 && GetBlock()->IsSolid(); }

bool DataBlock::IsFluid() const {
    return blockID != 0 && dynamic_cast<const FluidBlock*>(GetBlock()) != nullptr;
}

int DataBlock::GetOpaque() const { return MapManager::opaqueTable[blockID]; }

std::string DataBlock::ToString() const { return blockID == 0 ? "Null" : GetBlock()->name; }

}  // namespace voxisle
