#pragma once
// A fixed set of worker threads running queued work items in FIFO order. An exception escaping
// an item is logged and the worker goes on; reporting failures to callers is up to the item.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    static ThreadPool&
    Shared();  // the process-wide pool, ProcessorCount() workers, made on first use
    static int ProcessorCount();  // hardware threads, at least 1

    explicit ThreadPool(int workerCount);  // throws std::invalid_argument below 1
    ~ThreadPool();                         // runs what is still queued, then joins the workers
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Queue(std::function<void()> item);  // an empty item is a fault: std::invalid_argument
    int WorkerCount() const;

private:
    void WorkerLoop();

    std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::function<void()>> items;
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace engine
