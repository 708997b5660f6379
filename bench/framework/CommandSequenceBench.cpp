/*
 * Measures the time and heap allocations of dispatching a signal that runs three injected commands
 * in sequence. Each command receives a shared tally from the injection binder and the dispatched
 * number, and adds to the tally, so the work has a visible result.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/ScopedRuntime.hpp"
#include "toolkit/Signal.hpp"

namespace {

class Tally final : public engine::Object {
public:
    std::int64_t sum = 0;
};

/// A command with one injected member and the signal's value, as a typical game command has.
template <int Step>
class CountCommand final : public quarry::MVCCommand<> {
public:
    // The base class injects its own members first; then the injector fills tally from the binding
    // and amount from the signal's value.
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(tally);
        injector.Get(amount);
    }
    // Step makes three distinct command types out of one template. A dispatch of 1 adds 2 + 3 + 4
    // = 9.
    void Execute() override { tally->sum += amount + Step; }

    std::shared_ptr<Tally> tally;
    int amount = 0;
};

// One iteration is one dispatch of a signal bound to a sequence of three commands; "ns_per_dispatch" and
// "allocations_per_dispatch" are averages over the run.
void BM_ThreeCommandSequenceDispatch(benchmark::State& state) {
    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    const auto root =
        engine.GetScene().CreateGameObject("Game")->AddComponent<quarry::MVCContextRoot<quarry::MVCContext>>();
    const std::shared_ptr<quarry::MVCContext> context = root->context();
    const auto tally = std::make_shared<Tally>();
    context->injectionBinder->Bind<Tally>().ToValue(tally);
    toolkit::Signal<int> signal;
    context->commandBinder->Bind(signal).To<CountCommand<1>>().To<CountCommand<2>>().To<CountCommand<3>>().InSequence();
    // Runs the sequence once before counting, so that first-time work stays out of the average.
    signal.Dispatch(0);

    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        signal.Dispatch(1);
    }
    // Taken before the counters are filled, since adding entries to that map allocates.
    const std::uint64_t allocations = AllocationCount() - before;
    benchmark::DoNotOptimize(tally->sum);
    const double dispatches = static_cast<double>(state.iterations());
    state.counters["ns_per_dispatch"] =
        benchmark::Counter(dispatches, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_dispatch"] = static_cast<double>(allocations) / dispatches;
    // The signal is declared after the context and so is destroyed first; the binding is removed
    // while both exist.
    context->commandBinder->Unbind(signal);
}
BENCHMARK(BM_ThreeCommandSequenceDispatch)->Iterations(1'000'000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
