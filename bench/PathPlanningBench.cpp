// Path planning on generated block maps: the game's planner against a textbook
// A* on the same grid and the same seeded queries, in one run; block-file
// loading; the path follower's shortcut search.
//   PathPlanningBench            1024 x 1024 maps, 1,000 queries each
//   PathPlanningBench --smoke    256 x 256 maps, 50 queries (the CTest entry)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "testing/BlockMapGenerator.h"
#include "world/pathfinding/AStarPlannerEx.h"
#include "world/pathfinding/RuntimePathSmoother.h"
#include "world/pathfinding/SimpleWorld.h"

namespace {

using engine::Vector3;
using zt::AStarPlannerEx;
using zt::SimpleWorld;
using zt::testing::BlockMapGenerator;
using Clock = std::chrono::steady_clock;

// Both values must be final before Maps() is first called, because the maps and their queries are
// built once and kept. main sets them while it reads the arguments.
int mapSize = 1024;
int queryCount = 1000;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// 8 neighbours with the same step costs and corner rule as the game's grid,
// octile estimate, no turn penalty, closed set, binary-heap open list with
// lazy deletion; nodes found (blocked cells not stored) capped like the game's.
struct TextbookAStar {
    // Nodes closed by the last Plan call. It is reset at the start of each search, so the caller
    // reads it before the next one.
    int expansions = 0;

    // Returns the cost of the path found, 0 when start and goal are the same cell, or nothing when
    // the goal cannot be reached or the cap is hit first.
    std::optional<float> Plan(const SimpleWorld& world, int start, int goal, int cap) {
        expansions = 0;
        const int wide = world.GetNumberOfSide_wide();
        const float diagonal = std::sqrt(2.0f);
        // The octile distance counts the diagonal steps at root two and the rest at one: 5 columns
        // and 2 rows away gives 5 + 0.414 * 2, about 5.83.
        auto estimate = [&](int index) {
            const float dx = std::fabs(static_cast<float>(index % wide - goal % wide));
            const float dz = std::fabs(static_cast<float>(index / wide - goal / wide));
            return std::max(dx, dz) + (diagonal - 1.0f) * std::min(dx, dz);
        };
        using Entry = std::pair<float, int>;
        // std::greater turns the queue into a min-heap, so the lowest estimate comes out first.
        // Equal estimates are ordered by the lower cell index.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        std::unordered_map<int, float> g;
        std::unordered_set<int> closed;
        g[start] = 0.0f;
        open.emplace(estimate(start), start);
        std::array<int, 8> neighbours{};
        while (!open.empty()) {
            const int current = open.top().second;
            open.pop();
            // A node whose cost improves is pushed again and its older entry stays in the heap.
            // The better entry is popped first, and the stale one is dropped here because the node
            // is already closed.
            if (!closed.insert(current).second) continue;
            ++expansions;
            const float gCurrent = g[current];
            // The goal is tested when popped, not when found, since a cheaper way to it may still
            // be waiting in the heap.
            if (current == goal) return gCurrent;
            world.GetNeighbors(current, neighbours);
            for (int next : neighbours) {
                // The -1 test comes first because it marks a direction without a cell, which is no
                // index to look up. Blocked cells are dropped before they reach g, so they do not
                // count towards the cap.
                if (next == -1 || world.IsBlocked(next) || closed.count(next)) continue;
                const float cost = gCurrent + world.GetGCost(current, next);
                // try_emplace stores the cost only for a node not seen before. A known node goes
                // on only if the new cost is strictly lower, so equal routes are not pushed twice.
                auto [it, fresh] = g.try_emplace(next, cost);
                if (!fresh && cost >= it->second) continue;
                it->second = cost;
                // The cap counts every node in g, the start included, and ends the search even if
                // the node just added is the goal.
                if (static_cast<int>(g.size()) >= cap) return std::nullopt;
                open.emplace(cost + estimate(next), next);
            }
        }
        return std::nullopt;
    }
};

struct Query {
    Vector3 begin, end;
    float span = 0.0f;  // straight distance in cells
};

// The map is kept as the block-file bytes that LoadBlockDate takes, so the world can be loaded
// anew for each benchmark.
struct PlanningMap {
    std::string name;
    std::vector<std::uint8_t> file;
    std::vector<Query> queries;
};

// Cells 8-connected to `from` over free cells (diagonals between walls included, as the planners step).
std::vector<char> Component(const BlockMapGenerator::Map& map, int from) {
    std::vector<char> seen(map.cells.size(), 0);
    std::vector<int> stack{from};
    // Cells are marked when pushed, not when popped, so each enters the stack at most once. The
    // start cell is not tested and must be free.
    seen[static_cast<size_t>(from)] = 1;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const int r = at / map.wide, c = at % map.wide;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int rr = r + dr, cc = c + dc;
                if (rr < 0 || rr >= map.hight || cc < 0 || cc >= map.wide || map.Blocked(rr, cc)) continue;
                const int next = rr * map.wide + cc;
                if (seen[static_cast<size_t>(next)]) continue;
                seen[static_cast<size_t>(next)] = 1;
                stack.push_back(next);
            }
    }
    return seen;
}

