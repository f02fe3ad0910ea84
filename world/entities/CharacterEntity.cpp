/*
 * Joins a character's server record, sheet row, body, movement, mount and buffs, and steps them
 * each frame. InitEntity supplies the state machine, BuildEntityInternal fills it from the record,
 * BuildBody adds the visible body, OnUpdate advances the parts in a fixed order, and Clear takes
 * them down. The StatesCommand, zone effect and shadow pointers may be empty, so their users test
 * them first and otherwise do nothing. Several const getters read only the cached sheet row, and
 * give defaults until get_confCharacterSheet has loaded it.
 */
#include "world/entities/CharacterEntity.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/EntityZoneEffectMgr.h"
#include "combat/effects/ShadowExt.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformtionExt.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/CommonUtils.h"
#include "core/DebugExt.h"
#include "core/LayerUtils.h"
#include "core/MathGUtils.h"
#include "core/MonoBehaviourSingle.h"
#include "features/pets/MountAbility.h"
#include "features/team/TeamFollowAbility.h"
#include "platform/engine/Time.h"
#include "world/camera/TPCamera.h"
#include "world/scene/ZtSceneManager.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/environment/SceneGrassData.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/states/SimpleStatesManager.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
// Made once: the sheet look-ups take a string, and a row that is missing is
// asked for again on every read.
const std::string kCharacterSheet = "ConfCharacterSheet";
const std::string kAnimationSpeedSheet = "ConfAnimationSpeed";
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }
}  // namespace

// Parts in the order they are made; the state machine comes with InitEntity.
CharacterEntity::CharacterEntity()
    : Movement(this), Mount(this), BufferState(this), cold_(std::make_unique<ColdParts>(this)) {
    asCharacter_ = this;
}

// Defaulted here rather than in the class, so the parts are destroyed where the headers above have
// made their types complete.
CharacterEntity::~CharacterEntity() = default;

PlayerEntity* CharacterEntity::AsPlayer() const {
    // The kinds_ bit replaces a run-time type check. static_cast verifies nothing, so a bit may be
    // set only on an object that really is of that class; the same holds for the three casts
    // below.
    return kinds_ & KindPlayer ? static_cast<PlayerEntity*>(const_cast<CharacterEntity*>(this)) : nullptr;
}

NPCEntity* CharacterEntity::AsNpc() const {
    return kinds_ & KindNpc ? static_cast<NPCEntity*>(const_cast<CharacterEntity*>(this)) : nullptr;
}

PetEntity* CharacterEntity::AsPet() const {
    return kinds_ & KindPet ? static_cast<PetEntity*>(const_cast<CharacterEntity*>(this)) : nullptr;
}

UserPetEntity* CharacterEntity::AsUserPet() const {
    return kinds_ & KindUserPet ? static_cast<UserPetEntity*>(const_cast<CharacterEntity*>(this)) : nullptr;
}

const std::shared_ptr<AIController>& CharacterEntity::get_AIController() const {
    // A static empty pointer, because the method returns a reference and a local one would be gone
    // by the time the caller reads it.
    static const std::shared_ptr<AIController> none;
    return none;
}

void CharacterEntity::InitEntity() {
    ownStates_.reset();
    // StatesManager is a plain pointer into whichever owner is active, here cold_->defaultStates.
    // Calling emplace again destroys the earlier manager, so pointers to it must not be kept
    // across InitEntity.
    StatesManager = &cold_->defaultStates.emplace(this);
    StatesManager->Init();
    StatesCommand = cold_->defaultStates->get_StatesCommand();
}

void CharacterEntity::SetStatesManager(std::unique_ptr<AbstractStatesManager> manager, BaseStateCommand* command) {
    ownStates_ = std::move(manager);
    // The default manager is destroyed as soon as another one takes over, so just one of the two
    // owners is filled.
    cold_->defaultStates.reset();
    StatesManager = ownStates_.get();
    // Init runs while StatesCommand still holds the previous value, so a manager's Init must not
    // reach for its command through this field.
    if (StatesManager) StatesManager->Init();
    StatesCommand = command;
}

void CharacterEntity::ChangeBodyShowState(bool hide) {
    // Repeated calls with the same value stop here, so the shadow is not torn down or set up again
    // for nothing.
    if (hide == useFake) return;
    useFake = hide;
    if (ActorInstance* actor = Display->get_ActorInstance()) actor->ChangeShowState(hide);
    if (hide)
        DisposeShadow();
    else
        InitShadow();
}

