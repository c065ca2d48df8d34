// Saves of a generated 1024 x 1024 island: the map file written and read in memory (bytes per
// second against a plain copy of the same bytes in the same run), the main thread's share of a
// save (the cell snapshot), a whole save through the built-in archiver and a whole load with its
// light pass (each with the memory it takes above the game's own). The archive steps are measured
// against the same plain copy of the map file's bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "baseline.h"
#include "edit/map_setup.h"
#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "generation/generation_seed.h"
#include "generation/generator_objects.h"
#include "persistence/in_process_archiver.h"
#include "persistence/map_exporter.h"
#include "persistence/map_importer.h"
#include "persistence/map_loader.h"
#include "persistence/map_saver.h"
#include "persistence/map_snapshot.h"
#include "persistence/save_utils.h"
#include "shipped_world.h"

namespace {

using namespace voxisle;
namespace fs = std::filesystem;

// A stream buffer over memory that is already there, so writing costs no growth.
class FixedBuffer : public std::streambuf {
public:
    explicit FixedBuffer(std::vector<char>& bytes) : storage(bytes) { Rewind(); }
    void Rewind() { setp(storage.data(), storage.data() + storage.size()); }
    std::size_t Written() const { return static_cast<std::size_t>(pptr() - pbase()); }

private:
    std::vector<char>& storage;
};

// A stream buffer reading memory in place (a string stream would copy it first).
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode) override {
        char* target = dir == std::ios_base::beg   ? eback() + offset
                       : dir == std::ios_base::cur ? gptr() + offset
                                                   : egptr() + offset;
        if (target < eback() || target > egptr()) return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }
};

// Resident memory in KiB from /proc/self/status: the current ("VmRSS") or the peak ("VmHWM").
long ResidentKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field) + 1));
    }
    return 0;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct SavedIsland {
    bench::ShippedWorld world;
    fs::path folder = fs::temp_directory_path() / ("voxisle-bench-" + std::to_string(getpid()));
    MapSnapshot cells;
    std::string file;  // the island's map file
    std::vector<int> identity = std::vector<int>(256);
    std::vector<int> shippedTable;  // what a load of this island gets: its own kinds' ids

    SavedIsland() {
        engine::Log::SetQuiet(true);
        fs::remove_all(folder);
        engine::AppPaths::SetDataFolder(folder);
        GenerationSeed::Seed(42);
        GeneratorObjects::GenerateIsland(1);
        cells = MapSnapshot::Take(*world.map);
        std::ostringstream out(std::ios::binary);
        engine::BinaryWriter writer(out);
        MapExporter::WriteMap(writer, cells);
        file = out.str();
        std::iota(identity.begin(), identity.end(), 0);
        shippedTable.resize(MapManager::blocks.size());
        std::iota(shippedTable.begin(), shippedTable.end(), 0);
    }
    ~SavedIsland() { fs::remove_all(folder); }

    // A plain copy of the map file's bytes, per byte.
    double CopyNsPerByte() const {
        std::vector<char> target(file.size());
        return bench::BaselineNsPerItem(
            [&] {
                std::memcpy(target.data(), file.data(), file.size());
                benchmark::DoNotOptimize(target.data());
                benchmark::ClobberMemory();
            },
            static_cast<double>(file.size()));
    }
};

SavedIsland& Island() {
    static SavedIsland island;
    return island;
}

void ReportBytes(benchmark::State& state, const bench::Stopwatch& loop, double bytes,
                 double baseline) {
    bench::Report(state, loop, bytes, baseline);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) *
                            static_cast<std::int64_t>(state.iterations()));
    state.counters["file_MB"] = bytes / 1e6;
}

