/*
 * Times pushing one million random float keys into zt::BinaryHeap and taking them all out again,
 * against the same work on std::priority_queue. Both benchmarks read one key list, made once from
 * a fixed seed, and ask for full capacity before the first push. Each iteration starts with an
 * empty heap, and the sum of the removed keys is kept so that the removals cannot be optimized
 * away.
 */
#include <queue>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/BinaryHeap.h"

namespace {

constexpr int kItems = 1000000;

const std::vector<float>& Keys() {
    static const std::vector<float> keys = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> cost(0.0f, 10000.0f);
        std::vector<float> k(kItems);
        for (float& v : k) v = cost(random);
        return k;
    }();
    return keys;
}

void BinaryHeapPushPop(benchmark::State& state) {
    const auto& keys = Keys();
    for (auto _ : state) {
        zt::BinaryHeap<float> heap;
        heap.SetCapacity(kItems);
        for (float k : keys) heap.Add(k);
        float sum = 0;
        while (heap.Count() > 0) sum += heap.Remove();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BinaryHeapPushPop)->Unit(benchmark::kMillisecond);

void StdPriorityQueuePushPop(benchmark::State& state) {
    const auto& keys = Keys();
    for (auto _ : state) {
        std::vector<float> storage;
        storage.reserve(kItems);
        // std::greater puts the smallest key on top, where the default order would put the
        // largest. Moving the vector in hands over its reserved capacity.
        std::priority_queue<float, std::vector<float>, std::greater<float>> heap(std::greater<float>(),
                                                                               std::move(storage));
        for (float k : keys) heap.push(k);
        float sum = 0;
        while (!heap.empty()) {
            sum += heap.top();
            heap.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(StdPriorityQueuePushPop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
