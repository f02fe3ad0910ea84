/*
 * Supplies effect objects by name: an idle one from the cache first, then a copy of the template,
 * and failing both, a load that creates the template. The receiver's answer decides whether an
 * object is listed as in use. AddCache parks it again and marks the name useless once no object of
 * that name is in use. ClearAllUseless then frees the template, the idle objects and the load
 * request of such names, so a waiting LoadResAsync has to cope with its request vanishing.
 */
#include "combat/effects/ParticleResMgr.h"

#include <algorithm>
#include <exception>

#include "combat/effects/ParticleManager.h"
#include "combat/render/FxSetting.h"
#include "core/ComponentPool.h"
#include "platform/engine/Debug.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/ResourceExplorer.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

void ParticleResMgr::Awake() {
    isAlive_ = true;
    set_cacheMaxCount(2);
    MonoBehaviourSingle<ParticleResMgr>::Awake();
}

// A ready object or an empty name is answered before this returns, and the routine is then empty;
// a running one means the answer is still to come.
engine::Coroutine ParticleResMgr::LoadRes(const std::string& name, const ParticleComplete& callback) {
    if (name.empty()) {
        ActionLoadCompleteDel(callback, name, nullptr);
        return {};
    }
    if (engine::GameObject* object = GetParticleObj(name)) {
        ActionLoadCompleteDel(callback, name, object);
        return {};
    }
    return StartCoroutine(LoadResAsync(name, callback));
}

// Name and callback are taken by value, because the coroutine outlives the call and the caller may
// change or clear its own copies meanwhile.
engine::IEnumerator ParticleResMgr::LoadResAsync(std::string name, ParticleComplete callback) {
    LoadingTask* task = name.empty() ? nullptr : GetBatchFromParticle(name);
    if (!task) {
        // Without a path or a request the receiver gets null, which ParticleInstance takes as a
        // failed load.
        ActionLoadCompleteDel(callback, name, nullptr);
        co_return;
    }
    // The request may be freed by a clean-up while we wait; look it up again each frame.
    while (true) {
        auto it = loadingTasks.find(name);
        if (it == loadingTasks.end() || !it->second || it->second->IsDone()) break;
        co_yield nullptr;
    }
    // Several waiters can share one request, and each gets an object of its own. If the load
    // failed or was cleaned up, there is no template and the receiver gets null. Without a
    // callback no copy is made, as nobody would take it.
    if (callback) ActionLoadCompleteDel(callback, name, GetParticleObj(name));
}

