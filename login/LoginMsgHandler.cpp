/*
 * Binds two server messages to static handlers that pass them on to the rest of the client. The
 * skill list goes to SkillDataManager and is then announced as an event, while a return code goes
 * to the handler held by NetManager. Neither handler keeps state of its own.
 */
#include "login/LoginMsgHandler.h"

#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/core.pb.h"
#include "protocol/records/skill.pb.h"

namespace zt {

void LoginMsgHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgCodeNotify>(
        pb::ID_CORE_MSG_CODE_NOTIFY,
        MsgPBCallbackDelegate<pb::PBMsgCodeNotify>(&LoginMsgHandler::OnCodeNotify, "OnCodeNotify"));
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBSkillInfoList>(
        pb::ID_FIGHT_SKILL_LIST_NOTIFY,
        MsgPBCallbackDelegate<pb::PBSkillInfoList>(&LoginMsgHandler::OnSkillResponse, "OnSkillResponse"));
}

void LoginMsgHandler::OnSkillResponse(int /*id*/, const std::shared_ptr<pb::PBSkillInfoList>& record) {
    Singleton<SkillDataManager>::GetInstance()->InitConfig(record.get());
    // Pushed after InitConfig, so listeners do not run ahead of the skill data.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SkillListEvent, true, 0.0f);
}

void LoginMsgHandler::OnCodeNotify(int /*id*/, const std::shared_ptr<pb::PBMsgCodeNotify>& record) {
    if (!record) return;
    // Without an installed handler the code is dropped.
    if (NetManager::returnCodeHandler) NetManager::returnCodeHandler(record->code(), runtime::BoxArray{});
}

}  // namespace zt
