// Feeds arbitrary bytes to the map file reader: it must read them or throw, never crash, hang or
// allocate beyond what the bytes can hold.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "persistence/map_importer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Saved ids 0 ... 39 have translations; 40 and up have none; 30 maps beyond one byte.
    static const std::vector<int> table = [] {
        std::vector<int> t(40);
        std::iota(t.rbegin(), t.rend(), 0);
        t[30] = 300;
        return t;
    }();
    std::istringstream in = voxisle::fuzz::InputStream(data, size);
    engine::BinaryReader reader(in, "Map.bytes");
    try {
        voxisle::MapSnapshot snapshot = voxisle::MapImporter::ReadMap(reader, table);
        for (const voxisle::ChunkCells& chunk : snapshot.chunks) {
            if (!chunk.position.Check() || chunk.ids.size() != 32768) __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
