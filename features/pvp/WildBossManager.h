#pragma once

#include <map>
#include <vector>

#include "core/SingleManager.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/records/boss.pb.h"

namespace zt {

class ClientEvent;

// The reminder of one boss: the latest state of each of its lines, and
// whether the player has seen the reminder since a line came alive.
class WildBossState {
public:
    static constexpr int AliveState = 2;

    void AddWildBoss(const pb::PBWildBossState& record) {
        lineStateDict[record.line_id()] = record;
        UpdatePushState(record.state());
    }
    void UpdatePushState(int state);
    void Clear() {
        lineStateDict.clear();
        hasAliveLine = false;
    }
    bool isPushState() const { return !canclePush && hasAliveLine; }

    bool hasAliveLine = false;
    bool canclePush = false;
    std::map<int, pb::PBWildBossState> lineStateDict;
};

// Manager of wild bosses: the boss lines, the damage ranking and the boss
// states as the module-16 messages bring them, and the reminder that marks
// the wild-boss activity while some boss is alive and not yet looked at.
class WildBossManager : public SingleBase<WildBossManager> {
public:
    static constexpr int BossDataEvent = 6550, DamageEvent = 6552, LevelChangeEvent = 8001;
    static constexpr int WildBossActivityId = 1001010006;

    void Init() override;
    void Clear() override;
    void OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list);
    void OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record);
    void OnWildBossChange(const google::protobuf::RepeatedPtrField<pb::PBWildBossState>& states);
    void UpdateWildBossState(const pb::PBWildBossState& record) { bossStateDict[record.boss_id()].AddWildBoss(record); }
    void CheckBossPushState();
    void PushWildBossState(bool any);
    bool GetBossPushState(int bossId) const;
    void SetCancelBossPushState(int bossId, bool cancel);
    void OnEntityLevelChange(const ClientEvent&) { CheckBossPushState(); }
    // A boss of that template is in the boss list.
    bool IsWildBoss(int npcId) const {
        for (const pb::PBWildBossData& boss : bossData)
            if (boss.boss_id() == npcId) return true;
        return false;
    }

    std::vector<pb::PBWildBossData> bossData;
    pb::PBMsgS2CWildBossDamageNotify damage;
    // The last state notification as it came.
    std::vector<pb::PBWildBossState> bossStates;
    std::map<int, WildBossState> bossStateDict;
};

}  // namespace zt
