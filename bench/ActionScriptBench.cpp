// Action scripts: parsing a 1 KB script with the node pools against fresh
// nodes (target 20 µs, pooled at least 1.5x faster); one frame of 1,000
// running tweeners (target 100 µs); a repeat of immediate call steps (10,000
// within 2 ms), with the stack depth the chain reached, which must not grow
// with the count.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "ui/actions/ActionPlayer.h"
#include "ui/actions/ActionScriptAnalysis.h"
#include "ui/tween/TweenerPosition.h"

namespace {

// About 1 KB: the shape of a reward window's entrance.
std::string Script() {
    std::string script = "Sequence(";
    for (int i = 0; i < 8; ++i) {
        script += "Spawn(MoveTo(x + " + std::to_string(i) + ", y * 2, 0, 0.25, easeOutQuad), ";
        script += "ScaleTo(1.2, 1.2, 1, 0.2), AlphaTo(min(1, a + 0.1), 0.3)), ";
    }
    script += "Repeat(n, Sequence(RotateByZ(90, 0.2, easeInOutSine), Delay(0.1))), CallFunc(done, ok))";
    return script;
}

void ParseScriptPooled(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const std::string script = Script();
    auto& parser = zt::ActionScriptAnalysis::Instance();
    zt::ActionDataCache::Cache(parser.analysis(script));
    for (auto _ : state) {
        zt::ActionDataBase* tree = parser.analysis(script);
        benchmark::DoNotOptimize(tree);
        zt::ActionDataCache::Cache(tree);
    }
    state.counters["bytes"] = static_cast<double>(script.size());
    engine::StaticState::ResetAll();
}
BENCHMARK(ParseScriptPooled)->Unit(benchmark::kMicrosecond);

// Baseline: every node made and freed anew (the pools stay empty).
void ParseScriptFresh(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const std::string script = Script();
    auto& parser = zt::ActionScriptAnalysis::Instance();
    for (auto _ : state) {
        zt::ActionDataBase* tree = parser.analysis(script);
        benchmark::DoNotOptimize(tree);
        delete tree;
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(ParseScriptFresh)->Unit(benchmark::kMicrosecond);

void FrameOfRunningTweeners(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("tweened");
        auto* tweener = zt::TweenerPosition::To(go, 1.0e6f, {100.0f, 50.0f, 0.0f});
        tweener->set_ease(zt::Ease::easeInOutQuad);
    }
    auto* clock = engine::FrameDriver::manualClock();
    clock->Advance(1.0 / 30);
    engine::FrameDriver::Step();
    for (auto _ : state) {
        clock->Advance(1.0 / 30);
        engine::FrameDriver::Step();
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(FrameOfRunningTweeners)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RepeatOfImmediateCalls(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const std::string script = "Repeat(" + std::to_string(state.range(0)) + ", CallFunc(tick))";
    auto* player = zt::ActionPlayer::Get(engine::GameObject::Create("player"));
    std::intptr_t top = 0;
    std::intptr_t deepest = 0;
    std::int64_t ticks = 0;
    player->RegisterFunction("tick", zt::CallFuncDelegate([&] {
                                 const char marker = 0;
                                 const auto here = reinterpret_cast<std::intptr_t>(&marker);
                                 if (top == 0) top = deepest = here;
                                 if (here < deepest) deepest = here;
                                 ++ticks;
                             }));
    for (auto _ : state) {
        top = 0;
        player->Play(script);
    }
    state.counters["stack_bytes"] = static_cast<double>(top - deepest);
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    engine::StaticState::ResetAll();
}
BENCHMARK(RepeatOfImmediateCalls)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
