/*
 * Loads panels, icons and loose textures by name and passes them to callbacks, with one stored
 * task per name that repeated requests share. A panel comes either from a bundle, through the task
 * LoadPanel starts, or from a registered object or prefab, which LoadPanel queues and Update
 * delivers. Icons and textures run as coroutines that wait for the shared task. An icon's record
 * goes with its last waiter, a texture's when TextureRecycle uses up the cache's count, and a
 * panel's in DestroyPanel.
 */
#include "resources/runtime/UIResourceManager.h"

#include <cctype>
#include <exception>

#include "core/AsciiText.h"
#include "platform/engine/Debug.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/update/WWWPortraitLoader.h"

namespace zt {

namespace {

// The scheme of a well-formed absolute address, lower-cased; empty otherwise.
std::string AbsoluteScheme(const std::string& path) {
    // The scheme needs at least one character before the colon and something after it. "HTTP:x"
    // gives "http", while ":x" and "http:" give nothing.
    const size_t colon = path.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= path.size()) return {};
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return {};
    for (size_t i = 1; i < colon; ++i) {
        const char c = path[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    // A space, backslash or control character anywhere in the path rules it out as an address, so
    // LoadIcon then treats it as a name in the icon folder.
    for (char c : path)
        if (c == ' ' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return {};
    return AsciiLower(path.substr(0, colon));
}

}  // namespace

engine::Transform* UIResourceManager::Staging() {
    // Instances are made under an inactive holder, so no script of the panel
    // wakes before its owner places and shows it.
    if (!staging_) {
        staging_ = engine::GameObject::Create("PanelStaging");
        staging_->SetActive(false);
        staging_->transform()->SetParent(transform(), false);
    }
    return staging_->transform();
}

engine::GameObject* UIResourceManager::MakePanel(const std::string& name, BaseResource* resource) {
    engine::GameObject* object = resource ? resource->Instantiate<engine::GameObject>(Staging()) : nullptr;
    if (!object) return nullptr;
    // Made inactive while still under the holder. If it were unparented first, an active instance
    // would wake its scripts on leaving the inactive parent.
    object->SetActive(false);
    object->transform()->SetParent(nullptr, false);
    object->SetName(name);
    // Only instances really made are counted; the null returns above leave loadCount unchanged.
    ++loads_[name];
    return object;
}

void UIResourceManager::Deliver(const std::string& name, const LoadedCallback& callback, engine::GameObject* object) {
    if (name.empty() || !callback) return;
    // An exception from the callback stops here, so Update can go on to the remaining queued
    // panels.
    try {
        callback(name, object);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UIResourceManager: the panel callback of ") + name + " failed: " + e.what());
    }
}

void UIResourceManager::LoadPanel(const std::string& name, LoadedCallback callback, bool ignoreIfRequested) {
    if (name.empty()) return;
    // An existing bundle record is looked at first, so it takes precedence over an object or
    // prefab registered under the same name.
    if (auto it = panelTasks.find(name); it != panelTasks.end()) {
        if (ignoreIfRequested) return;
        if (it->second->IsDone()) Deliver(name, callback, MakePanel(name, it->second->GetMainResource()));
        return;
    }
    if (objects_.count(name) || prefabs_.count(name)) {
        // Only callers that set the flag are dropped. Without it the same name can be queued
        // twice, and Update then calls back once for each entry.
        if (ignoreIfRequested && requested_.count(name)) return;
        requested_.insert(name);
        pending_.push_back({name, std::move(callback)});
        return;
    }
    ResourceExplorer* explorer = ResourceExplorer::GetInstance();
    const std::string path = explorer->GetPath(name, 1);
    if (path.empty()) return;
    // Name and callback are captured by value, since the load may finish after this call's
    // arguments are gone.
    ResourceLoadedNotify notify([this, name, callback](BaseResource* resource) {
        engine::GameObject* panel = MakePanel(name, resource);
        if (panel) engine::Debug::Log("UIResourceManager: panel " + name + " loaded from " + resource->ResourceKey());
        Deliver(name, callback, panel);
    });
    panelTasks[name] = explorer->ApplyResource(path, name, notify, LoadPriority::UIPanel, 0, false,
                                               runtime::MakeBoxArray(gameObject()->name()));
}

void UIResourceManager::DestroyPanel(const std::string& name) {
    // Counts the calls, including those for a panel that has no record.
    ++destroys_[name];
    auto it = panelTasks.find(name);
    if (it == panelTasks.end()) return;
    // The task leaves the map before it is disposed, so code reached from Dispose no longer finds
    // a record for this panel.
    LoadingTaskPtr task = std::move(it->second);
    panelTasks.erase(it);
    if (task) task->Dispose(true, true);
}

bool UIResourceManager::IsLoading(const std::string& name) const {
    // A queued panel counts as loading until Update takes it from the queue.
    if (requested_.count(name)) return true;
    auto it = panelTasks.find(name);
    return it != panelTasks.end() && !it->second->IsDone();
}

void UIResourceManager::RegisterPanelPrefab(const std::string& name, std::shared_ptr<engine::Prefab> prefab) {
    prefabs_[name] = std::move(prefab);
}

void UIResourceManager::RegisterPanelObject(const std::string& name, engine::GameObject* object) {
    objects_[name] = object;
}

void UIResourceManager::Update() {
    // What was asked before this pass; loads asked by the callbacks below wait for the next frame.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& load : due) {
        // Released before the callback runs, so a callback may ask for the same panel again with
        // ignoreIfRequested and be queued for the next pass.
        requested_.erase(load.name);
        engine::GameObject* object = nullptr;
        auto built = objects_.find(load.name);
        auto prefab = prefabs_.find(load.name);
        if (built != objects_.end()) {
            object = built->second.get();
            // A built object is handed over once and takes precedence over a prefab. The prefab
            // stays registered and can be instantiated for later requests.
            objects_.erase(built);
            if (object) {
                object->SetActive(false);
                ++loads_[load.name];
            }
        } else if (prefab != prefabs_.end() && prefab->second) {
            object = engine::Instantiate(*prefab->second, Staging());
            object->SetActive(false);
            object->transform()->SetParent(nullptr, false);
            object->SetName(load.name);
            ++loads_[load.name];
        }
        // Also reached with a null object, which tells the caller that no panel could be made.
        Deliver(load.name, load.callback, object);
    }
}

void UIResourceManager::LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate&,
                                 const CustomLoaderCallbackDelegate& finalCallback) {
    if (path.empty()) return;
    const std::string scheme = AbsoluteScheme(path);
    if (scheme.empty()) {
        // A plain name is looked up in the icon folder: "face" becomes the key "icons/face", which
        // is also the key of its record in iconTasks.
        StartCoroutine(LoadIconAsync(TextureKey(IconFolder, path), finalCallback));
        return;
    }
    // Addresses go to the downloader; a local file is no icon address (the
    // portrait cache reads its own files itself).
    if (scheme != "http" && scheme != "https") return;
    WWWPortraitLoader::LoadOnLinePhoto<std::string>(
        path,
        [finalCallback](const engine::Texture2DPtr& texture, const std::string&) {
            if (finalCallback) finalCallback(texture);
        },
        gameObject()->name());
}

// Key and callback are taken by value because the coroutine lives on after the call that started
// it.
engine::IEnumerator UIResourceManager::LoadIconAsync(std::string key, CustomLoaderCallbackDelegate finalCallback) {
    if (key.empty()) co_return;
    auto it = iconTasks.find(key);
    if (it == iconTasks.end()) {
        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        const std::string path = explorer->GetPath(key, 2);
        if (!path.empty()) {
            LoadingTaskPtr task = explorer->ApplyResource(path, key, {}, LoadPriority::Icon);
            if (task) it = iconTasks.emplace(key, std::move(task)).first;
        }
    }
    if (it == iconTasks.end()) co_return;
    // Counted before the first wait, so a request that finishes earlier sees this one. With two
    // requests the count is 2; the first to finish leaves 1 and keeps the record, the second
    // reaches 0 and disposes it.
    ++iconWaiters_[key];
    // An own pointer keeps the task alive even if its record leaves the map during the wait.
    LoadingTaskPtr task = it->second;
    while (!task->IsDone()) co_yield nullptr;
    // The record goes once every waiting request has had its copy, not on a
    // timer a slow frame could beat.
    auto record = iconTasks.find(key);
    // The map may have changed while the coroutine was suspended, so the record is looked up
    // afresh and must still hold the task that was waited for.
    const bool current = record != iconTasks.end() && record->second == task;
    BaseResource* main = task->GetMainResource();
    if (current && task->LoadSuccess() && task->ResourceCount() > 0 && main) {
        main->LoadAllAssets();
        std::shared_ptr<engine::Texture2D> texture = main->Instantiate<engine::Texture2D>();
        // A failed load draws nothing: no callback.
        if (texture && finalCallback) {
            try {
                finalCallback(texture);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("UIResourceManager: the icon callback failed: ") + e.what());
            }
        }
    }
    if (--iconWaiters_[key] <= 0) {
        iconWaiters_.erase(key);
        // Looked up once more because the callback may have asked for other icons, and an
        // insertion can invalidate the earlier iterator.
        record = iconTasks.find(key);
        if (record != iconTasks.end() && record->second == task) {
            iconTasks.erase(record);
            task->Dispose(true, true);
        }
    }
}

