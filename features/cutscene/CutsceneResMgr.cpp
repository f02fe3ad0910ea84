/*
 * A request passes through three maps keyed by resource name: readyObjects holds a parked
 * instance, loadingTasks the load, and waitingCallbacks the requesters to answer on completion.
 * LoadRes tries a parked instance first, then a finished load, and otherwise queues the callback
 * and starts a load if none is running. OnCinemaAssetComplete parks the new instance and empties
 * the queue. Preloading is the same path with a null callback.
 */
#include "features/cutscene/CutsceneResMgr.h"

#include <exception>

#include "config/ConfCutscene.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Debug.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/ResourceExplorer.h"

namespace zt {

std::string CutsceneResMgr::GetPath(const std::string& name) {
    return ResourceExplorer::GetInstance()->GetPath(name, CinemaResourceKind);
}

bool CutsceneResMgr::HasReadyObject(const std::string& name) const {
    // An entry whose Ref is empty counts as not ready, so LoadRes moves on to the load instead of
    // handing out nothing.
    auto it = readyObjects.find(name);
    return it != readyObjects.end() && it->second;
}

std::size_t CutsceneResMgr::WaitingCount(const std::string& name) const {
    auto it = waitingCallbacks.find(name);
    return it == waitingCallbacks.end() ? 0 : it->second.size();
}

void CutsceneResMgr::LoadCutScene(const std::string& name, Callback callback) { LoadRes(name, std::move(callback)); }

void CutsceneResMgr::PreLoadCutScene(std::int32_t cutsceneId) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCutscene>(cutsceneId, true);
    if (!row) return;
    // Actions that share a resource cost one load, since the later LoadRes call finds the earlier
    // one's task or parked instance.
    for (const ConfCutsceneAction& action : row->actions())
        if (action.action_type() == 3 && action.cinema()) LoadRes(action.cinema()->res_name(), nullptr);
}

void CutsceneResMgr::PreLoadCutScene(const std::string& name) { LoadRes(name, nullptr); }

void CutsceneResMgr::PreLoad(const std::vector<std::string>& names) {
    for (const std::string& name : names) LoadRes(name, nullptr);
}

void CutsceneResMgr::PreLoad(const std::vector<std::int32_t>& cutsceneIds) {
    for (std::int32_t id : cutsceneIds) PreLoadCutScene(id);
}

void CutsceneResMgr::LoadRes(const std::string& name, Callback callback) {
    if (name.empty()) return;
    // A null callback makes ActionCallBack return early, so preloading a ready name leaves the
    // instance parked for a later requester.
    if (HasReadyObject(name)) {
        ActionCallBack(name, callback);
        return;
    }
    auto task = loadingTasks.find(name);
    if (task != loadingTasks.end() && task->second && task->second->IsDone()) {
        // Handed out before and not released: the loaded prefab makes another.
        if (!callback) return;
        BaseResource* resource = task->second->GetMainResource();
        Serve(callback, resource && resource->IsLoaded() ? MakeInstance(name, resource) : nullptr, name);
        return;
    }
    // Queued before the load starts, so even an immediate completion finds the callback. A running
    // load is joined: two requests for one name give one task and two queued callbacks.
    if (callback) waitingCallbacks[name].push_back(std::move(callback));
    if (task != loadingTasks.end()) return;
    const std::string path = GetPath(name);
    engine::Ref<CutsceneResMgr> owner(this);
    ResourceLoadedNotify notify([owner, name](BaseResource* resource) {
        if (CutsceneResMgr* self = owner.get()) self->OnCinemaAssetComplete(name, resource);
    });
    LoadingTaskPtr started =
        ResourceExplorer::GetInstance()->ApplyResource(path, path, notify, LoadPriority, 0, false, {runtime::Box(name)});
    if (started) {
        loadingTasks[name] = std::move(started);
        return;
    }
    // Nothing to load (a name the resources refuse): answered as a failed load, now.
    engine::Debug::LogWarning(std::string("CutsceneResMgr: no resource to load for ") + name);
    OnCinemaAssetComplete(name, nullptr);
}

// Each call makes a separate copy, handed over inactive, so the receiver has to activate it.
engine::GameObject* CutsceneResMgr::MakeInstance(const std::string& name, BaseResource* resource) {
    engine::GameObject* object = resource->Instantiate<engine::GameObject>();
    if (!object) return nullptr;
    object->SetName(name);
    engine::Object::DontDestroyOnLoad(object);
    object->SetActive(false);
    return object;
}

void CutsceneResMgr::OnCinemaAssetComplete(const std::string& name, BaseResource* resource) {
    if (name.empty()) return;
    engine::GameObject* object = resource && resource->IsLoaded() ? MakeInstance(name, resource) : nullptr;
    // Without an instance the load is released at once, so a later request loads anew.
    if (!object) Remove(name);
    if (object && !HasReadyObject(name)) readyObjects[name] = object;
    auto waiting = waitingCallbacks.find(name);
    if (waiting == waitingCallbacks.end()) return;
    // The list leaves the map before the first call, so a receiver asking for the same name again
    // cannot change the list being walked.
    std::vector<Callback> callbacks = std::move(waiting->second);
    waitingCallbacks.erase(waiting);
    for (const Callback& callback : callbacks) {
        // With three callbacks waiting, the first takes the parked instance, and the second and
        // third each get a new copy. After a failed load each gets null.
        if (HasReadyObject(name)) {
            ActionCallBack(name, callback);
        } else if (object) {
            Serve(callback, MakeInstance(name, resource), name);
        } else {
            Serve(callback, nullptr, name);
        }
    }
}

void CutsceneResMgr::ActionCallBack(const std::string& name, const Callback& callback) {
    if (!callback || name.empty()) return;
    auto it = readyObjects.find(name);
    if (it == readyObjects.end()) return;
    engine::GameObject* object = it->second.get();
    // Erased before the receiver runs, so a request made inside the callback cannot get this same
    // object.
    readyObjects.erase(it);
    Serve(callback, object, name);
}

void CutsceneResMgr::Serve(const Callback& callback, engine::GameObject* object, const std::string& name) {
    if (!callback) return;
    // A std::exception from one receiver is logged here, so the remaining callbacks in the queue
    // are still answered.
    try {
        callback(object);
    } catch (const std::exception& e) {
        std::string text = "CutsceneResMgr: the receiver of ";
        text += name;
        text += " failed: ";
        text += e.what();
        engine::Debug::LogWarning(text);
    }
}

// An unknown name is a no-op, which the failure path relies on when no task was ever stored.
void CutsceneResMgr::Remove(const std::string& name) {
    if (name.empty()) return;
    auto it = loadingTasks.find(name);
    if (it == loadingTasks.end()) return;
    LoadingTaskPtr task = std::move(it->second);
    loadingTasks.erase(it);
    if (task) task->Dispose(true, true);
}

}  // namespace zt
