/*
 * Times the search for points within 2 units of a ray, once through the octree and once by testing
 * all 100,000 points. Both benchmarks use one World, built on first use from a fixed seed, and
 * cycle through its 64 rays, so they answer the same queries. A point's index is also its value in
 * the tree.
 */
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Octree.h"

namespace {

constexpr int kPoints = 100000;
constexpr float kRadius = 2.0f;

struct World {
    std::vector<engine::Vector3> points;
    std::vector<engine::Ray> rays;
    zt::Octree<int> tree{64.0f, engine::Vector3::zero(), 1.0f};

    World() {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> coordinate(-500.0f, 500.0f);
        for (int i = 0; i < kPoints; ++i) {
            points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
            tree.Add(i, points.back());
        }
        // The rays run from z -600 to z 600, so they start and end outside the points, which lie
        // within 500 of the origin on each axis.
        for (int i = 0; i < 64; ++i) {
            engine::Vector3 from(coordinate(random), coordinate(random), -600.0f);
            engine::Vector3 to(coordinate(random), coordinate(random), 600.0f);
            rays.emplace_back(from, to - from);
        }
    }
};

World& Shared() {
    static World world;
    return world;
}

void OctreeRayQuery(benchmark::State& state) {
    World& world = Shared();
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += world.tree.GetNearby(world.rays[i++ % world.rays.size()], kRadius).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(OctreeRayQuery);

void LinearScanRayQuery(benchmark::State& state) {
    World& world = Shared();
    size_t i = 0, found = 0;
    for (auto _ : state) {
        const engine::Ray& ray = world.rays[i++ % world.rays.size()];
        std::vector<int> result;
        for (int p = 0; p < kPoints; ++p)
            if (zt::OctreeNode<int>::DistanceToRay(ray, world.points[static_cast<size_t>(p)]) <= kRadius)
                result.push_back(p);
        found += result.size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(LinearScanRayQuery);

}  // namespace

BENCHMARK_MAIN();
