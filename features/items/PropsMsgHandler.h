#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt {

// The creature drop notice (533): handed to the drop manager.
class PropsMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    void OnPropsDrop(int, const std::shared_ptr<pb::PBMsgS2CCreatureDropNotify>& message);
};

}  // namespace zt
