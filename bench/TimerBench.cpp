// The timer kit with 10,000 live timers, half of them repeating: a frame's
// Update (target 0.3 ms), and Cancel by callback through the kit's index
// against a linear scan of the same timers (target 20 µs, at least 10x).

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "platform/timer/vp_Timer.h"

namespace {

using zt::vp_Timer;

constexpr int TimerCount = 10000;
constexpr double Frame = 1.0 / 30;

// Repeating timers every second, spread over the second; one-shot timers far
// in the future. Each timer has its own callback.
std::vector<vp_Timer::Callback> StartTimers(std::int64_t& fired) {
    engine::StaticState::ResetAll();
    std::vector<vp_Timer::Callback> callbacks;
    callbacks.reserve(TimerCount);
    for (int i = 0; i < TimerCount; ++i) {
        callbacks.emplace_back([&fired] { ++fired; });
        if (i % 2 == 0) {
            vp_Timer::In(static_cast<float>(i % 1000) / 1000.0f, callbacks.back(), 0, 1.0f);
        } else {
            vp_Timer::In(1.0e6f, callbacks.back());
        }
    }
    return callbacks;
}

void Step() {
    engine::FrameDriver::manualClock()->Advance(Frame);
    engine::FrameDriver::Step();
}

void TimerUpdatePerFrame(benchmark::State& state) {
    std::int64_t fired = 0;
    const auto callbacks = StartTimers(fired);
    Step();
    fired = 0;
    // The frame driver moves the game clock and polls the kit, as in the client.
    for (auto _ : state) Step();
    state.counters["fired_per_frame"] =
        benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
    state.counters["live"] = vp_Timer::ActiveCount();
    engine::StaticState::ResetAll();
}
BENCHMARK(TimerUpdatePerFrame)->Unit(benchmark::kMicrosecond);

// Cancel one timer by its callback and schedule it again (untimed), so the
// count stays at 10,000; the timers are taken all over the list.
void TimerCancelByCallbackIndexed(benchmark::State& state) {
    std::int64_t fired = 0;
    const auto callbacks = StartTimers(fired);
    std::int64_t n = 0;
    for (auto _ : state) {
        const vp_Timer::Callback& callback = callbacks[static_cast<std::size_t>((n++ * 7919) % TimerCount)];
        vp_Timer::Cancel(callback);
        state.PauseTiming();
        vp_Timer::In(1.0e6f, callback);
        if (n % 1024 == 0) Step();  // lets the kit drop the ended entries
        state.ResumeTiming();
    }
    state.counters["live"] = vp_Timer::ActiveCount();
    engine::StaticState::ResetAll();
}
BENCHMARK(TimerCancelByCallbackIndexed)->Unit(benchmark::kMicrosecond);

// The same cancels as a walk over every timer, newest first, comparing
// callbacks and erasing the match from the list.
void TimerCancelByCallbackLinearScan(benchmark::State& state) {
    std::int64_t fired = 0;
    auto timers = StartTimers(fired);
    engine::StaticState::ResetAll();
    std::vector<vp_Timer::Callback> list = timers;
    std::int64_t n = 0;
    for (auto _ : state) {
        const vp_Timer::Callback callback = timers[static_cast<std::size_t>((n++ * 7919) % TimerCount)];
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!(list[i] == callback)) continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        state.PauseTiming();
        list.push_back(callback);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(list.data());
}
BENCHMARK(TimerCancelByCallbackLinearScan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
