/*
 * Steps the role-creation scene through loading, fly-in, normal and fly-out stages. SetData stores
 * the wanted occupation and sex and enters the load stage, which waits until LoadCallBack has
 * counted off the unfinished models and then moves on to Normal. DoUpdate first takes up a waiting
 * pendingStage, then lets the current stage check for its own end. The stage objects hold only
 * timing and progress; models, camera, scroll painting and root transform belong to the manager,
 * whose Start and End methods move them. Clear lets go of all these and leaves no current stage.
 */
#include "login/role/CreatePlayerStageManager.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/LayerUtils.h"
#include "login/role/CreatePlayerConfig.h"
#include "login/role/CreatePlayerMgr.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenRotation.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/NPCEntity.h"

namespace zt {

namespace {
float Now() { return engine::Time::time(); }
CreatePlayerConfig* Config() { return CreatePlayerConfig::GetInstance(); }
CreatePlayerMgr* Preview() { return MonoBehaviourSingle<CreatePlayerMgr>::GetInstance(); }
void Play(ActorInstance* actor, const std::string& animation) { actor->PlayAnim(animation, true, 1.0f, 0.0f); }
}  // namespace

// ---- stages ----------------------------------------------------------------------

void CBaseSelectPlayerStage::ChangeStage(int stage) { owner_->ChangeStage(stage); }

// LoadAllRes returns early when the requested pair was already handed to loading, as after a
// fly-out, so the stage then only waits for models still pending.
void CLoadResStage::OnEnter() {
    owner()->LoadAllRes();
    deadline_ = Now() + TimeoutSeconds;
}

void CLoadResStage::DoUpdate() {
    if (owner()->IsResReady()) {
        // Changed already: the deadline no longer concerns models that just finished.
        ChangeStage(static_cast<int>(ESelectPlayerStage::Normal));
        return;
    }
    // Gives up on models that never report back: entered at time 20.0, the stage ends on the first
    // update after 28.0.
    if (Now() > deadline_) {
        // Clear already sets the current stage to null, so the next call runs no OnExit and just
        // tells the listener 0. This stage object outlives both calls because Clear leaves stages_
        // alone.
        owner()->Clear();
        ChangeStage(static_cast<int>(ESelectPlayerStage::None));
    }
}

void CFlyInStage::OnEnter() { owner()->StartFlyIn(); }
void CFlyInStage::OnExit() { owner()->EndFlyIn(); }
void CFlyInStage::DoUpdate() {
    if (owner()->IsFlyInEnd()) ChangeStage(static_cast<int>(ESelectPlayerStage::Normal));
}

void CNormalStage::OnEnter() { owner()->StartNormal(); }

// Both times are fixed on entry: with a configured delay of 1.0 and entry at 10.0, the occupation
// changes at 11.0 and the stage ends at the latest on the first update after 11.5.
void CFlyOutStage::OnEnter() {
    owner()->StartFlyOut();
    changeTime_ = Now() + Config()->GetFullDisappearTime();
    occupationChanged_ = false;
    endTime_ = changeTime_ + EndGraceSeconds;
}

void CFlyOutStage::OnExit() { owner()->EndFlyOut(); }

void CFlyOutStage::DoUpdate() {
    const float now = Now();
    if (now < changeTime_) return;
    // The flag makes this happen once; without it each later frame would reset the root angle and
    // ask for loading again.
    if (!occupationChanged_) {
        occupationChanged_ = true;
        owner()->ChangeOcc();
    }
    // The time limit covers a painting whose animation never started, for example because
    // StartFlyOut found no camera.
    if (owner()->IsFlyOutEnd() || now > endTime_) ChangeStage(static_cast<int>(ESelectPlayerStage::LoadRes));
}

// ---- the machine ------------------------------------------------------------------

CreatePlayerStageManager::~CreatePlayerStageManager() = default;

ActorInstance* CreatePlayerStageManager::player(int sex) const {
    auto found = players_.find(sex);
    return found == players_.end() ? nullptr : found->second.get();
}
ActorInstance* CreatePlayerStageManager::selectedPlayer() const { return selectedPlayer_.get(); }
CharacterInstance* CreatePlayerStageManager::painting() const { return painting_.get(); }
CharacterInstance* CreatePlayerStageManager::cameraModel() const { return cameraModel_.get(); }

// An unchanged pair returns at once, so the running stage is not disturbed. Clear puts the
// sentinels back, which lets the same pair be requested again afterwards.
void CreatePlayerStageManager::SetData(int occupation, int sex) {
    if (occupation == requestedOcc_ && sex == requestedSex_) return;
    requestedOcc_ = occupation;
    requestedSex_ = sex;
    ChangeStage(static_cast<int>(ESelectPlayerStage::LoadRes));
}

// Switches at once, whatever stage is running; only pendingStage waits for IfStageCanChange. The
// old stage's OnExit runs before the new OnEnter, since both may re-parent the camera or painting,
// and the listener is told last, when the new stage is already entered.
void CreatePlayerStageManager::ChangeStage(int stage) {
    // Every call drops a waiting request, including the calls the stages make themselves.
    pendingStage = 0;
    if (current_) {
        if (current_->stage() == stage) return;
        current_->OnExit();
    }
    current_ = GetStage(stage);
    if (current_) current_->OnEnter();
    if (listener) listener(stage);
}

// The fly stages, 2 and 4, hold a waiting request back, so it cannot cut their animations short.
bool CreatePlayerStageManager::IfStageCanChange() const {
    if (!current_) return true;
    const int stage = current_->stage();
    return stage == 0 || stage == 1 || stage == 3;
}

void CreatePlayerStageManager::DoUpdate() {
    if (pendingStage != 0 && IfStageCanChange()) ChangeStage(pendingStage);
    if (current_) current_->DoUpdate();
}

// Stages are kept once made, so one may switch away inside its own DoUpdate and still exist when
// control returns. Numbers outside 1 to 4 give null, which ChangeStage treats as no stage.
CBaseSelectPlayerStage* CreatePlayerStageManager::GetStage(int stage) {
    if (stage < 1 || stage > 4) return nullptr;
    auto& slot = stages_[static_cast<std::size_t>(stage)];
    if (!slot) {
        switch (static_cast<ESelectPlayerStage>(stage)) {
            case ESelectPlayerStage::LoadRes: slot = std::make_unique<CLoadResStage>(stage, this); break;
            case ESelectPlayerStage::FlyIn: slot = std::make_unique<CFlyInStage>(stage, this); break;
            case ESelectPlayerStage::Normal: slot = std::make_unique<CNormalStage>(stage, this); break;
            default: slot = std::make_unique<CFlyOutStage>(stage, this); break;
        }
    }
    return slot.get();
}

void CreatePlayerStageManager::Clear() {
    pendingLoads_ = 0;
    rootAngle = 0.0f;
    requestedOcc_ = loadedOcc_ = NoOccupation;
    requestedSex_ = loadedSex_ = NoSex;
    players_.clear();
    Preview()->Clear();
    current_ = nullptr;
    selectedPlayer_ = nullptr;
    // The camera may still hang under the camera model, so it is detached, keeping its world pose,
    // before that model is removed.
    if (sceneCamera_) sceneCamera_->transform()->SetParent(nullptr, true);
    sceneCamera_ = nullptr;
    auto* actors = Singleton<ActorManager>::GetInstance();
    if (painting_) actors->RemoveInstance(painting_.get());
    painting_ = nullptr;
    if (cameraModel_) actors->RemoveInstance(cameraModel_.get());
    cameraModel_ = nullptr;
    // The root itself is not destroyed here, so its turn is undone before the reference is
    // dropped.
    if (characterRoot_) characterRoot_->SetLocalRotation(engine::Quaternion::identity());
    characterRoot_ = nullptr;
    if (rootTween_) engine::Object::Destroy(rootTween_.get());
    rootTween_ = nullptr;
}

// ---- loading ------------------------------------------------------------------------

void CreatePlayerStageManager::LoadAllRes() {
    // A pair is loaded once: whichever of ChangeOcc and the load stage asks first starts it, and
    // the other finds the pair recorded and returns.
    if (loadedOcc_ == requestedOcc_ && loadedSex_ == requestedSex_) return;
    loadedOcc_ = requestedOcc_;
    loadedSex_ = requestedSex_;
    pendingLoads_ = 0;
    LoadPlayers();
}

// The preview keeps a single model, so only the requested sex is loaded and players_ ends up with
// at most one entry.
void CreatePlayerStageManager::LoadPlayers() {
    players_.clear();
    Preview()->Clear();
    LoadPlayer(requestedSex_);
}

void CreatePlayerStageManager::LoadPlayer(int sex) {
    ActorInstance* actor = Preview()->CreatePlayerInstance(requestedOcc_, sex, nullptr, true);
    if (!actor) return;
    // No actor object yet means the model is still loading. Only then is it counted, so a model
    // that is ready at once does not hold up IsResReady.
    if (!actor->GetActorObj()) {
        // A model keeps one loaded callback: this one replaces the preview's own.
        ++pendingLoads_;
        actor->AddLoadedCallBack(ZT_DELEGATE(this, &CreatePlayerStageManager::LoadCallBack));
    }
    players_[sex] = actor;
}

// Gives null when the sheet has no such id or its row does not make a CharacterInstance. Models
// still loading share pendingLoads_ with the player.
CharacterInstance* CreatePlayerStageManager::LoadSheetModel(int characterId) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        characterId, "ConfCharacterSheet", true);
    if (!row) return nullptr;
    auto* model = dynamic_cast<CharacterInstance*>(NPCEntity::CreateInstance(row));
    if (model && !model->GetActorObj()) {
        ++pendingLoads_;
        model->AddLoadedCallBack(ZT_DELEGATE(this, &CreatePlayerStageManager::LoadCallBack));
    }
    return model;
}

