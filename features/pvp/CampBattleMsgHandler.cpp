/*
 * Connects the camp battle messages to CampBattleMgr and sends the two rank list requests. After
 * RegisterMessageHandler, each incoming message reaches its own method here, which drops the
 * message number and hands the shared message on unchanged. No battle state is kept here. The
 * requests return nothing; their answers come back later through the same registered route.
 */
#include "features/pvp/CampBattleMsgHandler.h"

#include "features/pvp/CampBattleMgr.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"

namespace zt {

namespace {

// Fetched anew for each message, so no pointer to the manager is stored here.
CampBattleMgr* Battle() { return Singleton<CampBattleMgr>::GetInstance(); }

}  // namespace

// Each id is paired with the message type its handler takes, and the two must stay matched. Names
// do not always help: the state notify id carries the data notify type. The delegates are bound to
// this object, so it has to live as long as they can be called.
void CampBattleMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CJudianDataNotify>(pb::ID_S2C_JUDIAN_STATE_NOTIFY,
                                                ZT_DELEGATE(this, &CampBattleMsgHandler::OnCampBattleNotify));
    net->Register<pb::PBMsgS2CJudianClearRoleNotify>(pb::ID_S2C_JUDIAN_CLEAR_ROLE_NOTIFY,
                                                     ZT_DELEGATE(this, &CampBattleMsgHandler::OnCBClearRoleNotify));
    net->Register<pb::PBMsgS2CJudianGuildDataResponse>(pb::ID_S2C_JUDIAN_GUILD_DATA_RESPONSE,
                                                       ZT_DELEGATE(this, &CampBattleMsgHandler::OnCBGuildResponse));
    net->Register<pb::PBMsgS2CJudianRoleDataResponse>(pb::ID_S2C_JUDIAN_ROLE_DATA_RESPONSE,
                                                      ZT_DELEGATE(this, &CampBattleMsgHandler::OnCBRoleResponse));
    net->Register<pb::PBMsgS2CJudianResultNotify>(pb::ID_S2C_JUDIAN_RESULT_NOTIFY,
                                                  ZT_DELEGATE(this, &CampBattleMsgHandler::OnCampBattleResultNotify));
    net->Register<pb::PBMsgS2CJudianZhanziNotify>(pb::ID_S2C_JUDIAN_ZHANZI_NOTIFY,
                                                  ZT_DELEGATE(this, &CampBattleMsgHandler::OnZhanZiChangeNotify));
    net->Register<pb::PBMsgS2CDaqiStateNotify>(pb::ID_S2C_DAQI_STATE_NOTIFY,
                                               ZT_DELEGATE(this, &CampBattleMsgHandler::OnFlagStateNotify));
}

void CampBattleMsgHandler::SendCBGuildRequest() {
    // The request carries no fields. Its answer arrives in OnCBGuildResponse, where the manager
    // stores it and raises EventRankData.
    SendToServer(pb::ID_C2S_JUDIAN_GUILD_DATA_REQUEST, pb::PBMsgC2SJudianGuildDataRequest());
}

void CampBattleMsgHandler::SendCBRoleRequest() {
    SendToServer(pb::ID_C2S_JUDIAN_ROLE_DATA_REQUEST, pb::PBMsgC2SJudianRoleDataRequest());
}

void CampBattleMsgHandler::OnCampBattleNotify(int, const std::shared_ptr<pb::PBMsgS2CJudianDataNotify>& message) {
    // Null is not tested here or in the methods below; the manager's methods return early on it.
    Battle()->OnCampBattleNotify(message);
}

void CampBattleMsgHandler::OnCBClearRoleNotify(int, const std::shared_ptr<pb::PBMsgS2CJudianClearRoleNotify>& message) {
    Battle()->OnCBClearRoleNotify(message);
}

void CampBattleMsgHandler::OnCBGuildResponse(int, const std::shared_ptr<pb::PBMsgS2CJudianGuildDataResponse>& message) {
    Battle()->OnCBGuildResponse(message);
}

void CampBattleMsgHandler::OnCBRoleResponse(int, const std::shared_ptr<pb::PBMsgS2CJudianRoleDataResponse>& message) {
    // The manager keeps this very message as its role list, not a copy, so it must not be changed
    // after this call.
    Battle()->OnCRoleResponse(message);
}

void CampBattleMsgHandler::OnCampBattleResultNotify(int,
                                                    const std::shared_ptr<pb::PBMsgS2CJudianResultNotify>& message) {
    // Shared in the same way; this call also starts the result prompt that leads to the final
    // panel.
    Battle()->OnCampBattleResultNotify(message);
}

void CampBattleMsgHandler::OnZhanZiChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CJudianZhanziNotify>& message) {
    // Changes only the war score; stage and owner stay as the last battle notify set them.
    Battle()->OnZhanZiChangeNotify(message);
}

void CampBattleMsgHandler::OnFlagStateNotify(int, const std::shared_ptr<pb::PBMsgS2CDaqiStateNotify>& message) {
    // Restarts the pick timer, so repeated notifies correct the local count.
    Battle()->OnFlagStateNotify(message);
}

}  // namespace zt