engine::GameObject* ParticleResMgr::GetParticleObj(const std::string& name) {
    if (name.empty()) return nullptr;
    while (engine::GameObject* idle = cacheObjects.PopupValue(name).get()) {
        // Popping has already taken it out of the cache, so an object about to be destroyed is
        // simply dropped and the next one tried.
        if (idle->IsDestroying()) continue;
        idle->SetActive(true);
        return idle;
    }
    auto it = templates.find(name);
    if (it == templates.end() || !it->second) return nullptr;
    engine::GameObject* copy = engine::Instantiate(it->second.get());
    if (!copy) return nullptr;
    // The template is inactive and has a suffix in its name, and the copy inherits both, so name
    // and state are set here.
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

void ParticleResMgr::ActionLoadCompleteDel(const ParticleComplete& callback, const std::string& name,
                                           engine::GameObject* object) {
    if (!callback) return;
    bool taken = false;
    try {
        taken = callback(name, object);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ParticleResMgr: the receiver of ") + name + " failed: " + e.what());
        // Parked like any object given back, so it neither shows nor stays active.
        AddCache(name, object);
        return;
    }
    // On false the receiver has already dealt with the object, so it is not listed as in use.
    if (taken && object) {
        usingObjects.AddValue(name, object, false, true);
        // A name in use must leave the list, or the next clean-up would free its template.
        uselessNames.erase(std::remove(uselessNames.begin(), uselessNames.end(), name), uselessNames.end());
    }
}

void ParticleResMgr::AddCache(const std::string& name, engine::GameObject* object) {
    if (!object) return;
    if (name.empty()) {
        // Without a name there is no key to find it by again.
        engine::Object::Destroy(object);
        return;
    }
    object->SetName(name);
    object->SetActive(false);
    object->transform()->SetParent(tran(), false);
    ObjectCommon::SetObjectAndChildrenLayer(object, IdleLayer);
    cacheObjects.AddValue(name, object, true, true);
    usingObjects.RemoveValue(name, object);
    // With two objects out, the first return leaves one in use and changes nothing; the second
    // brings the count to 0 and makes the name ready for clean-up.
    if (usingObjects.GetTypeCount(name) == 0) MarkUseless(name);
}

void ParticleResMgr::AddTemplete(const std::string& name, engine::GameObject* object) {
    if (name.empty() || !object || templates.count(name)) return;
    // A new template has no users yet, so it can be cleaned up until a receiver takes a copy.
    MarkUseless(name);
    object->transform()->SetParent(tran(), false);
    object->SetActive(false);
    templates[name] = object;
}

void ParticleResMgr::OnParticleComplete(BaseResource* resource, const std::string& name) {
    if (!resource || !resource->IsLoaded()) return;
    engine::GameObject* object = resource->Instantiate<engine::GameObject>(tran());
    if (!object) return;
    // Applied to the template, so copies made from it start with the level that held when it was
    // loaded.
    if (FxSetting* setting = object->GetComponent<FxSetting>()) setting->ApplyFx(ParticleManager::get_fxLevel());
    object->SetName(name + TemplateSuffix);
    AddTemplete(name, object);
}

LoadingTask* ParticleResMgr::GetBatchFromParticle(const std::string& name) {
    if (name.empty()) return nullptr;
    // One request per name, kept after it is done; later callers wait on the same one.
    if (auto it = loadingTasks.find(name); it != loadingTasks.end()) return it->second.get();
    const std::string path = GetParticlePaths(name);
    if (path.empty()) return nullptr;
    // The notify needs the request it belongs to; it is filled in once the request exists.
    auto self = std::make_shared<std::weak_ptr<LoadingTask>>();
    engine::Ref<ParticleResMgr> owner(this);
    ResourceLoadedNotify notify([owner, name, self](BaseResource* resource) {
        if (ParticleResMgr* mgr = owner.get()) mgr->OnParticleComplete(resource, name);
        if (LoadingTaskPtr task = self->lock()) task->ClearMainResource(false, false);
    });
    LoadingTaskPtr task =
        ResourceExplorer::GetInstance()->ApplyResource(path, name, notify, LoadPriority::Particle, 0, false, {});
    // A refused request is not stored, so the next call tries again.
    if (!task) return nullptr;
    *self = task;
    loadingTasks[name] = task;
    return task.get();
}

std::string ParticleResMgr::GetParticlePaths(const std::string& name) {
    return ResourceExplorer::GetInstance()->GetPath(name, 0);
}

void ParticleResMgr::ClearAllUseless() {
    ParticleResMgr* self = GetInstance();
    ++self->clears_;
    // Copied because ClearUseless erases from the original list.
    std::vector<std::string> names = self->uselessNames;
    for (std::size_t i = names.size(); i-- > 0;) self->ClearUseless(names[i]);
    self->uselessNames.clear();
}

void ParticleResMgr::ClearUseless(const std::string& name) {
    if (!IsUseless(name)) return;
    // Template and request have to go together. If a finished request stayed behind,
    // GetBatchFromParticle would return it, no new load would start, and the name would keep
    // coming back as null.
    DestoryTemplete(name);
    DestoryCache(name);
    DestroyLoadingTask(name);
    uselessNames.erase(std::remove(uselessNames.begin(), uselessNames.end(), name), uselessNames.end());
}

void ParticleResMgr::DestoryTemplete(const std::string& name) {
    auto it = templates.find(name);
    if (it == templates.end()) return;
    engine::GameObject* object = it->second.get();
    templates.erase(it);
    if (object) engine::Object::Destroy(object);
}

void ParticleResMgr::DestoryCache(const std::string& name) {
    std::vector<engine::Ref<engine::GameObject>>* list = cacheObjects.GetList(name, false);
    if (!list) return;
    std::vector<engine::Ref<engine::GameObject>> idle = std::move(*list);
    cacheObjects.RemoveType(name);
    for (std::size_t i = idle.size(); i-- > 0;)
        if (engine::GameObject* object = idle[i].get()) engine::Object::Destroy(object);
}

void ParticleResMgr::DestroyLoadingTask(const std::string& name) {
    auto it = loadingTasks.find(name);
    if (it == loadingTasks.end()) return;
    // Taken out of the map before Dispose, so a lookup by name no longer finds it. A coroutine
    // waiting on it sees the name gone and answers with null.
    LoadingTaskPtr task = std::move(it->second);
    loadingTasks.erase(it);
    if (task) task->Dispose(true, true);
}

void ParticleResMgr::AddParticleInstanceToCache(engine::Component* instance) {
    if (!instance) return;
    StartCoroutine(AddInstanceNextFrame(engine::Ref<engine::Component>(instance)));
}

engine::IEnumerator ParticleResMgr::AddInstanceNextFrame(engine::Ref<engine::Component> instance) {
    // The Ref is checked again after the wait, since the instance may have been destroyed within
    // that frame.
    co_yield nullptr;
    if (engine::Component* live = instance.get()) SingleBase<ComponentPool>::GetInstance()->AddToCache(live);
}

engine::GameObject* ParticleResMgr::GetTemplete(const std::string& name) const {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second.get();
}

bool ParticleResMgr::IsUseless(const std::string& name) const {
    return std::find(uselessNames.begin(), uselessNames.end(), name) != uselessNames.end();
}

void ParticleResMgr::MarkUseless(const std::string& name) {
    if (!IsUseless(name)) uselessNames.push_back(name);
}

}  // namespace zt
