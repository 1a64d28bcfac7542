// Cost of one EventBus::RaiseEvent with 1, 10 and 100 subscribers, and the heap allocations it makes.
// Global operator new is replaced in this binary so that every allocation is counted; the counter
// "allocs_per_raise" must stay 0.

#include "foundation/events/EventBus.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/ProcessState.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::uint64_t allocations = 0;

// Counts the request before trying it, so a failed one counts too. A size of 0 is asked for as 1
// because malloc(0) may return null, which would be taken here for a lack of memory.
void* CountedAllocation(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return CountedAllocation(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocation(size);
}
// The nothrow forms report failure by returning null, so they count for themselves rather than
// call CountedAllocation, which throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
// Memory from the operators above comes from malloc, so each delete form must hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::Types::IRelationChangedListener;

// A typical subscriber: a component implementing two listener interfaces.
struct Subscriber : IRelationChangedListener, Parlune::Timers::ITimerListener {
    void OnRelationChanged(int value) override { Relation += value; }
    void OnTimerTick() override {}
    int Relation = 0;
};

void BM_RaiseEvent(benchmark::State& state) {
    Engine::ProcessState::ResetAll();
    // Sized once and never grown: the bus is given pointers to these elements, and a reallocation
    // would move them.
    std::vector<Subscriber> subscribers(static_cast<size_t>(state.range(0)));
    for (auto& subscriber : subscribers) {
        EventBus::Subscribe(&subscriber);
    }
    int value = 1;

    // Taken after the setup, so the vector and the subscriptions stay out of the count.
    const std::uint64_t before = allocations;
    for (auto _ : state) {
        EventBus::RaiseEvent<IRelationChangedListener>(
            [value](IRelationChangedListener& listener) { listener.OnRelationChanged(value); });
        benchmark::ClobberMemory();
    }
    // Read before the counters are filled, since adding a counter may itself allocate.
    const std::uint64_t made = allocations - before;

    // An average: one allocation in each raise gives 1.0, a single one over 1000 raises gives
    // 0.001.
    state.counters["allocs_per_raise"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
    benchmark::DoNotOptimize(subscribers.front().Relation);
    for (auto& subscriber : subscribers) {
        EventBus::Unsubscribe(&subscriber);
    }
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
