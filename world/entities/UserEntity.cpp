/*
 * Runs the player's own character: input, automatic moves, fight state, and the panels and events
 * that go with them. InitEntity and the two build steps set it up; Clear undoes the subscriptions
 * and drops the controllers. Each frame OnUpdate runs the base update, then the AI controller,
 * then the move report. FaceToDirMove stores the stick's direction, and DoInputProcess turns it
 * into a step through MoveToPosition, which deals with blocked ground. Manual moves, tasks, death
 * and auto fight each stop activities they conflict with, hence the repeated Stop calls.
 */
#include "world/entities/UserEntity.h"

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "features/growth/attributes/LevelUpPropertyMgr.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "combat/effects/ShadowRender.h"
#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/TargetManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "core/ClientEventManager.h"
#include "core/MathGUtils.h"
#include "core/MonoBehaviourSingle.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/social/MarryManager.h"
#include "features/team/TeamManager.h"
#include "login/flow/LoginManager.h"
#include "login/platform/BIManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "protocol/PBPositionExtension.h"
#include "ui/gm/UITestCommond.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/avatar/ActorInstance.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PetEntity.h"
#include "world/hud/ShortcutOptionManager.h"
#include "world/movement/UserController.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/LoadingController.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }
MsgCodeManager* Codes() { return SingleBase<MsgCodeManager>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

// Before a map's grid has loaded there is nothing to keep to.
const SimpleWorld* LoadedGrid() {
    if (!SingletonBase<SimpleWorld>::HasInstance()) return nullptr;
    const SimpleWorld* world = SingletonBase<SimpleWorld>::GetInstance();
    // A grid with no cells on either side counts as not loaded, so callers need only test for
    // null.
    return world->GetNumberOfSide_wide() > 0 && world->GetNumberOfSide_hight() > 0 ? world : nullptr;
}

// A text that does not parse whole is 0, as the list's readers always took it.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reads "12a" as 12 and stops at the letter, which the end
    // test turns into 0. A number too large for int fails with an error and is 0 as well.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
float ParseFloat(const std::string& text) {
    float value = 0;
    // from_chars also accepts texts such as "inf" and "nan", so a caller that needs a finite
    // number has to test for it, as OnUserMoveAction does.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}
}  // namespace

UserEntity::UserEntity() : PlayerEntity(0) {
    asUser_ = this;
    aiController_ = std::make_shared<AIController>(this);
    teamFollowAbility = std::make_unique<TeamFollowAbility>(this);
    SkillAutoUse = std::make_unique<SkillAutoUseAbility>(this);
}

UserEntity::~UserEntity() {
    // An entity let go without its Clear must not stay on the event bus; one
    // outliving the bus (the process's end) must not make a new one.
    if (MonoBehaviourSingle<ClientEventManager>::HasInstance()) {
        Events()->UnRegisterEvent(EventUserMoveAction, ZT_DELEGATE(this, &UserEntity::OnUserMoveAction));
        UnRegisterClientEvent();
    }
    asUser_ = nullptr;
}

// --- building ----------------------------------------------------------------------------

void UserEntity::InitEntity() {
    PlayerEntity::InitEntity();
    // The placement from the record, before the build, steps the move report,
    // which takes the moving speed from the store; the build sets it up afresh.
    get_Attributes()->get_PropertyMgr()->Init();
    // This subscription stands apart from RegisterClientEvent: it begins before the body is built
    // and lasts until Clear or the destructor.
    Events()->RegisterEvent(EventUserMoveAction, ZT_DELEGATE(this, &UserEntity::OnUserMoveAction));
}

bool UserEntity::BuildEntityInternal() {
    if (!PlayerEntity::BuildEntityInternal()) return false;
    if (!Display->get_IsReady()) return false;
    // The reports start afresh from here, so the placement made before and during the build is not
    // carried into them.
    moveReport.ResetPosition();
    InitShadow();
    ActorInstance* actor = Display->get_ActorInstance();
    ObjectCommon::SetObjLayer(actor->transform(), LayerUtils::UserLayer(), true);
    // The body is pooled: a controller left on it from an earlier user is bound again.
    UserController* controller = actor->gameObject()->GetComponent<UserController>();
    if (!controller)
        controller = actor->gameObject()->AddComponent<UserController>();
    else if (!controller->get_inited())
        controller->OnInit();
    // The member is set even when no controller could be had, so every later use of userController
    // tests it for null.
    userController = controller;
    if (controller) {
        controller->onMove = ZT_DELEGATE(this, &UserEntity::FaceToDirMove);
        controller->onMoveStart = ZT_DELEGATE(this, &UserEntity::OnJoyStickMoveBegin);
        controller->onMoveEnd = ZT_DELEGATE(this, &UserEntity::OnJoyStickMoveEnd);
        controller->onSpeedModifer = ZT_DELEGATE(this, &UserEntity::OnSpeedModifer);
        // The pivot needs the controller, since SetPivotTran does nothing without one; that is why
        // it is set only after the binding.
        SetPivotTran(get_tran(), 0);
    }
    RegisterClientEvent();
    // An entity arriving dead was laid down by the player's build already.
    Singleton<TeamManager>::GetInstance()->InitTeamFollow();
    Events()->PushEvent(EventFightModeChanged, false, 0.0f, get_entityId());
    return true;
}

bool UserEntity::BuildEntity_End() {
    PlayerEntity::BuildEntity_End();
    Events()->PushEvent(EventUserBuilt, true, 0.0f);
    return true;
}

void UserEntity::RegisterClientEvent() {
    // The flag keeps a second build from subscribing every handler twice, and lets Clear and the
    // destructor both unsubscribe without harm.
    if (eventsRegistered) return;
    eventsRegistered = true;
    ClientEventManager* events = Events();
    events->RegisterEvent(1402, ZT_DELEGATE(this, &UserEntity::OnEntityRemove));
    events->RegisterEvent(6800, ZT_DELEGATE(this, &UserEntity::OnChangeScene));
    events->RegisterEvent(8901, ZT_DELEGATE(this, &UserEntity::OnExecuteTask));
    events->RegisterEvent(4013, ZT_DELEGATE(this, &UserEntity::OnEventStopTeamFollow));
    events->RegisterEvent(10093, ZT_DELEGATE(this, &UserEntity::OnEquipSuitAfxChanged));
    events->RegisterEvent(10223, ZT_DELEGATE(this, &UserEntity::OnMarryDataChanged));
}

void UserEntity::UnRegisterClientEvent() {
    if (!eventsRegistered) return;
    eventsRegistered = false;
    // This list has to match the one in RegisterClientEvent entry for entry; an event added there
    // and not here would still call the entity after Clear.
    ClientEventManager* events = Events();
    events->UnRegisterEvent(1402, ZT_DELEGATE(this, &UserEntity::OnEntityRemove));
    events->UnRegisterEvent(6800, ZT_DELEGATE(this, &UserEntity::OnChangeScene));
    events->UnRegisterEvent(8901, ZT_DELEGATE(this, &UserEntity::OnExecuteTask));
    events->UnRegisterEvent(4013, ZT_DELEGATE(this, &UserEntity::OnEventStopTeamFollow));
    events->UnRegisterEvent(10093, ZT_DELEGATE(this, &UserEntity::OnEquipSuitAfxChanged));
    events->UnRegisterEvent(10223, ZT_DELEGATE(this, &UserEntity::OnMarryDataChanged));
}

void UserEntity::Clear() {
    if (aiController_) aiController_->Clear();
    // From here on aiController_ is null, which is why OnUpdate, StopFollowOperate and the other
    // stopping methods test it before use.
    aiController_.reset();
    StopFollow();
    // The body goes back to a pool with its controller still on it, so the controller is disposed
    // here and initialised again by the next build.
    if (UserController* controller = userController.get()) controller->Dispose();
    userController = nullptr;
    Events()->UnRegisterEvent(EventUserMoveAction, ZT_DELEGATE(this, &UserEntity::OnUserMoveAction));
    UnRegisterClientEvent();
    PlayerEntity::Clear();
}

// --- events ------------------------------------------------------------------------------------

void UserEntity::DoEventNotify(int kind, int value) {
    PlayerEntity::DoEventNotify(kind, value);
    BaseStateCommand* command = get_StatesCommand();
    if (kind == 2 && (value == 0 || value == 3)) {
        // Back to life: the next death opens the revive panel again.
        if (command) {
            command->killerId = 0;
            command->deathNotified = false;
        }
    } else if (kind == 4) {
        if (Scene()->get_scene_type() == 3) SingleBase<EvolutionManager>::GetInstance()->set_popEvolution(true);
        // The panel is handed the killer's id that SetDeath stored in the state command, or 0 when
        // there is no command.
        if (Scene()->get_canRevive())
            Panels()->ShowPanel(RevivePanelName, true, {}, runtime::MakeBoxArray(command ? command->killerId : 0));
    }
}

void UserEntity::OnEntityRemove(const ClientEvent& event) {
    BaseStateCommand* command = get_StatesCommand();
    // A removed entity must not stay the target; the removal of any other one leaves the target
    // alone.
    if (command && command->get_TargetId() == event.GetParameter<int>(0)) command->set_TargetId(0);
}

void UserEntity::OnChangeScene(const ClientEvent&) {
    if (EntityZoneEffectMgr* zone = get_zoneEffectMgr()) zone->ResetZoneEffect();
    if (BaseStateCommand* command = get_StatesCommand()) command->OnSceneChanged();
}

void UserEntity::OnExecuteTask(const ClientEvent&) {
    // A task takes over the character's movement, so following the team, auto fight and the
    // running skill all end first.
    Singleton<TeamManager>::GetInstance()->StopFollow(true);
    if (IsAutoFight) StopAutoFight();
    get_SkillExt()->Stop();
}

void UserEntity::OnEventStopTeamFollow(const ClientEvent&) { StopFollow(); }

void UserEntity::OnEquipSuitAfxChanged(const ClientEvent&) {
    EquipAdvanceManager* advance = EquipAdvanceManager::GetInstance();
    advance->ChangeUserEquipSuitAfx(this, advance->get_curSuitId());
}

void UserEntity::OnMarryDataChanged(const ClientEvent&) { SetMarryBase(MarryManager::GetInstance()->GetMarryBase()); }

void UserEntity::OnUserMoveAction(const ClientEvent& event) {
    const auto list = event.GetParameter<std::vector<std::string>>(0);
    // The list holds scene, x, y and z in that order, for example "7", "12.5", "0", "30". Shorter
    // lists are dropped without a warning, and further entries are ignored.
    if (list.size() <= 3) return;
    const int sceneId = ParseInt(list[0]);
    const engine::Vector3 target(ParseFloat(list[1]), ParseFloat(list[2]), ParseFloat(list[3]));
    // An unreadable scene has become 0 by now and is refused here unless the scene table has a row
    // 0.
    if (!ZtSceneManager::GetConfSceneById(sceneId)) {
        engine::Debug::LogWarning("UserEntity: refused a walk to unknown scene " + std::to_string(sceneId));
        return;
    }
    // The grid lies from the world origin; the current map's own grid bounds
    // it further once loaded.
    bool inside = std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z) && target.x >= 0 &&
                  target.z >= 0;
    // Only the current scene's grid is at hand. For another scene the target just has to be finite
    // and not negative on x and z.
    if (inside && sceneId == Scene()->get_scene_id())
        if (const SimpleWorld* grid = LoadedGrid()) inside = grid->IsInBounds(target);
    if (!inside) {
        engine::Debug::LogWarning("UserEntity: refused a walk to a point outside the map of scene " +
                                  std::to_string(sceneId));
        return;
    }
    get_AIController()->DoMove(sceneId, 0, 1, target);
}

