#pragma once
// Baselines for benchmarks: a plain pass over the same data, timed in the same run so that the
// ratio of a measured path to it holds on a noisy machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Median wall time in nanoseconds per item of `pass`, which handles `items` items per call.
template <class Pass>
double BaselineNsPerItem(Pass&& pass, double items, int repetitions = 9) {
    std::vector<double> samples;
    pass();  // warm caches the same way the measured loop does
    for (int r = 0; r < repetitions; ++r) {
        auto start = std::chrono::steady_clock::now();
        pass();
        auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::nano>(end - start).count() / items);
    }
    std::nth_element(samples.begin(), samples.begin() + repetitions / 2, samples.end());
    return samples[static_cast<std::size_t>(repetitions / 2)];
}

// Times the benchmark's loop; Report then gives the per-item time, the baseline's and the ratio.
class Stopwatch {
public:
    Stopwatch() : start(std::chrono::steady_clock::now()) {}
    double ElapsedNs() const {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start;
};

inline void Report(benchmark::State& state, const Stopwatch& loop, double itemsPerIteration,
                   double baselineNsPerItem) {
    const double items = itemsPerIteration * static_cast<double>(state.iterations());
    const double nsPerItem = loop.ElapsedNs() / items;
    state.SetItemsProcessed(static_cast<std::int64_t>(items));
    state.counters["ns_per_item"] = nsPerItem;
    state.counters["baseline_ns_per_item"] = baselineNsPerItem;
    state.counters["ratio"] = nsPerItem / baselineNsPerItem;
}

}  // namespace bench
