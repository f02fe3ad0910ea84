#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonCounter.h"
#include "core/MonoBehaviourSingle.h"
#include "core/services/GameHost.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstantiateNamed.h"
#include "platform/engine/LayerMask.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/LoadingTask.h"
#include "resources/loading/ResourceExplorer.h"

namespace zt {

// A part load is done (also when it failed); receives the part's name.
using ActorComplete = runtime::Delegate<void(const std::string&)>;

// What a part cache keeps of a loaded part: a game object (an inactive child
// of the cache) or a shared asset.
struct ActorTemplete {
    engine::Ref<engine::GameObject> object;
    std::shared_ptr<engine::Object> asset;
    engine::Object* get() const { return object ? static_cast<engine::Object*>(object.get()) : asset.get(); }
};

// Parts made on request in place of loading them, for tests and tools that
// run without asset bundles: a part the maker gives (by part kind and name;
// a game object or an asset) becomes the name's template at once. None is
// installed in the game.
using ActorPartMaker = std::function<ActorTemplete(int kind, const std::string& name)>;
void SetActorPartMaker(ActorPartMaker maker);
const ActorPartMaker& GetActorPartMaker();

// The shared cache of one kind of avatar part, one component per kind on a
// persistent object. Each name is requested once and kept as a template;
// owners are counted per name, a few released copies are kept for reuse,
// and a name no owner holds is freed only by ClearAllUseless, so a part that
// comes back before the clean-up costs no reload.
template <class T>
class ActorRes : public MonoBehaviourSingle<T> {
public:
    using Owner = const void*;
    static constexpr const char* CacheLayerName = "ActorCache";
    static constexpr int DefaultCacheMaxCount = 2;

    void Awake() override {
        set_cacheMaxCount(DefaultCacheMaxCount);
        MonoBehaviourSingle<T>::Awake();
    }
    int get_cacheMaxCount() const { return cacheMaxCount; }
    void set_cacheMaxCount(int value) {
        cacheMaxCount = value;
        cache.SetMaxCount(value);
    }
    engine::Transform* get_tran() { return this->tran(); }
    // 5 stands for no kind; each cache answers its own.
    virtual int GetResType() const { return 5; }

    // Counts the owner and starts the load on the main game object; answers
    // at once (and returns no coroutine) for an empty name, a part already
    // held or without a main game object.
    virtual engine::Coroutine LoadRes(const std::string& name, Owner owner, int instanceType,
                                      const ActorComplete& callback) {
        if (!name.empty()) {
            uselessNames.erase(std::remove(uselessNames.begin(), uselessNames.end(), name), uselessNames.end());
            users.AddValue(name, owner, false, false);
            if (!templates.count(name))
                if (const ActorPartMaker& maker = GetActorPartMaker()) {
                    ActorTemplete made = maker(GetResType(), name);
                    if (made.object)
                        AddTemplete(name, made.object.get());
                    else if (made.asset)
                        AddTemplete(name, std::move(made.asset));
                }
            if (!templates.count(name))
                if (engine::MonoBehaviour* game = services::GameHost().host())
                    return game->StartCoroutine(LoadResAsync(name, instanceType, callback));
        }
        ActionLoadCompleteDel(name, callback);
        return {};
    }

    void ActionLoadCompleteDel(const std::string& name, const ActorComplete& callback) {
        if (!callback) return;
        try {
            callback(name);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(engine::TypeName<T>()) + ": the receiver of " + name + " failed: " + e.what());
        }
    }

    LoadingTask* GetBatchFromObj(const std::string& name, int instanceType) {
        if (name.empty()) return nullptr;
        const std::string path = GetActorResPaths(name, instanceType);
        if (path.empty()) return nullptr;
        if (auto it = loadingTasks.find(name); it != loadingTasks.end()) return it->second.get();
        engine::Ref<T> self(static_cast<T*>(this));
        ResourceLoadedNotify notify([self](BaseResource* resource) {
            if (T* store = self.get()) store->OnActorResComplete(resource);
        });
        constexpr int ActorPartPriority = 6;
        LoadingTaskPtr task =
            ResourceExplorer::GetInstance()->ApplyResource(path, name, notify, ActorPartPriority, 0, false, {});
        if (!task) return nullptr;
        loadingTasks[name] = task;
        return task.get();
    }

    // Characters and generic actors (non-zero) read materials and meshes from
    // other folders than items (0).
    int GetBundleType(int instanceType) const {
        const bool item = instanceType == 0;
        switch (GetResType()) {
            case 0: return 7;
            case 1: return item ? 12 : 8;
            case 2: return item ? 13 : 9;
            case 3: return 10;
            case 4: return 11;
            default: return -1;
        }
    }
    std::string GetActorResPaths(const std::string& name, int instanceType) const {
        return ResourceExplorer::GetInstance()->GetPath(name, GetBundleType(instanceType));
    }

    // A loaded part becomes a template under its resource name; the base keeps
    // the prefab's copy, named by the template format.
    virtual void OnActorResComplete(BaseResource* resource) {
        if (!resource) return;
        resource->LoadAllAssets();
        engine::GameObject* object = resource->Instantiate<engine::GameObject>();
        if (object) object->SetName(TempleteName(resource->ResourceName()));
        AddTemplete(resource->ResourceName(), object);
    }
    void AddTemplete(const std::string& name, engine::GameObject* object) {
        if (name.empty() || !object) {
            DestoryLoadingTask(name);
            return;
        }
        if (templates.count(name)) {
            engine::Object::Destroy(object);
            return;
        }
        Park(object);
        templates[name].object = object;
    }
    void AddTemplete(const std::string& name, std::shared_ptr<engine::Object> asset) {
        if (name.empty() || !asset) {
            DestoryLoadingTask(name);
            return;
        }
        if (templates.count(name)) return;
        templates[name].asset = std::move(asset);
    }
    static std::string TempleteName(const std::string& resourceName) { return resourceName + "(templete)"; }

