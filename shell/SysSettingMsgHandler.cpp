/*
 * Moves the refusal switches between the client and the game server. A change only goes out as a
 * request and leaves the local copy alone; the operation settings take the new value when the
 * answer or the pushed list arrives. Both message handlers therefore end in SetServerSetting.
 */
#include "shell/SysSettingMsgHandler.h"

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "shell/ZtSystemSetting.h"

namespace zt {

void SysSettingMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CShieldResponse>(pb::ID_S2C_SHIELD_RESPONSE,
                                              ZT_DELEGATE(this, &SysSettingMsgHandler::OnShildResponse));
    net->Register<pb::PBMsgS2CShieldDataNotify>(pb::ID_S2C_SHIELD_DATA_NOTIFY,
                                                ZT_DELEGATE(this, &SysSettingMsgHandler::OnShildNotify));
}

void SysSettingMsgHandler::SendShildRequest(pb::EShieldType type, bool shield) {
    pb::PBMsgC2SShieldRequest request;
    request.set_shield_type(type);
    request.set_shield(shield);
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(pb::ID_C2S_SHIELD_REQUEST, request);
}

// When returnCodeHandler is set, it alone decides whether the answer counts. Without one only code
// 0 passes, so a code of 5 leaves the switch as it was.
void SysSettingMsgHandler::OnShildResponse(int, const std::shared_ptr<pb::PBMsgS2CShieldResponse>& message) {
    if (!message) return;
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    if (handler) {
        if (!handler(message->ret_code(), runtime::BoxArray())) return;
    } else if (message->ret_code() != 0) {
        return;
    }
    ZtSystemSetting::get_op_setting()->SetServerSetting(message->shield_type(), message->shield());
}

void SysSettingMsgHandler::OnShildNotify(int, const std::shared_ptr<pb::PBMsgS2CShieldDataNotify>& message) {
    if (!message || !message->has_shield_data()) return;
    // Writes the listed switches one by one; a type missing from the list keeps its present value.
    for (const auto& entry : message->shield_data().shield_list())
        ZtSystemSetting::get_op_setting()->SetServerSetting(entry.shield_type(), entry.shield());
}

}  // namespace zt