// --- per frame ---------------------------------------------------------------------------------

void UserEntity::OnUpdate(float time, float deltaTime) {
    // Kept before the base update, because DoInputProcess works out the length of its step from
    // it.
    frameDelta = deltaTime;
    PlayerEntity::OnUpdate(time, deltaTime);
    if (aiController_) aiController_->DoUpdate(deltaTime);
    // Comes last, so the report carries the position that the base update and the AI controller
    // left behind this frame.
    SendMoveRequest();
}

void UserEntity::FaceToDirMove(const engine::Vector3& dir) {
    // A zero direction changes nothing: it neither interrupts auto fight nor turns the character.
    if (dir.x == 0 && dir.y == 0 && dir.z == 0) return;
    if (BaseStateCommand* command = get_StatesCommand()) command->TemporaryBreakAutoFight(true, true);
    if (aiController_) aiController_->Stop();
    get_SkillExt()->Stop();
    Singleton<TeamManager>::GetInstance()->StopFollow(true);
    // Only the latest direction is kept, so several calls before the next DoInputProcess still
    // make a single step.
    joystickDir = dir;
    joystickMoving = true;
}

void UserEntity::DoInputProcess() {
    // The release of the stick wins over a direction stored before it. A passive move is left
    // running, as Stand would cut it short.
    if (joystickMoveEnd) {
        joystickMoveEnd = false;
        if (!get_MoveAbility()->IsPassiveMove()) get_MoveAbility()->Stand();
        joystickMoving = false;
        return;
    }
    if (!joystickMoving) return;
    // Read once and lowered at once, so the tip about being controlled shows on the first step of
    // a push and not on every frame.
    const bool begin = joystickMoveBegin;
    joystickMoveBegin = false;
    if (!IsCanManualMove(begin)) {
        joystickMoving = false;
        return;
    }
    // Each stored direction pays for one step; the controller has to call FaceToDirMove again for
    // the next.
    joystickMoving = false;
    set_Forward(joystickDir);
    engine::Vector3 from = position;
    if (engine::Transform* tran = get_tran()) {
        // The step starts from where the body really stands, and position is brought in line with
        // it first.
        from = tran->position();
        position = from;
    }
    const engine::Vector3 forward = get_Forward();
    const float speed = get_MoveAbility()->MovingSpeed();
    // At a speed of 5 and a frame of 0.02 seconds the step is 0.1 units long.
    MoveToPosition(from + forward * (frameDelta * speed), forward, speed);
}

