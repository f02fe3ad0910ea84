/*
 * Senders fill a protobuf request and post it under its message id; receivers unpack the server's
 * answer and call the MountManager singleton. RegisterMessageHandler ties the ids to the
 * receivers, so it has to run before answers can be handled. Responses go through CheckReturnCode
 * first, while the three notices go straight to the manager unchecked. Every receiver accepts a
 * null message.
 */
#include "features/pets/MountMsgHandler.h"

#include "features/pets/CompanionNet.h"
#include "features/pets/MountManager.h"
#include "net/NetManager.h"
#include "protocol/ids/possessions.pb.h"

namespace zt {

namespace {

MountManager* Mounts() { return Singleton<MountManager>::GetInstance(); }

using companion::Bind;
using companion::Send;

}  // namespace

// An installed handler decides the result, whatever the code is. Only without one does the plain
// rule apply: 0 passes and, say, 7 fails.
bool MountMsgHandler::CheckReturnCode(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// OnRideResponse is an instance method, so it is registered as a delegate on this object. The
// other receivers are static and are bound as plain function pointers.
void MountMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CRideResponse>(pb::ID_MOUNT_RIDE_RESPONSE,
                                            ZT_DELEGATE(this, &MountMsgHandler::OnRideResponse));
    Bind(net, pb::ID_S2C_MOUNT_RIDE_RESPONSE, &OnMountRideResponse);
    Bind(net, pb::ID_S2C_MOUNT_REST_RESPONSE, &OnMountRestResponse);
    Bind(net, pb::ID_S2C_MOUNT_ACTIVATE_RESPONSE, &OnMountActivateResponse);
    Bind(net, pb::ID_S2C_MOUNT_ACTIVATE_NOTICE, &OnMountActivateNotice);
    Bind(net, pb::ID_S2C_MOUNT_INFO_RESPONSE, &OnMountInfoResponse);
    Bind(net, pb::ID_S2C_MOUNT_STOP_NOTICE, &OnMountStopNotice);
    Bind(net, pb::ID_S2C_MOUNT_CHANGE_SKY_LAYER_RESPONSE, &OnMountChangeSkyLayerResponse);
    Bind(net, pb::ID_S2C_MOUNT_UNLOCK_RESPONSE, &OnMountUnlockResponse);
    Bind(net, pb::ID_S2C_MOUNT_EQUIP_TRAIN_RESPONSE, &OnMountEquipTrainResponse);
    Bind(net, pb::ID_S2C_MOUNT_EQUIP_CHANGE_NOTICE, &OnMountEquipChangeNotice);
}

// --- sent ---------------------------------------------------------------------------------

void MountMsgHandler::SendRideRequest(bool mount) {
    pb::PBMsgC2SRideRequest request;
    request.set_mount(mount);
    Send(pb::ID_MOUNT_RIDE_REQUEST, request);
}

void MountMsgHandler::SendMountRideRequest() { Send(pb::ID_C2S_MOUNT_RIDE_REQUEST, pb::PBMsgC2SMountRideRequest()); }

void MountMsgHandler::SendMountStopReport() { Send(pb::ID_C2S_MOUNT_STOP_REPORT, pb::PBMsgC2SMountStopReport()); }

void MountMsgHandler::SendMountRestRequest() { Send(pb::ID_C2S_MOUNT_REST_REQUEST, pb::PBMsgC2SMountRestRequest()); }

void MountMsgHandler::SendMountActivateRequest(int mountId) {
    pb::PBMsgC2SMountActivateRequest request;
    request.set_mount_id(mountId);
    Send(pb::ID_C2S_MOUNT_ACTIVATE_REQUEST, request);
}

void MountMsgHandler::SendMountInfoRequest() { Send(pb::ID_C2S_MOUNT_INFO_REQUEST, pb::PBMsgC2SMountInfoRequest()); }

// The overload is picked by argument type alone: a layer held in a plain int would select the one
// below and send an unlock request instead.
void MountMsgHandler::SendMountChangeSkyLayerReport(pb::PBEntityLayer layer) {
    pb::PBMsgC2SMountChangeSkyLayerRequest request;
    request.set_layer(layer);
    Send(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, request);
}

void MountMsgHandler::SendMountChangeSkyLayerReport(int mountId) {
    pb::PBMsgC2SMountUnlockRequest request;
    request.set_mount_id(mountId);
    Send(pb::ID_C2S_MOUNT_UNLOCK_REQUEST, request);
}

void MountMsgHandler::SendMountEquipTrainRequest(pb::EMountEquipType equipId, bool useYuanbao) {
    pb::PBMsgC2SMountEquipTrainRequest request;
    request.set_equip_id(equipId);
    request.set_use_yuanbao(useYuanbao);
    Send(pb::ID_C2S_MOUNT_EQUIP_TRAIN_REQUEST, request);
}

// --- received -------------------------------------------------------------------------------

void MountMsgHandler::OnRideResponse(int, const std::shared_ptr<pb::PBMsgS2CRideResponse>& message) {
    // The check is called for what the handler does with the code; its result is dropped, and a
    // success passes nothing on to the mount manager.
    if (message) CheckReturnCode(message->retcode());
}

void MountMsgHandler::OnMountRideResponse(int, const std::shared_ptr<pb::PBMsgS2CMountRideResponse>& message) {
    if (!message || !CheckReturnCode(message->ret_code())) return;
    // Scales by a thousandth and cuts off the fraction, so 2500 becomes 2 and 999 becomes 0.
    Mounts()->OnMountRideResponse(static_cast<int>(message->last_cd() * 0.001));
}

void MountMsgHandler::OnMountRestResponse(int, const std::shared_ptr<pb::PBMsgS2CMountRestResponse>& message) {
    if (message) CheckReturnCode(message->ret_code());
}

void MountMsgHandler::OnMountActivateResponse(int,
                                              const std::shared_ptr<pb::PBMsgS2CMountActivateResponse>& message) {
    if (!message || !CheckReturnCode(message->ret_code())) return;
    Mounts()->ActivateMount(message->mount_id());
}

// Reaches the same ActivateMount as the activate response, and nothing here filters out an id that
// arrives by both routes.
void MountMsgHandler::OnMountActivateNotice(int, const std::shared_ptr<pb::PBMsgS2CMountActivateNotice>& message) {
    if (message) Mounts()->ActivateMount(message->activate_mount_id());
}

void MountMsgHandler::OnMountInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CMountInfoResponse>& message) {
    if (!message || !CheckReturnCode(message->ret_code())) return;
    // An unset protobuf submessage reads as an empty default, so null is passed to tell "not sent"
    // from "sent but empty". The list and the pointer refer into the message and are valid only as
    // long as it lives.
    Mounts()->OnMountInfoResponse(message->mount_list(), message->has_equip_list() ? &message->equip_list() : nullptr,
                                  message->skin_power(), message->equip_power(), message->refresh_time());
}

