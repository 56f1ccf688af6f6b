#pragma once
// A benchmark timed against its baseline: both run in every iteration, the iteration's time is the
// work's, and the counters give the baseline's milliseconds and the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>

namespace pelt::bench {

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The registration of such a benchmark: ->Apply(manualMilliseconds) after its sizes.
inline void manualMilliseconds(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// For benchmarks registered with manualMilliseconds; `prepare`, untimed, runs before the work and
// before the baseline, so that each finds the same starting state.
template <class Prepare, class Work, class Baseline>
void timeAgainstBaseline(benchmark::State& state, Prepare&& prepare, Work&& work, Baseline&& baseline) {
    double workSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        prepare();
        const double seconds = secondsOf(work);
        workSeconds += seconds;
        prepare();
        baselineSeconds += secondsOf(baseline);
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = 1000 * baselineSeconds / iterations;
    state.counters["ratio"] = workSeconds / baselineSeconds;
}

template <class Work, class Baseline>
void timeAgainstBaseline(benchmark::State& state, Work&& work, Baseline&& baseline) {
    timeAgainstBaseline(state, [] {}, work, baseline);
}

}  // namespace pelt::bench