bool UserEntity::IsCanManualMove(bool showTip) const {
    if (IsDead() || LoadingController::isShowing()) return false;
    // The getters used below are not const, though this method only asks questions of them.
    auto* self = const_cast<UserEntity*>(this);
    if (get_SkillExt()->IsInCommonCD() || self->get_SkillCd()->IsInYingZhiCD()) return false;
    if (!self->get_BufferState()->IsCanMove()) return false;
    if (const BaseStateCommand* command = get_StatesCommand(); command && !command->CurrentAllowMove(1)) return false;
    if (get_IsControlled()) {
        // Only the controlled case has messages; the refusals above it and the one for driving
        // stay silent.
        if (showTip) {
            if (IsBeHug()) Codes()->ParseMsg(BeingCarriedCode);
            if (IsChuanGong()) Codes()->ParseMsg(PassingPowerCode);
        }
        return false;
    }
    return !get_IsDriving();
}

bool UserEntity::MoveToPosition(const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
    if (IsDead()) return false;
    engine::Vector3 target = pos;
    // A dynamic blocker turns the step into one on the spot. The base move still runs with it, so
    // the direction and speed are passed on although the place stays the same.
    if (Singleton<DynamicEntityBlockMgr>::GetInstance()->IsBlock(target)) target = position;
    SimpleWorld* grid = const_cast<SimpleWorld*>(LoadedGrid());
    // Without a loaded grid, or with a free target, the move goes through unchanged; only a target
    // blocked for this entity's path layer needs the slide.
    if (!grid || !grid->IsBlocked(get_PathLayerType(), target)) return PlayerEntity::MoveToPosition(target, dir, speed);
    // Slide along the wall; a slide that leaves the player where it stands is no move.
    const engine::Vector3 slid = grid->Move(position, target - position);
    // Height is left out of the comparison, so a slide that changes only y counts as no move too.
    if (slid.x == position.x && slid.z == position.z) return false;
    return PlayerEntity::MoveToPosition(slid, dir, speed);
}