// Loads at most once until Clear; a failed try leaves painting_ null, so the next call tries
// again.
void CreatePlayerStageManager::LoadHuaJuan() {
    if (!painting_) painting_ = LoadSheetModel(Config()->GetHuaJuanCreatureID());
}

void CreatePlayerStageManager::LoadCameraObj() {
    if (!cameraModel_) cameraModel_ = LoadSheetModel(Config()->GetFlyInCamerCreatureID());
}

// ---- fly-in -------------------------------------------------------------------------

engine::GameObject* CreatePlayerStageManager::SceneCamera() {
    if (!sceneCamera_) sceneCamera_ = engine::GameObject::Find(SceneCameraName);
    return sceneCamera_.get();
}

// Needs a loaded model: without a transform it returns early and selectedPlayer_ stays null, which
// IsFlyInEnd takes as finished.
void CreatePlayerStageManager::SetUpForFlyIn(ActorInstance* actor, bool selected) {
    if (!actor || !actor->transform()) return;
    if (selected) selectedPlayer_ = actor;
    ShowCharacterInstance(actor);
    engine::Transform* transform = actor->transform();
    transform->SetPosition(Config()->GetFlyInPos(selected));
    transform->SetEulerAngles(Config()->GetEuler(selected));
    Play(actor, Config()->GetFlyInAnim(selected));
    ModifyMeshBounds(transform);
}