BattleRelationExt* CharacterEntity::get_battleRelationExt() {
    // Made on first request and then kept, so later calls return the same object.
    if (!battleRelationExt) battleRelationExt = std::make_unique<BattleRelationExt>(this);
    return battleRelationExt.get();
}

int CharacterEntity::get_GetLayerMask() const { return LayerUtils::NpcLayer(); }

// --- sheet rows ------------------------------------------------------------------------

const ConfCharacterSheet* CharacterEntity::get_confCharacterSheet() {
    // A miss is not kept: the row is asked for again next time.
    if (!confCharacterSheet && get_pbEntity())
        confCharacterSheet = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
            GetConfCharacterSheetID(), kCharacterSheet, true);
    return confCharacterSheet;
}

const ConfAnimationSpeed* CharacterEntity::get_confAnimationSpeed() {
    // Without a character sheet row the id is 0, and the look-up is still made with that id.
    if (!confAnimationSpeed)
        confAnimationSpeed = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfAnimationSpeed>(
            GetAnimationSpeedID(), kAnimationSpeedSheet, true);
    return confAnimationSpeed;
}

int CharacterEntity::GetConfCharacterSheetID() const {
    const pb::PBEntity* record = get_pbEntity();
    return record ? static_cast<int>(record->template_id()) : 0;
}

int CharacterEntity::GetAnimationSpeedID() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row && row->clientinfo() ? row->clientinfo()->animationspeedid() : 0;
}

int CharacterEntity::GetAvatarId() const {
    // Reads the cached row without loading it: the result is 0 until get_confCharacterSheet has
    // succeeded once. The interview distance, radius, death effect, HP bar count and minimap
    // getters work the same way, with defaults of 0, 0.5, 0, 1 and true.
    return confCharacterSheet && confCharacterSheet->clientinfo() ? confCharacterSheet->clientinfo()->avatar_id() : 0;
}

float CharacterEntity::GetInterviewDis() const { return confCharacterSheet ? confCharacterSheet->interview_dis() : 0; }

float CharacterEntity::get_ControlRadius() const { return confCharacterSheet ? confCharacterSheet->radius() : 0.5f; }

float CharacterEntity::GetSpeedLimit() const {
    // The const_cast is needed because the look-up may fill the cached row. Unlike the getters
    // above, this one does load it, and uses speedLimit_ only when there is none.
    const ConfCharacterSheet* row = const_cast<CharacterEntity*>(this)->get_confCharacterSheet();
    return row ? row->speedlimit() : speedLimit_;
}

int CharacterEntity::get_DeathAttachFxId() const {
    return confCharacterSheet && confCharacterSheet->clientinfo() ? confCharacterSheet->clientinfo()->deathattachfxid()
                                                                  : 0;
}

int CharacterEntity::get_HpUiNum() const {
    return confCharacterSheet && confCharacterSheet->clientinfo() ? confCharacterSheet->clientinfo()->hpuinum() : 1;
}

bool CharacterEntity::IsMiniMapShowIcon() const {
    if (!confCharacterSheet || !confCharacterSheet->clientinfo() || !confCharacterSheet->clientinfo()->iconinfo())
        return true;
    return confCharacterSheet->clientinfo()->iconinfo()->minimap_is_show();
}

const ConfDynamicBlockInfo* CharacterEntity::GetDynamicBlockInfo() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row ? row->dynamicblockinfo() : nullptr;
}

// --- body ------------------------------------------------------------------------------

ActorInstance* CharacterEntity::get_curInstance() const {
    // While riding, the mount's body stands in for the character's, so turning and placing act on
    // the mount. The result can be null, so callers have to test it.
    if (Mount.get_riding()) return Mount.get_MountInstance();
    return Display->get_ActorInstance();
}

engine::Transform* CharacterEntity::get_tran() const {
    if (Mount.get_riding()) {
        ActorInstance* mount = Mount.get_MountInstance();
        return mount ? mount->get_tran() : nullptr;
    }
    return Display->get_ActorTransform();
}

