// Skill row look-up over a 10,000-row skill-id table: the row-by-row scan
// against the index by (skill id, layer, rune id, rune level), on the same
// random queries; the answers are checked equal before timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "combat/skills/SkillManager.h"

namespace {

// Runs the same queries through SkillGroupIndex::Scan and SkillGroupIndex::Find over one shared
// table. Table, queries and index are function-local statics, built on first use and kept for the
// whole process, with fixed seeds so that runs are comparable. Index() ties them together: it
// builds from Table(), tries every query both ways and aborts on a mismatch, so both benchmarks
// call it before their loops.
constexpr int Rows = 10000;

struct Query {
    // Queries() fills these by position, so level has to stay ahead of layer.
    int skillId, level, layer, runeId, runeLevel;
};

const std::vector<zt::ConfSkillIDInfo>& Table() {
    static const std::vector<zt::ConfSkillIDInfo> rows = [] {
        std::vector<zt::ConfSkillIDInfo> out;
        std::mt19937 rng(11);
        for (int i = 0; i < Rows; ++i) {
            zt::ConfSkillIDInfo row;
            // Every row has its own group id, 100000 to 109999, so two different rows cannot pass
            // for the same answer.
            row.set_skill_group_id(100000 + i);
            row.set_skill_id(1000 + static_cast<int>(rng() % 800));
            row.set_layer(static_cast<int>(rng() % 2));
            // Level ranges start at 1 to 60 and span up to 30 levels, so they end at 89 at the
            // latest. Rows with the same key may overlap, and a query for level 90 matches no row.
            const int low = 1 + static_cast<int>(rng() % 60);
            row.set_min_lvl(low);
            row.set_max_lvl(low + static_cast<int>(rng() % 30));
            const bool rune = rng() % 3 == 0;
            row.set_rune_id(rune ? 50 + static_cast<int>(rng() % 5) : 0);
            row.set_rune_level(rune ? 1 + static_cast<int>(rng() % 3) : 0);
            out.push_back(row);
        }
        return out;
    }();
    return rows;
}

const std::vector<Query>& Queries() {
    static const std::vector<Query> queries = [] {
        std::vector<Query> out;
        std::mt19937 rng(5);
        for (int i = 0; i < 4096; ++i) {
            const bool rune = rng() % 3 == 0;
            // Braces evaluate left to right, which keeps the order of the random draws, and so the
            // queries, fixed.
            out.push_back({1000 + static_cast<int>(rng() % 800), 1 + static_cast<int>(rng() % 90),
                           static_cast<int>(rng() % 2), rune ? 50 + static_cast<int>(rng() % 5) : 0,
                           rune ? 1 + static_cast<int>(rng() % 3) : 0});
        }
        return out;
    }();
    return queries;
}

const zt::SkillGroupIndex& Index() {
    static const zt::SkillGroupIndex index = [] {
        zt::SkillGroupIndex built;
        built.Build(Table());
        for (const Query& q : Queries())
            if (built.Find(q.skillId, q.level, q.layer, q.runeId, q.runeLevel) !=
                zt::SkillGroupIndex::Scan(Table(), q.skillId, q.level, q.layer, q.runeId, q.runeLevel)) {
                std::fprintf(stderr, "index and scan disagree\n");
                std::abort();
            }
        return built;
    }();
    return index;
}

void BM_GroupIdScan(benchmark::State& state) {
    const auto& rows = Table();
    const auto& queries = Queries();
    // Called just for its check; the index itself is not used here.
    Index();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the counter because there are exactly 4096 queries, a power of two: 4096
        // & 4095 is 0 again. Another count needs another mask.
        const Query& q = queries[i++ & 4095];
        benchmark::DoNotOptimize(zt::SkillGroupIndex::Scan(rows, q.skillId, q.level, q.layer, q.runeId, q.runeLevel));
    }
}
BENCHMARK(BM_GroupIdScan);

void BM_GroupIdIndex(benchmark::State& state) {
    const auto& index = Index();
    const auto& queries = Queries();
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = queries[i++ & 4095];
        benchmark::DoNotOptimize(index.Find(q.skillId, q.level, q.layer, q.runeId, q.runeLevel));
    }
}
BENCHMARK(BM_GroupIdIndex);

}  // namespace

BENCHMARK_MAIN();
