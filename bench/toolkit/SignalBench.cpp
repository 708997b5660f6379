/*
 * Compares the toolkit's signal with libsigc++'s on identical listeners, and measures a signal
 * that is dispatched from within its own dispatch. The listeners add what they receive to a sum,
 * which is read after the loop so that the calls have a visible result. Both benchmarks dispatch
 * once before counting, which keeps first-use work out of the figures.
 */
#include <benchmark/benchmark.h>

#include <sigc++/sigc++.h>
#include <chrono>
#include <cstdint>
#include <vector>

#include "AllocationCounter.hpp"
#include "toolkit/Signal.hpp"

namespace {

class Tally {
public:
    void OnValue(int value) { sum += value; }
    std::int64_t sum = 0;
};

using Clock = std::chrono::steady_clock;

// Taking the callable as a template parameter avoids a type-erased wrapper, whose call cost would
// be added to both sides.
template <typename Emit>
double SecondsFor(int dispatches, Emit&& emit) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < dispatches; ++i) {
        emit(i);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Our dispatch and libsigc++'s emit to the same member listeners, timed in alternating batches of one run;
// an iteration is one batch of each; "ours_ns" and "sigc_ns" are per dispatch, "ratio" is our time over theirs.
void BM_SignalDispatchAgainstSigc(benchmark::State& state) {
    constexpr int kBatch = 256;
    // Sized once and not resized later, because both signals refer to the elements by address.
    std::vector<Tally> listeners(static_cast<std::size_t>(state.range(0)));
    toolkit::Signal<int> ours;
    sigc::signal<void(int)> theirs;
    for (Tally& listener : listeners) {
        ours.AddListener(&listener, &Tally::OnValue);
        theirs.connect(sigc::mem_fun(listener, &Tally::OnValue));
    }
    ours.Dispatch(0);
    theirs.emit(0);

    double oursSeconds = 0;
    double theirsSeconds = 0;
    std::uint64_t oursAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        // Only our batch lies between the two counter reads, so libsigc++'s allocations are not
        // counted.
        const double oursBatch = SecondsFor(kBatch, [&](int i) { ours.Dispatch(i); });
        oursAllocations += AllocationCount() - before;
        theirsSeconds += SecondsFor(kBatch, [&](int i) { theirs.emit(i); });
        oursSeconds += oursBatch;
    }
    for (const Tally& listener : listeners) {
        benchmark::DoNotOptimize(listener.sum);
    }
    // With 1000 iterations this is 256000 dispatches; 0.00512 seconds over them gives 20 ns each.
    // A ratio below 1 means ours is faster.
    const double dispatches = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ours_ns"] = oursSeconds / dispatches * 1e9;
    state.counters["sigc_ns"] = theirsSeconds / dispatches * 1e9;
    state.counters["ratio"] = oursSeconds / theirsSeconds;
    state.counters["allocs_per_dispatch"] = static_cast<double>(oursAllocations) / dispatches;
}
BENCHMARK(BM_SignalDispatchAgainstSigc)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// Nested dispatch of one signal: the outer dispatch's listener dispatches it again once.
void BM_NestedSignalDispatch(benchmark::State& state) {
    toolkit::Signal<int> signal;
    Tally tally;
    signal.AddListener(&tally, &Tally::OnValue);
    // The depth check ends the recursion: Dispatch(0) leads to Dispatch(1), which goes no deeper.
    // The tally is thus called twice per iteration, and the allocation figure covers the outer and
    // the nested dispatch together.
    auto nest = signal.AddListener([&signal](int depth) {
        if (depth == 0) {
            signal.Dispatch(1);
        }
    });
    signal.Dispatch(0);
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        signal.Dispatch(0);
    }
    benchmark::DoNotOptimize(tally.sum);
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NestedSignalDispatch);

}  // namespace

BENCHMARK_MAIN();