void CharacterEntity::CreateAvatarInstance(const SimpleActorElementData& data) {
    // The flag is false for ShowState 1 and 3, the same two states in which Show makes the object
    // active.
    CharacterInstance* instance =
        Singleton<ActorManager>::GetInstance()->GetCharacterInstance(data, !(ShowState == 1 || ShowState == 3));
    if (!instance) return;
    instance->set_entityId(entityId);
    instance->gameObject()->SetLayer(get_GetLayerMask());
    // Binding comes before ActionMoveTo, which finds its transform through Display when the
    // character is not riding.
    Display->BindInstance(instance);
    ActionMoveTo();
    // Sets the facing at once, where UpdateAngle would turn the body towards it over several
    // frames.
    instance->SetRotation(Rotation);
    instance->AddLoadedCallBack(ActorInstance::Action(this, &CharacterEntity::LoadedCallBack,
                                                      "CharacterEntity::LoadedCallBack"));
}

void CharacterEntity::BuildBody(const SimpleActorElementData& avatar) {
    CreateAvatarInstance(avatar);
    // The hold state is applied after the body is made, since holding attaches one body to
    // another.
    if (const pb::PBEntity* record = get_pbEntity())
        CheckEntityHugState(record->hold_state(), record->hold_target_id());
    // A character that is already dead when its body is built goes through the immediate form.
    // SetDeath also sets isDeathSet, so UpdateDeath will not start the death a second time.
    if (IsDead()) SetDeath(true, 0);
}

// The user entity puts the camera's pivot on its body; nobody else reacts.
void CharacterEntity::LoadedCallBack() {}

// --- building ------------------------------------------------------------------------------

bool CharacterEntity::BuildEntityInternal() {
    const pb::PBEntity* record = get_pbEntity();
    if (!record) return false;
    // A failed InitProperty does not stop the build; the remaining steps still run and the failure
    // is only returned.
    const bool built = cold_->Attributes.InitProperty();
    if (StatesCommand) StatesCommand->set_FightStatus(record->modes());
    // Made before the entity state is set, because DoEnterStateNotify drops notices while
    // zoneEffectMgr is null.
    zoneEffectMgr = &cold_->zoneEffect.emplace(this);
    SetEntityState(record->state());
    return built;
}

void CharacterEntity::InitEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir) {
    Movement.Stand();
    const pb::PBEntity* record = get_pbEntity();
    // Only a moving entity other than the local one picks up its movement from the record; a
    // recorded speed of 0.00005 counts as standing still.
    if (record && record->cur_speed() >= 0.0001f && !IsMyEntity())
        Movement.ServerMarkEntity3DData(pos, dir, record->cur_speed());
}

bool CharacterEntity::BuildEntity_End() {
    InitBuffList();
    InitHeadInfo();
    return true;
}

void CharacterEntity::InitBuffList() {
    const pb::PBEntity* record = get_pbEntity();
    if (!record) return;
    BufferState.AddBuffList(record->buff_list());
    if (record->has_buff_effect()) BufferState.SetBuffEffect(record->buff_effect().buff_effect());
}

// --- per frame -------------------------------------------------------------------------------

void CharacterEntity::OnUpdate(float time, float deltaTime) {
    DoInputProcess();
    // States run before movement, so a move started by a state can take effect in the same frame.
    if (StatesManager) StatesManager->DoUpdate(time);
    Movement.OnUpdatePosition(time, deltaTime);
    Movement.CheckPositionChanged();
    // Exactly one of the two height updates runs in a frame, so the mount and the ground movement
    // do not both set the height.
    if (Mount.get_riding())
        Mount.OnUpdateMountHeight(deltaTime);
    else
        Movement.OnUpateHeight(time, deltaTime);
    UpdateAngle(deltaTime);
    if (shadowExt) shadowExt->OnUpdate();
    UpdateHeadInfo();
    if (transformationExt) transformationExt->OnUpdate();
    BufferState.OnUpdate();
    if (SkillAutoUse) SkillAutoUse->OnUpdate();
    // Tested last, so a character whose death time has come still gets this frame's full update
    // before SetDeath.
    UpdateDeath(time);
}

