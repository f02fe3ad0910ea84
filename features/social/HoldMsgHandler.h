#pragma once

#include <cstdint>

#include "net/MsgHandlerBase.h"

namespace zt {

// Holding and driving (least form: the drive request an NPC function sends
// and the skill bar's stop).
class HoldMsgHandler : public MsgHandlerBase {
public:
    static void SendDriveRequest(std::int32_t entityId);
    static void SendStopDriveRequest();
};

}  // namespace zt
