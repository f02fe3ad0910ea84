/*
 * Turns bundle files or byte strings into AssetBundle objects and decodes their assets on demand.
 * The loading routes, asynchronous ones included, end in Open, which checks header, length, CRC
 * and payload in that order before a bundle is built and put in the shared list of loaded bundles.
 * Name lookups, the scene finder and the duplicate check read that list. Assets stay as stored
 * data until Take decodes them, caches the object in its entry and records it in taken_, which
 * Unload goes through later. An unloaded bundle hands out no more assets.
 */
#include "platform/engine/bundle/AssetBundle.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/engine/AsyncRequests.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneAsset.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/bundle/AssetKinds.h"

namespace engine {

namespace {
constexpr char kMagic[4] = {'Z', 'T', 'A', 'B'};
constexpr const char* kMemoryLabel = "<memory>";

struct BundleState {
    // These are strong references, so a bundle stays alive while it is listed, even if its loader
    // drops the pointer.
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    int requestFrames = 1;
};

// The first call registers a reset hook, and call_once keeps later calls from adding another. The
// hook assigns a fresh state, which empties the list and puts requestFrames back to 1.
BundleState& State() {
    static BundleState state;
    static std::once_flag hook;
    std::call_once(hook, [] { StaticState::AddResetHook([] { state = BundleState(); }); });
    return state;
}

// Builds the value from the highest byte down: the bytes 10 01 (hex) with size 2 give 0x01, then
// 0x0110, which is 272. There is no bounds check here, so the caller makes sure that at + size
// lies within bytes.
std::uint32_t ReadLe(const std::string& bytes, size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

void WriteLe(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so each char goes in as an unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Empty when the payload may be made into a bundle, else the reason.
std::string CheckPayload(const pb::BundleFile& file) {
    auto tooLong = [](const std::string& name) { return name.size() > AssetBundle::kMaxNameLength; };
    if (tooLong(file.name())) return "the bundle name is longer than 1024 bytes";
    if (file.name().empty()) return "the bundle has no name";
    for (const auto& dependency : file.dependencies())
        if (tooLong(dependency)) return "a dependency name is longer than 1024 bytes";
    if (file.assets_size() > AssetBundle::kMaxAssets) return "more than 65536 assets";
    for (const auto& asset : file.assets()) {
        if (tooLong(asset.path()) || tooLong(asset.name()) || tooLong(asset.kind()))
            return "an asset name is longer than 1024 bytes";
        // Validate returns an empty string for a good asset. The first reason found ends the
        // check, so one bad asset refuses the whole bundle.
        if (auto reason = AssetKinds::Validate(asset); !reason.empty()) return "asset " + asset.path() + ": " + reason;
    }
    return {};
}

SceneManager::Builder FindBundleScene(std::string_view name) {
    for (const auto& bundle : State().loaded) {
        // FindSceneAsset looks at stored data only, so nothing is decoded in bundles that lack the
        // scene.
        if (!bundle->isStreamedSceneAssetBundle() || !bundle->FindSceneAsset(name)) continue;
        auto scene = std::dynamic_pointer_cast<SceneAsset>(bundle->LoadAsset(name, "Scene"));
        // The builder shares ownership of the scene asset, so the object outlives the bundle's own
        // references for as long as the builder is kept.
        if (scene) return [scene] { scene->Build(); };
    }
    return nullptr;
}

void Refuse(const std::string& label, const std::string& reason) {
    Debug::LogError("AssetBundle '" + label + "' could not be loaded: " + reason);
}

// The file's bytes, bounded before they are read.
bool ReadFile(const std::string& path, std::string& out, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    // With an error_code the call reports a missing file through error instead of throwing.
    const auto size = fs::file_size(path, error);
    if (error) {
        reason = "the file cannot be read";
        return false;
    }
    if (size > AssetBundle::kMaxFileSize) {
        reason = "the file is larger than 256 MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    // A file that has shrunk since its size was taken fails this read and is refused like an
    // unreadable one.
    if (!in || !in.read(out.data(), static_cast<std::streamsize>(size))) {
        reason = "the file cannot be read";
        return false;
    }
    return true;
}
}  // namespace

AssetBundle::AssetBundle(pb::BundleFile file, std::string path) : path_(std::move(path)) {
    SetName(file.name());
    streamedScenes_ = file.streamedscenes();
    dependencies_.assign(file.dependencies().begin(), file.dependencies().end());
    entries_.reserve(static_cast<size_t>(file.assets_size()));
    for (auto& asset : *file.mutable_assets()) {
        Entry entry;
        // Has to come before the move below, after which the asset's name can no longer be relied
        // on.
        entry.lowerName = Lower(asset.name());
        entry.data = std::move(asset);
        entries_.push_back(std::move(entry));
    }
}

// The header takes 16 bytes: magic at 0, version at 4, flags at 6, payload length at 8 and the
// payload's CRC at 12, with the numbers little-endian. Open reads the same offsets, so the two
// must change together.
std::string AssetBundle::Encode(const pb::BundleFile& file) {
    std::string payload = file.SerializeAsString();
    // kMagic has no terminating zero, so its length must be given.
    std::string out(kMagic, 4);
    WriteLe(out, kFormatVersion, 2);
    WriteLe(out, 0, 2);
    WriteLe(out, static_cast<std::uint32_t>(payload.size()), 4);
    WriteLe(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(payload.data()),
                                                   static_cast<uInt>(payload.size()))),
            4);
    out += payload;
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& bytes, const std::string& label) {
    // Must come first: the header reads below reach up to byte 15, and with fewer than 16 bytes
    // the unsigned subtractions of kHeaderSize would wrap around.
    if (bytes.size() < kHeaderSize) return Refuse(label, "the file is shorter than its header"), nullptr;
    if (bytes.compare(0, 4, kMagic, 4) != 0) return Refuse(label, "not a bundle (bad magic)"), nullptr;
    if (const auto version = ReadLe(bytes, 4, 2); version != kFormatVersion)
        return Refuse(label, "format version " + std::to_string(version) + " is not 1"), nullptr;
    if (ReadLe(bytes, 6, 2) != 0) return Refuse(label, "unknown flags"), nullptr;
    const std::uint64_t length = ReadLe(bytes, 8, 4);
    // Also keeps length small enough for the casts to uInt and int further down.
    if (length > kMaxFileSize - kHeaderSize) return Refuse(label, "the file is larger than 256 MiB"), nullptr;
    // A file of 20 bytes has 4 left after the header: a stated length of 5 makes it truncated, 3
    // makes it too long, and only 4 passes both tests.
    if (bytes.size() - kHeaderSize < length) return Refuse(label, "the file is truncated"), nullptr;
    if (bytes.size() - kHeaderSize > length) return Refuse(label, "the file is longer than its payload length"), nullptr;
    const auto* payload = reinterpret_cast<const Bytef*>(bytes.data() + kHeaderSize);
    if (crc32(0, payload, static_cast<uInt>(length)) != ReadLe(bytes, 12, 4))
        return Refuse(label, "the payload's CRC does not match"), nullptr;
    pb::BundleFile file;
    if (!file.ParseFromArray(payload, static_cast<int>(length))) return Refuse(label, "the payload is broken"), nullptr;
    if (auto reason = CheckPayload(file); !reason.empty()) return Refuse(label, reason), nullptr;
    // Names must stay unique in the list because FindLoaded returns the first match. The
    // comparison is exact, so two names that differ only in case can both be loaded.
    if (FindLoaded(file.name()))
        return Refuse(label, "another AssetBundle with the same name '" + file.name() + "' is already loaded"), nullptr;
    auto bundle = std::make_shared<AssetBundle>(std::move(file), label);
    if (bundle->isStreamedSceneAssetBundle()) SceneManager::SetBundleSceneFinder(&FindBundleScene);
    State().loaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string bytes, reason;
    if (!ReadFile(path, bytes, reason)) return Refuse(path, reason), nullptr;
    return Open(bytes, path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
    if (bytes.size() > kMaxFileSize) return Refuse(kMemoryLabel, "the data is larger than 256 MiB"), nullptr;
    return Open(bytes, kMemoryLabel);
}

// The file is opened when the scheduled callback runs, not here, so a bad path shows up later as a
// null assetBundle on the request.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    detail::AsyncRequests::Schedule(request, path, State().requestFrames,
                                    [request, path] { request->assetBundle = LoadFromFile(path); });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // Held through a pointer because a string captured by value would be const inside the lambda,
    // and the move there would then copy the bytes. The move gives the bytes away, so the callback
    // is good for one run.
    auto data = std::make_shared<std::string>(std::move(bytes));
    detail::AsyncRequests::Schedule(request, kMemoryLabel, State().requestFrames,
                                    [request, data] { request->assetBundle = LoadFromMemory(std::move(*data)); });
    return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return State().loaded; }

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& bundle : State().loaded)
        if (bundle->name() == name) return bundle;
    return nullptr;
}

