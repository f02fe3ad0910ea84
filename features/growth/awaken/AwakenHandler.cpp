/*
 * Carries awakening messages between the server and AwakenManager. Both callbacks write to the
 * manager first and raise events second: an event holds just its type, so listeners read the
 * record back from the manager. StartAwakeRequest waits for nothing; its outcome arrives in
 * OnAwakenResponse.
 */
#include "features/growth/awaken/AwakenHandler.h"

#include "features/growth/awaken/AwakenManager.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/fight.pb.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
}  // namespace

void AwakenHandler::RegisterMessageHandler() {
    Net()->Register<pb::PBMsgS2COpenJianHunSkillResponse>(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE,
                                                          ZT_DELEGATE(this, &AwakenHandler::OnAwakenResponse));
    Net()->Register<pb::PBMsgC2SJianHunStatusNotify>(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY,
                                                     ZT_DELEGATE(this, &AwakenHandler::OnDataNotify));
}

void AwakenHandler::StartAwakeRequest() {
    Net()->Send(pb::ID_FIGHT_C2S_OPEN_JIANHUN_SKILL_REQUEST, pb::PBMsgC2SOpenJianHunSkillRequest());
}

void AwakenHandler::OnAwakenResponse(int, const std::shared_ptr<pb::PBMsgS2COpenJianHunSkillResponse>& message) {
    if (!message) return;
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    // An installed handler decides whether the code counts as success; without one only 0 does.
    // Without a handler, a code of 5 ends here, with the record untouched and no event raised.
    if (!(handler ? handler(message->ret_code(), runtime::BoxArray()) : message->ret_code() == 0)) return;
    Singleton<AwakenManager>::GetInstance()->HandelAwakenResponce();
    AwakenManager::Raise(eAwakenEventType::AwakenHideEntry);
    AwakenManager::Raise(eAwakenEventType::AwakenDone);
}

void AwakenHandler::OnDataNotify(int, const std::shared_ptr<pb::PBMsgC2SJianHunStatusNotify>& message) {
    if (!message) return;
    // An absent base_info is passed as null, which clears the record instead of storing a default
    // one.
    Singleton<AwakenManager>::GetInstance()->HandelDataNotify(message->has_base_info() ? &message->base_info() : nullptr);
    AwakenManager::Raise(eAwakenEventType::DataChanged);
    AwakenManager::Raise(eAwakenEventType::RedPoint);
    AwakenManager::Raise(eAwakenEventType::PanelRefresh);
}

}  // namespace zt