void MountMsgHandler::OnMountStopNotice(int, const std::shared_ptr<pb::PBMsgS2CMountStopNotice>& message) {
    if (message) Mounts()->OnMountStopNotice();
}

void MountMsgHandler::OnMountChangeSkyLayerResponse(
    int, const std::shared_ptr<pb::PBMsgS2CMountChangeSkyLayerResponse>& message) {
    if (message) CheckReturnCode(message->ret_code());
}

// The mount manager is not told of a successful unlock here; only the return code is looked at.
void MountMsgHandler::OnMountUnlockResponse(int, const std::shared_ptr<pb::PBMsgS2CMountUnlockResponse>& message) {
    if (message) CheckReturnCode(message->ret_code());
}

// A refused training shows its text and frees the bless button again.
void MountMsgHandler::OnMountEquipTrainResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2CMountEquipTrainResponse>& message) {
    // A null message skips the return code check but still unlocks training, whereas the other
    // receivers do nothing on null.
    if (!message || !CheckReturnCode(message->ret_code())) {
        Mounts()->OnUnlockMountEquipTrain();
        return;
    }
    Mounts()->OnMountEquipTrainResponse(message->has_cur_equip() ? &message->cur_equip() : nullptr,
                                        message->equip_power());
}

// The equip power is passed on even when the equip list is absent and goes as null.
void MountMsgHandler::OnMountEquipChangeNotice(int, const std::shared_ptr<pb::PBMsgS2CMountEquipChangeNotice>& message) {
    if (message)
        Mounts()->OnMountEquipChangeNotice(message->has_equip_list() ? &message->equip_list() : nullptr,
                                           message->equip_power());
}

}  // namespace zt
