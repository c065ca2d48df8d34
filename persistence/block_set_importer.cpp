/*
 * Reads the saved block sets and works out which id each saved kind has now. The overloads narrow
 * step by step: from the library to a map by name, then the version, then one record at a time,
 * with all records appending to one table. Saved ids count the kinds listed in the file while new
 * ids count the shipped kinds, so the two drift apart once a set has gained or lost kinds. The
 * table becomes newIndices only after the last record has been read.
 */
#include "persistence/block_set_importer.h"

#include <stdexcept>
#include <string>

#include "catalogue/asset_library.h"
#include "engine/core/log.h"
#include "world/block_set.h"

namespace voxisle {

namespace {

// A cell's id is one byte: id 0 and at most 255 kinds.
constexpr int MAX_ID = 255;
// The smallest encodings, to check counts against the bytes left before allocating.
constexpr std::uint64_t MIN_RECORD_BYTES = 1 + 4;  // an empty name and a kind count
constexpr std::uint64_t MIN_ENTRY_BYTES = 1 + 1;   // two empty names

[[noreturn]] void Fail(const engine::BinaryReader& reader, const std::string& what) {
    throw std::runtime_error(reader.SourceName() + ": " + what);
}

void CheckCount(engine::BinaryReader& reader, std::int32_t count, std::uint64_t minBytes,
                const std::string& what) {
    if (count < 0) Fail(reader, "negative " + what + " " + std::to_string(count));
    // When the reader cannot tell how much is left, only the sign is checked. The product is taken
    // in 64 bits, so a huge count cannot wrap round and pass: 10 sets need at least 50 bytes.
    if (auto left = reader.Remaining();
        left && static_cast<std::uint64_t>(count) * minBytes > *left) {
        Fail(reader, what + " " + std::to_string(count) + " needs more than the " +
                         std::to_string(*left) + " bytes left");
    }
}

}  // namespace

BlockSetImporter::ShippedSets BlockSetImporter::GetAllBlockSet(const AssetLibrary& library) {
    ShippedSets sets;
    for (const std::string& name : library.BlockSetNames()) {
        // A null set is stored as it comes and is refused only when a saved record asks for its
        // name.
        if (!sets.emplace(name, library.FindBlockSet(name)).second) {
            throw std::runtime_error("two shipped block sets are named \"" + name + "\"");
        }
    }
    return sets;
}

std::vector<BlockSet*> BlockSetImporter::ReadBlockSet(engine::BinaryReader& reader,
                                                      const AssetLibrary& library) {
    return ReadBlockSet(reader, GetAllBlockSet(library));
}

std::vector<BlockSet*> BlockSetImporter::ReadBlockSet(engine::BinaryReader& reader,
                                                      const ShippedSets& resources) {
    newIndices.clear();
    const std::int32_t version = reader.ReadInt32();
    if (version != VERSION) {
        Fail(reader, "block-set file version " + std::to_string(version) + ", expected " +
                         std::to_string(VERSION));
    }
    return ReadBlockSet_V1(reader, resources);
}

std::vector<BlockSet*> BlockSetImporter::ReadBlockSet_V1(engine::BinaryReader& reader,
                                                         const ShippedSets& resources) {
    // Repeated here because this overload can also be called directly.
    newIndices.clear();
    // Entry 0 maps the empty id to itself and puts the first saved kind at index 1, its saved id.
    std::vector<int> indices{0};
    indices.reserve(MAX_ID + 1);
    const std::int32_t count = reader.ReadInt32();
    CheckCount(reader, count, MIN_RECORD_BYTES, "block-set count");
    std::vector<BlockSet*> sets;
    int base = 1;  // ids follow the shipped sets, not the saved ones
    for (std::int32_t i = 0; i < count; ++i) {
        BlockSet* set = ReadBlockSet(reader, indices, resources, base);
        // Advances by the shipped count even if the file lists fewer or more kinds: shipped sets
        // of 10 and 5 kinds get bases 1 and 11.
        base += set->Count();
        for (const BlockSet* earlier : sets) {
            if (earlier == set) Fail(reader, "block set \"" + set->name + "\" is listed twice");
        }
        sets.push_back(set);
    }
    // Any failure above throws before this point and leaves newIndices empty.
    newIndices = std::move(indices);
    return sets;
}

BlockSet* BlockSetImporter::ReadBlockSet(engine::BinaryReader& reader, std::vector<int>& indices,
                                         const ShippedSets& resources, int base) {
    const std::string name = reader.ReadString();
    auto found = resources.find(name);
    if (found == resources.end() || found->second == nullptr) {
        engine::Log::Error("Error: BlockSet " + name + " is not found.");
        Fail(reader, "block set \"" + name + "\" is not shipped with the game");
    }
    BlockSet& shipped = *found->second;
    // base - 1 is the number of kinds already placed: at base 251 a set of 5 just fits and a set
    // of 6 does not.
    if (base - 1 + shipped.Count() > MAX_ID) {
        Fail(reader, "with block set \"" + name + "\" the catalogue would hold more than " +
                         std::to_string(MAX_ID) + " kinds");
    }
    const std::int32_t kinds = reader.ReadInt32();
    CheckCount(reader, kinds, MIN_ENTRY_BYTES, "kind count of block set \"" + name + "\"");
    // The table also holds entry 0, hence 256 entries for 255 kinds. This limits the saved side,
    // which can differ in size from the shipped one.
    if (indices.size() + static_cast<std::size_t>(kinds) > MAX_ID + 1) {
        Fail(reader, "the saved block sets list more than " + std::to_string(MAX_ID) + " kinds");
    }
    for (std::int32_t k = 0; k < kinds; ++k) {
        // Has to be read although it goes unused, or the next read would take it for the kind's
        // name.
        reader.ReadString();  // the class name, written for readers of the file
        const std::string kindName = reader.ReadString();
        const int position =
            kindName.empty() ? -1 : BlockSet::FindBlockIndex(shipped.GetBlocks(), kindName);
        // A kind that is not found still takes an entry, so the kinds after it stay at their saved
        // ids. At base 11, position 2 becomes id 13.
        indices.push_back(position < 0 ? 0 : base + position);
    }
    return &shipped;
}

}  // namespace voxisle
