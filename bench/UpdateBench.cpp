// The start-up update's two hot spots: FileList::GetDiff of 20,000 local
// against 20,000 server entries (first match by a name map) beside the
// linear look-up it replaces, and FileToCRC32 over a 50 MiB package.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "resources/update/FileList.h"
#include "resources/update/FileToCRC32.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Entries = 20000;

// Every server entry changed (a new crc), so no file is looked at: the
// comparison itself is measured. Local names are in another order.
struct Lists {
    zt::FileList local, server;
    Lists() {
        for (int i = 0; i < Entries; ++i) {
            const std::string name = "bundles/folder" + std::to_string(i % 97) + "/file" + std::to_string(i) + ".bundle";
            server.AddBundleInfo(name, static_cast<uint32_t>(i) + 1, 1000);
            local.bundleList.push_back(std::make_shared<zt::BundleInfo>());
            local.bundleList.back()->name = "bundles/folder" + std::to_string((Entries - 1 - i) % 97) + "/file" +
                                            std::to_string(Entries - 1 - i) + ".bundle";
        }
    }
};

const Lists& Shared() {
    static const Lists lists;
    return lists;
}

void BM_GetDiff(benchmark::State& state) {
    const Lists& lists = Shared();
    zt::BundleInfoList download, removed;
    for (auto _ : state) {
        zt::FileList::GetDiff(&download, &removed, &lists.local, &lists.server);
        benchmark::DoNotOptimize(download.data());
    }
    state.counters["download"] = static_cast<double>(download.size());
}
BENCHMARK(BM_GetDiff)->Unit(benchmark::kMillisecond);

// The same result by a linear scan of the local list per server entry (and
// of the server list per local entry), as the plain look-up does.
void BM_GetDiffLinear(benchmark::State& state) {
    const Lists& lists = Shared();
    zt::BundleInfoList download, removed;
    for (auto _ : state) {
        download.clear();
        removed.clear();
        for (const auto& entry : lists.server.bundleList) {
            const zt::BundleInfo* local = lists.local.GetBundleInfo(entry->name);
            if (!local || local->crc != entry->crc) download.push_back(entry);
        }
        for (const auto& entry : lists.local.bundleList)
            if (!lists.server.GetBundleInfo(entry->name)) removed.push_back(entry);
        benchmark::DoNotOptimize(download.data());
    }
}
BENCHMARK(BM_GetDiffLinear)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FileToCRC32(benchmark::State& state) {
    zt::testing::TempDataRoot root;
    const std::string path = (root.path() / "package").string();
    {
        std::ofstream out(path, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        for (int i = 0; i < 50; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()) - (i == 49));
    }
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) benchmark::DoNotOptimize(zt::FileToCRC32::GetFileCRC32Int(path));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_FileToCRC32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
