// Opening a 1 MiB bundle of 100 assets (half raw textures, half text) and
// taking every asset out: the whole road from bytes to objects, with the
// header and CRC checks and the unload after.

#include <benchmark/benchmark.h>

#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "testing/AssetBundleBuilder.h"

namespace {

std::string MakeBundle() {
    zt::testing::AssetBundleBuilder builder("bench/common");
    engine::Texture2D texture(64, 40);  // 10 KiB of pixels
    const std::string text(10240, 't');
    for (int i = 0; i < 50; ++i) {
        builder.AddTexture("assets/icons/icon" + std::to_string(i) + ".png", texture, false);
        builder.AddText("assets/config/table" + std::to_string(i) + ".bytes", text);
    }
    return builder.Bytes();
}

void OpenBundleAndLoadAllAssets(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const std::string bytes = MakeBundle();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
        auto assets = bundle->LoadAllAssets();
        benchmark::DoNotOptimize(assets.data());
        bundle->Unload(true);
    }
    state.counters["bundle_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(OpenBundleAndLoadAllAssets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