void UserEntity::ForceMoveToPosition(const engine::Vector3& pos, float seconds) {
    // Only death and dynamic blockers stop a forced move; the map grid is not asked, and there is
    // no slide.
    if (IsDead() || Singleton<DynamicEntityBlockMgr>::GetInstance()->IsBlock(pos)) return;
    PlayerEntity::ForceMoveToPosition(pos, seconds);
}

void UserEntity::OnPositionChanging(const engine::Vector3& newPos) {
    // position still holds the old place here, so the report sees both ends of the step.
    moveReport.OnPositionChanging(position, newPos, get_MoveAbility()->MovingSpeed());
}

void UserEntity::SendMoveRequest() {
    // Nothing is reported while there is no body, or while a passive move or another character's
    // control moves the player.
    if (!get_curInstance() || get_MoveAbility()->IsPassiveMove() || get_IsControlled()) return;
    if (get_SkillExt()->IsInCommonCD()) return;
    moveReport.Send(get_entityId(), position, get_Forward());
}

void UserEntity::OnSpeedModifer(float delta) {
    // The command takes hundredths: a run speed of 15 with a delta of 0.5 sends "setspeed 1550".
    // An increase that reaches 16 is refused, while a decrease is never held back by the limit.
    const float value = (get_Attributes()->get_RunSpeed() + delta) * 100.0f;
    if (delta > 0 && value >= 1600) return;
    UITestCommond::SendGMCommand("setspeed " + std::to_string(static_cast<int>(value)));
}

