#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;
};

class AssetBundleRequest : public AsyncOperation {
public:
    std::shared_ptr<Object> asset;
    std::vector<std::shared_ptr<Object>> allAssets;
};

// A loaded bundle container: its assets by path, taken out (and decoded) on
// request. Bundles are downloaded, so a file is checked whole before anything
// is made from it: a bad file gives a null bundle and one error.
class AssetBundle final : public Object {
public:
    static constexpr std::uint64_t kMaxFileSize = 256ull << 20;
    static constexpr int kMaxAssets = 65536;
    static constexpr size_t kMaxNameLength = 1024;
    static constexpr std::uint16_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 16;

    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::string bytes);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // The loaded bundle of that name, or null.
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

    // Asynchronous requests finish after this many frames (default 1).
    static void SetRequestFrames(int frames);
    // Test hook: requests for this path (or "<memory>") wait while stalled.
    static void StallRequests(const std::string& path, bool stalled);

    // The container: header and payload. Used by the builders.
    static std::string Encode(const pb::BundleFile& file);

    const std::string& bundleName() const { return name(); }
    bool isStreamedSceneAssetBundle() const { return streamedScenes_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }

    // Asset paths in stored order.
    std::vector<std::string> GetAllAssetNames() const;
    // A path, or an asset's name (either case); `kind` narrows the search.
    std::shared_ptr<Object> LoadAsset(std::string_view name, std::string_view kind = {});
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name));
    }
    // Every asset in stored order (those that fail to decode left out).
    std::vector<std::shared_ptr<Object>> LoadAllAssets(std::string_view kind = {});
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, std::string_view kind = {});
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(std::string_view kind = {});
    // The first asset: the builder writes the main asset first.
    std::shared_ptr<Object> mainAsset();
    // The stored data of a scene asset of that name, or null.
    const pb::Asset* FindSceneAsset(std::string_view sceneName) const;

    // Leaves the loaded bundles; `unloadAllLoadedObjects` also destroys the
    // objects taken from it (not the objects instantiated from them).
    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const { return loaded_; }

    AssetBundle(pb::BundleFile file, std::string path);

private:
    struct Entry {
        pb::Asset data;
        std::string lowerName;
        std::shared_ptr<Object> object;
    };
    std::shared_ptr<Object> Take(Entry& entry);
    Entry* FindEntry(std::string_view name, std::string_view kind);
    static std::shared_ptr<AssetBundle> Open(const std::string& bytes, const std::string& label);

    std::string path_;
    std::vector<std::string> dependencies_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<Object>> taken_;
    bool streamedScenes_ = false;
    bool loaded_ = true;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