void BM_WholeSave(benchmark::State& state) {
    SavedIsland& island = Island();
    const double baseline = island.CopyNsPerByte();
    const auto archiver = std::make_shared<InProcessArchiver>();
    double mainThreadMs = 0, peakMiB = 0;
    bench::Stopwatch loop;
    for (auto _ : state) {
        const long before = ResidentKiB("VmRSS:");
        ResetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        SaveJob job =
            MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet,
                             *island.world.map, archiver);
        mainThreadMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        job.Wait();
        peakMiB = std::max(peakMiB, static_cast<double>(ResidentKiB("VmHWM:") - before) / 1024.0);
        if (!job.Succeeded()) state.SkipWithError(job.Error().c_str());
    }
    ReportBytes(state, loop, static_cast<double>(island.file.size()), baseline);
    state.counters["main_thread_ms"] = mainThreadMs / static_cast<double>(state.iterations());
    state.counters["peak_extra_MiB"] = peakMiB;
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TakeSnapshot(benchmark::State& state) {
    SavedIsland& island = Island();
    const double baseline = island.CopyNsPerByte();
    bench::Stopwatch loop;
    for (auto _ : state) benchmark::DoNotOptimize(MapSnapshot::Take(*island.world.map));
    ReportBytes(state, loop, static_cast<double>(island.file.size()), baseline);
}
BENCHMARK(BM_TakeSnapshot)->Unit(benchmark::kMillisecond);

void BM_WriteMapFile(benchmark::State& state) {
    SavedIsland& island = Island();
    const double baseline = island.CopyNsPerByte();
    std::vector<char> target(island.file.size());
    FixedBuffer buffer(target);
    std::ostream out(&buffer);
    engine::BinaryWriter writer(out);
    bench::Stopwatch loop;
    for (auto _ : state) {
        buffer.Rewind();
        MapExporter::WriteMap(writer, island.cells);
        benchmark::ClobberMemory();
    }
    if (buffer.Written() != island.file.size()) state.SkipWithError("short map file");
    ReportBytes(state, loop, static_cast<double>(island.file.size()), baseline);
}
BENCHMARK(BM_WriteMapFile)->Unit(benchmark::kMillisecond);

// Arg 0: the table a load of the island gets (the shipped ids, so every cell is checked
// against it); arg 1: every id the same (nothing to translate).
void BM_ReadMapFile(benchmark::State& state) {
    SavedIsland& island = Island();
    const std::vector<int>& table = state.range(0) == 0 ? island.shippedTable : island.identity;
    const double baseline = island.CopyNsPerByte();
    bench::Stopwatch loop;
    for (auto _ : state) {
        MemoryBuffer buffer(island.file);
        std::istream in(&buffer);
        engine::BinaryReader reader(in, "Map.bytes");
        benchmark::DoNotOptimize(MapImporter::ReadMap(reader, table));
    }
    ReportBytes(state, loop, static_cast<double>(island.file.size()), baseline);
}
BENCHMARK(BM_ReadMapFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Last: each load replaces the catalogue and the current map.
void BM_WholeLoad(benchmark::State& state) {
    SavedIsland& island = Island();
    const double baseline = island.CopyNsPerByte();
    const fs::path archive = SaveUtils::SavesPath() / "load.7z";
    if (!fs::exists(archive)) {
        SaveJob job = MapSaver::Export(archive, MapManager::instance()->blockSet, *island.world.map,
                                       std::make_shared<InProcessArchiver>());
        job.Wait();
    }
    const InProcessArchiver archiver;
    double loadMs = 0, peakMiB = 0;
    bench::Stopwatch loop;
    for (auto _ : state) {
        const long before = ResidentKiB("VmRSS:");
        ResetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        Map* map = MapLoader::Import(archive, *island.world.library, archiver);
        MapSetup::ComputeLight();
        loadMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        peakMiB = std::max(peakMiB, static_cast<double>(ResidentKiB("VmHWM:") - before) / 1024.0);
        engine::DestroyNow(&map->Object());
    }
    ReportBytes(state, loop, static_cast<double>(island.file.size()), baseline);
    state.counters["load_ms"] = loadMs / static_cast<double>(state.iterations());
    state.counters["peak_extra_MiB"] = peakMiB;
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
