/*
 * Drives the creation scene with one active stage object at a time. A stage keeps its own timers
 * and calls back through owner(), while the manager holds the models, the camera and the load
 * counter and does the switching. A caller gives the wanted pair to SetData, keeps calling
 * DoUpdate and learns of changes through listener. A stage is entered at once with ChangeStage or,
 * by setting pendingStage, as soon as the running one allows it.
 */
#pragma once

#include <array>
#include <map>
#include <memory>

#include "core/SingletonBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class ActorInstance;
class CharacterInstance;
class CreatePlayerStageManager;
class TweenRotation;

// The numbers matter: they go to the listener as int, index stages_ and are compared directly in
// IfStageCanChange.
enum class ESelectPlayerStage { None = 0, LoadRes = 1, FlyIn = 2, Normal = 3, FlyOut = 4 };

using StageChangeFunc = runtime::Delegate<void(int)>;

// One stage of the creation scene; the manager makes each on first use and keeps it.
class CBaseSelectPlayerStage {
public:
    CBaseSelectPlayerStage(int stage, CreatePlayerStageManager* owner) : stage_(stage), owner_(owner) {}
    virtual ~CBaseSelectPlayerStage() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void DoUpdate() {}
    void ChangeStage(int stage);
    int stage() const { return stage_; }

protected:
    CreatePlayerStageManager* owner() const { return owner_; }

private:
    int stage_;
    CreatePlayerStageManager* owner_;
};

class CLoadResStage final : public CBaseSelectPlayerStage {
public:
    static constexpr float TimeoutSeconds = 8.0f;
    using CBaseSelectPlayerStage::CBaseSelectPlayerStage;
    void OnEnter() override;
    void DoUpdate() override;

private:
    // Engine time after which loading is given up, set again on each entry.
    float deadline_ = 0.0f;
};

class CFlyInStage final : public CBaseSelectPlayerStage {
public:
    using CBaseSelectPlayerStage::CBaseSelectPlayerStage;
    void OnEnter() override;
    void OnExit() override;
    void DoUpdate() override;
};

class CNormalStage final : public CBaseSelectPlayerStage {
public:
    using CBaseSelectPlayerStage::CBaseSelectPlayerStage;
    void OnEnter() override;
};

class CFlyOutStage final : public CBaseSelectPlayerStage {
public:
    // Time left after the occupation change for the painting's animation to finish.
    static constexpr float EndGraceSeconds = 0.5f;
    using CBaseSelectPlayerStage::CBaseSelectPlayerStage;
    void OnEnter() override;
    void OnExit() override;
    void DoUpdate() override;

private:
    float changeTime_ = 0.0f;
    // Reset on entry, because the same stage object serves every fly-out.
    bool occupationChanged_ = false;
    float endTime_ = 0.0f;
};

// The role-creation scene as a small stage machine: it loads the requested
// occupation and sex through the role preview, can fly the models in with the
// scene camera on a camera model, covers an occupation change with the scroll
// painting, and tells its listener each stage change.
class CreatePlayerStageManager : public SingletonBase<CreatePlayerStageManager> {
public:
    static constexpr const char* SceneCameraName = "CreateRoleCamera";
    static constexpr const char* SkinnedMeshPath = "body";
    static constexpr const char* PaintingFlyInAnim = "huajuan_in";
    static constexpr const char* PaintingFlyOutAnim = "huajuan_out";
    static constexpr float RootTurnSeconds = 0.5f;
    // This and NoSex mark that nothing is requested or loaded, so callers must not pass them as
    // real values.
    static constexpr int NoOccupation = -1;
    static constexpr int NoSex = 255;

    ~CreatePlayerStageManager();

    void SetData(int occupation, int sex);
    void ChangeStage(int stage);
    void DoUpdate();
    bool IfStageCanChange() const;
    CBaseSelectPlayerStage* GetStage(int stage);
    void Clear();

    void LoadAllRes();
    void LoadPlayers();
    void LoadPlayer(int sex);
    void LoadHuaJuan();
    void LoadCameraObj();
    void LoadCallBack() { --pendingLoads_; }
    // One counter covers the player, painting and camera model, and a request that starts no load
    // is ready at once.
    bool IsResReady() const { return pendingLoads_ <= 0; }

    void StartFlyIn();
    void EndFlyIn();
    bool IsFlyInEnd();
    void StartNormal() {}
    void OnResReady() {}
    void StartFlyOut();
    void EndFlyOut();
    bool IsFlyOutEnd();
    void ChangeOcc();
    void ChangeSex();
    void ClearRotationAngle();
    static void ShowCharacterInstance(ActorInstance* actor);
    static void HideCharacterInstance(ActorInstance* actor);
    static void ModifyMeshBounds(engine::Transform* transform);

    // Public for the panel: it adds its callback when shown and removes it when closed.
    StageChangeFunc listener;
    // Set by the scene's owner; nothing here writes them but the resets.
    int pendingStage = 0;
    // Yaw in degrees that ChangeSex turns the root to; setting it alone moves nothing.
    float rootAngle = 0.0f;

    CBaseSelectPlayerStage* currentStage() const { return current_; }
    int pendingLoads() const { return pendingLoads_; }
    int requestedOccupation() const { return requestedOcc_; }
    int requestedSex() const { return requestedSex_; }
    ActorInstance* player(int sex) const;
    ActorInstance* selectedPlayer() const;
    CharacterInstance* painting() const;
    CharacterInstance* cameraModel() const;
    engine::Transform* characterRoot() const { return characterRoot_.get(); }

private:
    void SetUpForFlyIn(ActorInstance* actor, bool selected);
    engine::GameObject* SceneCamera();
    CharacterInstance* LoadSheetModel(int characterId);

    engine::Ref<CharacterInstance> painting_;
    engine::Ref<CharacterInstance> cameraModel_;
    // Keyed by sex and refilled by LoadPlayers.
    std::map<int, engine::Ref<ActorInstance>> players_;
    engine::Ref<ActorInstance> selectedPlayer_;
    engine::Ref<engine::GameObject> sceneCamera_;
    // Parent of the selected player, taken at the first fly-in and kept until Clear. While it is
    // null, ChangeSex and EndFlyOut do nothing.
    engine::Ref<engine::Transform> characterRoot_;
    engine::Ref<TweenRotation> rootTween_;
    // Indexed by stage number: five slots serve 0 to 4, and slot 0 stays empty.
    std::array<std::unique_ptr<CBaseSelectPlayerStage>, 5> stages_;
    // Points into stages_ and owns nothing; null while no stage is running.
    CBaseSelectPlayerStage* current_ = nullptr;
    int requestedOcc_ = NoOccupation;
    int requestedSex_ = NoSex;
    int pendingLoads_ = 0;
    // The pair last handed to LoadPlayers, which can differ from the requested pair until
    // LoadAllRes runs.
    int loadedOcc_ = NoOccupation;
    int loadedSex_ = NoSex;
};

}  // namespace zt
