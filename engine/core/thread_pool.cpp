/*
 * Runs queued callables on a fixed set of threads that share one deque, guarded by one mutex and
 * announced through one condition variable. Queue appends under the lock and wakes a worker; the
 * worker takes the front item and runs it with the lock released, so items can run side by side.
 * The destructor raises the stop flag, wakes all workers and joins them.
 */
#include "engine/core/thread_pool.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(ProcessorCount());
    return pool;
}

int ThreadPool::ProcessorCount() {
    // hardware_concurrency may answer 0 when it cannot tell.
    unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

ThreadPool::ThreadPool(int workerCount) {
    if (workerCount < 1) {
        throw std::invalid_argument("ThreadPool needs at least one worker, got " +
                                    std::to_string(workerCount));
    }
    workers.reserve(static_cast<std::size_t>(workerCount));
    // The new threads use the mutex, the queue and the flag at once. The header declares workers
    // last, so those members are already built.
    for (int i = 0; i < workerCount; ++i) workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so a worker that has just found nothing to do cannot miss the
        // wake-up between its test and its sleep.
        stopping = true;
    }
    queued.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void ThreadPool::Queue(std::function<void()> item) {
    if (!item) throw std::invalid_argument("ThreadPool::Queue: empty work item");
    {
        std::lock_guard lock(mutex);
        items.push_back(std::move(item));
    }
    queued.notify_one();
}

int ThreadPool::WorkerCount() const { return static_cast<int>(workers.size()); }

void ThreadPool::WorkerLoop() {
    while (true) {
        std::function<void()> item;
        {
            std::unique_lock lock(mutex);
            queued.wait(lock, [this] { return stopping || !items.empty(); });
            // Stopping only ends a worker once the queue is drained.
            if (items.empty()) return;
            item = std::move(items.front());
            items.pop_front();
        }
        // An exception leaving a thread's function would end the whole process.
        try {
            item();
        } catch (const std::exception& error) {
            Log::Error(std::string("thread pool: work item failed: ") + error.what());
        } catch (...) {
            Log::Error("thread pool: work item failed with a non-standard exception");
        }
    }
}

}  // namespace engine
