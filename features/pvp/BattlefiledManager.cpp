#include "features/pvp/BattlefiledManager.h"

#include "core/ClientEventManager.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

std::string BattlefiledManager::redCampName() {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, RedCampKey);
}

std::string BattlefiledManager::blueCampName() {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, BlueCampKey);
}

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
