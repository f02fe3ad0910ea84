/*
 * Sends the melt request for chosen positions of one pack and passes an accepted answer on to
 * FurnaceMgr; RegisterMessageHandler has to run before an answer can reach this class.
 */
#include "features/equip/FurnaceMgrHandler.h"

#include "features/equip/FurnaceMgr.h"
#include "net/NetManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/player_data.pb.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
}  // namespace

void FurnaceMgrHandler::RegisterMessageHandler() {
    Net()->Register<pb::PBMsgS2CEquipFuseResponse>(pb::ID_S2C_EQUIP_FUSE_RESPONSE,
                                                   ZT_DELEGATE(this, &FurnaceMgrHandler::OnEquipFurnaceResponse));
}

void FurnaceMgrHandler::SendEquipFurnace(std::int32_t packType, const std::vector<std::int32_t>& positions) {
    pb::PBMsgC2SEquipFuseRequest request;
    // A number outside the EPackType values goes out as E_PACK_NULL, so the cast is made only for
    // a value the enum knows.
    request.set_pack_type(pb::EPackType_IsValid(packType) ? static_cast<pb::EPackType>(packType) : pb::E_PACK_NULL);
    for (std::int32_t pos : positions) request.add_pos(pos);
    Net()->Send(pb::ID_C2S_EQUIP_FUSE_REQUEST, request);
}

void FurnaceMgrHandler::OnEquipFurnaceResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipFuseResponse>& msg) {
    if (!msg) return;
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    // A set handler decides for every code, zero included; without one, code 0 alone counts as
    // accepted.
    const bool accepted = handler ? handler(msg->retcode(), runtime::BoxArray()) : msg->retcode() == 0;
    if (accepted) FurnaceMgr::GetInstance()->OnEquipFurnaceResponse();
}

}  // namespace zt
