#include "world/entities/PlayerEntity.h"

#include "core/ClientEventManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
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
    return Singleton<ActorManager>::GetInstance()->GetCharacterInstance(BodyData(), false);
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