void CreatePlayerStageManager::StartFlyIn() {
    selectedPlayer_ = nullptr;
    for (const auto& [sex, actor] : players_) SetUpForFlyIn(actor.get(), sex == requestedSex_);
    if (painting_ && painting_->transform()) {
        ObjectCommon::RevertTransform(painting_->transform());
        Play(painting_.get(), PaintingFlyInAnim);
        ObjectCommon::SetObjLayer(painting_->transform(), LayerUtils::DefaultLayer(), true);
    }
    if (cameraModel_ && cameraModel_->gameObject()) {
        if (engine::GameObject* camera = SceneCamera()) {
            // Parented without keeping the world pose and then zeroed, so the camera follows the
            // animated model exactly, turned half way round from it.
            camera->transform()->SetParent(cameraModel_->transform(), false);
            camera->transform()->SetLocalPosition(engine::Vector3::zero());
            camera->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
        }
    }
    if (cameraModel_) Play(cameraModel_.get(), Config()->GetCameraAnim(requestedOcc_));
    // Runs after the players are set up, because SetUpForFlyIn chooses selectedPlayer_, and only
    // for an actor with a transform.
    if (!characterRoot_ && selectedPlayer_) characterRoot_ = selectedPlayer_->transform()->parent();
}

// A missing player or camera model counts as ended, so the stage does not wait for an animation
// that cannot play.
bool CreatePlayerStageManager::IsFlyInEnd() {
    if (!selectedPlayer_ || !cameraModel_) return true;
    return selectedPlayer_->IsFrameEnd(Config()->GetFlyInAnim(true)) &&
           cameraModel_->IsFrameEnd(Config()->GetCameraAnim(requestedOcc_));
}