// Takes the map by value because it seals cells in it. The order matters: pockets are sealed
// first, so that both the region search and the file bytes already contain them. The seed fixes
// pockets, region and queries alike.
PlanningMap MakeMap(const std::string& name, BlockMapGenerator::Map map, std::uint32_t seed) {
    std::mt19937 random(seed);
    const int n = map.wide;
    std::uniform_int_distribution<int> anyCell(0, n * map.hight - 1);
    // Sealed pockets: goals that cannot be reached.
    std::vector<int> pockets;
    for (int i = 0; i < 8; ++i) {
        const int cell = anyCell(random);
        // Clamping leaves at least two cells between a pocket and the map's edge: on a 256-wide
        // map the column lies between 2 and 253.
        const int r = std::clamp(cell / n, 2, map.hight - 3), c = std::clamp(cell % n, 2, n - 3);
        BlockMapGenerator::SealCell(map, r, c);
        pockets.push_back(r * n + c);
    }
    // Queries stay in the largest free region, found from a few seeds.
    std::vector<char> region;
    size_t best = 0;
    for (int tries = 0; tries < 6; ++tries) {
        // Bit 0 of a cell marks it blocked, so the draw is repeated until it lands on a free cell,
        // as Component requires.
        int seedCell = anyCell(random);
        while (map.cells[static_cast<size_t>(seedCell)] & 1) seedCell = anyCell(random);
        auto seen = Component(map, seedCell);
        const size_t size = static_cast<size_t>(std::count(seen.begin(), seen.end(), 1));
        if (size > best) {
            best = size;
            region = std::move(seen);
        }
    }
    // Cells are numbered row by row: with n = 256, cell 515 is row 2, column 3, and its centre is
    // (3.5, 0, 2.5).
    auto centre = [&](int cell) { return Vector3(cell % n + 0.5f, 0, cell / n + 0.5f); };
    auto inRegion = [&](int cell) { return region[static_cast<size_t>(cell)] != 0; };
    PlanningMap result{name, map.File(), {}};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float longest = std::min(1024.0f, static_cast<float>(n) * 0.9f);
    // A rejected draw goes round again without changing q, so the mix of lengths holds however
    // many draws fail.
    while (static_cast<int>(result.queries.size()) < queryCount) {
        const int q = static_cast<int>(result.queries.size());
        const float kind = unit(random);
        float low, high;
        // Of every ten queries four are drawn at 1 to 32 cells, four at 32 to 256 and two from the
        // long band, which reaches 921.6 on a 1,024-wide map.
        if (q % 10 < 4) low = 1.0f, high = 32.0f;
        else if (q % 10 < 8) low = 32.0f, high = 256.0f;
        else low = 256.0f, high = longest;
        int start = anyCell(random);
        if (!inRegion(start)) continue;
        const float distance = low + (high - low) * unit(random);
        const float angle = unit(random) * 6.2831853f;
        // The goal is the start moved by the distance along the angle: from column 10, row 20, an
        // angle of 0 and a distance of 5 give column 15, row 20.
        const int c = static_cast<int>(start % n + std::cos(angle) * distance);
        const int r = static_cast<int>(start / n + std::sin(angle) * distance);
        if (c < 0 || c >= n || r < 0 || r >= map.hight) continue;
        int goal = r * n + c;
        Query query{centre(start), centre(goal), 0.0f};
        // About 2 in 100 draws reaching this point go to a pocket. Its cell replaces the drawn
        // goal, so the length band no longer applies and the span is taken afterwards from the
        // final end.
        if (kind < 0.02f) {
            goal = pockets[static_cast<size_t>(q) % pockets.size()];
            query.end = centre(goal);
        } else if (kind < 0.05f) {
            // Into a wall: the first blocked cell 1-3 cells behind the goal along the line.
            if (!inRegion(goal)) continue;
            const Vector3 step = (query.end - query.begin).normalized();
            bool found = false;
            for (int k = 1; k <= 3 && !found; ++k) {
                const Vector3 p = query.end + step * static_cast<float>(k);
                const int cc = static_cast<int>(p.x), rr = static_cast<int>(p.z);
                // The sign is tested on the float, since a cast would turn -0.3 into cell 0 and
                // accept a point outside the map.
                if (p.x < 0 || p.z < 0 || cc >= n || rr >= map.hight) break;
                if (map.Blocked(rr, cc)) {
                    query.end = p;
                    found = true;
                }
            }
            if (!found) continue;
        } else if (!inRegion(goal)) {
            continue;
        }
        query.span = (query.end - query.begin).magnitude();
        result.queries.push_back(query);
    }
    return result;
}

