#include "persistence/map_saver.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/browser_storage.h"
#include "engine/core/log.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/memory.h"
#include "engine/core/thread_pool.h"
#include "engine/io/binary_writer.h"
#include "engine/render/png_writer.h"
#include "generation/overview_image.h"
#include "persistence/block_set_exporter.h"
#include "persistence/map_exporter.h"
#include "persistence/map_snapshot.h"
#include "persistence/save_error.h"
#include "persistence/save_utils.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/world_position.h"

namespace voxisle {

namespace fs = std::filesystem;

// The worker writes `error` before it sets `done`; the event's lock orders the two.
struct SaveJob::State {
    fs::path path;
    engine::ManualResetEvent done;
    std::string error;
    SaveCause cause = SaveCause::Other;
};

SaveJob::SaveJob(std::shared_ptr<State> run) : state(std::move(run)) {}

const fs::path& SaveJob::Path() const { return state->path; }
bool SaveJob::IsDone() const { return state->done.IsSet(); }
void SaveJob::Wait() const { state->done.Wait(); }
std::string SaveJob::Error() const { return state->done.IsSet() ? state->error : std::string(); }
SaveCause SaveJob::Cause() const { return state->cause; }

namespace {

// The map file, written from the cells as it is packed; `snapshot` outlives the entry.
PackEntry MapFile(const MapSnapshot& snapshot) {
    return {SaveUtils::MAP_FILE, MapExporter::FileSize(snapshot), [&snapshot](std::ostream& out) {
                engine::BinaryWriter writer(out);
                MapExporter::WriteMap(writer, snapshot);
            }};
}

// The used part of the map, x by z blocks: up to the farthest chunk holding a block.
engine::Vector2 UsedSize(const MapSnapshot& snapshot) {
    int chunksX = 1, chunksZ = 1;
    for (const ChunkCells& chunk : snapshot.chunks) {
        chunksX = std::max(chunksX, chunk.position.x + 1);
        chunksZ = std::max(chunksZ, chunk.position.z + 1);
    }
    return {static_cast<float>(chunksX * Chunk::X_SIZE),
            static_cast<float>(chunksZ * Chunk::Z_SIZE)};
}

// The thumbnail of the cells as a PNG file, pictured from the copy: the map may be gone.
std::string Thumbnail(const MapSnapshot& snapshot, const OverviewImage::Palette& palette,
                      engine::Vector2 size) {
    std::vector<const ChunkCells*> slots(ChunkGrid::ARRAY_SIZE, nullptr);
    for (const ChunkCells& chunk : snapshot.chunks) {
        slots[static_cast<std::size_t>(chunk.position.ToIndex())] = &chunk;
    }
    const auto id = [&slots](int x, int y, int z) {
        const ChunkCells* chunk =
            slots[static_cast<std::size_t>(WorldPosition::ToChunkIndex(x, y, z))];
        return chunk != nullptr
                   ? static_cast<int>(
                         chunk->ids[static_cast<std::size_t>(WorldPosition::ToBlockIndex(x, y, z))])
                   : 0;
    };
    const auto top = [&slots, &id](int x, int z) {
        for (int chunkY = ChunkGrid::Y_MAX; chunkY >= 0; --chunkY) {
            if (slots[static_cast<std::size_t>(
                    WorldPosition::ToChunkIndex(x, chunkY * Chunk::Y_SIZE, z))] == nullptr) {
                continue;
            }
            for (int y = Chunk::Y_SIZE - 1; y >= 0; --y) {
                if (id(x, chunkY * Chunk::Y_SIZE + y, z) != 0) return chunkY * Chunk::Y_SIZE + y;
            }
        }
        return -1;
    };
    const OverviewImage::Picture picture =
        OverviewImage::Thumbnail({top, id}, palette, static_cast<int>(size.x),
                                 static_cast<int>(size.y), MapSaver::THUMBNAIL_SIDE);
    return engine::PngWriter::Encode(picture.width, picture.height, picture.pixels);
}

// Every save packs on this one thread, so that what the archiver allocates and frees stays with
// one thread's memory of the allocator and serves the next save. Made on first use, so it is
// gone (its work done) before the statics below that the work uses.
engine::ThreadPool& PackingThread() {
    static engine::ThreadPool thread(1);
    return thread;
}

// The saves still packing, for WaitForAll.
std::mutex runningMutex;
// Weak pointers, so the list does not keep finished saves alive; Track drops the expired ones
// whenever a new save starts.
std::vector<std::weak_ptr<SaveJob::State>> running;

void Track(const std::shared_ptr<SaveJob::State>& state) {
    std::lock_guard lock(runningMutex);
    std::erase_if(running, [](const auto& job) { return job.expired(); });
    running.push_back(state);
}

void Finish(SaveJob::State& state, std::optional<SaveError> error) {
    if (!error) {
        engine::Log::Info("Saved " + state.path.string());
        engine::BrowserStorage::MarkChanged();
    } else {
        engine::Log::Error(std::string("Save failed: ") + error->what());
        state.error = error->what();
        state.cause = error->Cause();
    }
    state.done.Set();
}

}  // namespace

SaveJob MapSaver::Export(const fs::path& path, const std::vector<BlockSet*>& blockSet,
                         const Map& map, PlayerRecord player, SaveUtils::Existing existing) {
    std::shared_ptr<const SaveArchiver> archiver;
    try {
        archiver = SaveUtils::Archiver();
    } catch (const std::exception& error) {
        auto state = std::make_shared<SaveJob::State>();
        state->path = path;
        Finish(*state, SaveError::Wrap("", error));
        return SaveJob(state);
    }
    return Export(path, blockSet, map, std::move(archiver), std::move(player), existing);
}

SaveJob MapSaver::Export(const fs::path& path, const std::vector<BlockSet*>& blockSet,
                         const Map& map, std::shared_ptr<const SaveArchiver> archiver,
                         PlayerRecord player, SaveUtils::Existing existing) {
    auto state = std::make_shared<SaveJob::State>();
    state->path = path;
    try {
        const bool replace =
            existing == SaveUtils::Existing::Replace && SaveUtils::IsAutosave(path);
        if (!replace && fs::exists(path)) {
            throw std::runtime_error(path.string() +
                                     " already exists; saves are never overwritten");
        }
        // Everything the worker needs is copied now, while no edit can run.
        std::ostringstream blockSetBytes(std::ios::binary);
        engine::BinaryWriter blockSetWriter(blockSetBytes);
        BlockSetExporter::WriteBlockSet(blockSetWriter, blockSet);
        auto snapshot = std::make_shared<const MapSnapshot>(MapSnapshot::Take(map));
        player.size = UsedSize(*snapshot);
        player.date = PlayerRecord::Now();
        const engine::Vector2 size = *player.size;
        Track(state);
        SaveUtils::Reserve(path);
        PackingThread().Queue([state, archiver, snapshot, size, existing,
                               palette = OverviewImage::Palette::OfCatalogue(),
                               playerFile = player.ToJson(),
                               blockSetFile = blockSetBytes.str()]() mutable {
            std::optional<SaveError> error;
            try {
                // The small files first, so the load screen reads them without unpacking
                // the world; then the world's two in the order they have always had.
                std::vector<PackEntry> entries;
                entries.push_back(PackEntry::Of(SaveUtils::PLAYER_FILE, std::move(playerFile)));
                entries.push_back(
                    PackEntry::Of(SaveUtils::OVERVIEW_FILE, Thumbnail(*snapshot, palette, size)));
                entries.push_back(
                    PackEntry::Of(SaveUtils::BLOCK_SET_FILE, std::move(blockSetFile)));
                entries.push_back(MapFile(*snapshot));
                SaveUtils::Compress(entries, state->path, *archiver, existing);
            } catch (const std::exception& e) {
                error = SaveError::Wrap("", e);
            }
            SaveUtils::Release(state->path);
            snapshot.reset();
            // What the archiver freed goes back to the system, not only to the allocator.
            engine::Memory::ReturnFreedMemory();
            Finish(*state, std::move(error));
        });
    } catch (const std::exception& error) {
        Finish(*state, SaveError::Wrap("cannot save " + path.string() + ": ", error));
    }
    return SaveJob(state);
}

namespace {

std::vector<std::shared_ptr<SaveJob::State>> Running() {
    std::vector<std::shared_ptr<SaveJob::State>> jobs;
    std::lock_guard lock(runningMutex);
    for (const auto& job : running) {
        if (auto state = job.lock()) jobs.push_back(std::move(state));
    }
    return jobs;
}

}  // namespace

void MapSaver::WaitForAll() {
    for (const auto& state : Running()) state->done.Wait();
}

bool MapSaver::Packing() {
    const auto jobs = Running();
    return std::any_of(jobs.begin(), jobs.end(),
                       [](const auto& state) { return !state->done.IsSet(); });
}

}  // namespace voxisle
