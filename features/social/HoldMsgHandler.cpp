#include "features/social/HoldMsgHandler.h"

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/hold.pb.h"

namespace zt {

void HoldMsgHandler::SendDriveRequest(std::int32_t entityId) {
    pb::PBMsgC2SDriveRequest request;
    request.set_entity_id(entityId);
    SendToServer(pb::ID_C2S_DRIVE_REQUEST, request);
}

void HoldMsgHandler::SendStopDriveRequest() { SendToServer(pb::ID_C2S_DRIVE_STOP_REQUEST, pb::PBMsgC2SDriveStopRequest()); }

}  // namespace zt