void CharacterEntity::PrefetchUpdate(int stage) const {
    // Requests one address per 64 bytes: a size of 128 asks for offsets 0 and 64. A prefetch is
    // just a hint and changes no state, so leaving one out costs time but never correctness.
    auto ask = [](const void* at, std::size_t bytes = 1) {
        if (!at) return;
        for (std::size_t k = 0; k < bytes; k += 64) __builtin_prefetch(static_cast<const char*>(at) + k);
    };
    // The stages are meant to run in order with other work between them. Stage 0 asks for this
    // object's own fields, and the later stages follow the pointers held in them.
    switch (stage) {
    case 0:
        // The fields the frame reads; many share a line.
        ask(&StatesManager);
        ask(&Movement, sizeof(Movement));
        ask(&Mount, sizeof(Mount));
        ask(&BufferState, 64);
        ask(&shadowExt);
        ask(&transformationExt);
        ask(&SkillAutoUse);
        ask(&headInfoShown);
        ask(&isDeathSet);
        ask(&HugState);
        ask(&isRideNpc);
        ask(&get_position());
        ask(Display, sizeof(EntityDisplay));
        break;
    case 1:
        // From here on pointers are really read, not merely prefetched, which would stall if stage
        // 0 had not asked for their lines earlier.
        if (StatesManager) StatesManager->PrefetchUpdate(0);
        if (const MoveBase* move = Movement.get_currentMove()) ask(move, 128);
        if (shadowExt) ask(shadowExt.get());
        ask(Display->BodyAddress(), 192);
        ask(get_pbEntity(), 256);
        break;
    default:
        if (StatesManager) StatesManager->PrefetchUpdate(1);
        break;
    }
}

void CharacterEntity::UpdateAngle(float deltaTime) {
    // A controlled character is not turned or moved here; SetPosition and OnPositionChanged make
    // the same exception.
    if (get_IsControlled()) return;
    ActorInstance* instance = get_curInstance();
    if (!instance) return;
    // The last argument is the turn allowed in this frame: a speed of 600 with a frame of 0.02
    // seconds gives 12.
    instance->AngleRotation(Rotation, Movement.RotateAngleSpeed * deltaTime);
}

void CharacterEntity::ActionMoveTo() {
    // Without a body the position is simply kept, and CreateAvatarInstance applies it once there
    // is one.
    if (engine::Transform* tran = get_tran()) tran->SetPosition(position);
}

// --- positions and layers ----------------------------------------------------------------------

bool CharacterEntity::PostsGrass() const {
    const int type = get_EntityType();
    return type == 0 || type == 1 || type == 9;
}

void CharacterEntity::PostGrass(const engine::Vector3& p) {
    engine::Vector3 ref;
    // The user's position is the reference point for everyone else. For the user itself the
    // differences below are zero, so it always passes the range test.
    if (IsUser()) {
        Scene()->set_UserPosition(p);
        ref = p;
    } else {
        ref = Scene()->get_UserPosition();
    }
    const float dy = p.y - ref.y;
    // The range is a box, not a circle, and its edges are outside: offsets of 49 in both x and z
    // pass, while 50 in either one does not. Height must differ by less than 20.
    if (std::fabs(p.x - ref.x) >= 50 || std::fabs(p.z - ref.z) >= 50 || dy <= -20 || dy >= 20) return;
    if (Movement.IsClientMoving()) {
        // Time builds up once per call while moving. At one call per frame of 0.04 seconds, the
        // eighth call reaches 0.32, posts a point ahead of the character and starts again.
        grassTimer += engine::Time::deltaTime();
        if (grassTimer > 0.3f) {
            grassTimer = 0;
            SceneGrassData::GetInstance()->PostPointInfo(p + get_Forward(), 10.0f);
        }
    } else if (grassTimer > 0.001f) {
        // Standing still discards the partial time, so the next walk waits a full interval before
        // its first post.
        grassTimer = 0;
    }
}

void CharacterEntity::SetPosition(const engine::Vector3& value) {
    // Called before the base stores the new value, so position still holds the old one during this
    // call.
    OnPositionChanging(value);
    EntityBase::SetPosition(value);
    if (PostsGrass()) PostGrass(value);
    // Has to follow the base call, because ActionMoveTo copies the stored position to the body.
    if (!get_IsControlled()) ActionMoveTo();
}

void CharacterEntity::OnPositionChanged() {
    if (!get_IsControlled()) ActionMoveTo();
}

