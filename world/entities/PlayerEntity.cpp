#include "world/entities/PlayerEntity.h"

#include "core/ClientEventManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "combat/effects/AttachedFxManager.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/ConfPreloadAnimation.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

bool PlayerEntity::BuildEntityInternal() {
    const bool built = CharacterEntity::BuildEntityInternal();
    if (const pb::PBPlayerMainData* data = get_PlayerData()) entityName = data->name();
    const pb::PBEntity* record = get_pbEntity();
    ChangeFashion(record && record->has_role_fashion() ? &record->role_fashion() : nullptr);
    if (!built) return built;
    BuildBody(BodyData());
    HangWeapon(get_curInstance());
    OnModelBuilt();
    return built;
}

SimpleActorElementData PlayerEntity::BodyData() const {
    for (const ModelPiece& piece : modelPieces)
        if (piece.elementType == 0 && !piece.mesh.empty())
            return SimpleActorElementData(piece.mesh, std::make_shared<std::vector<engine::Color>>(piece.colors));
    return SimpleActorElementData("player_" + std::to_string(get_Occupation()) + "_" + std::to_string(get_Gender()));
}

const ConfPlayerTemplete* PlayerEntity::get_confPlayerInfo() {
    if (!confPlayerInfo)
        confPlayerInfo = PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(get_Occupation()));
    return confPlayerInfo;
}

ActorInstance* PlayerEntity::GetCloneEntityInstance() {
    if (!get_confPlayerInfo()) return nullptr;
    ActorInstance* clone = Singleton<ActorManager>::GetInstance()->GetCharacterInstance(BodyData(), false);
    HangWeapon(clone);
    return clone;
}

std::optional<ActorResData> PlayerEntity::GetActorData(const std::string& boneInfo, const std::string& animator,
                                                       const std::vector<ConfPreloadAnimation>& animations,
                                                       const std::vector<pb::PBFashionView>& fashions, int occupation,
                                                       int gender, bool weaponElement) {
    ActorResData data;
    if (!data.SetActorBone(boneInfo)) return std::nullopt;
    data.AnimContr = animator;
    for (const ConfPreloadAnimation& clip : animations) data.Animations.push_back(clip.name());
    for (const pb::PBFashionView& fashion : fashions) {
        const int slot = FashionConfigExtend::GetActorElementType(&fashion);
        if (slot == WeaponElementType && !weaponElement) continue;
        std::string mesh = FashionConfigExtend::GetMeshName(&fashion, occupation, gender);
        if (mesh.empty()) continue;
        auto colors = FashionConfigExtend::GetColor(&fashion);
        data.elements.insert_or_assign(
            slot, ActorElementData(std::move(mesh),
                                   colors ? std::make_shared<std::vector<engine::Color>>(std::move(*colors)) : nullptr));
    }
    return data;
}

ActorInstance* PlayerEntity::CreateInstance(const ActorResData& data) {
    return Singleton<ActorManager>::GetInstance()->GetCharacterInstance(data, false);
}

void PlayerEntity::PlayAttachFx(ActorInstance* actor, const std::vector<pb::PBFashionView>& fashions, int occupation,
                                int gender, int layer) {
    if (!actor) return;
    for (const pb::PBFashionView& fashion : fashions) {
        const int fx = FashionConfigExtend::GetAttachFxId(&fashion, occupation, gender);
        if (fx > 0) AttachedFxManager::GetInstance()->AddFxByAnimationID4Actor(fx, actor, AttachFxParticleType, layer, 0.0f);
    }
}

const pb::PBFashionView* PlayerEntity::GetWeaponView(const pb::PBRoleFashionView* view, bool weaponElement) {
    if (!view || weaponElement) return nullptr;
    for (const pb::PBFashionView& fashion : view->fashions())
        if (FashionConfigExtend::GetActorElementType(&fashion) == WeaponElementType) return &fashion;
    return nullptr;
}

