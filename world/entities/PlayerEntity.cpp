#include "world/entities/PlayerEntity.h"

#include <algorithm>

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/ConfPreloadAnimation.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/pets/MountRideManager.h"
#include "features/team/TeamManager.h"
#include "protocol/PBPositionExtension.h"
#include "protocol/RecordRules.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/ConfPlayerExtend.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/states/PlayerStatesManager.h"

namespace zt {

namespace {
const std::string kFsmSheet = "ConfFSMInfo";
const std::string kCharacterSheet = "ConfCharacterSheet";
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ActorManager* Actors() { return Singleton<ActorManager>::GetInstance(); }
AttachedFxManager* Effects() { return AttachedFxManager::GetInstance(); }
const ConfFSMInfo* FsmInfo(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFSMInfo>(id, kFsmSheet, true);
}
ActorColors Colors(const pb::PBFashionView* view) {
    auto colors = FashionConfigExtend::GetColor(view);
    return colors ? std::make_shared<std::vector<engine::Color>>(std::move(*colors)) : nullptr;
}
}  // namespace

PlayerEntity::~PlayerEntity() { MarkKind(KindPlayer, false); }

// --- building ----------------------------------------------------------------------------

void PlayerEntity::InitEntity() {
    // Only the player's own entity (type 0) fights and follows by itself.
    auto states = std::make_unique<PlayerStatesManager>(this, entityType_ == 0);
    playerStates_ = states.get();
    BaseStateCommand* command = states->get_StatesCommand();
    SetStatesManager(std::move(states), command);
}

bool PlayerEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    pb::PBEntity* record = get_pbEntity();
    if (!record) return false;
    if (record->has_player_main_data()) FreshPlayerMainData(record->player_main_data());
    position = PBPositionExtension::ToVector3(record->position());

    ActorInstance* actor = CreateActorInstance(IsUser() ? false : !Entities()->get_isShowPlayer());
    Display->BindInstance(actor);
    if (actor) actor->AddLoadedCallBack(LoadedAction());
    get_Attributes()->set_Radius(0.5f);
    get_Attributes()->set_HeadHeight(2.0f);
    if (Display->get_IsReady()) {
        actor->SetControllerBound(engine::Vector3(0, 1, 0), 0.5f, 2.0f);
        actor->MoveTo(false, position);
        actor->set_entityId(entityId);
        actor->gameObject()->SetName(std::to_string(entityId));
        ObjectCommon::SetObjLayer(actor->transform(), LayerUtils::PlayerLayer(), true);
        actor->SetRotation(Rotation);
    }

    SetRiding(record->mount_id());
    CheckEntityHugState(record->hold_state(), record->hold_target_id());
    defaultFsmInfo = FsmInfo(GetFsmId());
    if (BaseStateCommand* command = get_StatesCommand()) command->InitStateInfo(defaultFsmInfo);
    get_Skill()->StopSkill();
    if (!IsUser() && !useFake) InitShadow();
    if (IsDead()) SetDeath(true, 0);
    get_battleRelationExt()->SetAttackRoleIdList(std::vector<int>(record->role_id_list().begin(),
                                                                  record->role_id_list().end()));
    return true;
}

bool PlayerEntity::BuildEntity_End() {
    CharacterEntity::BuildEntity_End();
    get_MoveAbility()->Stand();
    AddAttachFx(TitleEffectID);
    if (const pb::PBEntity* record = get_pbEntity(); record && record->seat_entityid() != 0)
        Singleton<MountRideManager>::GetInstance()->AddMountRider(record->seat_entityid(), entityId,
                                                                  record->seat_pos(), this);
    return true;
}

ActorInstance::Action PlayerEntity::LoadedAction() {
    return ActorInstance::Action(this, &PlayerEntity::LoadedCallBack, "PlayerEntity::LoadedCallBack");
}

ActorInstance::Action PlayerEntity::TransformationLoadedAction() {
    return ActorInstance::Action(this, &PlayerEntity::TransformationLoadedCallBack,
                                 "PlayerEntity::TransformationLoadedCallBack");
}

void PlayerEntity::LoadedCallBack() {
    CharacterEntity::LoadedCallBack();
    const pb::PBEntity* record = get_pbEntity();
    if (!record) return;
    // The own player's suit follows its worn equipment, which the record does not carry.
    EquipAdvanceManager* advance = EquipAdvanceManager::GetInstance();
    advance->ChangeUserEquipSuitAfx(this, IsUser() ? advance->get_curSuitId() : record->suit_id());
}

