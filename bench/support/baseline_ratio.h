#pragma once
// A benchmark timed against its baseline: both run in every iteration, the iteration's time is the
// work's wall-clock time, and the counters give the baseline's milliseconds, the ratio of the two
// wall-clock times, and the same for the CPU time (this process and the children it waited for), which
// the load of a shared machine disturbs less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

namespace pelt::bench {

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The CPU seconds used so far by this process and by its children that were waited for.
inline double cpuSecondsSoFar() {
    timespec self{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return static_cast<double>(self.tv_sec) + 1e-9 * static_cast<double>(self.tv_nsec) +
           seconds(children.ru_utime) + seconds(children.ru_stime);
}

// Wall-clock and CPU seconds of one run.
struct Spent {
    double wall = 0;
    double cpu = 0;
    Spent& operator+=(const Spent& s) {
        wall += s.wall;
        cpu += s.cpu;
        return *this;
    }
};

template <class Work>
Spent spentOn(Work&& work) {
    const double cpu = cpuSecondsSoFar();
    const double wall = secondsOf(work);
    return {wall, cpuSecondsSoFar() - cpu};
}

// Sets the counters of a benchmark whose work and baseline spent `ours` and `baseline` over all its
// iterations.
inline void reportAgainstBaseline(benchmark::State& state, const Spent& ours, const Spent& baseline) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = 1000 * baseline.wall / iterations;
    state.counters["ratio"] = ours.wall / baseline.wall;
    state.counters["cpu_ms"] = 1000 * ours.cpu / iterations;
    state.counters["baseline_cpu_ms"] = 1000 * baseline.cpu / iterations;
    state.counters["cpu_ratio"] = ours.cpu / baseline.cpu;
}

// The registration of such a benchmark: ->Apply(manualMilliseconds) after its sizes.
inline void manualMilliseconds(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// For benchmarks registered with manualMilliseconds; `prepare`, untimed, runs before the work and
// before the baseline, so that each finds the same starting state.
template <class Prepare, class Work, class Baseline>
void timeAgainstBaseline(benchmark::State& state, Prepare&& prepare, Work&& work, Baseline&& baseline) {
    Spent ours, theirs;
    for (auto _ : state) {
        prepare();
        const Spent spent = spentOn(work);
        ours += spent;
        prepare();
        theirs += spentOn(baseline);
        state.SetIterationTime(spent.wall);
    }
    reportAgainstBaseline(state, ours, theirs);
}

template <class Work, class Baseline>
void timeAgainstBaseline(benchmark::State& state, Work&& work, Baseline&& baseline) {
    timeAgainstBaseline(
        state, [] {}, work, baseline);
}

}  // namespace pelt::bench