void CharacterEntity::SetServerMovingData(const engine::Vector3& pos, float angle, float speed) {
    Movement.ServerMarkEntity3DData(pos, angle, speed);
}

bool CharacterEntity::MoveToPosition(const engine::Vector3& target, const engine::Vector3& direction, float speed) {
    return Movement.ClientMarkEntity3DData(target, direction, speed);
}

void CharacterEntity::ForceMoveToPosition(const engine::Vector3& pos, float seconds) {
    Movement.ServerForceMove(pos, seconds);
}

void CharacterEntity::SetLayer(int value) {
    EntityBase::SetLayer(value);
    SetHighStatus();
}

void CharacterEntity::SetHighStatus() {
    // While this is set a layer change is stored but HighStatus stays as it was. SetRiding sets it
    // when given a mount.
    if (IsDelayHighStatus) return;
    if (Mount.get_riding()) {
        // The old status is compared with the new layer, so this must run before HighStatus is
        // overwritten below. Going from 0 to any layer but 1, or from 1 to layer 4, flies up;
        // going from 2 to layer 2 comes down to medium.
        const int s = Movement.HighStatus;
        if ((s == 0 && layer != 1) || (s == 1 && layer == 4))
            Mount.FlyUp();
        else if (s == 2 && layer == 2)
            Mount.HighLayerToMedium();
    }
    // Layer 2 gives status 1, layer 4 gives 2, and every other layer gives 0.
    Movement.HighStatus = layer == 2 ? 1 : layer == 4 ? 2 : 0;
}

bool CharacterEntity::IsMountRiding() const { return Mount.get_riding(); }

void CharacterEntity::SetRiding(int mountId) {
    if (mountId != 0) {
        IsDelayHighStatus = true;
        // Mounting only hands the id to the state command; Mount itself is not touched here.
        // Getting off, below, calls Mount directly.
        if (StatesCommand) StatesCommand->set_MountId(mountId);
        return;
    }
    IsDelayHighStatus = false;
    if (StatesCommand) StatesCommand->set_MountId(0);
    Mount.SetRiding1(0);
}

void CharacterEntity::RefreshPosition() {
    // Starts from the movement's actual position, not the stored one, and works out the height
    // again for the current HighStatus.
    engine::Vector3 p = Movement.curActualPos;
    p.y = GetPositionHeight(p);
    SetPosition(p);
}

float CharacterEntity::GetPositionHeight(const engine::Vector3& pos) {
    return MathGUtils::ComputePosHeight(Movement.HighStatus, pos, groundRay);
}

void CharacterEntity::Show(int state) {
    if (state == ShowState) return;
    // True for 1 and 3 only: 1|2 and 3|2 are both 3, while 0|2 and 2|2 are 2. With no body there
    // is nothing to switch, and CreateAvatarInstance reads ShowState when it makes one.
    if (engine::Transform* tran = get_tran()) tran->gameObject()->SetActive((state | 2) == 3);
    EntityBase::Show(state);
}

// --- state and small operations ----------------------------------------------------------------

void CharacterEntity::UpdateFightStatus(int modes) {
    if (StatesCommand) StatesCommand->set_FightStatus(modes);
}

int CharacterEntity::get_FightStatus() const { return StatesCommand ? StatesCommand->get_FightStatus() : 0; }

void CharacterEntity::LookAtTarget(int entityId) {
    if (EntityBase* target = Entities()->GetEntity(entityId)) LookAtPoint(target->get_position());
}

void CharacterEntity::DoEnterStateNotify(int state) {
    if (zoneEffectMgr) zoneEffectMgr->ChangeFsmState(state);
}

void CharacterEntity::ChangeZoneType(int type) {
    if (zoneEffectMgr) zoneEffectMgr->ChangeZone(type);
}

void CharacterEntity::ResetZoneEffectInfo() {
    if (zoneEffectMgr) zoneEffectMgr->ResetZoneEffectInfo();
}

void CharacterEntity::RegisterMountAniEvent() {
    ActorInstance* mount = Mount.get_MountInstance();
    // Needs both the zone effect manager from BuildEntityInternal and a mount body, so a call made
    // before either exists registers nothing and has to be repeated.
    if (!zoneEffectMgr || !mount) return;
    mount->BindAnimationEventNotify(ActorInstance::AnimationEventNotify(
        zoneEffectMgr, &EntityZoneEffectMgr::DoAnimationEventNotify, "EntityZoneEffectMgr::DoAnimationEventNotify"));
    zoneEffectMgr->RegisterAniEvent(mount);
}

