#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

class BaseResource;

// The timeline prefabs of cutscenes: one load per resource name and one
// ready, inactive instance kept across scene loads, so a timeline step starts
// without a visible load. Every requester is answered: a second one for the
// same name, one after the instance was handed out (a fresh instance of the
// loaded prefab) and one whose load failed (with null).
class CutsceneResMgr : public MonoBehaviourSingle<CutsceneResMgr> {
public:
    using Callback = std::function<void(engine::GameObject*)>;
    // The resource kind of cinema resources.
    static constexpr int CinemaResourceKind = 4;
    static constexpr int LoadPriority = 1;

    // Answers at once when an instance is ready, else when the load completes.
    void LoadCutScene(const std::string& name, Callback callback);
    // The timelines of a cutscene's timeline actions.
    void PreLoadCutScene(std::int32_t cutsceneId);
    void PreLoadCutScene(const std::string& name);
    void PreLoad(const std::vector<std::string>& names);
    void PreLoad(const std::vector<std::int32_t>& cutsceneIds);
    // Releases the load of `name`; a later request loads anew.
    void Remove(const std::string& name);

    void LoadRes(const std::string& name, Callback callback);
    void OnCinemaAssetComplete(const std::string& name, BaseResource* resource);
    void ActionCallBack(const std::string& name, const Callback& callback);
    static std::string GetPath(const std::string& name);

    // Read by tests and diagnostics.
    bool HasLoadingTask(const std::string& name) const { return loadingTasks.count(name) != 0; }
    bool HasReadyObject(const std::string& name) const;
    std::size_t WaitingCount(const std::string& name) const;

private:
    engine::GameObject* MakeInstance(const std::string& name, BaseResource* resource);
    void Serve(const Callback& callback, engine::GameObject* object, const std::string& name);

    std::map<std::string, LoadingTaskPtr> loadingTasks;
    std::map<std::string, engine::Ref<engine::GameObject>> readyObjects;
    std::map<std::string, std::vector<Callback>> waitingCallbacks;
};

}  // namespace zt
