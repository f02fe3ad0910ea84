// Sheet look-ups over a 100,000-row container: a cached row by id, an
// uncached row decoded from the container, the decode of one item row, and
// indexing a container file against reading its bytes once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <unordered_map>

#include "config/BinarySheetConfigManager.h"
#include "config/ConfItemBase.h"
#include "config/SheetDatabase.h"
#include "platform/engine/StaticState.h"
#include "testing/ConfigContainerWriter.h"

namespace {

// The look-up benchmarks load one container, built in memory, through a memory stream, while the
// two file benchmarks work on a copy that ContainerFile writes to the temporary directory on first
// use. Benchmarks that use the manager or the database call ResetAll before and after, since both
// are reached through process-wide instances and rows from one run would otherwise carry over into
// the next. Setup stays outside the timed loops, and main deletes the file once all runs are over.
constexpr int Rows = 100000;
constexpr const char* Sheet = zt::BinarySheetConfigManager::DefaultSheet;

// Built on the first call and shared by reference afterwards, so the rows are encoded once however
// often a benchmark asks for them. The ids are multiples of 3, from 0 to 299997, so an id is not a
// row position.
const zt::testing::ContainerBytes& Container() {
    static const zt::testing::ContainerBytes bytes = [] {
        zt::testing::SheetContainerBuilder b(zt::BinarySheetConfigManager::FileName);
        b.IdSheet(Sheet);
        for (int id = 0; id < Rows; ++id)
            b.Row(id * 3, "PBIEntitySheet",
                  zt::testing::RowMessage().Int32(1, id * 3).Int32(2, 5).String(11, "row text of some length").bytes());
        return b.Build();
    }();
    return bytes;
}

// Repeats are possible, but the seed is fixed, so each benchmark that asks for the same count
// walks the same sequence. Every result is an id the container holds: a draw of 7 gives id 21.
std::vector<int> Ids(std::size_t count) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, Rows - 1);
    std::vector<int> ids(count);
    for (auto& id : ids) id = pick(rng) * 3;
    return ids;
}

void BM_CachedLookupById(benchmark::State& state) {
    engine::StaticState::ResetAll();
    auto* manager = zt::BinarySheetConfigManager::GetInstance();
    manager->InitFromStream(std::make_unique<zt::MemoryConfigStream>(Container().bytes));
    // Asks for each id once before timing, so that no look-up in the loop below pays for a first
    // decode.
    for (int id = 0; id < Rows; ++id) manager->GetEntitySheetById<zt::PBIEntitySheet>(id * 3);
    std::vector<int> ids = Ids(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask works because 4096 is a power of two: i = 4096 wraps to 0. Another count needs
        // another mask.
        benchmark::DoNotOptimize(manager->GetEntitySheetById<zt::PBIEntitySheet>(ids[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_CachedLookupById);

// Baseline: the same ids in a standard hash map of row pointers.
void BM_UnorderedMapLookupById(benchmark::State& state) {
    engine::StaticState::ResetAll();
    auto* manager = zt::BinarySheetConfigManager::GetInstance();
    manager->InitFromStream(std::make_unique<zt::MemoryConfigStream>(Container().bytes));
    std::unordered_map<int, const zt::PBIEntitySheet*> rows;
    // The map keeps bare pointers to rows that came from the manager, so it must not be read after
    // the ResetAll below.
    for (int id = 0; id < Rows; ++id) rows.emplace(id * 3, manager->GetEntitySheetById<zt::PBIEntitySheet>(id * 3));
    std::vector<int> ids = Ids(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        // There is no check against end() because each drawn id is among the keys inserted above.
        benchmark::DoNotOptimize(rows.find(ids[i++ & 4095])->second);
    }
    state.SetItemsProcessed(state.iterations());
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_UnorderedMapLookupById);

void BM_UncachedLookupById(benchmark::State& state) {
    engine::StaticState::ResetAll();
    auto* db = zt::SheetDatabase::get_Instance();
    db->AddToDatabaseFromStream(std::make_unique<zt::MemoryConfigStream>(Container().bytes));
    std::vector<int> ids = Ids(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db->GetSheetItems<zt::PBIEntitySheet>(Sheet, ids[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_UncachedLookupById);

// One item row as the item sheet stores it: the base fields, three nested
// records of texts, numbers and flags, and a list.
const std::string& ItemRow() {
    static const std::string row = [] {
        using zt::testing::RowMessage;
        RowMessage basics, client, function;
        for (std::uint32_t tag = 1; tag <= 20; ++tag) basics.Int32(tag, static_cast<std::int32_t>(tag * 13));
        basics.String(21, "1,2,3");
        for (std::uint32_t tag = 1; tag <= 19; ++tag) client.String(tag, "item_text_" + std::to_string(tag));
        client.Int32(20, 3).Int32(21, 9);
        function.String(1, "zone").Float(2, 1.5f).String(3, "#use_words");
        for (std::uint32_t tag = 4; tag <= 12; ++tag) function.Int32(tag, static_cast<std::int32_t>(tag));
        RowMessage row;
        row.Int32(1, 1001).Int32(2, 0).Message(11, basics).Message(12, client).Message(13, function);
        return row.bytes();
    }();
    return row;
}

// The decode of one item row into its record class.
void BM_DecodeItemRow(benchmark::State& state) {
    for (auto _ : state) {
        // A new record for each pass, as merging into a used one could add to what it already
        // holds. Its construction and destruction are therefore part of the measured time.
        zt::ConfItemBase item;
        item.MergeFromBytes(ItemRow());
        benchmark::DoNotOptimize(item.item_client());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ItemRow().size()));
}
BENCHMARK(BM_DecodeItemRow);


std::string ContainerFile() {
    static const std::string path = [] {
        auto p = std::filesystem::temp_directory_path() / ("zt_config_bench_" + std::to_string(::getpid()) + ".bytes");
        Container().WriteTo(p);
        return p.string();
    }();
    return path;
}

// Baseline: the container's bytes read once from the file.
void BM_ReadContainerBytes(benchmark::State& state) {
    std::string path = ContainerFile();
    std::vector<char> buffer(Container().bytes.size());
    for (auto _ : state) {
        // Opening and closing count in each pass, as they do in the index benchmark; the buffer is
        // allocated once, outside the loop.
        std::ifstream in(path, std::ios::binary);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_ReadContainerBytes)->Unit(benchmark::kMicrosecond);

void BM_IndexContainerFile(benchmark::State& state) {
    std::string path = ContainerFile();
    engine::StaticState::ResetAll();
    auto* db = zt::SheetDatabase::get_Instance();
    for (auto _ : state) {
        // Resetting first means the container is indexed afresh instead of being added on top of
        // the previous pass. The reset is inside the measured time.
        db->Reset();
        benchmark::DoNotOptimize(db->AddToDatabaseFromStream(zt::FileConfigStream::Open(path)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Container().bytes.size()));
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_IndexContainerFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both file benchmarks share this file, so it can go only after the last run. If a filter left
    // them out, the call writes the file and then removes it.
    std::filesystem::remove(ContainerFile());
    return 0;
}