ActorInstance* PlayerEntity::CreateActorInstance(bool hide) {
    useFake = hide;
    return MakeAvatar(hide);
}

ActorInstance* PlayerEntity::MakeAvatar(bool hide) {
    const pb::PBEntity* record = get_pbEntity();
    const pb::PBRoleFashionView* view = record && record->has_role_fashion() ? &record->role_fashion() : nullptr;
    if (view) ListModelPieces(*view);
    if (ActorInstance* avatar = CreateInstance(get_Occupation(), get_Gender(), view, hide, -1)) return avatar;
    return Actors()->GetCharacterInstance(BodyData(), hide);
}

SimpleActorElementData PlayerEntity::BodyData() const {
    for (const ModelPiece& piece : modelPieces)
        if (piece.elementType == 0 && !piece.mesh.empty())
            return SimpleActorElementData(piece.mesh, std::make_shared<std::vector<engine::Color>>(piece.colors));
    return SimpleActorElementData("player_" + std::to_string(get_Occupation()) + "_" + std::to_string(get_Gender()));
}

ActorInstance* PlayerEntity::GetCloneEntityInstance() {
    if (!get_confPlayerInfo()) return nullptr;
    return MakeAvatar(false);
}

// --- main data ------------------------------------------------------------------------------

const std::string& PlayerEntity::get_Name() const {
    static const std::string none;
    return get_PlayerData() ? get_PlayerData()->name() : none;
}

void PlayerEntity::FreshPlayerMainData(const pb::PBPlayerMainData& data) {
    pb::PBEntity* record = get_pbEntity();
    if (!record) return;
    // Head bars and relations redraw when the guild or the red name changes.
    if (RecordRules::GuildOrNameMarksDiffer(record->player_main_data(), data))
        Events()->PushEvent(EventGuildOrNameChanged, false, 0.0f, entityId);
    if (&record->player_main_data() != &data) *record->mutable_player_main_data() = data;
    const pb::PBPlayerMainData& stored = record->player_main_data();
    face_id = stored.role_face();
    entityName = stored.name();
    role_id = stored.role_id();
    FreshGuildId();
}

const pb::PBRoleMarryBase* PlayerEntity::GetMarryBase() const {
    const pb::PBPlayerMainData* data = get_PlayerData();
    return data && data->has_marry_base() ? &data->marry_base() : nullptr;
}

void PlayerEntity::SetMarryBase(const pb::PBRoleMarryBase& marriage) {
    if (pb::PBEntity* record = get_pbEntity(); record && record->has_player_main_data())
        *record->mutable_player_main_data()->mutable_marry_base() = marriage;
}

bool PlayerEntity::IsMarried() const { return RecordRules::IsMarried(GetMarryBase()); }

// --- template ------------------------------------------------------------------------------------

const ConfPlayerTemplete* PlayerEntity::get_confPlayerInfo() const {
    if (!confPlayerInfo)
        confPlayerInfo = PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(get_Occupation()));
    return confPlayerInfo;
}

const ConfPlayerGenderInfo* PlayerEntity::get_confPlayerGenderInfo() const {
    if (!confPlayerGenderInfo)
        confPlayerGenderInfo = ConfPlayerExtend::GetConfPlayerGenderInfo(get_confPlayerInfo(),
                                                                         static_cast<std::uint8_t>(get_Gender()));
    return confPlayerGenderInfo;
}

int PlayerEntity::GetAvatarId() const {
    const ConfPlayerGenderInfo* gender = get_confPlayerGenderInfo();
    return gender ? gender->avatar_id() : 0;
}

int PlayerEntity::get_AttackType() const {
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    return templete && templete->clientinfo() ? templete->clientinfo()->attack_type() : attackType;
}

int PlayerEntity::GetAnimationSpeedID() {
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    return templete && templete->clientinfo() ? templete->clientinfo()->animationspeedid() : 0;
}

float PlayerEntity::GetSpeedLimit() const {
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    return templete && templete->clientinfo() ? templete->clientinfo()->speedlimit() : CharacterEntity::GetSpeedLimit();
}

int PlayerEntity::GetFsmId() const {
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    const int id = templete && templete->clientinfo() ? templete->clientinfo()->fsmid() : 0;
    return id != 0 ? id : DefaultFsmId;
}

// --- kind and relation ----------------------------------------------------------------------------

int PlayerEntity::get_EntityType() const {
    const pb::PBEntity* record = get_pbEntity();
    return record ? static_cast<int>(record->entity_type()) : entityType_;
}