void CharacterEntity::PlayStaticEffect() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (row && row->clientinfo()) AddAttachFx(row->clientinfo()->attachfxid());
}

void CharacterEntity::RemoveStaticEffect() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    // The attached id is not remembered but read again from the row, so removal matches
    // PlayStaticEffect as long as the same row is in use.
    if (row && row->clientinfo()) RemoveAttachFx(row->clientinfo()->attachfxid());
}

void CharacterEntity::UpdateShadow() {
    if (shadowExt) shadowExt->OnUpdate();
}

void CharacterEntity::InitShadow() {
    // A request made before the body is ready is dropped, not queued, so it must be made again
    // once the body is ready.
    if (!Display->get_IsReady()) return;
    // The object is made once, but Init runs on every call, so calling again refreshes an existing
    // shadow.
    if (!shadowExt) shadowExt = std::make_unique<ShadowExt>(this);
    shadowExt->Init();
}

void CharacterEntity::DisposeShadow() {
    if (!shadowExt) return;
    shadowExt->Dispose();
    shadowExt.reset();
}

void CharacterEntity::UpdateLevel(int level) {
    // The check for main data matters because mutable_player_main_data would otherwise create an
    // empty message in a record that had none.
    if (pb::PBEntity* record = get_pbEntity(); record && record->has_player_main_data())
        record->mutable_player_main_data()->set_role_level(level);
    cold_->Attributes.UpdateLevel1(level);
}

void CharacterEntity::UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate& record) {
    cold_->Attributes.UpdateProperty1(record);
}

// --- death --------------------------------------------------------------------------------------

void CharacterEntity::SetDeadInfo(int killer, int damage, int expressId) {
    killerId = killer;
    // Only ordinary NPCs can be thrown on death. For the rest the express id is set to 0, which
    // makes StartDeadFlyAway return at once.
    if (IsNpc() && !IsBoss() && !IsBuilding()) {
        deadDamage = damage;
        deadFlyExpressId = expressId;
        const int maxHp = cold_->Attributes.get_maxHp();
        // The share of full health dealt, capped at 1: 300 damage against 1200 gives 0.25, and
        // 1500 gives 1. A maximum of 0 or less counts as 1 and avoids the division.
        deadDamageRatio = maxHp <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(damage) / static_cast<float>(maxHp));
    } else {
        deadFlyExpressId = 0;
    }
}

void CharacterEntity::ClearDeathData() {
    // Clearing this lets UpdateDeath fire again, so the next death after a revival is handled like
    // the first.
    isDeathSet = false;
    killerId = 0;
    deadFlyExpressId = 0;
    deadDamageRatio = 0;
    deadDamage = 0;
}

void CharacterEntity::UpdateDeath(float time) {
    // isDeathSet keeps this to one call per death, and deathTime lets the death start later than
    // the moment IsDead turns true.
    if (!isDeathSet && IsDead() && deathTime <= time) SetDeath(false, killerId);
}

void CharacterEntity::SetDeath(bool immediate, int /*killerId*/) {
    isDeathSet = true;
    cold_->Attributes.SetDeath1(immediate);
}

void CharacterEntity::OnDeath(bool /*immediate*/) {
    cold_->Attributes.OnDeath1();
    DisposeShadow();
}

void CharacterEntity::SetRevive() {
    ClearDeathData();
    cold_->Attributes.SetRevive1();
}