// Keeps the world pose, so the view stays where the animation left it.
void CreatePlayerStageManager::EndFlyIn() {
    if (sceneCamera_) sceneCamera_->transform()->SetParent(nullptr, true);
}

void CreatePlayerStageManager::ModifyMeshBounds(engine::Transform* transform) {
    if (!transform) return;
    auto* mesh = ObjectCommon::GetChildComponent<engine::SkinnedMeshRenderer>(transform->gameObject(), SkinnedMeshPath);
    // Culling goes by these bounds, and an animation can carry the body far from its transform.
    // The box reaches 100 units each way from its centre, so the mesh keeps being drawn.
    if (mesh) mesh->localBounds = engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(200.0f, 200.0f, 200.0f));
}

// ---- fly-out ------------------------------------------------------------------------

void CreatePlayerStageManager::StartFlyOut() {
    engine::GameObject* camera = SceneCamera();
    if (!painting_ || !painting_->transform() || !camera) return;
    painting_->gameObject()->SetActive(true);
    engine::Transform* transform = painting_->transform();
    // The painting is hung on the camera to stay in view. Its transform is reverted before the
    // angles and configured offset are set, or the revert would wipe them out.
    transform->SetParent(camera->transform(), false);
    ObjectCommon::RevertTransform(transform);
    transform->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    transform->SetLocalPosition(Config()->GetFlyOutLocalPos());
    Play(painting_.get(), PaintingFlyOutAnim);
}

void CreatePlayerStageManager::ChangeOcc() {
    ClearRotationAngle();
    LoadAllRes();
}

bool CreatePlayerStageManager::IsFlyOutEnd() { return !painting_ || painting_->IsFrameEnd(PaintingFlyOutAnim); }

// Puts the painting back under the root, hidden until the next StartFlyOut. The root comes from
// StartFlyIn; without it the painting is left as it is.
void CreatePlayerStageManager::EndFlyOut() {
    if (!painting_ || !painting_->transform() || !characterRoot_) return;
    engine::Transform* transform = painting_->transform();
    transform->SetParent(characterRoot_.get(), false);
    ObjectCommon::RevertTransform(transform);
    painting_->gameObject()->SetActive(false);
}

// Turns the root from its present angle to rootAngle, which must be set first. Starting from the
// present angle lets a new turn replace a running one without a jump.
void CreatePlayerStageManager::ChangeSex() {
    if (!characterRoot_) return;
    if (!rootTween_) {
        rootTween_ = characterRoot_->gameObject()->GetComponent<TweenRotation>();
        // Only a tween added here gets RootTurnSeconds; one already on the root keeps its own
        // duration.
        if (!rootTween_) {
            rootTween_ = characterRoot_->gameObject()->AddComponent<TweenRotation>();
            rootTween_->duration = RootTurnSeconds;
        }
    }
    rootTween_->from = characterRoot_->localEulerAngles();
    rootTween_->to = engine::Vector3(0.0f, rootAngle, 0.0f);
    rootTween_->SetEnabled(true);
    rootTween_->ResetToBeginning();
}

void CreatePlayerStageManager::ClearRotationAngle() {
    rootAngle = 0.0f;
    if (characterRoot_) characterRoot_->SetLocalRotation(engine::Quaternion::identity());
    // A tween still running would write its own angle over the reset.
    if (rootTween_) rootTween_->SetEnabled(false);
}

void CreatePlayerStageManager::ShowCharacterInstance(ActorInstance* actor) {
    if (actor) actor->gameObject()->SetActive(true);
}

void CreatePlayerStageManager::HideCharacterInstance(ActorInstance* actor) {
    if (actor) actor->gameObject()->SetActive(false);
}

}  // namespace zt