    // The most recently cached copy, else the template itself or (instantiate)
    // a new copy of it.
    engine::Object* GetActorElement(const std::string& name, Owner, bool instantiate) {
        if (name.empty()) return nullptr;
        while (engine::GameObject* idle = cache.PopupValue(name).get())
            if (!idle->IsDestroying()) return idle;
        auto it = templates.find(name);
        if (it == templates.end() || !it->second.get()) return nullptr;
        if (!instantiate || !it->second.object) return it->second.get();
        // Named as a copy taken back by AddCach is, so a model reads the same
        // whether it came fresh or from the cache.
        return engine::InstantiateNamed(it->second.object.get(), name);
    }
    // Takes a copy back for reuse; past cacheMaxCount copies of a name it is destroyed.
    bool AddCach(const std::string& name, engine::GameObject* instance) {
        if (!instance) return false;
        if (name.empty()) {
            engine::Debug::LogError(instance->name() + " is given back to the part cache without a name");
            engine::Object::Destroy(instance);
            return false;
        }
        instance->SetName(name);
        Park(instance);
        SetLayer(instance, engine::LayerMask::NameToLayer(CacheLayerName));
        cache.AddValue(name, instance, true, true);
        return true;
    }

    bool RemoveElement(const std::string& name, Owner owner) {
        if (!owner) return false;
        if (name.empty()) {
            engine::Debug::LogError(std::string(engine::TypeName<T>()) + ": an owner gives back a part without a name");
            return false;
        }
        if (users.RemoveValue(name, owner) > 0) return true;
        if (!IsUseless(name)) uselessNames.push_back(name);
        return true;
    }
    void ClearAllUseless() {
        const std::vector<std::string> names = uselessNames;
        for (std::size_t i = names.size(); i-- > 0;) ClearUseless(names[i]);
        uselessNames.clear();
    }
    void ClearUseless(const std::string& name) {
        if (!IsUseless(name)) return;
        DestoryCache(name);
        DestoryTemplete(name);
        DestoryLoadingTask(name);
        uselessNames.erase(std::remove(uselessNames.begin(), uselessNames.end(), name), uselessNames.end());
    }
    void DestoryCache(const std::string& name) {
        auto* list = cache.GetList(name, false);
        if (!list) return;
        auto idle = std::move(*list);
        cache.RemoveType(name);
        for (auto& object : idle)
            if (object) engine::Object::Destroy(object.get());
    }
    void DestoryTemplete(const std::string& name) {
        auto it = templates.find(name);
        if (it == templates.end()) return;
        engine::GameObject* object = it->second.object.get();
        templates.erase(it);
        if (object) engine::Object::Destroy(object);
    }
    void DestoryLoadingTask(const std::string& name) {
        auto it = loadingTasks.find(name);
        if (it == loadingTasks.end()) return;
        LoadingTaskPtr task = std::move(it->second);
        loadingTasks.erase(it);
        if (task) task->Dispose(true, true);
    }

    std::vector<std::string> GetTempResTypes() const {
        std::vector<std::string> names;
        for (const auto& [name, templete] : templates) names.push_back(name);
        return names;
    }
    std::vector<std::string> GetResTypes() const { return users.GetAllTypes(); }
    const std::vector<Owner>* GetTypeValue(const std::string& name) { return users.GetList(name, false); }
    engine::Object* GetActorObj() const { return nullptr; }

    bool IsUseless(const std::string& name) const {
        return std::find(uselessNames.begin(), uselessNames.end(), name) != uselessNames.end();
    }
    int CachedCount(const std::string& name) const { return cache.GetTypeCount(name); }
    bool HasLoadingTask(const std::string& name) const { return loadingTasks.count(name) != 0; }

protected:
    engine::IEnumerator LoadResAsync(std::string name, int instanceType, ActorComplete callback) {
        LoadingTask* task = GetBatchFromObj(name, instanceType);
        if (task) {
            // A clean-up may free the request while we wait: look it up each frame.
            while (true) {
                auto it = loadingTasks.find(name);
                if (it == loadingTasks.end() || !it->second || it->second->IsDone()) break;
                co_yield nullptr;
            }
        }
        ActionLoadCompleteDel(name, callback);
    }

private:
    void Park(engine::GameObject* object) {
        object->transform()->SetParent(get_tran(), false);
        object->transform()->SetLocalPosition(engine::Vector3::zero());
        object->transform()->SetLocalScale(engine::Vector3::one());
        object->transform()->SetLocalRotation(engine::Quaternion::identity());
        object->SetActive(false);
    }
    static void SetLayer(engine::GameObject* object, int layer) {
        if (layer < 0) return;
        object->SetLayer(layer);
        for (engine::Transform* child : object->transform()->children()) SetLayer(child->gameObject(), layer);
    }

    int cacheMaxCount = DefaultCacheMaxCount;
    std::map<std::string, ActorTemplete> templates;
    std::map<std::string, LoadingTaskPtr> loadingTasks;
    CommonCounter<std::string, Owner> users;
    CommonCounter<std::string, engine::Ref<engine::GameObject>> cache;
    std::vector<std::string> uselessNames;
};

}  // namespace zt
