#pragma once

#include <vector>

#include "core/SingleManager.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/records/boss.pb.h"

namespace zt {

// Manager of wild bosses: the boss lines, the damage ranking and the boss
// states as the module-16 messages bring them.
class WildBossManager : public SingleBase<WildBossManager> {
public:
    static constexpr int BossDataEvent = 6550, DamageEvent = 6552;
    void Init() override { SetInited(true); }
    void OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list);
    void OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record);
    void OnWildBossChange(const google::protobuf::RepeatedPtrField<pb::PBWildBossState>& states) {
        bossStates.assign(states.begin(), states.end());
    }

    std::vector<pb::PBWildBossData> bossData;
    pb::PBMsgS2CWildBossDamageNotify damage;
    std::vector<pb::PBWildBossState> bossStates;
};

}  // namespace zt
