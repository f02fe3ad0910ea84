// One write and one read of a 1 MiB data file through FileAccessManager in
// each stored form, beside the plain form (no cipher, no codec) in the same
// run. Bytes per second count the content once per write-and-read.
#include <benchmark/benchmark.h>

#include <string>

#include "core/DESCryptoHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "resources/update/FileAccessManager.h"
#include "testing/TempDataRoot.h"

namespace {

using Files = zt::FileAccessManager;

// Configuration-like rows: repetitive enough to compress as real data files do.
const Files::Bytes& Content() {
    static const Files::Bytes content = [] {
        std::string text;
        for (int i = 0; text.size() < (1u << 20); ++i)
            text += "<row id=\"" + std::to_string(i) + "\" name=\"item_" + std::to_string(i * 7919 % 10007) +
                    "\" level=\"" + std::to_string(i % 90) + "\" price=\"" + std::to_string(i * 31 % 5000) + "\"/>\n";
        text.resize(1u << 20);
        return Files::Bytes(text.begin(), text.end());
    }();
    return content;
}

void WriteRead(benchmark::State& state, int zipType, int encryptType) {
    zt::testing::TempDataRoot root;
    engine::Debug::SetConsoleEnabled(false);
    zt::DESCryptoHelper::SetKeyValue("b3nchKey");
    const std::string path = engine::Application::persistentDataPath() + "/bench/data.bytes";
    const Files::Bytes& content = Content();
    Files::Bytes back;
    for (auto _ : state) {
        if (Files::WriteFileContentAllPath(path, content, zipType, encryptType) != 0 ||
            Files::ReadFileByteAllPath(path, back, zipType, encryptType) != 0 || back.size() != content.size()) {
            state.SkipWithError("the round trip failed");
            break;
        }
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.size()));
}

void BM_PlainWriteRead(benchmark::State& state) { WriteRead(state, 3, 2); }
void BM_DesGZipWriteRead(benchmark::State& state) { WriteRead(state, 1, 0); }
void BM_BZip2WriteRead(benchmark::State& state) { WriteRead(state, 0, 2); }
void BM_ZipWriteRead(benchmark::State& state) { WriteRead(state, 2, 2); }
BENCHMARK(BM_PlainWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesGZipWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BZip2WriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipWriteRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
