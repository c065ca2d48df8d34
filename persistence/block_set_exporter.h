#pragma once
// BlockSetExporter: writes the block-set file ("BlockSet.bytes"): the names of the block sets a
// catalogue was installed from and, in id order, the class and name of each of their kinds, so
// a load can give every saved id the id its kind has in the catalogue of that day.

#include <string>
#include <vector>

#include "engine/io/binary_writer.h"

namespace voxisle {

class Block;
class BlockSet;

class BlockSetExporter {
public:
    static constexpr int VERSION = 1;

    // The whole file for the sets, in installation order; a null set is std::invalid_argument.
    static void WriteBlockSet(engine::BinaryWriter& writer, const std::vector<BlockSet*>& blockSet);
    // One set: its name, its kind count and each kind's class and name. A missing kind (the
    // catalogue tolerates one) is written with an empty class and name, so later kinds keep
    // their saved ids.
    static void WriteBlockSet(engine::BinaryWriter& writer, const BlockSet& blockSet);
    static std::string ClassName(const Block& block);  // "CubeBlock": the kind's class
};

}  // namespace voxisle
