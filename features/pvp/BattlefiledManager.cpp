#include "features/pvp/BattlefiledManager.h"

#include "core/ClientEventManager.h"

namespace zt {

void BattlefiledManager::OnBattleDataChange(int red, int blue,
                                            const google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData>& roles) {
    scoreRed = red;
    scoreBlue = blue;
    roleData.assign(roles.begin(), roles.end());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(BattleDataEvent, true, 0.0f);
}

void BattlefiledManager::OnMatchPlayerChange(int current, int max, int endTime) {
    CurMatcherCount = current;
    maxMatcherCount = max;
    leafMatchTime = endTime;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MatchPlayerEvent, true, 0.0f);
}

}  // namespace zt