PlayerEntity::ActorElementShowData PlayerEntity::GetActorElementShowData(const pb::PBFashionView* view,
                                                                         int occupation, int gender) {
    ActorElementShowData data;
    auto colors = FashionConfigExtend::GetColor(view);
    data.actorElementData =
        ActorElementData(FashionConfigExtend::GetMeshName(view, occupation, gender),
                         colors ? std::make_shared<std::vector<engine::Color>>(std::move(*colors)) : nullptr);
    data.attachFxId = FashionConfigExtend::GetAttachFxId(view, occupation, gender);
    return data;
}

void PlayerEntity::AttachingItemSth(ActorInstance* actor, const ActorElementShowData* showData, int bone, int layer,
                                    const engine::Vector3& offset) {
    if (!actor || !showData) return;
    ItemInstance* item = Singleton<ActorManager>::GetInstance()->GetItemInstance(showData->actorElementData);
    if (!item) return;
    actor->AttachingSth(bone, item, bone, offset);
    if (showData->attachFxId > 0)
        AttachedFxManager::GetInstance()->AddFxByAnimationID4Actor(showData->attachFxId, item, AttachFxParticleType,
                                                                   layer, 0.0f);
}

void PlayerEntity::HangWeapon(ActorInstance* actor) {
    const ConfPlayerTemplete* templete = get_confPlayerInfo();
    const pb::PBEntity* record = get_pbEntity();
    if (!actor || !templete || !record || !record->has_role_fashion()) return;
    const pb::PBFashionView* weapon = GetWeaponView(&record->role_fashion(), templete->weaponelement());
    if (!weapon) return;
    const ActorElementShowData show = GetActorElementShowData(weapon, get_Occupation(), get_Gender());
    AttachingItemSth(actor, &show, WeaponBone, -1, engine::Vector3::zero());
}

void PlayerEntity::ChangeFashion(const pb::PBRoleFashionView* view) {
    if (!view) return;
    modelPieces.clear();
    for (const pb::PBFashionView& fashion : view->fashions()) {
        ModelPiece piece;
        piece.elementType = FashionConfigExtend::GetActorElementType(&fashion);
        piece.mesh = FashionConfigExtend::GetMeshName(&fashion, get_Occupation(), get_Gender());
        piece.attachFxId = FashionConfigExtend::GetAttachFxId(&fashion, get_Occupation(), get_Gender());
        piece.colors = FashionConfigExtend::GetColor(&fashion).value_or(std::vector<engine::Color>());
        modelPieces.push_back(std::move(piece));
    }
}

pb::ERelationType PlayerEntity::GetRelation() { return Singleton<EntityManager>::GetInstance()->GetRelationType(this); }

void PlayerEntity::FreshPlayerMainData(const pb::PBPlayerMainData& data) {
    pb::PBEntity* record = get_pbEntity();
    if (!record) return;
    // Head bars and relations redraw when the guild or the red name changes.
    constexpr int EventGuildOrNameChanged = 15;
    const pb::PBPlayerMainData& old = record->player_main_data();
    if (old.guild_id() != data.guild_id() || old.guild_nickname() != data.guild_nickname() ||
        old.guild_title() != data.guild_title() || old.guild_name() != data.guild_name() ||
        old.red_name() != data.red_name())
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventGuildOrNameChanged, false, 0.0f,
                                                                          get_entityId());
    *record->mutable_player_main_data() = data;
    entityName = data.name();
}

void PlayerEntity::OnModelBuilt() {
    EquipAdvanceManager* advance = EquipAdvanceManager::GetInstance();
    const bool own = get_EntityType() == 0;
    const pb::PBEntity* record = get_pbEntity();
    advance->ChangeUserEquipSuitAfx(this, own ? advance->get_curSuitId() : record ? record->suit_id() : 0);
}

void PlayerEntity::Clear() {
    EquipAdvanceManager::ClearUserEquipSuitAfx(this);
    CharacterEntity::Clear();
    confPlayerInfo = nullptr;
}

}  // namespace zt
