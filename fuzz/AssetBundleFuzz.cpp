// A downloaded asset bundle: checked whole, then every asset taken out and
// the bundle unloaded with what was taken. The first byte chooses whether
// the rest is the whole file or a payload given a valid header, so the
// fuzzer reaches the payload past the checksum.
#include <string>

#include <zlib.h>

#include "fuzz/FuzzInput.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

std::string WithHeader(const std::string& payload) {
    std::string file = "ZTAB";
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    put(engine::AssetBundle::kFormatVersion, 2);
    put(0, 2);
    put(static_cast<std::uint32_t>(payload.size()), 4);
    put(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size()))), 4);
    return file + payload;
}

}  // namespace

ZT_FUZZ_TARGET(AssetBundleFuzz) {
    constexpr std::size_t MaxLookups = 64;
    // The engine's objects need the manual clock and an empty world to start from.
    static const bool ready = (zt::testing::ResetProcessState(), true);
    (void)ready;
    zt::fuzz::FuzzInput in(input);
    const bool wrap = in.Bool();
    std::string bytes = in.RestText();
    if (wrap) bytes = WithHeader(bytes);

    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes));
    if (!bundle) return;
    ZT_FUZZ_CHECK(engine::AssetBundle::FindLoaded(bundle->bundleName()) == bundle);
    const auto names = bundle->GetAllAssetNames();
    for (std::size_t i = 0; i < names.size() && i < MaxLookups; ++i) (void)bundle->LoadAsset(names[i]);
    (void)bundle->LoadAllAssets();
    (void)bundle->mainAsset();
    bundle->Unload(true);
    ZT_FUZZ_CHECK(engine::AssetBundle::FindLoaded(bundle->bundleName()) == nullptr);
    zt::testing::FrameStepper().Step();
}