std::vector<PlanningMap>& Maps() {
    // Built on the first call and shared by all Planners runs. The position in this list is the
    // benchmark's argument, so the loop in main must cover the same number of maps.
    static std::vector<PlanningMap> maps = [] {
        const int n = mapSize;
        std::vector<PlanningMap> all;
        all.push_back(MakeMap("open", BlockMapGenerator::Open(n, n), 1));
        all.push_back(MakeMap("random25", BlockMapGenerator::Random(n, n, 0.25, 2), 2));
        all.push_back(MakeMap("rooms", BlockMapGenerator::Rooms(n, n, 32, 4, 3), 3));
        all.push_back(MakeMap("maze", BlockMapGenerator::Maze(n, n, 3, 4), 4));
        all.push_back(MakeMap("traps", BlockMapGenerator::Traps(n, n, 5), 5));
        auto air = BlockMapGenerator::Rooms(n, n, 32, 4, 6);
        BlockMapGenerator::AddAirWalls(air);
        all.push_back(MakeMap("rooms_airwalls", air, 6));
        return all;
    }();
    return maps;
}

// Takes a copy because it sorts. The index is p times the count, rounded down and held to the last
// element: with 50 values, 0.5 reads index 25, while 0.99 (49.5) and 1.0 (50) both read index 49,
// the maximum.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

// The cell a blocked begin or end moves to, as the game's planner does it.
int ResolveCell(const SimpleWorld& world, const Vector3& point, const Vector3& other) {
    if (!world.IsBlocked(point)) return world.GetIndexByPos(point);
    const Vector3 free = world.GetFinalPos(other, point - other, (point - other).sqrMagnitude(), 1.0f);
    // A free point 4 units or more from the wanted one counts as no cell at all. The caller then
    // skips the textbook search.
    return (free - point).magnitude() >= 4.0f ? -1 : world.GetIndexByPos(free);
}