void CharacterEntity::StartDeadFlyAway() {
    if (deadFlyExpressId == 0) return;
    auto* killer = Entities()->GetEntity<CharacterEntity>(killerId);
    // The direction is taken from the killer, so nothing happens if it is no longer among the
    // entities or is this character itself.
    if (!killer || killer == this) return;
    const ConfSkillExpress* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillExpress>(deadFlyExpressId, "ConfSkillExpress", true);
    if (!row || row->dead_fly_speed().empty()) return;
    const std::vector<float> speeds = CommonUtils::GetFloatArr(row->dead_fly_speed());
    if (speeds.size() < 2) return;
    // The first number is passed on unchanged and the second is scaled by the damage share: 8 with
    // a share of 0.25 gives 2.
    float fly = speeds[1] * deadDamageRatio;
    const std::vector<float> limits = CommonUtils::GetFloatArr(row->dead_fly_limit());
    // Limits apply only when there are exactly two: the least damage that throws the body, and a
    // floor for the scaled value. With 100 and 3, a hit of 99 does nothing, while the 2 from above
    // is raised to 3.
    if (limits.size() == 2) {
        if (static_cast<float>(deadDamage) < limits[0]) return;
        fly = std::max(fly, limits[1]);
    }
    engine::Vector3 direction = position - killer->get_position();
    // Height is removed before normalizing, so a killer standing higher or lower does not tilt the
    // flight.
    direction.y = 0;
    Movement.StartDeadFlyAway(speeds[0], fly, direction.normalized());
}

// --- head bar ---------------------------------------------------------------------------------------

bool CharacterEntity::IsNormalMonster() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || IsPet() || IsRobotPet() || IsUserPet()) return false;
    if (row->creature_type() != 2) return false;
    const int type = row->monster_type();
    const int species = row->monster_species();
    // Type 2 never counts, type 1 counts only with species 0 or 1, and any other type counts
    // whatever its species.
    return (type != 1 && type != 2) || (type == 1 && (species == 0 || species == 1));
}

void CharacterEntity::InitHeadInfo() {
    const int logic = get_EntityLogicType();
    if (logic == 60 || logic == 87) return;
    // In a city these monsters start without a bar and get one through ShowMonsterHeadInfo, for a
    // limited time.
    if (IsNormalMonster() && Scene()->IsCity()) return;
    AddHeadInfo();
}

void CharacterEntity::AddHeadInfo() {
    // headInfoShown pairs the show and remove events, so repeated calls do not push the same one
    // twice.
    if (headInfoShown) return;
    headInfoShown = true;
    Events()->PushEvent(EventShowHeadInfo, false, 0.0f, entityId);
}

void CharacterEntity::RemoveHeadInfo() {
    if (!headInfoShown) return;
    headInfoShown = false;
    Events()->PushEvent(EventRemoveHeadInfo, false, 0.0f, entityId);
}

void CharacterEntity::ShowMonsterHeadInfo() {
    if (!IsNormalMonster() || !Scene()->IsCity()) return;
    // The timer is restarted even when the bar is already up, so each call extends its time.
    headInfoTimer = MonsterHeadInfoSeconds;
    AddHeadInfo();
}

void CharacterEntity::UpdateHeadInfo() {
    // A timer at 0 or below means the bar has no time limit, as for those InitHeadInfo adds
    // without setting one.
    if (!headInfoShown || headInfoTimer <= 0) return;
    if (UserEntity* user = Entities()->get_userEntity())
        if (BaseStateCommand* command = user->get_StatesCommand(); command && command->get_TargetId() == entityId)
            return;
    headInfoTimer -= engine::Time::deltaTime();
    if (headInfoTimer <= 0) RemoveHeadInfo();
}

// --- leaving the view ---------------------------------------------------------------------------------

void CharacterEntity::Clear() {
    RemoveHeadInfo();
    cold_->Attributes.ResetPropertyData();
    Movement.ResetMoveData();
    // Read before the cached row is dropped, because GetDynamicBlockInfo would otherwise load the
    // row again and leave it cached. Only whether it is null is used further down.
    const ConfDynamicBlockInfo* block = GetDynamicBlockInfo();
    confCharacterSheet = nullptr;
    DisposeShadow();
    // A held partner is detached while this character's body still exists, so this has to come
    // before Display and Mount are disposed.
    if (HugState == pb::HOLD_STATE_HOLD_OTHER)
        if (CharacterEntity* partner = get_HugTargetEntity())
            if (ActorInstance* own = get_curInstance())
                if (ActorInstance* held = partner->get_curInstance()) own->UnattachSth(held);
    Display->Dispose();
    Mount.Dispose();
    if (StatesCommand) StatesCommand->Reset();
    if (transformationExt) {
        transformationExt->Dispose();
        transformationExt.reset();
    }
    BufferState.ClearBuff();
    if (block) Singleton<DynamicEntityBlockMgr>::GetInstance()->DeleteDynamicEntity(this);
    EntityBase::Clear();
}

}  // namespace zt
