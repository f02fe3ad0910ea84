#include "features/pvp/WildBossManager.h"

#include "core/ClientEventManager.h"

namespace zt {

void WildBossManager::OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list) {
    bossData.assign(list.begin(), list.end());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(BossDataEvent, true, 0.0f);
}

void WildBossManager::OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record) {
    damage = record;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(DamageEvent, true, 0.0f);
}

}  // namespace zt
