/*
 * Serves panel loads by name, one batch per Update. LoadPanel queues a request; Update then hands
 * over a registered object or instantiates the registered prefab, and passes the inactive result
 * to the callback. When there is neither, the callback still runs, with a null object.
 */
#include "resources/UIResourceManager.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace zt {

void UIResourceManager::RegisterPanelPrefab(const std::string& name, std::shared_ptr<engine::Prefab> prefab) {
    prefabs_[name] = std::move(prefab);
}

void UIResourceManager::RegisterPanelObject(const std::string& name, engine::GameObject* object) {
    objects_[name] = object;
}

void UIResourceManager::LoadPanel(const std::string& name, LoadedCallback callback, bool ignoreIfRequested) {
    if (name.empty()) return;
    // The repeated call is dropped together with its callback. Without the flag, the same name can
    // be queued twice.
    if (ignoreIfRequested && requested_.count(name)) return;
    requested_.insert(name);
    pending_.push_back({name, std::move(callback)});
}

// Counts the release; the prefab stays registered for a later load.
void UIResourceManager::DestroyPanel(const std::string& name) { ++destroys_[name]; }

void UIResourceManager::Update() {
    // What was asked before this pass; loads asked by the callbacks below wait for the next frame.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& load : due) {
        // Cleared before the callback, so that the callback can request the same panel again.
        requested_.erase(load.name);
        engine::GameObject* object = nullptr;
        auto prefab = prefabs_.find(load.name);
        auto built = objects_.find(load.name);
        // A registered object takes precedence over a prefab and is used up by one load.
        if (built != objects_.end()) {
            object = built->second.get();
            objects_.erase(built);
            if (object) {
                object->SetActive(false);
                ++loads_[load.name];
            }
        } else if (prefab == prefabs_.end() || !prefab->second) {
            engine::Debug::LogWarning("UIResourceManager: no panel prefab " + load.name);
        } else {
            // Built under an inactive holder, so no script of the panel wakes before its owner places it.
            if (!staging_) {
                staging_ = engine::GameObject::Create("PanelStaging");
                staging_->SetActive(false);
                staging_->transform()->SetParent(transform(), false);
            }
            object = engine::Instantiate(*prefab->second, staging_->transform());
            // Must come before the panel leaves the inactive holder, or it would become active on
            // being detached.
            object->SetActive(false);
            object->transform()->SetParent(nullptr, false);
            object->SetName(load.name);
            ++loads_[load.name];
        }
        if (!load.callback) continue;
        try {
            load.callback(load.name, object);
        } catch (const std::exception& e) {
            // Logged here so that one failing callback does not stop the remaining loads of the
            // batch.
            engine::Debug::LogException(e);
        }
    }
}

}  // namespace zt
