// Feeds arbitrary bytes to the block-set file reader against two sets: it must read them or
// throw, and any table it builds must hold only ids the two sets can give.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"
#include "fuzz/fuzz_support.h"
#include "persistence/block_set_importer.h"
#include "world/block_set.h"

namespace {

using voxisle::fuzz::PlainKind;

PlainKind dirt("Dirt"), grass("Grass"), water("Water"), brick("Brick"), glass("Glass");
voxisle::BlockSet nature("Nature", {&dirt, &grass, &water});
voxisle::BlockSet building("Building", {&brick, nullptr, &glass});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    static const voxisle::BlockSetImporter::ShippedSets sets = {{"Nature", &nature},
                                                                {"Building", &building}};
    std::istringstream in = voxisle::fuzz::InputStream(data, size);
    engine::BinaryReader reader(in, "BlockSet.bytes");
    try {
        voxisle::BlockSetImporter::ReadBlockSet(reader, sets);
        for (int id : voxisle::BlockSetImporter::newIndices) {
            if (id < 0 || id > 6) __builtin_trap();
        }
    } catch (const std::runtime_error&) {
        if (!voxisle::BlockSetImporter::newIndices.empty()) __builtin_trap();
    }
    return 0;
}
