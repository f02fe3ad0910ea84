// The block cell painter on a 1024 x 1024 grid: its flood fill (against a
// plain breadth-first fill of the same region as the baseline), with the heap
// it takes beyond the grid, and the load and save of a 1 MiB block file
// (against reading the same file into memory). Before the benchmarks one fill
// runs on a thread with a 64 KiB stack, which a recursive fill would overflow.
#include <pthread.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <queue>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "world/map/DrawCubeByMapId.h"

// Live and peak heap bytes of the program, so a benchmark can report what one
// operation takes beyond what it started with.
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Note(long long delta) {
    const long long now = liveBytes.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Note(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    Note(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using zt::BlockCellGrid;

constexpr int kSide = 1024;

BlockCellGrid OpenGrid() {
    BlockCellGrid grid;
    grid.rowCount = grid.columnCount = kSide;
    grid.cells.assign(static_cast<std::size_t>(kSide) * kSide, 0);
    return grid;
}

// Starts the peak at what is live now; answers the growth since.
struct PeakWindow {
    long long start = liveBytes.load();
    PeakWindow() { peakBytes.store(start); }
    long long Extra() const { return peakBytes.load() - start; }
};

void BlockPainterFill(benchmark::State& state) {
    BlockCellGrid grid = OpenGrid();
    long long extra = 0;
    int flip = 1;
    for (auto _ : state) {
        // Each round paints the whole grid back and forth between free and blocked.
        PeakWindow window;
        benchmark::DoNotOptimize(grid.Fill(0, 0, 0, flip));
        extra = std::max(extra, window.Extra());
        flip ^= 1;
    }
    state.counters["extra_MB"] = static_cast<double>(extra) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BlockPainterFill)->Unit(benchmark::kMillisecond);

// The baseline: a queue-based 8-neighbour fill of the same region, without
// the painter's visiting order or air-wall cuts.
void BreadthFirstFill(benchmark::State& state) {
    BlockCellGrid grid = OpenGrid();
    long long extra = 0;
    std::uint8_t flip = 1;
    for (auto _ : state) {
        PeakWindow window;
        std::queue<int> open;
        open.push(0);
        grid.cells[0] = flip;
        while (!open.empty()) {
            const int at = open.front();
            open.pop();
            const int r = at / kSide, c = at % kSide;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nr = r + dr, nc = c + dc;
                    if (nr < 0 || nc < 0 || nr >= kSide || nc >= kSide) continue;
                    std::uint8_t& cell = grid.cells[static_cast<std::size_t>(nr) * kSide + nc];
                    if (cell == flip) continue;
                    cell = flip;
                    open.push(nr * kSide + nc);
                }
        }
        extra = std::max(extra, window.Extra());
        flip ^= 1;
    }
    state.counters["extra_MB"] = static_cast<double>(extra) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BreadthFirstFill)->Unit(benchmark::kMillisecond);

std::filesystem::path FilePath() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "zt-block-painter-bench.bytes";
        OpenGrid().WriteFile(path, false);
        return path;
    }();
    return file;
}

void BlockPainterLoad(benchmark::State& state) {
    const auto file = FilePath();
    for (auto _ : state) {
        BlockCellGrid grid;
        if (!grid.ReadFile(file, false)) state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(grid.cells.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(std::filesystem::file_size(file)));
}
BENCHMARK(BlockPainterLoad)->Unit(benchmark::kMillisecond);

void BlockPainterSave(benchmark::State& state) {
    const BlockCellGrid grid = OpenGrid();
    const auto file = std::filesystem::temp_directory_path() / "zt-block-painter-bench-save.bytes";
    for (auto _ : state)
        if (!grid.WriteFile(file, false)) state.SkipWithError("the file cannot be written");
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(grid.cells.size() + 4));
    std::filesystem::remove(file);
}
BENCHMARK(BlockPainterSave)->Unit(benchmark::kMillisecond);

// The baseline of both: the same file read into memory as it is.
void PlainFileRead(benchmark::State& state) {
    const auto file = FilePath();
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(PlainFileRead)->Unit(benchmark::kMillisecond);

void* FillOnSmallStack(void* result) {
    BlockCellGrid grid = OpenGrid();
    *static_cast<std::size_t*>(result) = grid.Fill(0, 0, 0, 1);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t painted = 0;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, &FillOnSmallStack, &painted) == 0) pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    std::printf("fill on a 64 KiB stack: %zu of %d cells painted\n", painted, kSide * kSide);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(FilePath());
    return 0;
}
