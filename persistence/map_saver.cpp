/*
 * Saves in two steps: Export serialises the block sets and copies the cells on the calling thread,
 * then a pool task writes both files into a reserved folder, packs them and removes the folder.
 * The task holds its own copies and never looks at the live map. The shared State links that task
 * with the SaveJob handed to the caller, and Finish completes it on success and failure alike.
 */
#include "persistence/map_saver.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/thread_pool.h"
#include "engine/io/binary_writer.h"
#include "engine/io/files.h"
#include "persistence/block_set_exporter.h"
#include "persistence/map_exporter.h"
#include "persistence/map_snapshot.h"
#include "persistence/save_utils.h"

namespace voxisle {

namespace fs = std::filesystem;

// The worker writes `error` before it sets `done`; the event's lock orders the two.
struct SaveJob::State {
    // Set before the state is shared and not changed afterwards, so Path() can return a reference
    // without a lock.
    fs::path path;
    engine::ManualResetEvent done;
    std::string error;
};

SaveJob::SaveJob(std::shared_ptr<State> run) : state(std::move(run)) {}

const fs::path& SaveJob::Path() const { return state->path; }
bool SaveJob::IsDone() const { return state->done.IsSet(); }
void SaveJob::Wait() const { state->done.Wait(); }
// The worker may still be writing the text until the event is set, so it is not read before then.
std::string SaveJob::Error() const { return state->done.IsSet() ? state->error : std::string(); }

namespace {

// Writes one file of the save and closes it; a short write (a full disk) is an error.
template <class Write>
void WriteFile(const fs::path& file, Write&& write) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + file.string());
    engine::BinaryWriter writer(out);
    write(writer);
    // Buffered bytes may reach the disk only on closing, so the stream is tested again after it.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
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

// An empty text means success. Set() comes last because it releases the waiting threads, which may
// read the error at once.
void Finish(SaveJob::State& state, std::string error) {
    if (error.empty()) {
        engine::Log::Info("Saved " + state.path.string());
    } else {
        engine::Log::Error("Save failed: " + error);
    }
    state.error = std::move(error);
    state.done.Set();
}

}  // namespace

SaveJob MapSaver::Export(const fs::path& path, const std::vector<BlockSet*>& blockSet,
                         const Map& map) {
    std::shared_ptr<const SaveArchiver> archiver;
    try {
        archiver = SaveUtils::Archiver();
    } catch (const std::exception& error) {
        // The caller gets a job that is already done and holds the reason, so failures before and
        // during packing are looked up in the same way.
        auto state = std::make_shared<SaveJob::State>();
        state->path = path;
        Finish(*state, error.what());
        return SaveJob(state);
    }
    return Export(path, blockSet, map, std::move(archiver));
}

SaveJob MapSaver::Export(const fs::path& path, const std::vector<BlockSet*>& blockSet,
                         const Map& map, std::shared_ptr<const SaveArchiver> archiver) {
    auto state = std::make_shared<SaveJob::State>();
    state->path = path;
    try {
        if (fs::exists(path)) {
            throw std::runtime_error(path.string() +
                                     " already exists; saves are never overwritten");
        }
        // Everything the worker needs is copied now, while no edit can run.
        std::ostringstream blockSetBytes(std::ios::binary);
        engine::BinaryWriter blockSetWriter(blockSetBytes);
        BlockSetExporter::WriteBlockSet(blockSetWriter, blockSet);
        auto snapshot = std::make_shared<MapSnapshot>(MapSnapshot::Take(map));
        // Reserved after the copying, so a failure while serialising leaves no folder behind.
        const fs::path folder = SaveUtils::ReserveMapFolder(path);
        // Entered in the list before it is queued, so WaitForAll cannot miss a save that is
        // already on the pool.
        Track(state);
        engine::ThreadPool::Shared().Queue([state, folder, archiver, snapshot,
                                            blockSetFile = blockSetBytes.str()]() mutable {
            std::string error;
            try {
                WriteFile(folder / SaveUtils::BLOCK_SET_FILE, [&](engine::BinaryWriter& writer) {
                    writer.WriteBytes(
                        std::span(reinterpret_cast<const std::uint8_t*>(blockSetFile.data()),
                                  blockSetFile.size()));
                });
                WriteFile(folder / SaveUtils::MAP_FILE, [&](engine::BinaryWriter& writer) {
                    MapExporter::WriteMap(writer, *snapshot);
                });
                // Once Export has returned this is the last owner, so the cells' memory is free
                // while the compressor needs its own.
                snapshot.reset();  // the cells are on the disk now
                SaveUtils::Compress(folder, state->path, *archiver);
            } catch (const std::exception& e) {
                error = e.what();
            }
            // Removed before Finish, so the removal has been attempted by the time a waiting
            // thread goes on.
            engine::Files::RemoveQuietly(folder);
            Finish(*state, std::move(error));
        });
    } catch (const std::exception& error) {
        Finish(*state, std::string("cannot save ") + path.string() + ": " + error.what());
    }
    return SaveJob(state);
}

void MapSaver::WaitForAll() {
    // The jobs are gathered under the lock but waited for outside it, so a long save does not
    // block Track. The strong pointers keep each state alive during its wait, and a save that has
    // already ended returns from Wait at once.
    std::vector<std::shared_ptr<SaveJob::State>> jobs;
    {
        std::lock_guard lock(runningMutex);
        for (const auto& job : running) {
            if (auto state = job.lock()) jobs.push_back(std::move(state));
        }
    }
    for (const auto& state : jobs) state->done.Wait();
}

}  // namespace voxisle
