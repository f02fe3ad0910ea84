#include "world/entities/PlayerEntity.h"

#include "core/ClientEventManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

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
}

}  // namespace zt
