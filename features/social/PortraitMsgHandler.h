#pragma once

#include <memory>
#include <string>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/player_view.pb.h"

namespace zt {

// The head-icon messages: the check (9475 out, 9476 in) and the change
// (9477 out, 9478 in) of the player's own portrait.
class PortraitMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendPortraitCheckRequest(int operate);
    static void SendPortraitChangeRequest(const std::string& id, bool update);

    void OnHeadIconCheckResponse(int, const std::shared_ptr<pb::PBMsgHeadIconCheckResponse>& m);
    void OnHeadIconChangeResponse(int, const std::shared_ptr<pb::PBMsgHeadIconChangeResponse>& m);
};

}  // namespace zt