// --- body, pivot and shadow ----------------------------------------------------------------------

void UserEntity::ActionMoveTo() {
    ActorInstance* instance = get_curInstance();
    if (!instance || !instance->get_tran()) return;
    // MoveTo returns the place it settled on, and both position and the transform take it, so the
    // two cannot drift apart.
    position = instance->MoveTo(false, position);
    instance->get_tran()->SetPosition(position);
}

void UserEntity::SetPivotTran(float height) {
    if (engine::Transform* actor = Display->get_ActorTransform()) SetPivotTran(actor, height);
}

void UserEntity::SetPivotTran(engine::Transform* transform, float height) {
    UserController* controller = userController.get();
    if (!controller) return;
    // PivotHeight is added for the character's own body only; another transform gets exactly the
    // height that was passed.
    if (transform && transform == Display->get_ActorTransform()) height += PivotHeight;
    controller->SetPivotTran(transform, height);
}

void UserEntity::ChangeHeight() {
    // The drive status doubles as the vehicle's entity id. If that entity or its client
    // information is not there, the pivot falls back to the plain height.
    auto* driven = Entities()->GetEntity<CharacterEntity>(get_driveStatus());
    const ConfCharacterSheet* sheet = driven ? driven->get_confCharacterSheet() : nullptr;
    if (sheet && sheet->clientinfo() && get_IsDriving())
        SetPivotTran(static_cast<float>(sheet->clientinfo()->drive_height()));
    else
        SetPivotTran(0.0f);
}

void UserEntity::SetRiding(int mountId) {
    PlayerEntity::SetRiding(mountId);
    // Only getting off resets the pivot here; with a mount under the player it is left alone.
    if (userController && get_Mount()->get_mountId() == 0) SetPivotTran(0.0f);
}

void UserEntity::SetDriveStatus(int vehicleId) {
    // The base call goes first, because ChangeHeight reads the drive status back to find the
    // vehicle.
    PlayerEntity::SetDriveStatus(vehicleId);
    Events()->PushEvent(EventDriveStatusChanged, true, 0.0f);
    ChangeHeight();
}

void UserEntity::BindZoneEffects() {
    EntityZoneEffectMgr* zone = get_zoneEffectMgr();
    ActorInstance* actor = Display->get_ActorInstance();
    if (!zone || !actor) return;
    // The notifications belong to one body, so LoadedCallBack and TransformationLoadedCallBack
    // both come through here.
    actor->BindAnimationEventNotify(ActorInstance::AnimationEventNotify(
        zone, &EntityZoneEffectMgr::DoAnimationEventNotify, "EntityZoneEffectMgr::DoAnimationEventNotify"));
    zone->RegisterAniEvent(actor);
}

void UserEntity::LoadedCallBack() {
    PlayerEntity::LoadedCallBack();
    BindZoneEffects();
    SetPivotTran(get_tran(), 0);
    // The camera takes the pivot at once, not a frame later.
    if (UserController* controller = userController.get()) controller->RefCameraSmoothFollow();
}

void UserEntity::TransformationLoadedCallBack() {
    PlayerEntity::TransformationLoadedCallBack();
    // Reset before the binding, so the new body starts without the zone effect state of the former
    // one.
    ResetZoneEffectInfo();
    BindZoneEffects();
}