int PlayerEntity::get_EntityLogicType() const {
    // A robot stands in the team under its role id negated.
    const int teamRoleId = IsRobotPlayer() ? -role_id : role_id;
    if (Singleton<TeamManager>::GetInstance()->GetTeamPlayerByRoleId(teamRoleId)) return LogicTeammate;
    if (Entities()->GetRelationType(entityId) != pb::RELATION_ENEMY) return LogicFriend;
    return IsNeedType_SlaughterPlayer() ? LogicSlaughter : LogicEnemy;
}

pb::ERelationType PlayerEntity::GetRelation() { return Entities()->GetRelationType(entityId); }

// --- state machine ---------------------------------------------------------------------------------

int PlayerEntity::get_CurrentActionState() const {
    return playerStates_ ? playerStates_->CurrentActionState() : -1;
}

bool PlayerEntity::CheckActionPermission(int action) {
    return !playerStates_ || playerStates_->CheckActionPermission(action);
}

int PlayerEntity::_ConvertCharacterStateId(int stateId) {
    switch (stateId) {
        case 4: return 5;
        case 5: return 1;
        default: return 9997;
    }
}

void PlayerEntity::DoEventNotify(int kind, int stateId) {
    // Kind 2: a state was entered.
    if (kind == 2) OnEnterStateNotify(stateId);
}

void PlayerEntity::OnEnterStateNotify(int stateId) {
    if (!IsUser()) return;
    const int converted = _ConvertCharacterStateId(stateId);
    if (EntityZoneEffectMgr* zone = get_zoneEffectMgr()) zone->ChangeFsmState(converted);
    if (stateId == 5)
        Events()->PushEvent(EventUserEnteredMove, true, 0.0f, 1);
    else if (stateId == 4)
        Events()->PushEvent(EventUserEnteredStand, true, 0.0f, 5);
}

// --- show state and leaving ----------------------------------------------------------------------

void PlayerEntity::Clear() {
    if (const pb::PBEntity* record = get_pbEntity())
        Singleton<MountRideManager>::GetInstance()->DownMount(record->seat_entityid(), entityId, this);
    EquipAdvanceManager::ClearUserEquipSuitAfx(this);
    CharacterEntity::Clear();
    role_id = 0;
    transformationType = 0;
    CharacterEntity::SetDriveStatus(0);
    confPlayerInfo = nullptr;
    confPlayerGenderInfo = nullptr;
}

// --- building a look ---------------------------------------------------------------------------------

std::vector<const pb::PBFashionView*> PlayerEntity::Views(const pb::PBRoleFashionView& view) {
    std::vector<const pb::PBFashionView*> views;
    for (const pb::PBFashionView& fashion : view.fashions()) views.push_back(&fashion);
    return views;
}

std::vector<const pb::PBFashionView*> PlayerEntity::Views(const std::vector<pb::PBFashionView>& list) {
    std::vector<const pb::PBFashionView*> views;
    for (const pb::PBFashionView& fashion : list) views.push_back(&fashion);
    return views;
}

ActorData PlayerEntity::GetActorData(const std::string& boneInfo, const std::string& animator,
                                     const std::vector<ConfPreloadAnimation>& animations,
                                     const std::vector<const pb::PBFashionView*>* fashions, int occupation, int gender,
                                     bool weaponElement) {
    ActorData data;
    data.actorResData = std::make_shared<ActorResData>();
    ActorResData& res = *data.actorResData;
    res.ActorBone = boneInfo;
    res.AnimContr = animator;
    for (const ConfPreloadAnimation& clip : animations)
        if (std::find(res.Animations.begin(), res.Animations.end(), clip.name()) == res.Animations.end())
            res.Animations.push_back(clip.name());
    if (!fashions) return data;
    for (const pb::PBFashionView* view : *fashions) {
        if (!view) {
            res.AddData(NoFashionElementType, std::string(), nullptr);
            continue;
        }
        const int type = FashionConfigExtend::GetActorElementType(view);
        if (!weaponElement && type == WeaponElementType) continue;
        res.AddData(type, FashionConfigExtend::GetMeshName(view, occupation, gender), Colors(view));
        const int fx = FashionConfigExtend::GetAttachFxId(view, occupation, gender);
        if (fx > 0) data.attachFxIds.push_back(fx);
    }
    return data;
}

