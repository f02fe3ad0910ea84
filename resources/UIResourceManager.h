#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Prefab.h"

namespace zt {

// Panel prefabs by panel name (least form: prefabs are registered, not read
// from bundles). A load arrives on the next frame as an inactive instance
// named after the panel.
class UIResourceManager : public MonoBehaviourSingle<UIResourceManager> {
public:
    using LoadedCallback = std::function<void(const std::string& name, engine::GameObject* object)>;

    void RegisterPanelPrefab(const std::string& name, std::shared_ptr<engine::Prefab> prefab);
    // A panel built by code: the next load of the name hands this object over.
    void RegisterPanelObject(const std::string& name, engine::GameObject* object);
    bool HasPanelPrefab(const std::string& name) const { return prefabs_.count(name) != 0; }

    // With `ignoreIfRequested`, a name whose load is pending is not asked again.
    void LoadPanel(const std::string& name, LoadedCallback callback, bool ignoreIfRequested);
    // Releases what was loaded for the panel; a later load builds it anew.
    void DestroyPanel(const std::string& name);

    void Update() override;

    // For tests and diagnostics: loads built and releases made, per name.
    int loadCount(const std::string& name) const { return Count(loads_, name); }
    int destroyCount(const std::string& name) const { return Count(destroys_, name); }
    bool IsLoading(const std::string& name) const { return requested_.count(name) != 0; }

private:
    static int Count(const std::map<std::string, int>& counts, const std::string& name) {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    struct Pending {
        std::string name;
        LoadedCallback callback;
    };
    std::map<std::string, std::shared_ptr<engine::Prefab>> prefabs_;
    std::vector<Pending> pending_;
    std::set<std::string> requested_;
    std::map<std::string, int> loads_, destroys_;
    engine::Ref<engine::GameObject> staging_;
    std::map<std::string, engine::Ref<engine::GameObject>> objects_;
};

}  // namespace zt