void Planners(benchmark::State& state) {
    const PlanningMap& map = Maps()[static_cast<size_t>(state.range(0))];
    state.SetLabel(map.name);
    SimpleWorld* world = SimpleWorld::GetInstance();
    SimpleWorld::pathLayer = 0;
    // The world is a single instance holding the last map loaded, so each run must load its own
    // before planning.
    world->LoadBlockDate(map.file);
    auto planner = std::make_unique<AStarPlannerEx>();
    TextbookAStar textbook;
    for (auto _ : state) {
        std::vector<double> queryTimes, shortTimes, sliceTimes, costRatios;
        double oursTime = 0, bookTime = 0;
        long long oursExpansions = 0, bookExpansions = 0;
        int oursFound = 0, bookFound = 0, budgetLost = 0, maxFrames = 0;
        for (const Query& query : map.queries) {
            bool done = false, success = false;
            const auto started = Clock::now();
            // The callback sets done and success. It may run inside this call, in which case no
            // slice follows, so the call's own time is part of the query's total.
            planner->StartANewPlan([&](bool ok, const std::vector<Vector3>*) { done = true, success = ok; }, false,
                                   query.begin, query.end);
            double total = Micros(Clock::now() - started);
            int frames = 0;
            // Each update is timed alone as well as added to the total: the slice is what one
            // frame pays, the total what the whole query costs.
            while (!done) {
                const auto sliceStart = Clock::now();
                planner->AsynUpdateFindingWay();
                const double slice = Micros(Clock::now() - sliceStart);
                sliceTimes.push_back(slice);
                total += slice;
                ++frames;
            }
            maxFrames = std::max(maxFrames, frames);
            queryTimes.push_back(total);
            if (query.span <= 128.0f) shortTimes.push_back(total);
            oursTime += total;
            oursExpansions += planner->Expansions();

            const int start = ResolveCell(*world, query.begin, query.end);
            // The arguments are swapped because each end is moved along the line from the opposite
            // one. Both look-ups stay outside the timed parts.
            const int goal = ResolveCell(*world, query.end, query.begin);
            std::optional<float> optimum;
            if (start != -1 && goal != -1) {
                const auto bookStart = Clock::now();
                optimum = textbook.Plan(*world, start, goal, AStarPlannerEx::kMaxNodes);
                bookTime += Micros(Clock::now() - bookStart);
                bookExpansions += textbook.expansions;
            }
            if (success) ++oursFound;
            if (optimum) ++bookFound;
            // Counts queries the textbook search solves and the game's planner gives up.
            if (optimum && !success) ++budgetLost;
            // A start that equals the goal has an optimum of 0 and is left out, since the ratio
            // would divide by it.
            if (success && optimum && *optimum > 0.0f) {
                // Our path priced without turns, plus the last step when it ended beside the goal.
                const auto& cells = planner->Solution();
                float cost = 0.0f;
                for (size_t i = 1; i < cells.size(); ++i) cost += world->GetGCost(cells[i - 1]->Index, cells[i]->Index);
                if (cells.back()->Index != goal) cost += world->GetGCost(cells.back()->Index, goal);
                // A ratio of 1 means a path as cheap as the textbook one, and 1.05 means one that
                // costs 5 percent more.
                costRatios.push_back(cost / *optimum);
            }
        }
        // Times are in microseconds, hence the 1e-6: 200,000 expansions in 50,000 microseconds are
        // 4,000,000 a second, shown as 4 in the Mexp counter.
        const double oursRate = oursTime > 0 ? static_cast<double>(oursExpansions) / (oursTime * 1e-6) : 0.0;
        const double bookRate = bookTime > 0 ? static_cast<double>(bookExpansions) / (bookTime * 1e-6) : 0.0;
        const double queries = static_cast<double>(map.queries.size());
        state.counters["ours_Mexp_s"] = oursRate * 1e-6;
        state.counters["book_Mexp_s"] = bookRate * 1e-6;
        state.counters["rate_ratio"] = bookRate > 0 ? oursRate / bookRate : 0.0;
        state.counters["p50_us"] = Percentile(queryTimes, 0.50);
        state.counters["p99_us"] = Percentile(queryTimes, 0.99);
        state.counters["max_us"] = Percentile(queryTimes, 1.0);
        state.counters["p99_le128_us"] = Percentile(shortTimes, 0.99);
        state.counters["slice_p99_us"] = Percentile(sliceTimes, 0.99);
        state.counters["max_frames"] = maxFrames;
        state.counters["ours_success"] = oursFound / queries;
        state.counters["book_success"] = bookFound / queries;
        state.counters["budget_lost"] = budgetLost;
        double mean = 0;
        for (double r : costRatios) mean += r;
        state.counters["cost_ratio_mean"] = costRatios.empty() ? 0.0 : mean / static_cast<double>(costRatios.size());
        state.counters["cost_ratio_max"] = Percentile(costRatios, 1.0);
    }
}

