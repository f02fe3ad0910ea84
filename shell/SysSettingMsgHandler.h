#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/enums/social.pb.h"

namespace zt {

namespace pb {
class PBMsgS2CShieldResponse;
class PBMsgS2CShieldDataNotify;
}  // namespace pb

// The refusal switches the game server holds: a change goes out as a
// request, the answer and the full list set the local copy.
class SysSettingMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    static void SendShildRequest(pb::EShieldType type, bool shield);
    void OnShildResponse(int id, const std::shared_ptr<pb::PBMsgS2CShieldResponse>& message);
    void OnShildNotify(int id, const std::shared_ptr<pb::PBMsgS2CShieldDataNotify>& message);
};

}  // namespace zt
