/*
 * Connects preloading and scene resource code to the game's managers. Both sides talk through an
 * interface: one adapter answers preloading's questions about the user, NPC models, tasks and
 * scene lists, the other carries scene cleanup, camera and scene node calls into the world.
 * Neither adapter has fields, so each call looks up its manager or camera afresh and passes the
 * request on. Things that may be absent come back as an empty optional, an empty reference or a
 * null pointer, and void calls on them do nothing. InstallSceneHooks registers both adapters and
 * has to run before their slots are used.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/effects/ParticleManager.h"
#include "combat/effects/ParticleResMgr.h"
#include "config/ConfCharacterSheet.h"
#include "core/MonoBehaviourSingle.h"
#include "core/Singleton.h"
#include "features/cutscene/CutsceneResMgr.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "resources/runtime/PreloadSources.h"
#include "resources/runtime/SceneResHooks.h"
#include "shell/AudioResManager.h"
#include "shell/GameServices.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"
#include "world/environment/SceneNodeRefData.h"
#include "world/environment/WeatherSystem.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

// Preloading's questions, each answered with the call PreloadManager made
// itself before: every manager is still made at its first use.
class GamePreloadSources final : public IPreloadSources {
public:
    void PreloadEffect(const std::string& name, int kind) override {
        Singleton<ParticleManager>::GetInstance()->PreLoad(name, kind);
    }
    void UnloadPreloadedEffects() override { Singleton<ParticleManager>::GetInstance()->UnLoadPreload(); }
    // An empty result means there is no user entity, which a caller can tell apart from a real
    // level of 0.
    std::optional<std::int32_t> UserRoleLevel() override {
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (!user) return std::nullopt;
        return user->get_RoleLevel();
    }
    // Builds the model, names its game object and leaves it inactive, so a preloaded NPC does not
    // show until something activates it. An empty result means no instance could be made.
    // ReleaseNpcModel is the counterpart that removes it again.
    std::optional<engine::Ref<ActorInstance>> CreateNpcModel(const ConfCharacterSheet* row,
                                                             const std::string& name) override {
        ActorInstance* instance = NPCEntity::CreateInstance(row);
        if (!instance) return std::nullopt;
        instance->gameObject()->SetName(name);
        instance->gameObject()->SetActive(false);
        return engine::Ref<ActorInstance>(instance);
    }
    // An empty reference is ignored. Attachments come off first, while the instance is still there
    // to work on; RemoveInstance has to stay last.
    void ReleaseNpcModel(const engine::Ref<ActorInstance>& npc) override {
        if (!npc) return;
        npc->UnattachAll();
        Singleton<ActorManager>::GetInstance()->RemoveInstance(npc.get());
    }
    // Gives (id, status) pairs in the order of the task list: a task with id 7 and status 2
    // becomes {7, 2}. Null entries are left out, so the result can be shorter than the list.
    std::vector<std::pair<std::int32_t, std::int32_t>> TaskStatuses() override {
        // A copy: a preload may touch the task list.
        const TaskList tasks = Singleton<TaskManager>::GetInstance()->get_AllTaskList();
        std::vector<std::pair<std::int32_t, std::int32_t>> statuses;
        for (const TaskInfoPtr& task : tasks)
            if (task) statuses.emplace_back(task->id(), task->status());
        return statuses;
    }
    // Empty when no task has this id, so a missing task is not mistaken for one with status 0.
    std::optional<std::int32_t> TaskStatus(std::int32_t id) override {
        if (TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(id)) return task->status();
        return std::nullopt;
    }
    void PreloadCutscene(std::int32_t id) override { MonoBehaviourSingle<CutsceneResMgr>::GetInstance()->PreLoadCutScene(id); }
    // The pointer is handed on without copying the list, so callers should read it at once rather
    // than keep it. The same holds for the cinema list below.
    const std::vector<std::string>* ScenePreloadEffects() override {
        return Singleton<ZtSceneManager>::GetInstance()->get_preloadFxResList();
    }
    const std::vector<int>* ScenePreloadCinemas() override {
        return Singleton<ZtSceneManager>::GetInstance()->get_preloadCinemaList();
    }
};

// The scene resources' calls into the world, each the very call SceneResMgr
// made itself before.
class GameSceneWorld final : public ISceneWorld {
public:
    void ForceClearWeather() override { MonoBehaviourSingle<WeatherSystem>::GetInstance()->ForceClear(); }
    // A static call on the class, as for the particles below; no instance is requested here.
    void ClearUnusedActors() override { ActorManager::ClearAllUseless(); }
    void ClearUnusedParticles() override { ParticleResMgr::ClearAllUseless(); }
    // The clip cache alone: no sound manager is made for it.
    void SweepAudioClips() override { AudioResManager::_gc(); }
    void ClearGameCamera() override {
        if (TPCamera* camera = TPCamera::get_instance()) camera->Clear();
    }
    // Switches just the engine camera component; the TPCamera object itself is not disabled.
    // Without a camera or without that component the call does nothing.
    void EnableGameCamera(bool enable) override {
        TPCamera* camera = TPCamera::get_instance();
        if (!camera) return;
        if (auto* component = camera->GetComponent<engine::Camera>()) component->SetEnabled(enable);
    }
    // The reference returned may be empty. The node methods below check for that, so a caller can
    // pass the result straight on to them.
    engine::Ref<SceneNodeRefData> FindSceneNodes(engine::GameObject* root) override {
        if (!root) return {};
        return engine::Ref<SceneNodeRefData>(root->GetComponent<SceneNodeRefData>());
    }
    SceneNodeRefData* SceneNodes(const engine::Ref<SceneNodeRefData>& nodes) override { return nodes.get(); }
    engine::GameObject* SceneNodesObject(const engine::Ref<SceneNodeRefData>& nodes) override {
        SceneNodeRefData* ref = nodes.get();
        return ref ? ref->gameObject() : nullptr;
    }
    void ClearSceneNodes(const engine::Ref<SceneNodeRefData>& nodes) override {
        if (SceneNodeRefData* ref = nodes.get()) ref->ClearAllRef();
    }
    void SetSceneNodesQuality(const engine::Ref<SceneNodeRefData>& nodes, int level) override {
        if (SceneNodeRefData* ref = nodes.get()) ref->SetSceneQuality(level);
    }
    void StartSceneNodes(const engine::Ref<SceneNodeRefData>& nodes, bool loadNodes, bool loadFx) override {
        if (SceneNodeRefData* ref = nodes.get()) ref->StartNodeDynamicLoad(loadNodes, loadFx);
    }
};

}  // namespace

// Registers the adapters by type; callers then know just the interfaces, not the managers behind
// them.
void InstallSceneHooks() {
    services::Slot<IPreloadSources>::InstallAdapter<GamePreloadSources>();
    services::Slot<ISceneWorld>::InstallAdapter<GameSceneWorld>();
}

}  // namespace zt