void UserEntity::InitShadow() {
    if (!Display->get_IsReady()) return;
    if (Entities()->get_ShowRuntimeShadow() <= 0) {
        PlayerEntity::InitShadow();
        return;
    }
    // The camera's shadow renderer takes over, so the entity's own shadow goes first. Without a
    // camera or a renderer the player is then left with no shadow.
    DisposeShadow();
    TPCamera* camera = TPCamera::get_instance();
    ShadowRender* shadow = camera ? camera->GetShadowRender() : nullptr;
    if (!shadow) return;
    shadow->set_centerTarget(get_tran());
    shadow->SetViewDistance(!get_Mount()->get_riding());
}

// --- fight, level and properties ------------------------------------------------------------------

void UserEntity::SetDeath(bool immediate, int killerId) {
    PlayerEntity::SetDeath(immediate, killerId);
    // Kept for DoEventNotify, which passes it to the revive panel and sets it back to 0 on
    // revival.
    if (BaseStateCommand* command = get_StatesCommand()) command->killerId = killerId;
    if (aiController_) aiController_->Stop();
    get_SkillExt()->Stop();
}

void UserEntity::StartAutoFight() {
    if (!Scene()->get_canAutoFight() || IsAutoFight) return;
    // The flag goes up before the other calls, so a start from within one of them returns at the
    // test above. The event goes out last, when the skill, the AI and the team manager have been
    // told.
    IsAutoFight = true;
    if (BaseStateCommand* command = get_StatesCommand()) command->StartAutoFight();
    get_SkillExt()->Stop();
    get_AIController()->Stop();
    Singleton<TeamManager>::GetInstance()->SetAutoFight(true);
    Events()->PushEvent(EventAutoFightStarted, true, 0.0f);
}

void UserEntity::StopAutoFight() {
    if (!IsAutoFight) return;
    // Lowered first for the same reason as in StartAutoFight: a stop from within the calls below
    // finds nothing left to do.
    IsAutoFight = false;
    get_SkillExt()->Stop();
    if (BaseStateCommand* command = get_StatesCommand()) command->StopAutoFight();
    if (aiController_) aiController_->Stop();
    Singleton<TeamManager>::GetInstance()->SetAutoFight(false);
    Events()->PushEvent(EventAutoFightStopped, true, 0.0f);
}

void UserEntity::SetAutoSkillList() {
    if (BaseStateCommand* command = get_StatesCommand()) command->InitSkillList();
}

void UserEntity::StopFollowOperate() {
    if (aiController_) aiController_->Stop();
    if (BaseStateCommand* command = get_StatesCommand()) command->SetState(5, false, 4, false, 0);
}

void UserEntity::UpdateFightStatus(int status) {
    // Read before the base call overwrites it. The target is reset only on the step from 1 to 0,
    // so a repeated 0 leaves a newly picked target alone.
    const int old = get_FightStatus();
    PlayerEntity::UpdateFightStatus(status);
    if (status == 0 && old == 1)
        if (BaseStateCommand* command = get_StatesCommand()) command->ResetTargetId();
}

float UserEntity::GetFlyDownRange() const {
    const ConfPlayerTemplete* row = get_confPlayerInfo();
    // Half the template's run speed, so 6 gives 3. A missing row or a speed of 0 or less gives
    // 2.5.
    return row && row->runspeed() > 0 ? row->runspeed() * 0.5f : 2.5f;
}

bool UserEntity::HasTransformBuff() const {
    return const_cast<UserEntity*>(this)->get_BufferState()->HasTransformBuff() || (hasBuffState_ && transformBuff_);
}

void UserEntity::FreshGuildId() {
    const pb::PBPlayerMainData* data = get_PlayerData();
    // Missing player data counts as guild 0, and the event goes out only when the id differs from
    // the one held.
    const int id = data ? static_cast<int>(data->guild_id()) : 0;
    if (id == guildId) return;
    guildId = id;
    Events()->PushEvent(EventGuildIdChanged, true, 0.0f);
}

