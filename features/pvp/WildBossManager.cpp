#include "features/pvp/WildBossManager.h"

#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
}  // namespace

void WildBossState::UpdatePushState(int state) {
    // A boss that comes alive again reminds again.
    if (state == AliveState) canclePush = false;
    hasAliveLine = false;
    for (const auto& [line, record] : lineStateDict)
        if (record.state() == AliveState) hasAliveLine = true;
}

void WildBossManager::Init() {
    Events()->RegisterEvent(LevelChangeEvent, ZT_DELEGATE(this, &WildBossManager::OnEntityLevelChange));
    SetInited(true);
}

void WildBossManager::Clear() { bossStateDict.clear(); }

void WildBossManager::OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list) {
    bossData.assign(list.begin(), list.end());
    Events()->PushEvent(BossDataEvent, true, 0.0f);
}

void WildBossManager::OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record) {
    damage = record;
    Events()->PushEvent(DamageEvent, true, 0.0f);
}

void WildBossManager::OnWildBossChange(const google::protobuf::RepeatedPtrField<pb::PBWildBossState>& states) {
    bossStates.assign(states.begin(), states.end());
    for (const pb::PBWildBossState& record : states) UpdateWildBossState(record);
    CheckBossPushState();
}

void WildBossManager::CheckBossPushState() {
    bool any = false;
    for (const auto& [boss, state] : bossStateDict)
        if (state.isPushState()) any = true;
    PushWildBossState(any);
}

void WildBossManager::PushWildBossState(bool any) {
    ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(WildBossActivityId);
    if (!activity || !activity->get_openState()) return;
    activity->hasNewData = any;
    Events()->PushEvent(ActivityManager::RedPointEvent, true, 0.0f);
}

bool WildBossManager::GetBossPushState(int bossId) const {
    const auto found = bossStateDict.find(bossId);
    return found != bossStateDict.end() && found->second.isPushState();
}

void WildBossManager::SetCancelBossPushState(int bossId, bool cancel) {
    if (auto found = bossStateDict.find(bossId); found != bossStateDict.end()) found->second.canclePush = cancel;
    CheckBossPushState();
}

}  // namespace zt
