// Skill-area queries over 1,000 entities: circle, sector and front rectangle,
// each timed with the id-to-position table it is asked on and the distance
// sort. The table is the flat list the entity manager refills per query;
// the baseline builds an id-keyed hash table for every query instead. Both
// answer the same ids (checked before timing). Target: 30 µs a query.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unordered_map>
#include <vector>

#include "world/entities/Utils.h"

namespace {

using engine::Vector3;
using zt::Utils;

constexpr int Entities = 1000;
constexpr int Origins = 256;

// What the manager walks: entities in arrival order, each with its id and place.
struct Entity {
    int id;
    Vector3 position;
    char rest[96];  // the rest of an entity, so the walk strides as it would
};

struct Query {
    Vector3 origin, forward;
};

const std::vector<Entity>& World() {
    static const std::vector<Entity> world = [] {
        std::vector<Entity> out(Entities);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> ground(-30.0f, 30.0f), height(0.0f, 2.0f);
        for (int i = 0; i < Entities; ++i) out[i] = {1000 + i * 7, {ground(rng), height(rng), ground(rng)}, {}};
        return out;
    }();
    return world;
}

const std::vector<Query>& Queries() {
    static const std::vector<Query> queries = [] {
        std::vector<Query> out;
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> ground(-25.0f, 25.0f), turn(0.0f, 6.2831853f);
        for (int i = 0; i < Origins; ++i) {
            const float a = turn(rng);
            out.push_back({{ground(rng), 0, ground(rng)}, {std::sin(a), 0, std::cos(a)}});
        }
        return out;
    }();
    return queries;
}

enum Shape { Circle, Sector, Rect };

template <class Table>
std::vector<int> Ask(Shape shape, const Table& table, const Query& q) {
    switch (shape) {
        case Circle: return Utils::GetEntitiesInRange(table, q.origin, q.forward, 8.0f);
        case Sector: return Utils::GetEntitiesInSector(table, q.origin, q.forward, 10.0f, 90.0f, 0.0f);
        default: return Utils::GetEntitiesFrontLine_Rect(table, q.origin, q.forward, 10.0f, 4.0f, 0.0f, 0.0f);
    }
}

void FillFlat(Utils::PositionTable& table) {
    table.clear();
    for (const Entity& e : World()) table.push_back({e.id, e.position});
}

Utils::Positions BuildMap() {
    Utils::Positions table;
    for (const Entity& e : World()) table[e.id] = e.position;
    return table;
}

// Equal distances may come out in another order from the map; compare as sets
// of (distance, id) after sorting both the same way.
void CheckSameAnswers() {
    static const bool checked = [] {
        Utils::PositionTable flat;
        FillFlat(flat);
        const Utils::Positions map = BuildMap();
        for (Shape shape : {Circle, Sector, Rect})
            for (const Query& q : Queries()) {
                auto a = Ask(shape, flat, q), b = Ask(shape, map, q);
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                if (a != b) {
                    std::fprintf(stderr, "flat and hash tables disagree\n");
                    std::abort();
                }
            }
        return true;
    }();
    (void)checked;
}

void BM_FlatTable(benchmark::State& state) {
    const Shape shape = static_cast<Shape>(state.range(0));
    CheckSameAnswers();
    Utils::PositionTable table;  // kept between queries, as the manager keeps it
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        FillFlat(table);
        const auto ids = Ask(shape, table, Queries()[i++ % Origins]);
        found += ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["ids/query"] = double(found) / double(state.iterations());
}

void BM_HashTablePerQuery(benchmark::State& state) {
    const Shape shape = static_cast<Shape>(state.range(0));
    CheckSameAnswers();
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const Utils::Positions table = BuildMap();
        const auto ids = Ask(shape, table, Queries()[i++ % Origins]);
        found += ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["ids/query"] = double(found) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_FlatTable)->ArgName("circle0_sector1_rect2")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashTablePerQuery)->ArgName("circle0_sector1_rect2")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
