#pragma once
// BlockSetImporter: reads the block-set file, finds the saved block sets among those the game
// ships (by exact name) and builds newIndices, the table from saved ids to the ids the kinds of
// the same names get when the returned sets are installed as the catalogue.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/binary_reader.h"

namespace voxisle {

class AssetLibrary;
class BlockSet;

class BlockSetImporter {
public:
    static constexpr int VERSION = 1;
    using ShippedSets = std::map<std::string, BlockSet*, std::less<>>;

    // The table of the last successful read: entry s is the installed id of the kind saved with
    // id s; 0 for the empty id and for a saved kind the shipped set no longer has. Emptied when
    // a read starts, so a failed read leaves no table behind.
    static inline std::vector<int> newIndices;

    static ShippedSets GetAllBlockSet(const AssetLibrary& library);  // every shipped set by name

    // The whole file: the shipped sets to install, in the saved order, and newIndices. Throws
    // std::runtime_error naming the reader's source and the fault: another version, a set that
    // is not shipped (also logged as "Error: BlockSet {0} is not found."), a set listed twice,
    // counts beyond the bytes left, a truncated file, or more kinds than one-byte ids number.
    static std::vector<BlockSet*> ReadBlockSet(engine::BinaryReader& reader,
                                               const AssetLibrary& library);
    static std::vector<BlockSet*> ReadBlockSet(engine::BinaryReader& reader,
                                               const ShippedSets& resources);
    // The rest of a version-1 file, after the version field.
    static std::vector<BlockSet*> ReadBlockSet_V1(engine::BinaryReader& reader,
                                                  const ShippedSets& resources);
    // One record: appends its kinds' translations to `indices` and returns the shipped set of
    // its name. `base` is the id its first shipped kind gets: 1 plus the kinds of the shipped
    // versions of the sets before it.
    static BlockSet* ReadBlockSet(engine::BinaryReader& reader, std::vector<int>& indices,
                                  const ShippedSets& resources, int base);
};

}  // namespace voxisle