void LoadBlockFile(benchmark::State& state) {
    // The size is fixed at 1,024 and does not follow --smoke. The file is generated before the
    // loop, so only loading is timed.
    const auto file = BlockMapGenerator::Random(1024, 1024, 0.25, 9).File();
    SimpleWorld* world = SimpleWorld::GetInstance();
    for (auto _ : state) {
        world->LoadBlockDate(file);
        benchmark::DoNotOptimize(world->GetCellCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(LoadBlockFile)->Unit(benchmark::kMillisecond);

// A staircase of 500 cells: 500 segments, each a candidate leg.
std::vector<Vector3> StaircasePath() {
    std::vector<Vector3> path;
    // Integer division moves x and z in turn: (1.5, 0.5), (1.5, 1.5), (2.5, 1.5) and on to (250.5,
    // 250.5), which still fits the 300 x 300 map.
    for (int i = 1; i <= 500; ++i) path.emplace_back((i + 1) / 2 + 0.5f, 0, i / 2 + 0.5f);
    return path;
}

void SmootherUpdate(benchmark::State& state) {
    engine::StaticState::ResetAll();
    SimpleWorld::GetInstance()->LoadBlockDate(BlockMapGenerator::Open(300, 300).File());
    const auto path = StaircasePath();
    auto* clock = engine::FrameDriver::manualClock();
    zt::RuntimePathSmoother ready;
    ready.Init(path, {0.5f, 0, 0.5f}, 10);  // engine time 0: no search yet
    for (auto _ : state) {
        state.PauseTiming();
        clock->Advance(0.31);
        engine::FrameDriver::Step();
        // Every iteration works on a fresh copy of the smoother as Init left it, because Update
        // would otherwise meet a path it had already worked on. The clock moves on first, so time
        // has passed since Init.
        zt::RuntimePathSmoother smoother = ready;
        state.ResumeTiming();
        smoother.Update();
        benchmark::DoNotOptimize(smoother.Segments().size());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(SmootherUpdate)->Unit(benchmark::kMicrosecond);

void SmootherInit(benchmark::State& state) {
    engine::StaticState::ResetAll();
    SimpleWorld::GetInstance()->LoadBlockDate(BlockMapGenerator::Open(300, 300).File());
    const auto path = StaircasePath();
    zt::RuntimePathSmoother smoother;
    // One smoother is initialised again and again, so this times Init alone, without any clock
    // step.
    for (auto _ : state) {
        smoother.Init(path, {0.5f, 0, 0.5f}, 10);
        benchmark::DoNotOptimize(smoother.Segments().size());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(SmootherInit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // --smoke is taken out here, so the library sees only its own arguments.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            mapSize = 256;
            queryCount = 50;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // Planners is registered at run time, after the sizes are known, with one argument for each
    // map. A single iteration runs all queries, and it assigns the counters afresh instead of
    // adding to them.
    for (int m = 0; m < 6; ++m)
        benchmark::RegisterBenchmark("Planners", Planners)->Arg(m)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