void UIResourceManager::LoadTexture(const std::string& name, const std::string& folder, TextureCallback callback) {
    if (name.empty()) return;
    const std::string key = TextureKey(folder, name);
    // Asking with addReference counts this request even before the texture exists and creates the
    // entry that SetTexture later fills. Each LoadTexture with a name therefore needs one matching
    // TextureRecycle.
    if (textureCache_.GetTextureByKey(key, true)) {
        DeliverTexture(key, callback);
        return;
    }
    StartCoroutine(LoadTextureAsync(key, std::move(callback)));
}

engine::IEnumerator UIResourceManager::LoadTextureAsync(std::string key, TextureCallback callback) {
    auto it = textureTasks.find(key);
    if (it == textureTasks.end()) {
        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        const std::string path = explorer->GetPath(key, 2);
        if (!path.empty()) {
            // The texture goes through the cache and not straight to a callback, so all coroutines
            // waiting on this task read the same one.
            ResourceLoadedNotify notify([this, key](BaseResource* resource) {
                resource->LoadAllAssets();
                textureCache_.SetTexture(key, resource->Instantiate<engine::Texture2D>());
            });
            LoadingTaskPtr task = explorer->ApplyResource(path, key, notify, LoadPriority::UITexture);
            if (task) it = textureTasks.emplace(key, std::move(task)).first;
        }
    }
    if (it == textureTasks.end()) co_return;
    LoadingTaskPtr task = it->second;
    while (!task->IsDone()) co_yield nullptr;
    // Delivers what the cache holds by now, which is null when no texture was stored.
    DeliverTexture(key, callback);
}

void UIResourceManager::DeliverTexture(const std::string& key, const TextureCallback& callback) {
    if (!callback) return;
    try {
        // Read without adding a reference, since LoadTexture has already counted the request.
        callback(textureCache_.GetTextureByKey(key, false));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UIResourceManager: the texture callback failed: ") + e.what());
    }
}

void UIResourceManager::TextureRecycle(const std::string& name, const std::string& folder) {
    if (name.empty()) return;
    const std::string key = TextureKey(folder, name);
    // False while other requests still hold the texture; the loading record must then stay. After
    // two loads of one key, only the second recycle gets past this line.
    if (!textureCache_.TextureRecycle(key)) return;
    auto it = textureTasks.find(key);
    if (it == textureTasks.end()) return;
    LoadingTaskPtr task = std::move(it->second);
    textureTasks.erase(it);
    if (task) task->Dispose(true, true);
}

}  // namespace zt