ActorInstance* PlayerEntity::CreateInstance(int occupation, int gender, const pb::PBRoleFashionView* view,
                                            bool useFake, int layer) {
    const ConfPlayerTemplete* templete =
        PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    const ConfPlayerGenderInfo* genderInfo =
        ConfPlayerExtend::GetConfPlayerGenderInfo(templete, static_cast<std::uint8_t>(gender));
    if (!templete || !view || !genderInfo) return nullptr;
    const std::vector<const pb::PBFashionView*> views = Views(*view);
    const pb::PBFashionView* weapon = GetWeaponView(views, templete->weaponelement());
    const ActorData data = GetActorData(genderInfo->bone_info(), genderInfo->animator(), templete->animation(), &views,
                                        occupation, gender, templete->weaponelement());
    ActorInstance* instance = CreateInstance(*data.actorResData, useFake);
    PlayAttachFx(data.attachFxIds, instance, layer);
    if (weapon) {
        const ActorElementShowData show = GetActorElementShowData(weapon, occupation, gender);
        AttachingItemSth(instance, &show, WeaponBone, layer, engine::Vector3::zero());
    }
    return instance;
}

ActorInstance* PlayerEntity::CreateInstance(const ActorResData& data, bool useFake) {
    return Actors()->GetCharacterInstance(data, useFake);
}

void PlayerEntity::PlayAttachFx(const std::vector<int>& fxIds, ActorInstance* actor, int layer) {
    if (!actor) return;
    for (int fx : fxIds) Effects()->AddFxByAnimationID4Actor(fx, actor, AttachFxParticleType, layer, 0.0f);
}

const pb::PBFashionView* PlayerEntity::GetWeaponView(const pb::PBRoleFashionView* view, bool weaponElement) {
    return view ? GetWeaponView(Views(*view), weaponElement) : nullptr;
}

const pb::PBFashionView* PlayerEntity::GetWeaponView(const std::vector<const pb::PBFashionView*>& views,
                                                     bool weaponElement) {
    if (weaponElement) return nullptr;
    for (const pb::PBFashionView* view : views)
        if (view && FashionConfigExtend::GetActorElementType(view) == WeaponElementType) return view;
    return nullptr;
}

PlayerEntity::ActorElementShowData PlayerEntity::GetActorElementShowData(const pb::PBFashionView* view,
                                                                         int occupation, int gender) {
    ActorElementShowData data;
    data.actorElementData = ActorElementData(FashionConfigExtend::GetMeshName(view, occupation, gender), Colors(view));
    data.attachFxId = FashionConfigExtend::GetAttachFxId(view, occupation, gender);
    return data;
}

void PlayerEntity::AttachingItemSth(ActorInstance* actor, const ActorElementShowData* showData, int bone, int layer,
                                    const engine::Vector3& offset) {
    if (!actor || !showData) return;
    ItemInstance* item = Actors()->GetItemInstance(showData->actorElementData);
    if (!item) return;
    actor->AttachingSth(bone, item, bone, offset);
    if (showData->attachFxId > 0)
        Effects()->AddFxByAnimationID4Actor(showData->attachFxId, item, AttachFxParticleType, layer, 0.0f);
}

void PlayerEntity::RebuildLook(CharacterInstance* actor, const ActorData& data, const pb::PBFashionView* weapon,
                               int occupation, int gender) {
    actor->ChangeAllElement(*data.actorResData);
    actor->UnattachAll();
    Effects()->RemoveActorFx(actor);
    PlayAttachFx(data.attachFxIds, actor, -1);
    if (!weapon) return;
    const ActorElementShowData show = GetActorElementShowData(weapon, occupation, gender);
    AttachingItemSth(actor, &show, WeaponBone, -1, engine::Vector3::zero());
}

void PlayerEntity::ListModelPieces(const pb::PBRoleFashionView& view) {
    modelPieces.clear();
    for (const pb::PBFashionView& fashion : view.fashions()) {
        ModelPiece piece;
        piece.elementType = FashionConfigExtend::GetActorElementType(&fashion);
        piece.mesh = FashionConfigExtend::GetMeshName(&fashion, get_Occupation(), get_Gender());
        piece.attachFxId = FashionConfigExtend::GetAttachFxId(&fashion, get_Occupation(), get_Gender());
        piece.colors = FashionConfigExtend::GetColor(&fashion).value_or(std::vector<engine::Color>());
        modelPieces.push_back(std::move(piece));
    }
}

void PlayerEntity::ChangeFashion(const pb::PBRoleFashionView* view) {
    if (!view) return;
    ListModelPieces(*view);
    auto* actor = dynamic_cast<CharacterInstance*>(Display->get_ActorInstance());
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    const ConfPlayerGenderInfo* gender = get_confPlayerGenderInfo();
    if (!actor || !templete || !gender) return;
    const std::vector<const pb::PBFashionView*> views = Views(*view);
    const ActorData data = GetActorData(gender->bone_info(), gender->animator(), templete->animation(), &views,
                                        get_Occupation(), get_Gender(), templete->weaponelement());
    RebuildLook(actor, data, GetWeaponView(views, templete->weaponelement()), get_Occupation(), get_Gender());
}