void UserEntity::UpdateLevel(int level) {
    // Taken before the base call, which changes the level; the comparison below has to see the old
    // one.
    const int before = get_Attributes()->get_level();
    PlayerEntity::UpdateLevel(level);
    // The property update the server sends after a rise is what the
    // level-up rows show; nothing else marks it.
    if (get_Attributes()->get_level() > before) get_Attributes()->set_IsLevelUp(true);
    Codes()->ParseMsg(LevelUpCode);
    if (const ConfCommonSetting* common = services::ClientSettings().get_common_setting())
        Singleton<SkillExpressManager>::GetInstance()->PlayAnimationFxSet(get_entityId(), common->levelup_fx_id(), false,
                                                                           nullptr, false, 0.0f);
    Events()->PushEvent(EventLevelUp, true, 0.0f, level);
    const pb::AccountRole4Login* role = SingletonBase<LoginManager>::GetInstance()->CurrentRole();
    // The level is reported to the platform and the statistics only with a current role, whose id,
    // name and creation time go along.
    if (!role) return;
    ServiceManager* services = MonoBehaviourSingle<ServiceManager>::GetInstance();
    MonoBehaviourSingle<PlatformManager>::GetInstance()->SDKUpdateRoleLevel(
        std::to_string(services->ActiveGatewayID()), services->ActiveServerName(),
        SingletonBase<LoginManager>::GetInstance()->UserAccount, std::to_string(role->role_id()), role->role_name(),
        std::to_string(level), std::to_string(role->create_time()));
    MonoBehaviourSingle<BIManager>::GetInstance()->TrackRoleLevelUp(std::to_string(level), "", "", "");
}

void UserEntity::UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate& message) {
    // An empty update returns before the level-up mark is touched, so the mark waits for the next
    // update that has values.
    if (message.property_size() == 0) return;
    AttributeAbility* attributes = get_Attributes();
    if (attributes->get_IsLevelUp()) {
        LevelUpPropertyMgr* changes = LevelUpPropertyMgr::GetInstance();
        changes->Clear();
        // The values before the change are read here, so this has to run ahead of the base call at
        // the end, which applies the message.
        for (const pb::PBEntityPropInfo& info : message.property())
            changes->SetData(info.type(), attributes->get_PropertyMgr()->GetPropertyValue(info.type()), info.state(), true);
        Panels()->ShowPanel(LevelUpPropertyPanelName, true);
        Events()->PushEvent(EventLevelUpProperties, true, 0.0f);
        // Lowered once the rows are filled, so later property updates do not open the panel again.
        attributes->set_IsLevelUp(false);
    }
    PlayerEntity::UpdateProperty(message);
}

void UserEntity::TargetChangedNotify() {
    AttachedFxManager* effects = AttachedFxManager::GetInstance();
    // The circle of the former target goes first, whatever follows; -1 means that none is shown,
    // and it stays so if the new target gets none.
    if (targetCircleFxId != -1) {
        effects->DestoryAttachedFx(targetCircleFxId);
        targetCircleFxId = -1;
    }
    BaseStateCommand* command = get_StatesCommand();
    const int targetId = command ? command->get_TargetId() : 0;
    CharacterEntity* target = Entities()->GetEntity<CharacterEntity>(targetId);
    const bool panelOpen = Panels()->IsPanelShown(TargetPanelName);
    if (!target) {
        // With no target there is only an open panel to deal with, so nothing is pushed when it is
        // closed.
        if (panelOpen) Events()->PushEvent(EventTargetPanel, true, 0.0f, 3, true);
        return;
    }
    if (targetId != 0 && Singleton<TargetManager>::GetInstance()->get_canPickTarget()) {
        target->ShowMonsterHeadInfo();
        if (const ConfRuntime::PBWarning* warning = Singleton<AutoBattleDataManager>::GetInstance()->GetWarningConf()) {
            // Every relation other than enemy, a neutral one included, gets the friend circle.
            const int effect = Entities()->GetRelationType(target) == pb::RELATION_ENEMY ? warning->enemy_circle_id()
                                                                                          : warning->friend_circle_id();
            targetCircleFxId = effects->AddFxByEffectID4Entity(effect, targetId, false, 0.0f);
        }
    }
    // The panel is opened if closed and sent 1 if already open; a target that should not be shown
    // sends 3 to an open panel, as the loss of a target does.
    if (Singleton<ShortcutOptionManager>::GetInstance()->IsShowTargetView(target)) {
        if (!panelOpen)
            Panels()->ShowPanel(TargetPanelName, true);
        else
            Events()->PushEvent(EventTargetPanel, true, 0.0f, 1, true);
    } else if (panelOpen) {
        Events()->PushEvent(EventTargetPanel, true, 0.0f, 3, true);
    }
}

}  // namespace zt
