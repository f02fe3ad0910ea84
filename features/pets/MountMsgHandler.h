#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"
#include "protocol/messages/mount.pb.h"

namespace zt {

// The mount module's messages: static senders of every mount request, and
// receivers that pass the answers, once their return code passed, to the
// mount manager. It keeps no state.
class MountMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendRideRequest(bool mount);
    static void SendMountRideRequest();
    static void SendMountStopReport();
    static void SendMountRestRequest();
    static void SendMountActivateRequest(int mountId);
    static void SendMountInfoRequest();
    static void SendMountChangeSkyLayerReport(pb::PBEntityLayer layer);
    // The unlock request 1551, despite its name: the mount window's goto
    // button and the other callers of the mount code know it by this name, so
    // it stays; the mount id (an int) tells it from the sky-layer report.
    static void SendMountChangeSkyLayerReport(int mountId);
    static void SendMountEquipTrainRequest(pb::EMountEquipType equipId, bool useYuanbao);

    // 0 passes; any other code shows its text.
    static bool CheckReturnCode(int code);

    void OnRideResponse(int id, const std::shared_ptr<pb::PBMsgS2CRideResponse>& message);
    static void OnMountRideResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountRideResponse>& message);
    static void OnMountRestResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountRestResponse>& message);
    static void OnMountActivateResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountActivateResponse>& message);
    static void OnMountActivateNotice(int id, const std::shared_ptr<pb::PBMsgS2CMountActivateNotice>& message);
    static void OnMountInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountInfoResponse>& message);
    static void OnMountStopNotice(int id, const std::shared_ptr<pb::PBMsgS2CMountStopNotice>& message);
    static void OnMountChangeSkyLayerResponse(int id,
                                              const std::shared_ptr<pb::PBMsgS2CMountChangeSkyLayerResponse>& message);
    static void OnMountUnlockResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountUnlockResponse>& message);
    static void OnMountEquipTrainResponse(int id, const std::shared_ptr<pb::PBMsgS2CMountEquipTrainResponse>& message);
    static void OnMountEquipChangeNotice(int id, const std::shared_ptr<pb::PBMsgS2CMountEquipChangeNotice>& message);
};

}  // namespace zt