// --- transformation ----------------------------------------------------------------------------------

void PlayerEntity::TransformationPlayer(int occupation, int gender, bool weaponElement,
                                        const std::vector<pb::PBFashionView>* fashions) {
    transformNpcId = 0;
    auto* actor = dynamic_cast<CharacterInstance*>(Display->get_ActorInstance());
    const ConfPlayerTemplete* templete =
        PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    const ConfPlayerGenderInfo* genderInfo =
        ConfPlayerExtend::GetConfPlayerGenderInfo(templete, static_cast<std::uint8_t>(gender));
    if (!actor || !templete || !genderInfo) return;
    transformationType = 1;
    transformationPlayerInfo = templete;
    transformationGenderInfo = genderInfo;
    transformationNpcSheet = nullptr;
    if (!fashions) return;
    const std::vector<const pb::PBFashionView*> views = Views(*fashions);
    const ActorData data = GetActorData(genderInfo->bone_info(), genderInfo->animator(), templete->animation(), &views,
                                        occupation, gender, weaponElement);
    RebuildLook(actor, data, GetWeaponView(views, weaponElement), occupation, gender);
    actor->AddLoadedCallBack(TransformationLoadedAction());
}

void PlayerEntity::TransformationNpc(int sheetId) {
    transformNpcId = sheetId;
    auto* actor = dynamic_cast<CharacterInstance*>(Display->get_ActorInstance());
    const ConfCharacterSheet* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(sheetId, kCharacterSheet, true);
    if (!actor || !row || !row->clientinfo()) return;
    const ConfCharacterClientInfo& info = *row->clientinfo();
    transformationType = 2;
    transformationNpcSheet = row;
    transformationPlayerInfo = nullptr;
    transformationGenderInfo = nullptr;
    get_Skill()->StopSkill();
    if (const ConfFSMInfo* fsm = FsmInfo(info.fsmid()))
        if (BaseStateCommand* command = get_StatesCommand()) command->InitStateInfo(fsm);
    actor->ChangeAllElement(SimpleActorElementData(info.prefabname()));
    actor->UnattachAll();
    Effects()->RemoveActorFx(actor);
    if (info.attachfxid() > 0)
        Effects()->AddFxByAnimationID4Actor(info.attachfxid(), actor, AttachFxParticleType, -1, 0.0f);
    actor->AddLoadedCallBack(LoadedAction());
    Effects()->AddFxByAnimationID4Actor(TransformationFxSet, actor, AttachFxParticleType, -1, 0.0f);
}

void PlayerEntity::ReleaseTransformation() {
    transformNpcId = 0;
    CharacterEntity::ReleaseTransformation();
    auto* actor = dynamic_cast<CharacterInstance*>(Display->get_ActorInstance());
    if (!actor || transformationType == 0) return;
    const pb::PBEntity* record = get_pbEntity();
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    const ConfPlayerGenderInfo* gender = get_confPlayerGenderInfo();
    if (!record || !record->has_role_fashion() || !templete || !gender) return;
    const std::vector<const pb::PBFashionView*> views = Views(record->role_fashion());
    const ActorData data = GetActorData(gender->bone_info(), gender->animator(), templete->animation(), &views,
                                        get_Occupation(), get_Gender(), templete->weaponelement());
    RebuildLook(actor, data, GetWeaponView(views, templete->weaponelement()), get_Occupation(), get_Gender());
    transformationType = 0;
    transformationPlayerInfo = nullptr;
    transformationGenderInfo = nullptr;
    transformationNpcSheet = nullptr;
    if (BaseStateCommand* command = get_StatesCommand()) command->InitStateInfo(defaultFsmInfo);
    actor->AddLoadedCallBack(TransformationLoadedAction());
    Effects()->AddFxByAnimationID4Actor(TransformationFxSet, actor, AttachFxParticleType, -1, 0.0f);
}

int PlayerEntity::GetTransformationZoneEffectId() const {
    if (transformationType == 2)
        return transformationNpcSheet && transformationNpcSheet->clientinfo()
                   ? transformationNpcSheet->clientinfo()->zoneeffectid()
                   : 0;
    if (transformationType == 1) return transformationGenderInfo ? transformationGenderInfo->zoneeffectid() : 0;
    return 0;
}

}  // namespace zt
