#include "features/pvp/XinmoManager.h"

#include "core/ClientEventManager.h"

namespace zt {

void XinmoManager::OnXinmoDataNotify(const google::protobuf::RepeatedPtrField<pb::PBXinmoGroup>& groups) {
    groupList.assign(groups.begin(), groups.end());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(XinmoDataEvent, true, 0.0f);
}

void XinmoManager::OnReceiveAwardResponse(int group) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardEvent, true, 0.0f, group);
}

}  // namespace zt
