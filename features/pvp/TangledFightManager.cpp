#include "features/pvp/TangledFightManager.h"

#include "core/ClientEventManager.h"
#include "features/activities/ActivityMsgHandler.h"

namespace zt {

std::string TangledFightManager::GetGiftName(std::int32_t id) const {
    const auto found = giftNames.find(id);
    return found == giftNames.end() ? std::string() : found->second;
}

void TangledFightManager::SendTangledFightGainGiftRequest(std::int32_t giftId) {
    ActivityMsgHandler::SendTangledFightGainGiftRequest(giftId);
}

void TangledFightManager::ClearData() {
    matchRoles.clear();
    players.clear();
    result.reset();
    score.reset();
    stage.reset();
    sceneGift = sceneGift2 = 0;
    CurMatcherCount = maxMatcherCount = leafMatchTime = 0;
}

void TangledFightManager::OnMatchPlayerChange(const google::protobuf::RepeatedPtrField<pb::PBMatchRoleInfo>& roles,
                                              int current, int max, int endTime) {
    matchRoles.assign(roles.begin(), roles.end());
    CurMatcherCount = current;
    maxMatcherCount = max;
    leafMatchTime = endTime;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MatchPlayerEvent, true, 0.0f);
}

void TangledFightManager::OnPlayerDataNotify(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& list) {
    ClearData();
    players.assign(list.begin(), list.end());
}

void TangledFightManager::OnStageDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& record) {
    stage = record;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(StageEvent, true, 0.0f);
}

}  // namespace zt
