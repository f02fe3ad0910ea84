#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Texture.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/LoadingTask.h"
#include "resources/runtime/UITextureCache.h"

namespace zt {

// The icon atlases' loader answer: one texture.
using CustomLoaderCallbackDelegate = runtime::Delegate<void(std::shared_ptr<engine::Texture2D>)>;

// Panel prefabs, icons and loose textures by name, through the loading
// facade: one loading record per name, shared by repeated requests.
class UIResourceManager : public MonoBehaviourSingle<UIResourceManager> {
public:
    using LoadedCallback = std::function<void(const std::string& name, engine::GameObject* object)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D> texture)>;

    static constexpr const char* IconFolder = "icons";
    // "{folder}/{name}": the key of a cache entry, a loading record and a request.
    static std::string TextureKey(const std::string& folder, const std::string& name) { return folder + "/" + name; }

    // The panel's prefab from its bundle; the callback gets an inactive
    // instance named after the panel (null when none could be made), inside
    // the call when the prefab is already loaded and `ignoreIfRequested` is
    // clear, else on a later frame.
    void LoadPanel(const std::string& name, LoadedCallback callback, bool ignoreIfRequested);
    // Gives the panel's loading record back; instances stay with their owners.
    void DestroyPanel(const std::string& name);

    void LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate& firstCallback,
                  const CustomLoaderCallbackDelegate& finalCallback);
    void LoadDefaultIcon() {}
    void LoadTexture(const std::string& name, const std::string& folder, TextureCallback callback);
    void TextureRecycle(const std::string& name, const std::string& folder);
    UITextureCache& textureCache() { return textureCache_; }

    // A panel built by code, or a prefab not kept in a bundle: the next load
    // of the name hands it over on the next frame instead of reading a bundle.
    void RegisterPanelPrefab(const std::string& name, std::shared_ptr<engine::Prefab> prefab);
    void RegisterPanelObject(const std::string& name, engine::GameObject* object);
    bool HasPanelPrefab(const std::string& name) const { return prefabs_.count(name) != 0; }

    void Update() override;

    // For tests and diagnostics.
    int loadCount(const std::string& name) const { return Count(loads_, name); }
    int destroyCount(const std::string& name) const { return Count(destroys_, name); }
    bool IsLoading(const std::string& name) const;
    bool HasIconRecord(const std::string& key) const { return iconTasks.count(key) != 0; }
    bool HasTextureRecord(const std::string& key) const { return textureTasks.count(key) != 0; }

private:
    static int Count(const std::map<std::string, int>& counts, const std::string& name) {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    void Deliver(const std::string& name, const LoadedCallback& callback, engine::GameObject* object);
    engine::GameObject* MakePanel(const std::string& name, BaseResource* resource);
    engine::Transform* Staging();
    engine::IEnumerator LoadIconAsync(std::string key, CustomLoaderCallbackDelegate finalCallback);
    engine::IEnumerator LoadTextureAsync(std::string key, TextureCallback callback);
    void DeliverTexture(const std::string& key, const TextureCallback& callback);

    UITextureCache textureCache_;
    std::unordered_map<std::string, LoadingTaskPtr> panelTasks;
    std::unordered_map<std::string, LoadingTaskPtr> iconTasks;
    std::unordered_map<std::string, LoadingTaskPtr> textureTasks;
    // Coroutines waiting on each icon record: the last to deliver gives it back.
    std::unordered_map<std::string, int> iconWaiters_;

    struct Pending {
        std::string name;
        LoadedCallback callback;
    };
    std::map<std::string, std::shared_ptr<engine::Prefab>> prefabs_;
    std::map<std::string, engine::Ref<engine::GameObject>> objects_;
    std::vector<Pending> pending_;
    std::set<std::string> requested_;
    std::map<std::string, int> loads_, destroys_;
    engine::Ref<engine::GameObject> staging_;
};

}  // namespace zt