void AssetBundle::SetRequestFrames(int frames) { State().requestFrames = std::max(1, frames); }

void AssetBundle::StallRequests(const std::string& path, bool stalled) { detail::AsyncRequests::Stall(path, stalled); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.data.path());
    return names;
}

// The first match in stored order wins. Only the search name and lowerName are lowered: a stored
// path is compared as it stands, and kind must match exactly. If two assets are named "Hero" and
// the second is a "Scene", "hero" finds the first and "hero" with kind "Scene" the second. The
// pointer stays valid because entries_ does not grow after construction.
AssetBundle::Entry* AssetBundle::FindEntry(std::string_view name, std::string_view kind) {
    const std::string lower = Lower(name);
    for (auto& entry : entries_)
        if ((entry.data.path() == lower || entry.lowerName == lower) && (kind.empty() || entry.data.kind() == kind))
            return &entry;
    return nullptr;
}

std::shared_ptr<Object> AssetBundle::Take(Entry& entry) {
    // A cached object whose handle has been cleared counts as destroyed, so the asset is decoded
    // anew.
    if (entry.object && entry.object->handle()->object) return entry.object;
    // References between assets may run in a circle; a bounded depth ends it.
    static thread_local int depth = 0;
    // The entry is cached only after decoding, so the cache cannot end a circle. The outermost
    // call sees depth 0, so 17 nested decodes pass and the next gives null. The counter is shared
    // by the bundles used on this thread, which also bounds circles that cross bundles.
    if (depth > 16) {
        Debug::LogWarning("AssetBundle " + name() + ": asset " + entry.data.path() + " references itself");
        return nullptr;
    }
    ++depth;
    AssetContext context(name());
    auto object = AssetKinds::Decode(entry.data, context);
    --depth;
    if (!object) return nullptr;
    if (object->name().empty()) object->SetName(entry.data.name());
    // An object with unresolved references is handed out but not cached, so the next request
    // decodes it again and gets another chance to resolve them.
    if (!context.unresolved()) entry.object = object;
    // Uncached objects are recorded too, so that Unload can reach every object decoded here.
    taken_.push_back(object);
    return object;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, std::string_view kind) {
    if (!loaded_) return nullptr;
    Entry* entry = FindEntry(name, kind);
    return entry ? Take(*entry) : nullptr;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets(std::string_view kind) {
    std::vector<std::shared_ptr<Object>> objects;
    if (!loaded_) return objects;
    objects.reserve(entries_.size());
    for (auto& entry : entries_)
        if (kind.empty() || entry.data.kind() == kind)
            if (auto object = Take(entry)) objects.push_back(std::move(object));
    return objects;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, std::string_view kind) {
    auto request = std::make_shared<AssetBundleRequest>();
    // The shared pointer keeps the bundle alive until the callback runs. If it is unloaded in the
    // meantime, LoadAsset returns null and so the request's asset is null.
    auto self = std::static_pointer_cast<AssetBundle>(FindLoaded(this->name()));
    detail::AsyncRequests::Schedule(request, path_, State().requestFrames,
                                    [request, self, n = std::string(name), k = std::string(kind)] {
                                        if (self) request->asset = self->LoadAsset(n, k);
                                    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(std::string_view kind) {
    auto request = std::make_shared<AssetBundleRequest>();
    auto self = FindLoaded(name());
    detail::AsyncRequests::Schedule(request, path_, State().requestFrames, [request, self, k = std::string(kind)] {
        if (!self) return;
        request->allAssets = self->LoadAllAssets(k);
        // This is the first asset that matched and decoded, which need not be the bundle's first
        // entry.
        if (!request->allAssets.empty()) request->asset = request->allAssets.front();
    });
    return request;
}

std::shared_ptr<Object> AssetBundle::mainAsset() {
    if (!loaded_ || entries_.empty()) return nullptr;
    return Take(entries_.front());
}

// Matches the asset's name only, not its path, and decodes nothing. The pointer leads into
// entries_, so it must not outlive the bundle.
const pb::Asset* AssetBundle::FindSceneAsset(std::string_view sceneName) const {
    const std::string lower = Lower(sceneName);
    for (const auto& entry : entries_)
        if (entry.data.kind() == "Scene" && entry.lowerName == lower) return &entry.data;
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    // Set first, so a second Unload returns at once and the load methods give nothing from here
    // on.
    loaded_ = false;
    auto& loaded = State().loaded;
    std::erase_if(loaded, [this](const auto& bundle) { return bundle.get() == this; });
    if (unloadAllLoadedObjects)
        for (auto& object : taken_) object->handle()->object = nullptr;  // references to them read as null
    // Drops the bundle's own references. Objects that callers still hold live on, and after
    // Unload(false) their handles still work.
    taken_.clear();
    for (auto& entry : entries_) entry.object.reset();
}

}  // namespace engine
